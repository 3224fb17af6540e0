#!/bin/sh
# Installs the Debian 12 packages that building and running the game need;
# with "--tests", also those of the tests. Quiet, and quick when all are there.
set -eu

packages="cmake g++ make pkg-config qt6-base-dev qt6-image-formats-plugins libsdl2-dev libfluidsynth-dev
timgm6mb-soundfont fonts-ipafont-gothic qt6-translations-l10n
qt6-tools-dev qt6-l10n-tools"
if [ "${1:-}" = "--tests" ]; then
  packages="$packages libgtest-dev libgmock-dev libbenchmark-dev"
  # A second General MIDI sound font, which the music tests run with as well.
  packages="$packages fluid-soundfont-gm"
  # Building the Debian package and validating what it installs.
  packages="$packages dpkg-dev file desktop-file-utils appstream"
  # clang and its runtimes build the sanitized tests and the fuzz targets (scripts/sanitize.sh).
  packages="$packages clang libclang-rt-14-dev"
fi

missing=""
for package in $packages; do
  status=$(dpkg-query -W -f='${Status}' "$package" 2>/dev/null || true)
  case "$status" in
    *"install ok installed"*) ;;
    *) missing="$missing $package" ;;
  esac
done
[ -z "$missing" ] && exit 0

echo "Installing:$missing"
run_as_root() {
  if [ "$(id -u)" -eq 0 ]; then "$@"; else sudo "$@"; fi
}
run_as_root env DEBIAN_FRONTEND=noninteractive apt-get update -qq
# shellcheck disable=SC2086
run_as_root env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends $missing >/dev/null
