#!/bin/sh
# Shows the game's open dialogs as a desktop with the XDG desktop portal and
# its GTK back end shows them, on an X server of its own, and leaves a
# screenshot of each in DIR (default build/portal-dialogs). A look by hand,
# not a test: the tests use Qt's own dialog. Installs what it needs.
set -eu
cd "$(dirname "$0")/.."
out="${1:-build/portal-dialogs}"
mkdir -p "$out"

packages="xdg-desktop-portal xdg-desktop-portal-gtk qt6-xdgdesktopportal-platformtheme dbus xvfb xdotool imagemagick"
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

# The portal chooses its GTK back end for a GNOME session; Qt asks the portal
# through its platform theme, as it does in a sandboxed or portal-first desktop.
DISPLAY="$display" XDG_CURRENT_DESKTOP=GNOME QT_QPA_PLATFORMTHEME=xdgdesktopportal \
  dbus-run-session -- sh -c '
    ./build/soratopi & game=$!
    sleep 6
    xdotool search --sync --name "ソラトピース" windowactivate --sync >/dev/null 2>&1 || true
    xdotool key ctrl+o; sleep 4
    import -window root "$0/picture-dialog.png"
    xdotool key Escape; sleep 2
    xdotool search --name "ソラトピース" windowactivate >/dev/null 2>&1 || true
    xdotool key alt+b; sleep 1; xdotool key Up Return; sleep 4
    import -window root "$0/song-dialog.png"
    xdotool key Escape; sleep 1
    kill "$game" 2>/dev/null; wait "$game" 2>/dev/null || true
  ' "$out"
echo "screenshots in $out"
