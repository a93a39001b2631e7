#!/usr/bin/env bash
# Configures and builds.
#   scripts/build.sh              build/        the usual build
#   scripts/build.sh --sanitize   build-asan/   AddressSanitizer + UndefinedBehaviorSanitizer
#   scripts/build.sh --clang      build-clang/  the same sources with clang, to keep both compilers happy
#   scripts/build.sh --game       build-play/   only the game and its sample content, without the
#                                               tests and benchmarks (and so without their packages)
#   scripts/build.sh --sanitize --game          only the game and its sample content in build-asan/
#                                               (configured as --sanitize is, so the two share it)
# --werror (with any of them) turns compiler warnings into errors, as the test run does; without
# it the folder keeps what it was configured with.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"

dir="$root/build"
type=RelWithDebInfo
args=()
targets=()
sanitize=0 game=0
for opt in "$@"; do
  case "$opt" in
    --sanitize) sanitize=1 ;;
    # The clang build only checks that everything compiles and links: no debug info keeps the
    # folder small on a crowded disk.
    --clang) dir="$root/build-clang"; args+=(-DCMAKE_CXX_COMPILER=clang++ -DCMAKE_C_COMPILER=clang
      "-DCMAKE_CXX_FLAGS_RELWITHDEBINFO=-O2 -DNDEBUG" "-DCMAKE_C_FLAGS_RELWITHDEBINFO=-O2 -DNDEBUG") ;;
    --werror) args+=(-DHOPA_WERROR=ON) ;;
    --game) game=1 ;;
    *) echo "build.sh: unknown option $opt" >&2; exit 2 ;;
  esac
done
if [ $sanitize = 1 ]; then
  dir="$root/build-asan"; type=Debug; args+=(-DHOPA_SANITIZE=ON)
elif [ $game = 1 ]; then
  dir="$root/build-play"; args+=(-DHOPA_BUILD_TESTS=OFF -DHOPA_BUILD_BENCH=OFF)
fi
[ $game = 1 ] && targets=(--target hopa sample_content)
args+=(-DCMAKE_BUILD_TYPE=$type)

generator=()
if command -v ninja >/dev/null 2>&1; then generator=(-G Ninja); fi
if [ ! -f "$dir/CMakeCache.txt" ]; then
  cmake -S "$root" -B "$dir" "${generator[@]}" "${args[@]}" >/dev/null
else
  cmake "$dir" "${args[@]}" >/dev/null
fi
cmake --build "$dir" -j "$(nproc)" "${targets[@]}"
