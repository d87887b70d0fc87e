#!/usr/bin/env bash
# Cross-builds the calculation library and its GoogleTest tests for platforms whose
# `long double` is not the x87 format, and runs them there:
#   armhf   (64-bit long double, as on MSVC and Apple arm64), under qemu-arm;
#   aarch64 (128-bit long double),                            under qemu-aarch64;
#   Windows x86-64 (MinGW-w64),                               under wine.
# Installs what it needs from Debian first; does nothing there when all is installed.
# Usage: scripts/test-platforms.sh [armhf|aarch64|windows ...]   (default: all three)
set -euo pipefail
cd "$(dirname "$0")/.."

packages=(
    cmake make libgtest-dev libboost-dev
    g++-arm-linux-gnueabihf g++-aarch64-linux-gnu qemu-user
    g++-mingw-w64-x86-64-posix wine64
)
scripts/install-packages.sh "${packages[@]}"

root="$PWD/build-platforms"
mkdir -p "$root"
# Boost is header-only and the same for every target; this directory holds only it, so that
# the cross compilers do not see the build machine's other headers in /usr/include.
mkdir -p "$root/boost-include"
ln -sfn /usr/include/boost "$root/boost-include/boost"

# Writes the toolchain file of one target: system name, compilers (GoogleTest's project wants
# a C compiler too), and how to run its programs.
write_toolchain() {
    local target=$1 file=$2 suffix=""
    case "$target" in
    armhf)
        system=Linux processor=arm compiler=arm-linux-gnueabihf
        emulator="qemu-arm;-L;/usr/arm-linux-gnueabihf" link_flags="" ;;
    aarch64)
        system=Linux processor=aarch64 compiler=aarch64-linux-gnu
        emulator="qemu-aarch64;-L;/usr/aarch64-linux-gnu" link_flags="" ;;
    windows)
        # Linked statically, so that wine needs no MinGW run-time DLLs.
        system=Windows processor=AMD64 compiler=x86_64-w64-mingw32 suffix=-posix
        emulator="/usr/lib/wine/wine64" link_flags="-static" ;;
    *)
        echo "unknown target $target" >&2
        exit 2 ;;
    esac
    cat > "$file" <<EOF
set(CMAKE_SYSTEM_NAME $system)
set(CMAKE_SYSTEM_PROCESSOR $processor)
set(CMAKE_C_COMPILER $compiler-gcc$suffix)
set(CMAKE_CXX_COMPILER $compiler-g++$suffix)
set(CMAKE_CROSSCOMPILING_EMULATOR "$emulator")
set(CMAKE_EXE_LINKER_FLAGS_INIT "$link_flags")
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE BOTH)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE BOTH)
EOF
}

export WINEPREFIX="$root/wine-prefix" WINEDEBUG=-all
targets=("$@")
[ ${#targets[@]} -eq 0 ] && targets=(armhf aarch64 windows)

# A target's tests run in its emulator on one core while the next target builds: each run goes
# to its log, which is shown when the run is over.
running=""  # the target whose tests run in the background
runner=""
trap '[ -z "$running" ] || kill "$runner" 2> /dev/null || true' EXIT
finishRun() {
    [ -n "$running" ] || return 0
    local status=0
    wait "$runner" || status=$?
    echo "== $running: run"
    cat "$root/$running/run.log"
    running=""
    return "$status"
}

for target in "${targets[@]}"; do
    dir="$root/$target"
    mkdir -p "$dir"
    write_toolchain "$target" "$dir/toolchain.cmake"
    echo "== $target: build"
    cmake -S . -B "$dir" -DCMAKE_TOOLCHAIN_FILE="$dir/toolchain.cmake" \
        -DCMAKE_BUILD_TYPE=Release -DMOTREL_BUILD_APP=OFF -DMOTREL_BUILD_BENCH=OFF \
        -DMOTREL_GTEST_SOURCE_DIR=/usr/src/googletest \
        -DBoost_NO_BOOST_CMAKE=ON -DBoost_INCLUDE_DIR="$root/boost-include" > /dev/null
    cmake --build "$dir" -j "$(nproc)" --target motrel_calc_tests > "$dir/build.log" 2>&1 ||
        { cat "$dir/build.log"; exit 1; }
    finishRun
    ctest --test-dir "$dir" --output-on-failure > "$dir/run.log" 2>&1 &
    runner=$!
    running=$target
done
finishRun
