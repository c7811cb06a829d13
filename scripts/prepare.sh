#!/usr/bin/env bash
# What both commands of the README do first: install the missing packages, configure and
# build, and build the sample data (a database that already holds data is never overwritten).
# BUILD (default build) and JOBS (default: the number of processors) may be set.
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."
BUILD=${BUILD:-build}
JOBS=${JOBS:-$(nproc)}

bash scripts/install-deps.sh
if [ ! -f "$BUILD/CMakeCache.txt" ]; then
  cmake -S . -B "$BUILD" -DCMAKE_BUILD_TYPE=RelWithDebInfo
fi
cmake --build "$BUILD" -j "$JOBS"
cmake --build "$BUILD" --target sample-data
