#!/usr/bin/env bash
# A small mutation run over the calculation library, started by hand (not part of the test
# command): plants each fault of scripts/mutations.txt on its own, rebuilds the library's tests
# in build-mutate/, runs them with the x87 comparison, and puts the file back. A fault the tests
# do not notice "survives": either it changes nothing a user can see (an equivalent mutant), or
# the tests miss it. Prints each survivor, then a summary line.
#
#   scripts/mutate.sh [--check] [mutations file]
#
# --check only looks each planted text up in its file and reports the stale ones, building
# nothing.
# The faults are planted in a git worktree of its own (build-mutate/tree), made afresh at each
# run from the checked-out commit with the working tree's changes to tracked files: neither a
# killed run nor an edit made while it runs can leave a fault in the working tree.
# A planted text no longer found in its file is reported as stale, not skipped silently: the
# code has moved on and the table wants updating.
set -uo pipefail
cd "$(dirname "$0")/.." || exit 1

checkOnly=false
if [[ ${1:-} == --check ]]; then
    checkOnly=true
    shift
fi
table=${1:-scripts/mutations.txt}
buildDir="build-mutate"
tree=$buildDir/tree
objects=$buildDir/build
tests=$objects/tests/calc/motrel_calc_tests
log=$buildDir/mutate.log
timeLimit=600  # seconds for one test run; a planted endless loop counts as noticed

current=""    # the file now holding a planted fault
backup=""
restore() {
    if [[ -n $current ]]; then
        # Written back through the same file with a new time stamp, so the next build recompiles.
        cat "$backup" > "$current"
        current=""
    fi
}
trap 'restore' EXIT
trap 'restore; echo; echo "interrupted"; exit 130' INT TERM

mkdir -p "$buildDir"
if [[ ! -e $tree/.git ]]; then
    git worktree prune
    git worktree add -q --detach "$tree" HEAD || exit 1
fi
git -C "$tree" checkout -q --detach --force "$(git rev-parse HEAD)" || exit 1
git -C "$tree" clean -q -fdx
git diff HEAD --binary | git -C "$tree" apply --allow-empty || exit 1

if ! $checkOnly; then
    cmake -S "$tree" -B "$objects" -DCMAKE_BUILD_TYPE=Release -DMOTREL_BUILD_APP=OFF \
        -DBUILD_TESTING=ON -DMOTREL_BUILD_BENCH=OFF > /dev/null || exit 1
fi
buildLog=$buildDir/last-build.log
build() {
    cmake --build "$objects" --target motrel_calc_tests -j "$(nproc)" > "$buildLog" 2>&1
    local status=$?
    cat "$buildLog" >> "$log"
    return $status
}
# The build lists the tests by running the test program; a planted fault that makes the
# program crash there has been noticed as surely as by a failing test.
crashedListingTests() { grep -q "Error running test executable" "$buildLog"; }
# Grouped, so that the shell's own note of a crash goes to the log too.
runTests() { { timeout "$timeLimit" "$tests" --gtest_fail_fast --gtest_brief=1; } >> "$log" 2>&1; }

: > "$log"
$checkOnly || echo "building the unchanged library and its tests once..."
if ! $checkOnly && ! { build && runTests; }; then
    echo "the tests fail without any planted fault: see $log" >&2
    exit 1
fi

killed=0 survived=0 stale=0 broken=0 number=0
survivors=()
file="" from=""
while IFS= read -r line || [[ -n $line ]]; do
    case $line in
        '' | '#'*) continue ;;
        '- '*) printf -v from '%b' "${line#- }"; continue ;;
        '+'*) ;;
        *) file=$line; continue ;;
    esac
    to=""
    [[ $line == '+ '* ]] && printf -v to '%b' "${line#+ }"
    number=$((number + 1))
    label="#$number $file: '${from//$'\n'/\\n}' -> '${to//$'\n'/\\n}'"

    if [[ ! -f $tree/$file ]]; then
        echo "stale     $label (no such file)"
        stale=$((stale + 1))
        continue
    fi
    content=$(< "$tree/$file")
    rest=${content//"$from"/}
    occurrences=$(((${#content} - ${#rest}) / ${#from}))
    if ((occurrences != 1)); then
        if ((occurrences == 0)); then
            echo "stale     $label (text not found)"
        else
            echo "stale     $label (text found $occurrences times: make it unique)"
        fi
        stale=$((stale + 1))
        continue
    fi
    $checkOnly && continue

    backup=$buildDir/original-$(basename "$file")
    cp "$tree/$file" "$backup"
    current=$tree/$file
    printf '%s\n' "${content/"$from"/"$to"}" > "$current"
    echo "=== $label" >> "$log"
    if ! build; then
        if crashedListingTests; then
            killed=$((killed + 1))
        else
            echo "no build  $label"
            broken=$((broken + 1))
        fi
    elif runTests; then
        echo "SURVIVED  $label"
        survivors+=("$label")
        survived=$((survived + 1))
    else
        killed=$((killed + 1))
    fi
    restore
done < "$table"

$checkOnly || build  # leave the build matching the sources
echo
if $checkOnly; then
    echo "mutations: $number listed, $stale stale"
    exit 0
fi
if ((survived > 0)); then
    echo "Survivors (equivalent, or a fault the tests still miss):"
    printf '  %s\n' "${survivors[@]}"
fi
echo "mutations: $number planted, $killed noticed, $survived survived, $stale stale," \
    "$broken did not build"
