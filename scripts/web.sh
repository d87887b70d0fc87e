#!/usr/bin/env bash
# The web edition: builds the static site into build-web/site/ and serves it.
#
#   scripts/web.sh          builds, then serves the site at http://127.0.0.1:$PORT/ (8080),
#                           compressed as a static host does (web/serve.py)
#   scripts/web.sh build    builds only
#
# The calculation library is compiled to WebAssembly by Debian's emscripten; the page is plain
# files from web/src. Everything the site holds is listed, with the build's content hash, in the
# service worker, which caches exactly those files.
set -euo pipefail
cd "$(dirname "$0")/.."

mode="${1:-serve}"
case "$mode" in
    serve | build) ;;
    *) echo "usage: $0 [build]" >&2; exit 2 ;;
esac

scripts/install-packages.sh emscripten esbuild python3

# emscripten's JavaScript optimizer needs acorn, which Debian installs where Node does not look.
export NODE_PATH=/usr/share/nodejs${NODE_PATH:+:$NODE_PATH}

out=build-web
site="$out/site"

# Boost's headers come from Debian's /usr/include, seen through a folder of their own, so that
# none of the host's C library headers can shadow emscripten's.
mkdir -p "$out/include"
ln -sfn /usr/include/boost "$out/include/boost"
emcmake cmake -S web/engine -B "$out/engine" -DBoost_NO_BOOST_CMAKE=ON \
    -DBoost_INCLUDE_DIR="$PWD/$out/include" > "$out/configure.log" || {
    cat "$out/configure.log" >&2
    exit 1
}
cmake --build "$out/engine" -j "$(nproc)"

# Node reads the site's .js files as the ES modules they are (the tests import the engine).
echo '{"type": "module"}' > "$out/package.json"
rm -rf "$site"
mkdir -p "$site/engine"
cp "$out/engine/motrel.js" "$out/engine/motrel.wasm" "$site/engine/"

cp web/src/*.html web/src/*.css web/src/*.webmanifest "$site/"
find web/src -maxdepth 1 -name '*.js' ! -name 'sw.template.js' -exec cp {} "$site/" \;
mkdir -p "$site/icons"
cp web/icons/*.png web/icons/*.svg "$site/icons/"
node web/build_page.mjs "$site"
# The page's modules and style ship minified, each file as it is (no bundle, the same imports and
# exports): comments and long names would cost a phone's first visit a fifth more. Debian's
# esbuild; the service worker is written after, from its template.
for file in "$site"/*.js "$site"/*.css; do
    esbuild --minify --target=es2022 --log-level=warning --allow-overwrite "$file" --outfile="$file"
done
python3 web/build_service_worker.py "$site" web/src/sw.template.js

if [ "$mode" = serve ]; then
    port="${PORT:-8080}"
    exec python3 web/serve.py "$site" "$port"
fi
echo "built $site"
