#!/usr/bin/env bash
# Writes the reference deck (tests/products/reference) anew from the program's answers and shows
# what moved, for review: commit the files only when every difference is meant.
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."
BUILD=${BUILD:-build}
JOBS=${JOBS:-$(nproc)}
cmake --build "$BUILD" -j "$JOBS" --target test_reference_deck
TOVANEL_WRITE_DECK=1 QT_QPA_PLATFORM=offscreen "$BUILD/tests/products/test_reference_deck" --gtest_brief=1
git --no-pager diff --stat -- tests/products/reference
git --no-pager diff --color=auto -- tests/products/reference
