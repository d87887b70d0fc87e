#!/usr/bin/env bash
# Installs what is missing, checks the formatting, builds the program with its tests and
# benchmarks, runs a short fuzzing run of the library, then every test, the calculation
# library's tests cross-built for armhf, aarch64 and Windows, and every test again built with
# AddressSanitizer and UBSan, and the web edition with its tests. Each step prints how long it
# took, so that a run shows where its time goes.
set -euo pipefail
cd "$(dirname "$0")/.."

step() {
    local start=$SECONDS
    "$@"
    echo "== $* took $((SECONDS - start)) s"
}

step scripts/install-deps.sh --test
step scripts/check-format.sh
cmake --preset test > /dev/null
step cmake --build --preset test -j "$(nproc)"
# The fuzzers run one at a time, as the tests do: the two side by side keep both cores busy. The
# fuzzing's output waits in its log until the tests are done.
fuzzing() {
    local status=0
    scripts/fuzz.sh 20 > build/fuzz.log 2>&1 || status=$?
    cat build/fuzz.log
    return "$status"
}
fuzzing &
fuzzer=$!
step ctest --preset test
step wait "$fuzzer"
step scripts/test-platforms.sh
step scripts/sanitize.sh
step scripts/test-web.sh
