#!/usr/bin/env bash
# Installs the build into a fresh prefix and checks what a desktop needs: the
# programs, the manual pages, a valid desktop entry and AppStream metainfo, the
# icons and the sample year.
#   install_test.sh BUILD_DIR WORK_DIR
set -euo pipefail
build=$1
prefix=$2/prefix

fail() {
    echo "FAIL: $*" >&2
    exit 1
}

rm -rf "$2"
cmake --install "$build" --prefix "$prefix" >"$2.log" || fail "cmake --install failed: $(tail -n 5 "$2.log")"
id=org.stridemetrica.Stridemetrica
for file in bin/stridemetrica bin/stridemetrica-sim share/man/man1/stridemetrica.1 \
    share/man/man1/stridemetrica-sim.1 share/applications/$id.desktop share/metainfo/$id.metainfo.xml \
    share/icons/hicolor/scalable/apps/$id.svg share/stridemetrica/89.DAT \
    share/stridemetrica/screenshots/main-menu.png; do
    [ -s "$prefix/$file" ] || fail "$file is not installed"
done
for size in 16 22 24 32 48 64 128 256; do
    icon="$prefix/share/icons/hicolor/${size}x$size/apps/$id.png"
    [ "$(identify -format '%wx%h' "$icon")" = "${size}x$size" ] || fail "$icon is not ${size}x$size"
done
[ "$(identify -format '%wx%h' "$prefix/share/stridemetrica/screenshots/main-menu.png")" = 1280x960 ] ||
    fail "the screenshot is not 1280x960"
cmp -s "$prefix/share/stridemetrica/89.DAT" "$(dirname "$0")/../../examples/89.DAT" || fail "the sample year differs"
desktop-file-validate "$prefix/share/applications/$id.desktop" || fail "desktop-file-validate refused the entry"
appstreamcli validate --no-net "$prefix/share/metainfo/$id.metainfo.xml" >"$2/appstream.log" 2>&1 ||
    fail "appstreamcli refused the metainfo: $(cat "$2/appstream.log")"
[ "$("$prefix/bin/stridemetrica" --version)" = "stridemetrica 1.0.0" ] || fail "the installed program does not run"
if command -v man >/dev/null; then
    man -l "$prefix/share/man/man1/stridemetrica.1" >/dev/null 2>&1 || fail "the manual page does not format"
fi
echo "PASS: installed into $prefix; desktop entry and metainfo valid"
