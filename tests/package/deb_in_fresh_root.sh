#!/usr/bin/env bash
# Installs the Debian package into a fresh Debian 12 root made by mmdebstrap and
# runs it there: apt must pull only Debian's own packages, and the installed
# programs must start. Opt-in (it downloads a minimal Debian from its mirror):
#   sudo tests/package/deb_in_fresh_root.sh [PACKAGE.deb]
# Without an argument it builds the package with tools/build-deb first.
# Exit status 77 (skipped) when not root or mmdebstrap is missing.
set -euo pipefail
cd "$(dirname "$0")/../.."

if [ "$(id -u)" -ne 0 ]; then
    echo "SKIP: making a root and chrooting into it needs root"
    exit 77
fi
if ! command -v mmdebstrap >/dev/null; then
    echo "SKIP: mmdebstrap is not installed (apt-get install mmdebstrap)"
    exit 77
fi
package=${1:-$(tools/build-deb | tail -n 1)}
package=$(realpath "$package")

root=$(mktemp -d /tmp/stridemetrica-root.XXXXXX)
cleanup() {
    for mount in "$root/proc" "$root/dev"; do
        mountpoint -q "$mount" && umount -l "$mount"
    done
    rm -rf "$root"
}
trap cleanup EXIT

mirror=${DEBIAN_MIRROR:-http://deb.debian.org/debian}
echo "== a fresh Debian 12 (apt variant) from $mirror"
mmdebstrap --quiet --variant=apt bookworm "$root" "deb $mirror bookworm main" \
    "deb $mirror bookworm-updates main" "deb ${mirror%/debian}/debian-security bookworm-security main"
cp "$package" "$root/tmp/"
mount --bind /proc "$root/proc"
mount --bind /dev "$root/dev"

cp /etc/resolv.conf "$root/etc/resolv.conf"

echo "== apt install ./$(basename "$package")"
chroot "$root" apt-get update -q >/dev/null
chroot "$root" env DEBIAN_FRONTEND=noninteractive apt-get install -y -q "/tmp/$(basename "$package")" \
    >"$root/apt.log" 2>&1 || {
    cat "$root/apt.log"
    echo "FAIL: apt could not install the package"
    exit 1
}
chroot "$root" dpkg-query -W -f='${Status}\n' stridemetrica | grep -q "install ok installed" ||
    { echo "FAIL: the package is not installed"; exit 1; }

echo "== the programs run"
[ "$(chroot "$root" stridemetrica --version)" = "stridemetrica 1.0.0" ] ||
    { echo "FAIL: stridemetrica --version"; exit 1; }
chroot "$root" sh -c 'mkdir -p /tmp/year && cp /usr/share/stridemetrica/89.DAT /tmp/year/ &&
    printf "key x\nkey M\nline 89\nexpect-mode color\nkey SPACE\nkey E\nexpect-end 0\n" |
    stridemetrica-sim --dir /tmp/year -' || { echo "FAIL: stridemetrica-sim did not run the sample year"; exit 1; }
chroot "$root" sh -c 'unset DISPLAY WAYLAND_DISPLAY; stridemetrica; test $? = 1' ||
    { echo "FAIL: the window program did not start and say there is no display"; exit 1; }
echo "PASS: $(basename "$package") installs on a fresh Debian 12 and runs"
