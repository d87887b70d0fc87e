#!/usr/bin/env bash
# Checks what the program installs, from a built tree:
#   1. `cmake --install` into a scratch prefix puts exactly the expected files in place;
#   2. the desktop entry and the AppStream metainfo validate and name each other, the icon, the
#      window's class, the licence and published screenshots;
#   3. cpack builds a .deb holding the same files, with its Depends, and lintian finds no error
#      and no warning in it;
#   4. apt could install the .deb with its Depends on this machine (a simulation); dpkg installs
#      it into a scratch root, the program from there opens its window under Xvfb, and dpkg
#      removes it from there without a trace.
# The machine's own packages are never touched, so the check works whether or not the package
# is installed here, and it checks that the list of installed packages is the same at the end.
# Silent on success; on failure prints what went wrong with the failing command's output and
# exits 1.
#
# Usage: scripts/check-install.sh [builddir]   (default: build)
set -euo pipefail

root="$(cd "$(dirname "$0")/.." && pwd)"
build="$(cd "${1:-$root/build}" && pwd)"
app_id=example.dorvik.MotrelCalculator
package=motrel-calculator
title="Dorvik's Motrel Calculator"

expected_files() {
    echo "bin/motrel-calculator"
    echo "share/applications/$app_id.desktop"
    for size in 16 32 48 64 128 256; do
        echo "share/icons/hicolor/${size}x${size}/apps/$app_id.png"
    done
    echo "share/icons/hicolor/scalable/apps/$app_id.svg"
    echo "share/metainfo/$app_id.metainfo.xml"
    echo "share/man/man1/motrel-calculator.1.gz"
    echo "share/doc/$package/copyright"
    echo "share/doc/$package/changelog.Debian.gz"
    echo "share/lintian/overrides/$package"
}

installed_packages() {
    dpkg-query -W -f='${Package}:${Architecture} ${Version} ${Status}\n' | sort
}

work="$(mktemp -d /tmp/motrel-check-install.XXXXXX)"
log="$work/log"
trap 'rm -rf "$work"' EXIT
installed_packages >"$work/packages-before"

fail() {
    echo "check-install: FAILED: $1" >&2
    [ -s "$log" ] && sed 's/^/    /' "$log" >&2
    exit 1
}

# Runs a command with its output kept in $log; on failure shows it.
run() {
    local what="$1"
    shift
    "$@" >"$log" 2>&1 || fail "$what"
}

# Compares the files found (one a line) with the expected list.
same_files() {
    local what="$1" found="$2" want="$3"
    diff <(sort "$want") <(sort "$found") >"$log" 2>&1 ||
        fail "$what (lines with '<' are missing, lines with '>' are unexpected)"
}

# 1. Install into a scratch prefix.
prefix="$work/prefix"
run "cmake --install $build --prefix $prefix" cmake --install "$build" --prefix "$prefix"
expected_files >"$work/expected"
(cd "$prefix" && find . -not -type d | sed 's|^\./||') >"$work/found"
same_files "files installed by cmake --install" "$work/found" "$work/expected"
[ -x "$prefix/bin/motrel-calculator" ] || fail "bin/motrel-calculator is not executable"

# 2. Desktop entry and metainfo: valid, and naming each other, the icon and the window.
desktop="$prefix/share/applications/$app_id.desktop"
metainfo="$prefix/share/metainfo/$app_id.metainfo.xml"
run "desktop-file-validate $desktop" desktop-file-validate "$desktop"
[ ! -s "$log" ] || fail "desktop-file-validate reports problems"
# --no-net: the homepage is on the maker's own domain, which a build machine cannot resolve, and
# CI may have no network; the URL check would fail for reasons outside the program.
run "appstreamcli validate $metainfo" appstreamcli validate --no-net "$metainfo"
run "appstreamcli validate-tree $prefix" appstreamcli validate-tree --no-net "$prefix"
grep -qx "Icon=$app_id" "$desktop" || fail "the desktop entry's Icon= is not $app_id"
grep -qx "Exec=motrel-calculator" "$desktop" || fail "the desktop entry's Exec= is not the program"
# On X11 the window's class is the program's name; on Wayland its app id is the entry's name.
grep -qx "StartupWMClass=motrel-calculator" "$desktop" ||
    fail "the desktop entry's StartupWMClass= is not the window's class, motrel-calculator"
grep -q "<launchable type=\"desktop-id\">$app_id.desktop</launchable>" "$metainfo" ||
    fail "the metainfo's launchable is not $app_id.desktop"
grep -q "<project_license>MIT</project_license>" "$metainfo" ||
    fail "the metainfo's project_license is not MIT"
