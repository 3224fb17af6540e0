#!/bin/sh
# Installs the Debian 12 packages that tools/generate-all.sh needs. The game
# itself needs none of them. Packages already present are left alone.
set -eu

PACKAGES="python3 librsvg2-bin imagemagick fluidsynth timgm6mb-soundfont sox libsox-fmt-base fonts-ipafont-gothic"

missing=""
for package in $PACKAGES; do
    if ! dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed"; then
        missing="$missing $package"
    fi
done
[ -z "$missing" ] && exit 0

if [ "$(id -u)" -eq 0 ]; then SUDO=""; else SUDO="sudo"; fi
echo "installing:$missing"
$SUDO apt-get update -qq
# shellcheck disable=SC2086 # one word per package
DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -qq -y --no-install-recommends $missing
