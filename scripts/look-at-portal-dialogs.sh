#!/bin/sh
# Shows the game's open dialogs as a desktop with the XDG desktop portal and
# its GTK back end shows them, on an X server of its own, and leaves a
# screenshot of each in DIR (default build/portal-dialogs). A look by hand,
# not a test: the tests use Qt's own dialog. Installs what it needs.
set -eu
cd "$(dirname "$0")/.."
out="${1:-build/portal-dialogs}"
mkdir -p "$out"

packages="xdg-desktop-portal xdg-desktop-portal-gtk qt6-xdgdesktopportal-platformtheme qt6-gtk-platformtheme dbus xvfb xdotool imagemagick"
missing=""
for package in $packages; do
  dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed" || missing="$missing $package"
done
if [ -n "$missing" ]; then
  run_as_root() { if [ "$(id -u)" -eq 0 ]; then "$@"; else sudo "$@"; fi; }
  # shellcheck disable=SC2086
  run_as_root env DEBIAN_FRONTEND=noninteractive apt-get -o DPkg::Lock::Timeout=600 install -y -qq --no-install-recommends $missing >/dev/null
fi

display=":$(( $$ % 500 + 100 ))"
Xvfb "$display" -screen 0 1280x800x24 >/dev/null 2>&1 &
xvfb=$!
trap 'kill "$xvfb" 2>/dev/null || true' EXIT
sleep 1

# The portal chooses its GTK back end for a GNOME session; Qt asks it through
# its xdgdesktopportal platform theme (Qt 6.4 does so only inside a sandbox,
# and shows its own dialog otherwise), or shows GTK's chooser itself through
# its gtk3 theme. The dialog is opened with the game's button ピクチャ読み込み.
for theme in xdgdesktopportal gtk3; do
  DISPLAY="$display" XDG_CURRENT_DESKTOP=GNOME QT_QPA_PLATFORMTHEME="$theme" \
    dbus-run-session -- sh -c '
      ./build/soratopi >/dev/null 2>&1 & game=$!
      sleep 6
      xdotool mousemove 650 573 click 1; sleep 6
      import -window root "$0"
      xdotool key Escape; sleep 1
      kill "$game" 2>/dev/null; wait "$game" 2>/dev/null || true
    ' "$out/picture-dialog-$theme.png" 2>/dev/null
done
echo "screenshots in $out"
