#!/usr/bin/env bash
# Installs the Debian packages the game needs to build and play:
#   scripts/deps.sh          the build and run dependencies (scripts/play)
#   scripts/deps.sh --test   those and the test tools (scripts/test): GoogleTest, benchmark, the
#                            sqlite3 shell and zip for the checks, Xvfb for the window tests on a
#                            bare X server, clang with its libFuzzer runtime, clang-format
# As root it installs what is missing (quietly; apt's output only when it fails); otherwise it
# prints the command to run.
set -euo pipefail

packages=(
  build-essential cmake ninja-build pkg-config
  libsdl2-dev libsdl2-image-dev libsdl2-mixer-dev libx11-dev
  libcairo2-dev libpango1.0-dev libfontconfig-dev fonts-dejavu-core
  libpugixml-dev libzip-dev libsqlite3-dev libbox2d-dev
  libavformat-dev libavcodec-dev libswscale-dev libswresample-dev ffmpeg
)
case "${1:-}" in
  --test)
    packages+=(
      libgtest-dev libgmock-dev libbenchmark-dev sqlite3 zip xvfb
      clang libclang-rt-dev clang-format
    ) ;;
  "") ;;
  *) echo "deps.sh: unknown option $1" >&2; exit 2 ;;
esac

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
  log="$(mktemp)"
  if ! { apt-get update -qq && apt-get install -y -qq "${missing[@]}"; } >"$log" 2>&1; then
    tail -40 "$log" >&2
    echo "deps.sh: the installation failed (the whole output: $log)" >&2
    exit 1
  fi
  rm -f "$log"
  echo "Installed."
else
  echo "Missing packages. Run:"
  echo "  sudo apt-get install ${missing[*]}"
  exit 1
fi
