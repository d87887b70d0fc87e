#!/usr/bin/env bash
# Installs what building and running needs, builds the program alone in build/ and starts it.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
cmake --preset default > /dev/null
cmake --build --preset default -j "$(nproc)"
exec build/app/motrel-calculator
