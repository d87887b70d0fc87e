#!/usr/bin/env bash
# Builds the whole test suite with AddressSanitizer and UBSan in build-asan/ and runs it.
# Leak checking stays on; a finding of either sanitizer fails the test that made it. The
# package check is left out: once, from the plain build, is enough. So is the comparison of a
# million clicks with the x87 unit: it checks results bit for bit, and runs the same arithmetic
# as the library's other tests, which the sanitizers do watch.
set -euo pipefail
cd "$(dirname "$0")/.."
cmake --preset asan > /dev/null
cmake --build --preset asan -j "$(nproc)"
ctest --preset asan -j "$(nproc)"
