#!/usr/bin/env bash
# Runs every benchmark program under build/bench/ one after the other (make bench).
set -euo pipefail
build=${1:-build}
export QT_QPA_PLATFORM=${QT_QPA_PLATFORM:-offscreen}
found=0
for exe in $(find "$build/bench" -maxdepth 2 -type f -perm -u+x -name 'bench_*' | sort); do
  found=1
  echo "== $(basename "$exe")"
  "$exe"
  echo
done
[ "$found" = 1 ] || { echo "no benchmark programs under $build/bench" >&2; exit 1; }
