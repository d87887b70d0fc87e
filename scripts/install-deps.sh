#!/usr/bin/env bash
# Installs the Debian packages that are missing; does nothing when all are there.
#
#   scripts/install-deps.sh          what building and running the program needs (scripts/run.sh)
#   scripts/install-deps.sh --test   that, and what the tests, fuzzing, the format check, the
#                                    package check and the benchmarks need (scripts/test.sh)
set -euo pipefail

# Building and running the program.
build_packages=(
    cmake g++ make pkg-config
    qt6-base-dev qt6-base-dev-tools libgl-dev
    # The calculation library's sine, cosine and arc tangent use Boost.Multiprecision's
    # cpp_bin_float (header-only, Boost licence), so the program needs it to build, not to run.
    libboost-dev
    # dpkg-buildflags gives the hardening flags the program is built with.
    dpkg-dev
    # The window is drawn in Liberation Sans.
    fonts-liberation
)

# Tests, fuzzing, the format check, the package check and the benchmarks.
test_packages=(
    libgtest-dev fonts-dejavu-core xvfb xauth
    # tests/app/window_test.cpp changes the system locale, which only Qt's private
    # QSystemLocale makes the toolkit re-read.
    qt6-base-private-dev
    # scripts/fuzz.sh: libFuzzer comes with clang.
    clang libclang-rt-14-dev
    # scripts/check-format.sh
    clang-format
    # scripts/check-install.sh: validators, cpack's shlibdeps (file), lintian, xwininfo
    appstream desktop-file-utils file lintian x11-utils
    # bench/: Google Benchmark; scripts/bench-startup.sh watches the window from outside as an
    # X11 client: libX11 to see it mapped, XDamage to see its first paint; valgrind counts
    # instructions until then.
    libbenchmark-dev libx11-dev libxdamage-dev valgrind
)

packages=("${build_packages[@]}")
case "${1:-}" in
    "") ;;
    --test) packages+=("${test_packages[@]}") ;;
    *) echo "usage: $0 [--test]" >&2; exit 2 ;;
esac

"$(dirname "$0")/install-packages.sh" "${packages[@]}"
