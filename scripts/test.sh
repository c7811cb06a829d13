#!/usr/bin/env bash
# The README's second command: the same set-up as run.sh, then every test through CTest.
# Windows are tested on Qt's offscreen platform, so no display is needed.
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."
BUILD=${BUILD:-build}
JOBS=${JOBS:-$(nproc)}

bash scripts/prepare.sh
cd "$BUILD"
QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j "$JOBS"
