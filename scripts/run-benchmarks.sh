#!/usr/bin/env bash
# Runs every benchmark program under build/bench/ one after the other (make bench). A local
# PostgreSQL server (the tests' pg_server.sh, loaded with the sample databases) runs meanwhile,
# so the saved-plans benchmark runs a second time on it and the concurrent savers on both.
set -euo pipefail
build=${1:-build}
export QT_QPA_PLATFORM=${QT_QPA_PLATFORM:-offscreen}
info="$(cd "$build" && pwd)/bench-pg-server.info"
server=0
if bash tests/support/pg_server.sh start "$info" "$build/test-template/Data" "$build/app/tovanel-cli"; then
  server=1
  export TOVANEL_BENCH_PG_INFO=$info
  trap 'bash tests/support/pg_server.sh stop "$info"' EXIT
else
  echo "run-benchmarks: no PostgreSQL server; the benchmarks run on SQLite only" >&2
fi
found=0
for exe in $(find "$build/bench" -maxdepth 2 -type f -perm -u+x -name 'bench_*' | sort); do
  found=1
  echo "== $(basename "$exe")"
  "$exe"
  echo
  if [ "$server" = 1 ] && [ "$(basename "$exe")" = bench_saved_plans ]; then
    echo "== $(basename "$exe") on PostgreSQL"
    TOVANEL_BENCH_ENGINE=postgresql "$exe"
    echo
  fi
done
[ "$found" = 1 ] || { echo "no benchmark programs under $build/bench" >&2; exit 1; }
