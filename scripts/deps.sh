#!/usr/bin/env bash
# Installs the Debian packages the game needs to build, play and test
# (clang with its libFuzzer runtime for the short fuzz run of scripts/test, Xvfb for the window
# tests on a bare X server).
# As root it installs what is missing; otherwise it prints the command to run.
set -euo pipefail

packages=(
  build-essential cmake ninja-build pkg-config
  libsdl2-dev libsdl2-image-dev libsdl2-mixer-dev libx11-dev
  libcairo2-dev libpango1.0-dev libfontconfig-dev fonts-dejavu-core
  libpugixml-dev libzip-dev libsqlite3-dev sqlite3 libbox2d-dev
  libgtest-dev libgmock-dev libbenchmark-dev zip xvfb
  clang libclang-rt-dev clang-format
)

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$p")
  fi
done

if [ ${#missing[@]} -eq 0 ]; then
  exit 0
fi

if [ "$(id -u)" -eq 0 ]; then
  echo "Installing: ${missing[*]}"
  export DEBIAN_FRONTEND=noninteractive
  apt-get update -qq
  apt-get install -y -qq "${missing[@]}"
else
  echo "Missing packages. Run:"
  echo "  sudo apt-get install ${missing[*]}"
  exit 1
fi