release="$(sed -n 's|.*<release version="\([^"]*\)" date="\([^"]*\)".*|\1 \2|p' "$metainfo")"
read -r release_version release_date <<<"$release"
# Each screenshot is one of docs/screenshots/, published under the homepage.
homepage="$(sed -n 's|.*<url type="homepage">\(.*\)</url>.*|\1|p' "$metainfo")"
screenshots="$(sed -n 's|.*<image[^>]*>\(.*\)</image>.*|\1|p' "$metainfo")"
[ -n "$screenshots" ] || fail "the metainfo has no screenshot"
for url in $screenshots; do
    [[ "$url" == "$homepage"/* ]] || fail "screenshot $url is not under the homepage $homepage"
    [ -f "$root/docs/screenshots/${url##*/}" ] ||
        fail "screenshot $url is not a file of docs/screenshots/"
done

# 3. The Debian package.
run "cpack" cpack --config "$build/CPackConfig.cmake" -B "$work/package"
debs=("$work/package"/"${package}"_*.deb)
[ ${#debs[@]} -eq 1 ] && [ -f "${debs[0]}" ] || fail "cpack made no single ${package}_*.deb"
deb="${debs[0]}"
run "dpkg-deb --info $deb" dpkg-deb --field "$deb" Package Version Depends
[ "$(dpkg-deb --field "$deb" Package)" = "$package" ] || fail "the package is not named $package"
version="$(dpkg-deb --field "$deb" Version)"
[ "${version%-*}" = "$release_version" ] ||
    fail "the metainfo's release ($release_version) is not the package's version ($version)"
depends="$(dpkg-deb --field "$deb" Depends)"
for dependency in fonts-liberation libqt6core6 libqt6gui6 libqt6widgets6 libstdc++6 libc6; do
    [[ ", $depends," == *", $dependency"[\ ,]* ]] || fail "Depends lacks $dependency: '$depends'"
done
dpkg-deb --fsys-tarfile "$deb" | tar -t | grep -v '/$' | sed 's|^\./usr/||' >"$work/deb-files"
same_files "files in $deb" "$work/deb-files" "$work/expected"
dpkg-deb --fsys-tarfile "$deb" | tar -xO "./usr/share/doc/$package/changelog.Debian.gz" |
    gunzip >"$work/changelog"
run "dpkg-parsechangelog" dpkg-parsechangelog -l "$work/changelog" -S Version
[ "$(cat "$log")" = "$version" ] || fail "the changelog's version is not the package's ($version)"
changelog_date="$(date -u -d "$(dpkg-parsechangelog -l "$work/changelog" -S Date)" +%F)"
[ "$changelog_date" = "$release_date" ] ||
    fail "the changelog's date ($changelog_date) is not the metainfo's release date ($release_date)"
run "lintian $deb" lintian --tag-display-limit 0 "$deb"
! grep -E '^[EW]: ' "$log" >/dev/null || fail "lintian reports errors or warnings"

# 4. Whether apt could install the package here, then a real installation into a scratch root:
#    the program there links the machine's libraries, as the installed one would.
run "apt-get --simulate install $deb" apt-get --simulate install "$deb"
scratch="$work/root"
mkdir -p "$scratch/var/lib/dpkg/updates" "$scratch/var/lib/dpkg/info" "$scratch/var/log"
touch "$scratch/var/lib/dpkg/status"
dpkg=(dpkg --root="$scratch" --log=/dev/null --force-depends)
run "dpkg --root install $deb" "${dpkg[@]}" --install "$deb"
run "dpkg --root --listfiles $package" "${dpkg[@]}" --listfiles "$package"
sed -n 's|^/usr/||p' "$log" | while read -r file; do
    [ -d "$scratch/usr/$file" ] || echo "$file"
done >"$work/dpkg-files"
same_files "files dpkg installed" "$work/dpkg-files" "$work/expected"

# Waits up to 10 s for the window; the program must still be running when it appears.
start_check='
    "$1" & pid=$!
    for _ in $(seq 100); do
        if ! kill -0 "$pid" 2>/dev/null; then
            wait "$pid" && status=0 || status=$?
            echo "$1 exited by itself with status $status before showing its window"
            exit 1
        fi
        if xwininfo -root -tree | grep -qF "\"$2\""; then
            kill "$pid"; wait "$pid" || true
            exit 0
        fi
        sleep 0.1
    done
    echo "no window titled \"$2\" after 10 s"
    kill "$pid"
    exit 1'
run "the installed motrel-calculator starts" \
    xvfb-run -a bash -c "$start_check" start_check "$scratch/usr/bin/motrel-calculator" "$title"

run "dpkg --root remove $package" "${dpkg[@]}" --purge "$package"
(cd "$scratch" && find usr -not -type d 2>/dev/null) >"$log" || true
[ ! -s "$log" ] || fail "files left behind after removing $package"

installed_packages >"$work/packages-after"
diff "$work/packages-before" "$work/packages-after" >"$log" 2>&1 ||
    fail "the machine's installed packages changed during the check"
