#!/usr/bin/env bash
# Installs what Kestrano needs to build, run and test on Debian 12. Installs only
# the packages that are missing, so a second run costs a second.
set -euo pipefail

packages=(
  build-essential cmake pkg-config
  qt6-base-dev qt6-serialport-dev qt6-qpa-plugins
  libcurl4-openssl-dev ca-certificates libcpp-httplib-dev
  googletest libgtest-dev libgmock-dev libbenchmark-dev
  python3 xvfb xauth xdotool valgrind
  clang-14 libclang-rt-14-dev
  fonts-liberation2 fonts-dejavu-core
  dpkg-dev file
)

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0

echo "Installing: ${missing[*]}"
sudo=""
[ "$(id -u)" -ne 0 ] && sudo="sudo"
$sudo apt-get update -qq
DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
