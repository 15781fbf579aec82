#!/usr/bin/env bash
# Installs the Debian 12 packages that building, testing and running the editor need.
# Only what is missing is installed, so a second run returns at once.
set -euo pipefail

packages=(
  build-essential
  cmake
  ninja-build
  qt6-base-dev
  qt6-base-dev-tools
  qt6-svg-dev
  libqt6svg6
  libgl-dev
  libgtest-dev
  libbenchmark-dev
  clang-format
  xvfb
  xauth
  xdotool
  imagemagick
  fonts-dejavu-core
)

missing=()
for package in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q 'install ok installed'; then
    missing+=("$package")
  fi
done

if [ "${#missing[@]}" -eq 0 ]; then
  exit 0
fi

if [ "$(id -u)" -eq 0 ]; then
  as_root=()
else
  as_root=(sudo)
fi

export DEBIAN_FRONTEND=noninteractive
echo "Installing: ${missing[*]}" >&2
# A fresh machine may have no package lists yet: refresh them only when the first try fails.
if ! "${as_root[@]}" apt-get install -y --no-install-recommends "${missing[@]}"; then
  "${as_root[@]}" apt-get update
  "${as_root[@]}" apt-get install -y --no-install-recommends "${missing[@]}"
fi
