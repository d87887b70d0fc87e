#!/usr/bin/env bash
# The web edition's tests: builds the site, then runs the Node tests (the WebAssembly engine
# against the native library over 200,000 random clicks among them) and the page's browser
# scenarios in three engines: Debian's Chromium, Firefox ESR and WebKitGTK (MiniBrowser under
# Xvfb). Installs what they need: Debian packages when missing, and the pinned npm packages of
# web/package-lock.json (no browser download: the browsers are Debian's).
#
#   scripts/test-web.sh
#   MOTREL_ENGINES=firefox scripts/test-web.sh        the browser scenarios in one engine only
set -euo pipefail
cd "$(dirname "$0")/.."

engines="${MOTREL_ENGINES:-chromium,firefox,webkit}"

# gcc builds the GTK module through which MiniBrowser prints; poppler-utils measures what the
# browsers print.
scripts/install-packages.sh chromium emscripten firefox-esr gcc poppler-utils python3 webkit2gtk-driver xauth xvfb

bash scripts/web.sh build

# The native side of the differential test, built from the library's own target. The test preset
# is configured whatever build/ holds: scripts/run.sh configures it without the tests, and then
# the target does not exist.
cmake --preset test > /dev/null
cmake --build build --target motrel_click_oracle -j2 > /dev/null

cd web
npm ci --no-audit --no-fund --loglevel=error
node --test tests/

# One file per engine; an engine without its file fails the run.
files=()
for engine in ${engines//,/ }; do
    files+=("tests/engines/$engine.scenarios.mjs")
done
# Two engines at a time: a browser mostly waits on its own processes, so two side by side take
# 310 s where one after another took 385; all three at once made WebKit's waits time out.
node --test --test-concurrency=2 "${files[@]}"
