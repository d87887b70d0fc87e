#!/usr/bin/env bash
# Checks that every tracked C++ file is formatted as .clang-format says. Lists the files that
# are not and exits 1; `clang-format -i <file>` formats one.
set -euo pipefail
cd "$(dirname "$0")/.."
mapfile -t files < <(git ls-files '*.cpp' '*.h')
unformatted=()
for file in "${files[@]}"; do
    clang-format --dry-run --Werror "$file" > /dev/null 2>&1 || unformatted+=("$file")
done
if [ ${#unformatted[@]} -ne 0 ]; then
    echo "check-format: not formatted as .clang-format says (clang-format -i formats them):" >&2
    printf '    %s\n' "${unformatted[@]}" >&2
    exit 1
fi
