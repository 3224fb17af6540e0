#!/bin/sh
# Builds the Debian package with Debian's tools (dpkg-buildpackage, debhelper)
# and checks it:
# - every compile and link line has Debian's hardening flags (blhc), and
#   lintian finds no error and no warning, and no missing hardening even
#   among its informational tags;
# - the launcher and the metainfo pass their validators;
# - installed by apt, the game starts from /usr/games, opens a picture with
#   its installed decoder and quits, printing nothing; once removed, no file
#   of the package is left;
# - the build installed under another prefix, then moved, does the same.
# The package is built by the README's own command, tests and all, so the
# two cannot differ.
set -eu
cd "$(dirname "$0")/.."
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

run_as_root() {
  if [ "$(id -u)" -eq 0 ]; then "$@"; else sudo "$@"; fi
}
apt_get() {
  run_as_root env DEBIAN_FRONTEND=noninteractive apt-get -o DPkg::Lock::Timeout=600 -y -qq "$@"
}
fail() {
  echo "$*" >&2
  exit 1
}

# The game started offscreen on a picture that only the decoder reads; it
# must end by itself and say nothing. A picture it cannot open would leave a
# message box waiting, hence the time limit.
starts_quietly() {
  program=$1
  picture=$2
  output=$(QT_QPA_PLATFORM=offscreen timeout 60 "$program" --quit-after-first-frame "$picture" 2>&1) ||
    fail "$program did not start, open $picture and quit (status $?): $output"
  [ -z "$output" ] || fail "$program printed on the terminal: $output"
}

# dpkg-buildpackage writes the package beside the source tree; it is moved into build/.
version=$(dpkg-parsechangelog -S Version)
arch=$(dpkg-architecture -qDEB_HOST_ARCH)
package="soratopi_${version}_${arch}.deb"
outputs="$package soratopi-dbgsym_${version}_${arch}.deb soratopi_${version}_${arch}.buildinfo
soratopi_${version}_${arch}.changes"
echo "Building $package"
# The compiler cache holds build/'s objects, compiled with the same flags;
# it is named outright, as debhelper gives the build a home of its own.
if command -v ccache >/dev/null 2>&1; then
  PATH="/usr/lib/ccache:$PATH"
  CCACHE_DIR=$(ccache --get-config cache_dir)
  CCACHE_NOHASHDIR=true
  export CCACHE_DIR CCACHE_NOHASHDIR
fi
dpkg-buildpackage -us -uc -b >"$work/build.log" 2>&1 || {
  tail -n 80 "$work/build.log" >&2
  fail "dpkg-buildpackage failed"
}
mkdir -p build/package
for output in $outputs; do mv -f "../$output" build/package/; done
package="build/package/$package"

# Every compile and link line of the build must carry the hardening flags:
# lintian sees only the programs, where a call checked at compile time leaves no trace.
blhc "$work/build.log" || fail "the package's build missed a hardening flag"

echo "Checking $package with lintian"
lintian --fail-on error,warning --display-info --pedantic "$package" >"$work/lintian.log" 2>&1 || {
  cat "$work/lintian.log" >&2
  fail "lintian found errors or warnings"
}
cat "$work/lintian.log"
if grep -q "hardening-" "$work/lintian.log"; then fail "lintian found a program without a hardening feature"; fi

mkdir "$work/unpacked"
dpkg-deb -x "$package" "$work/unpacked"
desktop-file-validate "$work"/unpacked/usr/share/applications/*.desktop
appstreamcli validate --no-net --strict "$work"/unpacked/usr/share/metainfo/*.metainfo.xml >/dev/null

# The check installs and removes the package for real, so it leaves an
# installed copy alone rather than replace it.
if dpkg-query -W -f='${Status}' soratopi 2>/dev/null | grep -q "ok installed"; then
  fail "soratopi is installed on this machine: remove it before the package check"
fi
echo "Installing $package with apt"
trap 'apt_get remove soratopi >/dev/null 2>&1 || true; rm -rf "$work"' EXIT
apt_get install --no-install-recommends "./$package" >"$work/install.log" 2>&1 || {
  cat "$work/install.log" >&2
  fail "apt-get could not install $package"
}
dpkg-query -L soratopi >"$work/installed"
starts_quietly /usr/games/soratopi /usr/share/icons/hicolor/256x256/apps/io.github.soratopi.soratopi.png
apt_get remove soratopi >"$work/remove.log" 2>&1 || {
  cat "$work/remove.log" >&2
  fail "apt-get could not remove soratopi"
}
# Left behind would be a file of the package, or an empty folder of it that no other package owns.
while read -r path; do
  if [ "$path" = "/." ]; then
    continue
  elif [ -d "$path" ] && [ ! -L "$path" ]; then
    if [ -z "$(ls -A "$path")" ] && ! dpkg-query -S "$path" >/dev/null 2>&1; then
      fail "removing the package left its folder $path"
    fi
  elif [ -e "$path" ] || [ -L "$path" ]; then
    fail "removing the package left $path"
  fi
done <"$work/installed"

echo "Installing build/ under a prefix, then moving it"
cmake --install build --prefix "$work/prefix" >/dev/null
mv "$work/prefix" "$work/moved"
starts_quietly "$work/moved/bin/soratopi" "$work/moved/share/icons/hicolor/256x256/apps/io.github.soratopi.soratopi.png"

echo "The package is lintian-clean, installs with valid launcher and metainfo, starts quietly and leaves nothing behind; a moved installation starts too."
