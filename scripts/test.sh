#!/usr/bin/env bash
# Installs what is missing, checks the formatting, builds the program with its tests and
# benchmarks, runs a short fuzzing run of the library, then every test, the calculation
# library's tests cross-built for armhf, aarch64 and Windows, and every test again built with
# AddressSanitizer and UBSan, and the web edition with its tests.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh --test
scripts/check-format.sh
cmake --preset test > /dev/null
cmake --build --preset test -j "$(nproc)"
scripts/fuzz.sh 20
ctest --preset test
scripts/test-platforms.sh
scripts/sanitize.sh
scripts/test-web.sh
