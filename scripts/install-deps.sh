#!/bin/sh
# Installs the Debian 12 packages that building and running the game need:
# the Build-Depends of debian/control, and what the game reads at run time;
# with "--tests", also those of the tests, of the package's build and checks,
# and of the sanitizer build. Quiet, and quick when all are there.
set -eu
cd "$(dirname "$0")/.."

# dpkg-buildflags gives the build its flags; the rest is read by the game at
# run time (qt6-wayland lets it open its window natively on a Wayland desktop).
packages="dpkg-dev timgm6mb-soundfont fonts-ipafont-gothic qt6-translations-l10n qt6-image-formats-plugins qt6-wayland"
profiles="nocheck"
if [ "${1:-}" = "--tests" ]; then
  profiles=""
  packages="$packages libbenchmark-dev ccache"
  # A second General MIDI sound font, which the music tests run with as well.
  packages="$packages fluid-soundfont-gm"
  # Building the Debian package, installing it and checking it.
  packages="$packages debhelper lintian blhc desktop-file-utils appstream"
  # clang and its runtimes build the sanitized tests and the fuzz targets (scripts/sanitize.sh).
  packages="$packages clang libclang-rt-14-dev"
  # The man pages' test renders them as man shows them.
  packages="$packages man-db groff-base"
  # The measuring scripts in bench/ run the game on an X server of their own,
  # the start-up measure with a window manager and a session bus; the
  # start-up trace puts perf's probes in the game.
  packages="$packages xvfb xdotool imagemagick openbox dbus-daemon linux-perf"
  # The Wayland smoke test and the start-up measure on Wayland: a headless
  # compositor, its keyboard and screenshot tools, jq to read its tree, the
  # Wayland client library the test's pointer is built with, and xwininfo
  # for the X11 picture it compares with.
  packages="$packages sway wtype grim jq libwayland-dev x11-utils"
  # The music tests put songs and sound fonts on a FUSE mount of their own whose reads they hold back.
  packages="$packages fuse3"
fi

missing=""
for package in $packages; do
  status=$(dpkg-query -W -f='${Status}' "$package" 2>/dev/null || true)
  case "$status" in
    *"install ok installed"*) ;;
    *) missing="$missing $package" ;;
  esac
done
build_depends_missing=true
if command -v dpkg-checkbuilddeps >/dev/null 2>&1 &&
  dpkg-checkbuilddeps ${profiles:+-P"$profiles"} debian/control 2>/dev/null; then
  build_depends_missing=false
fi
[ -z "$missing" ] && [ "$build_depends_missing" = false ] && exit 0

run_as_root() {
  if [ "$(id -u)" -eq 0 ]; then "$@"; else sudo "$@"; fi
}
# Another installation may hold apt's locks for a while: wait for it.
apt_get() {
  run_as_root env DEBIAN_FRONTEND=noninteractive apt-get -o DPkg::Lock::Timeout=600 "$@"
}
for attempt in 1 2 3 4 5 6 7 8 9 10; do
  apt_get update -qq && break
  [ "$attempt" -eq 10 ] && exit 1
  sleep 30
done
if [ -n "$missing" ]; then
  echo "Installing:$missing"
  # shellcheck disable=SC2086
  apt_get install -y -qq --no-install-recommends $missing >/dev/null
fi
if [ "$build_depends_missing" = true ]; then
  echo "Installing the Build-Depends of debian/control"
  apt_get build-dep -y -qq --no-install-recommends ${profiles:+-P"$profiles"} ./ >/dev/null
fi
