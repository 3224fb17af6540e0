#!/bin/bash
# The real game on a Wayland desktop, as a player with no X server has it:
# under sway's headless back end (no XWayland), with a virtual pointer, wtype
# for the keys and grim for the screen. It must
# - open its window natively, through Qt's wayland plugin;
# - draw a client area equal, pixel for pixel, to the one it draws on an X
#   server (Xvfb) at scale 1 (the window's frame and menu bar aside);
# - hide the pointer while a piece is carried, show it on M, and drop the
#   piece on the board;
# - quit on Ctrl+Q with status 0, printing nothing.
# Screenshots are left in BUILD_DIR/wayland-smoke/.
#
# Usage: scripts/wayland-smoke-test.sh [BUILD_DIR]
# (scripts/install-deps.sh --tests installs sway, wtype, grim, jq, xvfb.)
set -euo pipefail
build=$(cd "${1:-build}" && pwd)
pointer_tool="$build/soratopi_virtual_pointer"
for program in "$build/soratopi" "$pointer_tool"; do
    [ -x "$program" ] || { echo "build $program first" >&2; exit 1; }
done
shots="$build/wayland-smoke"
rm -rf "$shots" && mkdir -p "$shots"
work=$(mktemp -d)
chmod 711 "$work"  # the compositor may run as another user
pids=()
cleanup() {
    stop_headless_sway 2>/dev/null || true
    for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
    wait 2>/dev/null || true
    rm -rf "$work"
}
trap cleanup EXIT
fail() { echo "wayland smoke test: $*" >&2; cat "$work/game.err" >&2 2>/dev/null; exit 1; }

readonly width=1024 height=768 client_width=634 client_height=404
# The player's environment, and nothing of the caller's session.
player_env=(env -i PATH=/usr/bin:/bin HOME="$work" LANG=C.UTF-8 SDL_AUDIODRIVER=dummy)

