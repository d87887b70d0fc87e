#!/usr/bin/env bash
# Started where it cannot open its window, the program says so in one line that names it and
# exits with status 1: no abort, and not the toolkit's hint to reinstall.
#
#   tests/startup/failures_test.sh <program>
set -uo pipefail
program=$1
name=$(basename "$program")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir -m 700 "$work/runtime"

# A display number that no X server has taken: neither its socket nor its lock file exists.
display=990
while [ -e "/tmp/.X11-unix/X$display" ] || [ -e "/tmp/.X$display-lock" ]; do
    display=$((display + 1))
done

# What the case is | its settings, on top of no DISPLAY, WAYLAND_DISPLAY or QT_QPA_PLATFORM
cases=(
    "a display where no X server listens|DISPLAY=:$display"
    "a display name that names nothing|DISPLAY=garbage"
    "Wayland without a compositor|QT_QPA_PLATFORM=wayland WAYLAND_DISPLAY=$work/nowhere XDG_RUNTIME_DIR=$work/runtime"
    "a platform plugin that does not exist|QT_QPA_PLATFORM=nonsense"
    "no display at all|"
)

failures=0
for case in "${cases[@]}"; do
    what=${case%%|*}
    read -r -a settings <<<"${case#*|}"
    env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "${settings[@]}" \
        timeout 30 "$program" >/dev/null 2>"$work/stderr"
    status=$?
    problems=()
    [ "$status" -eq 1 ] || problems+=("exit status $status, not 1")
    lines=$(grep -c '' "$work/stderr")
    [ "$lines" -eq 1 ] || problems+=("$lines lines on standard error, not 1")
    head -n 1 "$work/stderr" | grep -q "^$name: " || problems+=("the line does not start with \"$name: \"")
    ! grep -q "Reinstalling" "$work/stderr" || problems+=("the toolkit's hint to reinstall")
    if [ ${#problems[@]} -eq 0 ]; then
        echo "PASS $what"
    else
        failures=$((failures + 1))
        echo "FAIL $what (${case#*|}):"
        printf '    %s\n' "${problems[@]}"
        echo "    standard error was:"
        sed 's/^/    | /' "$work/stderr"
    fi
done
echo "$((${#cases[@]} - failures)) passed, $failures failed"
[ "$failures" -eq 0 ]
