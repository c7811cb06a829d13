#!/usr/bin/env bash
# The README's first command: installs what is missing, builds, prepares the sample data and
# starts the program. Without a display it starts on a virtual screen (Xvfb) and says so.
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."
BUILD=${BUILD:-build}

bash scripts/prepare.sh
program="$BUILD/app/tovanel"
if [ -n "${DISPLAY:-}" ] || [ -n "${WAYLAND_DISPLAY:-}" ]; then
  exec "$program"
fi
echo "run: no display (DISPLAY is not set): starting Tovanel on a virtual screen (Xvfb)." >&2
echo "run: its windows cannot be seen there; run this from a desktop session to use the program. Ctrl+C stops it." >&2
exec xvfb-run -a "$program"
