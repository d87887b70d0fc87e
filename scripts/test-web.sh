#!/usr/bin/env bash
# The web edition's tests: builds the site, then runs the Node tests (the WebAssembly engine
# against the native library over 200,000 random clicks among them) and the browser tests in
# Debian's Chromium. Installs what they need: Debian packages when missing, and the pinned npm
# packages of web/package-lock.json (no browser download: Debian's Chromium is used).
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/install-packages.sh chromium emscripten python3

bash scripts/web.sh build

# The native side of the differential test, built from the library's own target. The test preset
# is configured whatever build/ holds: scripts/run.sh configures it without the tests, and then
# the target does not exist.
cmake --preset test > /dev/null
cmake --build build --target motrel_click_oracle -j2 > /dev/null

cd web
PLAYWRIGHT_SKIP_BROWSER_DOWNLOAD=1 npm ci --no-audit --no-fund --loglevel=error
node --test tests/
npx playwright test
