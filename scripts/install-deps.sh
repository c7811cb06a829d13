#!/usr/bin/env bash
# Installs every system package the build, the tests and `make run` need. Idempotent:
# packages already present are skipped, so a second run costs only a dpkg query.
set -euo pipefail

PACKAGES=(
  build-essential cmake pkg-config
  qt6-base-dev qt6-base-dev-tools libqt6sql6-sqlite qt6-webengine-dev qt6-tools-dev qt6-translations-l10n
  libqt6svg6 qt6-image-formats-plugins
  libsodium-dev libzip-dev libpugixml-dev
  libgtest-dev libgmock-dev libbenchmark-dev
  sqlite3
  fonts-noto-cjk
  xvfb xauth
  libreoffice-writer
  python3-docx
  poppler-utils
  xdg-utils
)

missing=()
for p in "${PACKAGES[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$p")
  fi
done

if [ ${#missing[@]} -eq 0 ]; then
  exit 0
fi

echo "install-deps: installing ${missing[*]}"
SUDO=""
if [ "$(id -u)" -ne 0 ]; then SUDO="sudo"; fi
export DEBIAN_FRONTEND=noninteractive
$SUDO apt-get update -qq
$SUDO apt-get install -y -qq --no-install-recommends "${missing[@]}"