# --- The reference: the same game on an X server. ---
exec 4>"$work/x-display"
Xvfb -displayfd 4 -screen 0 "${width}x${height}x24" -nolisten tcp >/dev/null 2>&1 &
pids+=($!)
for _ in $(seq 100); do [ -s "$work/x-display" ] && break; sleep 0.1; done
x_display=":$(head -n1 "$work/x-display")"
"${player_env[@]}" DISPLAY="$x_display" "$build/soratopi" >/dev/null 2>&1 &
pids+=($!)
x_window=$(DISPLAY="$x_display" timeout 20 xdotool search --sync --onlyvisible --classname soratopi | head -n1)
# Active, as the compositor makes the game's window: its focused button shows its frame.
DISPLAY="$x_display" xdotool windowfocus --sync "$x_window"
sleep 2
read -r x_left x_top x_width x_height < <(DISPLAY="$x_display" xwininfo -id "$x_window" |
    awk '/Absolute upper-left X/ { x = $NF } /Absolute upper-left Y/ { y = $NF }
         /Width:/ { w = $NF } /Height:/ { h = $NF } END { print x, y, w, h }')
# The client area is the window's content below the menu bar.
DISPLAY="$x_display" import -window root -crop \
    "${client_width}x${client_height}+${x_left}+$((x_top + x_height - client_height))" +repage "$shots/x11-client.png"

# --- The compositor: sway headless, without XWayland. ---
source "$(dirname "$0")/headless-sway.sh"
start_headless_sway "$work/sway" "$width" "$height" 1 || fail "sway did not start"
game_runtime="$work/game" && mkdir -m 700 "$game_runtime"
wayland=(env XDG_RUNTIME_DIR="$game_runtime" WAYLAND_DISPLAY="$sway_socket")
screen() { "${wayland[@]}" grim "$@"; }
# wtype brings a keyboard of its own: the game takes its keys once it has its
# key map, so they wait a moment, and the keyboard stays until they are read.
keys() { "${wayland[@]}" wtype -s 300 "$@" -s 300; }

# --- The game, launched as a Wayland desktop launches it: no DISPLAY, no platform forced. ---
"${player_env[@]}" XDG_SESSION_TYPE=wayland XDG_RUNTIME_DIR="$game_runtime" WAYLAND_DISPLAY="$sway_socket" \
    "$build/soratopi" >"$work/game.out" 2>"$work/game.err" &
game=$!
pids+=("$game")
game_window() { swaymsg -t get_tree | jq -c 'first(.. | objects | select(.app_id? == "io.github.soratopi.soratopi"))' || true; }
window=""
for _ in $(seq 200); do
    window=$(game_window)
    [ -n "$window" ] && break
    sleep 0.1
done
[ -n "$window" ] || fail "no window of the game appeared"
# Its place and size once it has settled.
sleep 2
window=$(game_window)
[ "$(jq -r .shell <<<"$window")" = xdg_shell ] || fail "the window is not a native Wayland one: $window"
read -r left top content_height < <(jq -r '"\(.rect.x + .window_rect.x) \(.rect.y + .window_rect.y) \(.window_rect.height)"' <<<"$window")
client_top=$((top + content_height - client_height))
screen -g "$left,$client_top ${client_width}x${client_height}" "$shots/wayland-client.png"
differing=$(compare -metric AE "$shots/x11-client.png" "$shots/wayland-client.png" "$shots/difference.png" 2>&1 || true)
[ "$differing" = 0 ] || fail "the client area differs from X11's in $differing pixels (see $shots)"

# --- Carrying: the first piece of the tray onto the board's first cell. ---
# A region of the screen around a client point into FILE; grim's -c draws the pointer too.
look() { screen "${@:4}" -g "$((left + $1 - 30)),$((client_top + $2 - 20)) 60x40" "$shots/$3"; }
same() { [ "$(compare -metric AE "$shots/$1" "$shots/$2" null: 2>&1 || true)" = 0 ]; }
exec 5> >("${wayland[@]}" "$pointer_tool" "$width" "$height" >"$work/pointer.out")
pids+=($!)
for _ in $(seq 50); do [ -s "$work/pointer.out" ] && break; sleep 0.1; done
[ -s "$work/pointer.out" ] || fail "the virtual pointer did not start"
point() { echo "$*" >&5; sleep 0.4; }
piece_x=350 piece_y=75 cell_x=60 cell_y=80
point move $((left + piece_x)) $((client_top + piece_y))
look $piece_x $piece_y tray-before.png
point press
look $piece_x $piece_y tray-carrying.png
look $piece_x $piece_y tray-carrying-pointer.png -c
! same tray-before.png tray-carrying.png || fail "the piece did not vanish when picked up"
same tray-carrying.png tray-carrying-pointer.png || fail "the pointer shows while a piece is carried"
keys m && sleep 0.4
look $piece_x $piece_y tray-m-pointer.png -c
! same tray-carrying.png tray-m-pointer.png || fail "M did not show the pointer"
point move $((left + cell_x)) $((client_top + cell_y))
point release
look $piece_x $piece_y tray-after.png
same tray-carrying.png tray-after.png || fail "the piece went back to the tray instead of onto the board"
exec 5>&-

# --- Quitting: Ctrl+Q ends the game at once, quietly. ---
keys -M ctrl q -m ctrl
for _ in $(seq 100); do kill -0 "$game" 2>/dev/null || break; sleep 0.1; done
kill -0 "$game" 2>/dev/null && fail "the game did not quit on Ctrl+Q"
status=0
wait "$game" || status=$?
[ "$status" -eq 0 ] || fail "the game ended with status $status: $(cat "$work/game.err")"
[ ! -s "$work/game.out" ] && [ ! -s "$work/game.err" ] || fail "the game printed: $(cat "$work/game.out" "$work/game.err")"
echo "On Wayland the game opens natively, draws as on X11, carries and drops a piece with the pointer hidden, and quits quietly."
