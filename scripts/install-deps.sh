#!/usr/bin/env bash
# Installs every Debian package the project needs to build, run and test.
# Does nothing when all of them are installed. Otherwise it installs the
# missing ones as root or through sudo (asking for a password only on a
# terminal); without either it prints the one command to run and exits 1.
set -euo pipefail

# One real (not virtual) package a line, so that dpkg-query can report it.
packages=(
  build-essential
  cmake
  ninja-build
  pkg-config
  clang
  libclang-rt-14-dev
  qt6-base-dev
  qt6-base-dev-tools
  qt6-svg-dev
  qt6-qpa-plugins
  libgl-dev
  libxkbcommon-dev
  libcups2-dev
  libicu-dev
  cups-daemon
  cups-client
  cups-ipp-utils
  cups-filters-core-drivers
  dbus-daemon
  libgtest-dev
  libgmock-dev
  libbenchmark-dev
  fontconfig
  libfontconfig-dev
  fonts-ipafont-gothic
  fonts-liberation2
  poppler-utils
  xvfb
  xauth
  emf2svg
)

missing=()
for package in "${packages[@]}"; do
  status=$(dpkg-query -W -f='${Status}' "$package" 2>/dev/null || true)
  [ "$status" = "install ok installed" ] || missing+=("$package")
done
((${#missing[@]})) || exit 0

install=(apt-get install -y -q --no-install-recommends "${missing[@]}")
if [ "$(id -u)" -eq 0 ]; then
  as_root=()
elif command -v sudo >/dev/null && { [ -t 0 ] || sudo -n true 2>/dev/null; }; then
  as_root=(sudo)
else
  echo "Missing Debian packages; as root, run:" >&2
  echo "  apt-get update && ${install[*]}" >&2
  exit 1
fi
export DEBIAN_FRONTEND=noninteractive
"${as_root[@]}" apt-get update -q
"${as_root[@]}" "${install[@]}"
