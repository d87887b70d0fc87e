#!/usr/bin/env bash
# The web edition's size and speed, not part of the test command:
#   - every file the first visit loads, icons aside, with its gzip -9 size, and the total
#     (budget: 100 kB);
#   - one click in the WebAssembly engine under Node against the native library, over the same
#     clicks: the median time of each and their ratio (goal: under 20 us a click);
#   - the engine sheet recomputed whole in the WebAssembly engine under Node, every port with a
#     target and the 181-row degrees table: the first recompute and the median (goal: 2 ms), and
#     one recompute with a long stroke text (web/bench/sheet-speed.mjs);
#   - a keystroke in a field of 32,767 to 3,000,000 characters, in the page against a bare text
#     field in the same browser (web/bench/typing-speed.mjs);
#   - Lighthouse's mobile scores for Performance, Accessibility and Best Practices (npm
#     lighthouse, pinned in web/bench/package-lock.json, driving Debian's Chromium), with the
#     site served compressed as static hosts serve it (web/serve.py), and the paint metrics.
# Usage: scripts/bench-web.sh [CLICKS]   (default 20000)
set -euo pipefail
cd "$(dirname "$0")/.."
clicks="${1:-20000}"

bash scripts/web.sh build > /dev/null
site=build-web/site

echo "== first visit, gzip -9 =="
total=0
while read -r file; do
    size=$(gzip -9c "$site/$file" | wc -c)
    total=$((total + size))
    printf '%8d  %8d  %s\n' "$(stat -c %s "$site/$file")" "$size" "$file"
done < <(cd "$site" && find . -type f ! -path './icons/*' | sed 's|^\./||' | sort)
printf '%18d  total (budget 102400)\n' "$total"

echo "== one click =="
[ -f build/CMakeCache.txt ] || cmake --preset test > /dev/null
cmake --build build --target motrel_click_oracle motrel_bench_web_clicks -j2 > /dev/null
build/tests/web/motrel_click_oracle "$clicks" 1 > build-web/bench-clicks.tsv
native=$(build/bench/motrel_bench_web_clicks < build-web/bench-clicks.tsv)
wasm=$(node web/bench/click-speed.mjs < build-web/bench-clicks.tsv)
echo "$native"
echo "$wasm"
awk -v n="$native" -v w="$wasm" 'BEGIN {
    split(n, a, "median "); split(w, b, "median "); printf "ratio wasm/native: %.2f\n", b[2] / a[2] }'

echo "== engine sheet =="
node web/bench/sheet-speed.mjs

echo "== typing in a long text =="
python3 web/serve.py "$site" 8191 > /dev/null 2>&1 &
typingServer=$!
sleep 1
(cd web && npm ci --no-audit --no-fund --loglevel=error && MOTREL_URL=http://127.0.0.1:8191/ node bench/typing-speed.mjs)
kill "$typingServer"

echo "== Lighthouse, mobile =="
(cd web/bench && npm ci --no-audit --no-fund --loglevel=error)
port=8190
python3 web/serve.py "$site" "$port" > /dev/null 2>&1 &
server=$!
trap 'kill "$server"' EXIT
sleep 1
CHROME_PATH=/usr/bin/chromium web/bench/node_modules/.bin/lighthouse "http://127.0.0.1:$port/" \
    --quiet --chrome-flags="--headless=new --no-sandbox" \
    --only-categories=performance,accessibility,best-practices \
    --output=json --output-path=build-web/lighthouse.json
node -e '
const r = JSON.parse(require("fs").readFileSync("build-web/lighthouse.json", "utf8"));
for (const c of Object.values(r.categories)) console.log(`${c.title}: ${Math.round(c.score * 100)}`);
for (const id of ["first-contentful-paint", "largest-contentful-paint", "total-blocking-time", "cumulative-layout-shift", "speed-index"])
    console.log(`  ${r.audits[id].title}: ${r.audits[id].displayValue}`);
for (const a of Object.values(r.audits))
    if (a.score !== null && a.score < 1 && a.scoreDisplayMode === "binary") console.log(`  failed: ${a.id}`);'
