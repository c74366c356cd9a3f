#!/usr/bin/env bash
# Installs the Debian 12 packages Roundledger's build, tests and package step
# need, skipping those already present. Works as root or through sudo.
set -euo pipefail

packages=(
  g++ cmake ninja-build pkg-config
  # cpack's Debian package: file and dpkg-shlibdeps find its library dependencies
  file dpkg-dev
  desktop-file-utils appstream shared-mime-info
  qt6-base-dev qt6-base-dev-tools qt6-svg-dev libqt6svg6 libgl-dev libxcb1-dev
  qt6-charts-dev libqt6opengl6-dev
  fonts-liberation fonts-liberation2 fonts-dejavu-core
  libgtest-dev libgmock-dev
  libmagick++-6.q16-dev libmagickcore-6.q16-6-extra
  cups cups-client printer-driver-cups-pdf poppler-utils
  libxdamage-dev
)

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0

as_root=()
[ "$(id -u)" -eq 0 ] || as_root=(sudo)
"${as_root[@]}" apt-get update -qq
"${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}"
