#!/usr/bin/env bash
# Checks the code's form: every tracked C++ file formatted as .clang-format says, and the web
# code's types (TypeScript over each web/jsconfig*.json) and lint (ESLint, web/eslint.config.mjs).
# Reports every fault and exits 1 if there is one; `clang-format -i <file>` formats a C++ file.
set -euo pipefail
cd "$(dirname "$0")/.."

status=0
mapfile -t files < <(git ls-files '*.cpp' '*.h')
unformatted=()
for file in "${files[@]}"; do
    clang-format --dry-run --Werror "$file" > /dev/null 2>&1 || unformatted+=("$file")
done
if [ ${#unformatted[@]} -ne 0 ]; then
    echo "check-format: not formatted as .clang-format says (clang-format -i formats them):" >&2
    printf '    %s\n' "${unformatted[@]}" >&2
    status=1
fi

# The web tools are those of web/package-lock.json, installed when web/node_modules is missing
# or older than the lock; no browser is downloaded.
cd web
if [ ! package-lock.json -ot node_modules/.package-lock.json ]; then
    npm ci --no-audit --no-fund --loglevel=error
fi
for project in jsconfig*.json; do
    node_modules/.bin/tsc -p "$project" || { echo "check-format: type faults in web/$project" >&2; status=1; }
done
node_modules/.bin/eslint . || { echo "check-format: lint faults in web/" >&2; status=1; }
exit "$status"
