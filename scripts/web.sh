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

scripts/install-packages.sh emscripten python3

# emscripten's JavaScript optimizer needs acorn, which Debian installs where Node does not look.
export NODE_PATH=/usr/share/nodejs${NODE_PATH:+:$NODE_PATH}

out=build-web
objects="$out/obj"
site="$out/site"
mkdir -p "$objects"

# -fwasm-exceptions: the library throws internally; native WebAssembly exceptions are smaller
# and faster than exceptions emulated in JavaScript. -O2, not -Oz: the software extended
# arithmetic runs four times slower at -Oz (a click with a result: 56 against 18 us under
# Node), for 11 kB less gzip-compressed (scripts/bench-web.sh).
# Boost's headers come from Debian's /usr/include, seen through a folder of their own, so that
# none of the host's C library headers can shadow emscripten's.
mkdir -p "$out/include"
ln -sfn /usr/include/boost "$out/include/boost"
# Boost.Math's five throwing error policies go to handlers that throw without formatting the
# message (web/engine/boost_errors.h says why).
policies=()
for error in DOMAIN POLE OVERFLOW EVALUATION ROUNDING; do
    policies+=("-DBOOST_MATH_${error}_ERROR_POLICY=user_error")
done
cxxflags=(-std=c++20 -O2 -fwasm-exceptions -Icalc/include -isystem "$out/include" "${policies[@]}"
          -include web/engine/boost_errors.h)
sources=(calc/src/*.cpp web/engine/engine.cpp)
headers=(calc/include/motrel/*.h calc/src/*.h web/engine/*.h scripts/web.sh)
for source in "${sources[@]}"; do
    object="$objects/$(basename "${source%.cpp}").o"
    stale=0
    [ -e "$object" ] || stale=1
    for input in "$source" "${headers[@]}"; do
        [ "$stale" -eq 1 ] || [ "$input" -nt "$object" ] && stale=1
    done
    if [ "$stale" -eq 1 ]; then
        echo "compiling $source"
        em++ "${cxxflags[@]}" -c "$source" -o "$object" &
    fi
    # Two at a time: the machine has two cores.
    while [ "$(jobs -rp | wc -l)" -ge 2 ]; do wait -n; done
done
while [ "$(jobs -rp | wc -l)" -gt 0 ]; do wait -n; done

# Node reads the site's .js files as the ES modules they are (the tests import the engine).
echo '{"type": "module"}' > "$out/package.json"
rm -rf "$site"
mkdir -p "$site/engine"
exports=_motrel_calculators_json,_motrel_outcome_layout_json,_motrel_input,_motrel_click,_motrel_separator_from
em++ -O2 -fwasm-exceptions "$objects"/*.o -o "$site/engine/motrel.js" \
    -sMODULARIZE=1 -sEXPORT_ES6=1 -sEXPORT_NAME=createMotrelEngine -sENVIRONMENT=web \
    -sFILESYSTEM=0 -sALLOW_MEMORY_GROWTH=1 -sEXPORTED_FUNCTIONS="$exports" \
    -sEXPORTED_RUNTIME_METHODS=UTF8ToString

cp web/src/*.html web/src/*.css web/src/*.webmanifest "$site/"
find web/src -maxdepth 1 -name '*.js' ! -name 'sw.template.js' -exec cp {} "$site/" \;
mkdir -p "$site/icons"
cp web/icons/*.png web/icons/*.svg "$site/icons/"
node web/build_page.mjs "$site"
python3 web/build_service_worker.py "$site" web/src/sw.template.js

if [ "$mode" = serve ]; then
    port="${PORT:-8080}"
    exec python3 web/serve.py "$site" "$port"
fi
echo "built $site"
