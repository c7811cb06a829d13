#!/usr/bin/env bash
# Installs every system package the build, the tests and the program need, make included, so a
# minimal Debian 12 with nothing but bash and apt can build. Idempotent: packages already
# present are skipped, so a second run costs only a dpkg query. Runs apt-get as root, through
# sudo for other users.
set -euo pipefail

PACKAGES=(
  build-essential make cmake pkg-config
  qt6-base-dev qt6-base-dev-tools libqt6sql6-sqlite qt6-webengine-dev qt6-tools-dev qt6-translations-l10n
  libqt6svg6 qt6-image-formats-plugins qt6-charts-dev
  libsodium-dev libzip-dev libpugixml-dev
  libicu-dev
  libgtest-dev libgmock-dev libbenchmark-dev
  sqlite3
  postgresql libqt6sql6-psql libsecret-tools
  fonts-noto-cjk fonts-lxgw-wenkai fonts-liberation2 fonts-crosextra-carlito fonts-crosextra-caladea fontconfig
  xvfb xauth
  libreoffice-writer
  python3-docx
  poppler-utils
  xdg-utils
  galculator
)

missing=()
for p in "${PACKAGES[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$p")
  fi
done

# The proposal styles name Windows' Chinese typefaces; this maps them to the Debian fonts above.
FONT_CONF_SOURCE="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)/data/fonts/64-tovanel-chinese.conf"
FONT_CONF_TARGET=/etc/fonts/conf.d/64-tovanel-chinese.conf
font_conf_current() { cmp -s "$FONT_CONF_SOURCE" "$FONT_CONF_TARGET"; }

if [ ${#missing[@]} -eq 0 ] && font_conf_current; then
  exit 0
fi

SUDO=()
if [ "$(id -u)" -ne 0 ]; then
  if ! command -v sudo >/dev/null 2>&1; then
    echo "install-deps: only root can install these: ${missing[*]:-} ${FONT_CONF_TARGET}" >&2
    echo "install-deps: run this as root, or install sudo and run it as a user allowed to use it" >&2
    exit 1
  fi
  SUDO=(sudo)
fi

install_font_conf() {
  if ! font_conf_current; then
    echo "install-deps: installing $FONT_CONF_TARGET"
    "${SUDO[@]}" install -D -m 644 "$FONT_CONF_SOURCE" "$FONT_CONF_TARGET"
    "${SUDO[@]}" fc-cache -f >/dev/null 2>&1 || true
  fi
}

if [ ${#missing[@]} -eq 0 ]; then
  install_font_conf
  exit 0
fi

echo "install-deps: installing ${missing[*]}"
export DEBIAN_FRONTEND=noninteractive
# Another apt (an automatic update on a fresh machine, a second build) may hold the lock: wait.
APT_OPTS=(-o DPkg::Lock::Timeout=900)
"${SUDO[@]}" env DEBIAN_FRONTEND=noninteractive apt-get "${APT_OPTS[@]}" update -qq
"${SUDO[@]}" env DEBIAN_FRONTEND=noninteractive apt-get "${APT_OPTS[@]}" install -y -qq --no-install-recommends "${missing[@]}"
install_font_conf
