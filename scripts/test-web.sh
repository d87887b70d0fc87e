#!/usr/bin/env bash
# The web edition's tests: builds the site, then runs the Node tests (the WebAssembly engine
# against the native library over 200,000 random clicks among them) and the browser tests in
# Debian's Chromium. Installs what they need: Debian packages when missing, and the pinned npm
# packages of web/package-lock.json (no browser download: Debian's Chromium is used).
set -euo pipefail
cd "$(dirname "$0")/.."

missing=()
for p in chromium emscripten python3; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
    sudo=""
    [ "$(id -u)" -ne 0 ] && sudo="sudo"
    $sudo apt-get update -qq
    DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi

bash scripts/web.sh build

# The native side of the differential test, built from the library's own target.
[ -f build/CMakeCache.txt ] || cmake --preset test > /dev/null
cmake --build build --target motrel_click_oracle -j2 > /dev/null

cd web
PLAYWRIGHT_SKIP_BROWSER_DOWNLOAD=1 npm ci --no-audit --no-fund --loglevel=error
node --test tests/
npx playwright test
