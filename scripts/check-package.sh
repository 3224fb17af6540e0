#!/bin/sh
# Builds the Debian package from build/ and checks what it installs: the
# launcher and the metainfo pass their validators, and the program unpacked
# from the package starts, draws its first frame and quits, printing nothing.
set -eu
cd "$(dirname "$0")/../build"
root=$(mktemp -d)
trap 'rm -rf "$root"' EXIT

rm -f soratopi_*.deb
cpack -G DEB >"$root/cpack.log" 2>&1 || {
  cat "$root/cpack.log" >&2
  exit 1
}
package=$(ls soratopi_*.deb)
echo "Checking $package"
mkdir "$root/unpacked"
dpkg-deb -x "$package" "$root/unpacked"

desktop-file-validate "$root"/unpacked/usr/share/applications/*.desktop
appstreamcli validate --no-net --strict "$root"/unpacked/usr/share/metainfo/*.metainfo.xml >/dev/null

# No sound card and no display server here: the run must still be silent.
output=$(QT_QPA_PLATFORM=offscreen "$root/unpacked/usr/bin/soratopi" --quit-after-first-frame 2>&1) || {
  echo "the unpacked program did not start: $output" >&2
  exit 1
}
if [ -n "$output" ]; then
  echo "the unpacked program printed on the terminal: $output" >&2
  exit 1
fi
echo "The package installs a valid launcher and metainfo, and its program starts quietly."
