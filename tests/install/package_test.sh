#!/usr/bin/env bash
# Builds the Debian package, installs it with apt into a fresh minimal Debian root, plays 60
# frames headless from the PATH there, then purges it and checks that nothing of it is left.
# Usage: package_test.sh BUILD_DIR [CPACK]. Needs root, debootstrap, the Debian mirror and a
# private mount and process namespace with /proc; without one it reports a skip (exit status
# 77) naming it. Everything it keeps lies in BUILD_DIR/package-test: the bootstrapped root is
# kept there for the next run.
set -euo pipefail

build=$(cd "$1" && pwd)
cpack=${2:-cpack}
work=$build/package-test
base=$work/base
root=$work/root

skip() {
  echo "SKIP: $*"
  exit 77
}
fail() {
  echo "FAIL: $*"
  exit 1
}

[ "$(id -u)" -eq 0 ] || skip "installing into a Debian root needs root"
command -v debootstrap >/dev/null || skip "debootstrap is not installed"

# The mirror and release this machine uses, so the package's library versions are there.
mirror_in_use() {
  local uri
  uri=$(grep -hs '^URIs:' /etc/apt/sources.list.d/*.sources | awk '{print $2}' |
    grep -v security | head -n1 || true)
  if [ -z "$uri" ]; then
    uri=$(grep -hs '^deb ' /etc/apt/sources.list /etc/apt/sources.list.d/*.list |
      grep -o 'https\?://[^ ]*' | grep -v security | head -n1 || true)
  fi
  echo "${uri:-http://deb.debian.org/debian}"
}
suite=$(. /etc/os-release && echo "${VERSION_CODENAME:-}")
[ -n "$suite" ] || skip "this is not a Debian release with a code name"
mirror=${ZELVO_DEBIAN_MIRROR:-$(mirror_in_use)}
command -v wget >/dev/null || skip "wget is not installed to reach the Debian mirror"
timeout 60 wget -q -O /dev/null "$mirror/dists/$suite/Release" ||
  skip "the Debian mirror $mirror cannot be reached"

# The root is entered in a private mount and process namespace with its own /proc: tried here,
# before anything is built, as a container or a chroot may not allow either.
first_line() { head -n1 <<<"$1"; }
command -v unshare >/dev/null || skip "unshare is not installed"
probe=$work/probe
mkdir -p "$probe/proc"
said=$(unshare --mount --pid --fork true 2>&1) ||
  skip "no private mount and process namespace can be made here: $(first_line "$said")"
said=$(unshare --mount --pid --fork --mount-proc="$probe/proc" true 2>&1) ||
  skip "/proc cannot be mounted in a private namespace here: $(first_line "$said")"
rm -rf "$probe"

in_root() {
  # A private mount and process namespace: /proc is mounted for the root and goes away with it.
  timeout 1200 unshare --mount --pid --fork --mount-proc="$root/proc" \
    chroot "$root" /usr/bin/env -i PATH=/usr/local/bin:/usr/bin:/bin HOME=/root \
    DEBIAN_FRONTEND=noninteractive LANG=C.UTF-8 "$@"
}

# debootstrap mounts /proc and more inside the root and leaves them mounted when something
# holds them busy: nothing may copy or remove its way into them. Deepest first.
unmount_under() {
  local dir
  dir=$(realpath -m "$1")
  findmnt -rn -o TARGET | awk -v d="$dir/" 'index($0, d) == 1' | sort -r |
    while read -r mounted; do
      umount "$mounted" || umount -l "$mounted" || fail "cannot unmount $mounted"
    done
}

installed_packages() {
  in_root dpkg-query -W -f '${db:Status-Abbrev} ${Package}\n' | awk '$1 == "ii" { print $2 }'
}

start=$SECONDS
mkdir -p "$work"
rm -rf "$work/deb"
(cd "$build" && "$cpack" -G DEB -B "$work/deb") >"$work/cpack.log" 2>&1 ||
  fail "cpack -G DEB failed: $(tail -n 20 "$work/cpack.log")"
deb=$(ls "$work"/deb/zelvo_*.deb)
echo "package: $deb ($((SECONDS - start)) s)"
dpkg-deb --field "$deb" Package Version Section Depends

if [ ! -f "$base/.complete" ]; then
  unmount_under "$base"
  rm -rf --one-file-system "$base"
  bootstrapped=0
  timeout 1200 debootstrap --variant=minbase "$suite" "$base" "$mirror" >"$work/debootstrap.log" 2>&1 ||
    bootstrapped=$?
  unmount_under "$base"
  [ "$bootstrapped" -eq 0 ] || fail "debootstrap failed: $(tail -n 20 "$work/debootstrap.log")"
  touch "$base/.complete"
fi
echo "base root ready ($((SECONDS - start)) s)"
rm -rf "$root"
cp -a --one-file-system "$base" "$root"
cp /etc/resolv.conf "$root/etc/resolv.conf"
cp "$deb" "$root/tmp/"

in_root apt-get update -qq
installed_packages >"$work/packages-before"
in_root apt-get install -y -qq "./tmp/$(basename "$deb")" >"$work/install.log" 2>&1 ||
  fail "apt-get install failed: $(tail -n 20 "$work/install.log")"
echo "installed ($((SECONDS - start)) s)"

in_root sh -c 'cd /tmp && zelvo --headless --frames 60 --screenshot 60:/tmp/frame.png' ||
  fail "zelvo --headless --frames 60 failed in the fresh root"
[ -s "$root/tmp/frame.png" ] || fail "the headless run wrote no screenshot"
# Without /proc the program finds itself through the PATH.
timeout 600 chroot "$root" /usr/bin/env -i PATH=/usr/bin:/bin HOME=/root \
  sh -c 'cd /tmp && zelvo --headless --frames 5' >/dev/null 2>&1 ||
  fail "zelvo started from the PATH without /proc found no data"
[ ! -e "$root/root/.config/zelvo" ] || fail "the game wrote personal settings"
modified=$(in_root dpkg --verify zelvo || true)
[ -z "$modified" ] || fail "installed files changed: $modified"
extra=$(comm -13 <(in_root dpkg -L zelvo | sort) <(in_root find /usr/share/zelvo | sort))
[ -z "$extra" ] || fail "files appeared in the data folder: $extra"
for f in /usr/bin/zelvo /usr/share/man/man6/zelvo.6 /usr/share/applications/org.zelvo.Zelvo.desktop \
  /usr/share/icons/hicolor/256x256/apps/zelvo.png /usr/share/doc/zelvo/copyright; do
  [ -f "$root$f" ] || fail "$f is not installed"
done

in_root dpkg -L zelvo >"$work/files"
in_root apt-get purge -y -qq zelvo >"$work/remove.log" 2>&1 ||
  fail "apt-get purge failed: $(tail -n 20 "$work/remove.log")"
in_root apt-get autoremove --purge -y -qq >>"$work/remove.log" 2>&1 ||
  fail "apt-get autoremove failed: $(tail -n 20 "$work/remove.log")"
while read -r path; do
  if [ -e "$root$path" ] && [ ! -d "$root$path" ]; then fail "$path is left behind"; fi
done <"$work/files"
for dir in /usr/share/zelvo /usr/share/doc/zelvo; do
  [ ! -e "$root$dir" ] || fail "$dir is left behind"
done
installed_packages >"$work/packages-after"
diff "$work/packages-before" "$work/packages-after" || fail "packages are left behind"

rm -rf "$root"
echo "PASS: built, installed, played and removed in $((SECONDS - start)) s"
