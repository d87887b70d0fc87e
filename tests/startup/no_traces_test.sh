#!/usr/bin/env bash
# Started on an X server of its own with an empty home folder and no session bus, as under
# xvfb-run, the program shows its window and, once ended, has left nothing behind: no file
# under HOME, no bus daemon launched for it, no process at all.
#
#   tests/startup/no_traces_test.sh <program>
set -euo pipefail
program=$1
name=$(basename "$program")
work=$(mktemp -d)
xvfb=""
cleanup() {
    [ -z "$xvfb" ] || kill "$xvfb" 2>/dev/null || true
    rm -rf "$work"
}
trap cleanup EXIT
fail() {
    echo "FAIL: $*"
    if [ -s "$work/stderr" ]; then
        echo "the program's standard error:"
        sed 's/^/    | /' "$work/stderr"
    fi
    exit 1
}
mkdir "$work/home" "$work/bin"
mkdir -m 700 "$work/runtime"  # a runtime folder with no bus socket in it

# Without a session bus, libdbus launches one through the dbus-launch it finds on PATH. This
# one only notes that it was asked, and fails.
cat >"$work/bin/dbus-launch" <<STUB
#!/bin/sh
echo "dbus-launch \$*" >>"$work/dbus-launch-calls"
exit 1
STUB
chmod +x "$work/bin/dbus-launch"

# The X server picks a free display and writes its number to the file.
Xvfb -displayfd 3 -nolisten tcp -screen 0 1280x1024x24 3>"$work/display" 2>"$work/xvfb.log" &
xvfb=$!
for _ in $(seq 100); do
    [ -s "$work/display" ] && break
    sleep 0.1
done
[ -s "$work/display" ] || fail "Xvfb did not start: $(cat "$work/xvfb.log")"
export DISPLAY=":$(cat "$work/display")"

env -u DBUS_SESSION_BUS_ADDRESS -u QT_QPA_PLATFORM -u WAYLAND_DISPLAY \
    HOME="$work/home" XDG_RUNTIME_DIR="$work/runtime" PATH="$work/bin:$PATH" \
    "$program" 2>"$work/stderr" &
pid=$!

# Waits up to 20 s for the program's window (known by its class, the program's name) to show.
shown=false
for _ in $(seq 200); do
    kill -0 "$pid" 2>/dev/null || fail "the program ended before it showed its window"
    window=$(xwininfo -root -tree | grep -F "(\"$name\" " | awk '{print $1}' | head -n 1 || true)
    if [ -n "$window" ] && xwininfo -id "$window" | grep -q "Map State: IsViewable"; then
        shown=true
        break
    fi
    sleep 0.1
done
# A moment for the first paint and whatever start-up leaves until the window shows.
$shown && sleep 1
kill "$pid"
wait "$pid" || true
$shown || fail "no window of $name showed within 20 s"

[ ! -e "$work/dbus-launch-calls" ] ||
    fail "the program had a session bus launched: $(cat "$work/dbus-launch-calls")"
# A process started on its behalf (a bus daemon, say) carries its home folder.
leftovers=$(grep -lzx "HOME=$work/home" /proc/[0-9]*/environ 2>/dev/null || true)
[ -z "$leftovers" ] || fail "processes outlived the program: $(echo "$leftovers" | tr '\n' ' ')"
written=$(cd "$work/home" && find . -mindepth 1)
[ -z "$written" ] || fail "the program wrote under HOME: $(echo "$written" | tr '\n' ' ')"
echo "PASS: the window showed; nothing written under HOME, no bus launched, nothing left running"
