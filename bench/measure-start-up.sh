#!/bin/bash
# Launch to pieces drawn, as the player sees it: from launching the game to
# the last change of the screen's pixels (the pieces drawn in the tray),
# against a bare Qt main window with the same menus launched to its last
# change, both watched from outside by the same program on a desktop of
# their own: an X server (Xvfb) with a window manager (openbox), and a
# Wayland compositor (sway headless, whose screen the watcher reads through
# grim), each with a session bus as every desktop has. On each the two
# alternate, RUNS times each; medians are compared. Goal: at most 1.5 times
# the bare window. SORATOPI_BARE_X11=1 leaves out the window manager.
#
# Usage: bench/measure-start-up.sh [BUILD_DIR] [RUNS] [x11|wayland|both]
# (needs xvfb-run, openbox, dbus-run-session, sway and grim: scripts/install-deps.sh --tests).
# The game plays with its usual sound font; SDL_SOUNDFONTS chooses another.
set -euo pipefail
build=$(cd "${1:-build}" && pwd)
runs=${2:-15}
displays=${3:-both}
watch="$build/soratopi_pixel_watch"
[ -x "$watch" ] || { echo "build soratopi_pixel_watch first" >&2; exit 1; }
export SDL_AUDIODRIVER=${SDL_AUDIODRIVER:-dummy}
# Nothing changes for this long once the window is complete.
settle_ms=1500

median() { sort -n | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }

# Alternates the game and the bare window under `launch`, then prints the medians and their ratio.
compare() {
    local name=$1 game=() bare=()
    launch "$build/soratopi_bare_window" >/dev/null  # warms the file cache for both
    launch "$build/soratopi" >/dev/null
    for _ in $(seq "$runs"); do
        game+=("$(launch "$build/soratopi")")
        bare+=("$(launch "$build/soratopi_bare_window")")
    done
    local game_ms bare_ms
    game_ms=$(printf '%s\n' "${game[@]}" | median)
    bare_ms=$(printf '%s\n' "${bare[@]}" | median)
    echo "$name: launch to the last change on screen: game ${game_ms} ms [${game[*]}], bare window ${bare_ms} ms [${bare[*]}]"
    awk -v g="$game_ms" -v b="$bare_ms" -v n="$name" 'BEGIN { printf "%s: ratio %.2f (goal <= 1.50)\n", n, g / b }'
}

if [ -z "${DBUS_SESSION_BUS_ADDRESS:-}" ]; then
    exec dbus-run-session -- "$0" "$@" 2> >(grep -v 'Failed to set fd limit' >&2)
fi

if [ "${SORATOPI_MEASURING:-}" = x11 ]; then
    if [ -z "${SORATOPI_BARE_X11:-}" ]; then
        openbox >/dev/null 2>&1 &
        trap 'kill $!' EXIT
        # Ready once it names itself the screen's window manager.
        until xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id'; do sleep 0.1; done
    fi
    launch() { "$watch" "$settle_ms" "$@" 2>/dev/null; }
    compare X11
    exit 0
fi

if [ "$displays" != wayland ]; then
    SORATOPI_MEASURING=x11 xvfb-run -a -s '-screen 0 1024x768x24' "$0" "$build" "$runs"
fi
if [ "$displays" != x11 ]; then
    work=$(mktemp -d)
    chmod 711 "$work"  # the compositor may run as another user
    trap 'stop_headless_sway; rm -rf "$work"' EXIT
    source "$(dirname "$0")/../scripts/headless-sway.sh"
    start_headless_sway "$work/sway" 1024 768 1
    mkdir -m 700 "$work/runtime"
    # As a Wayland desktop launches a program: no DISPLAY, no platform forced.
    launch() {
        env -u DISPLAY -u QT_QPA_PLATFORM XDG_SESSION_TYPE=wayland XDG_RUNTIME_DIR="$work/runtime" \
            WAYLAND_DISPLAY="$sway_socket" "$watch" --grim "$settle_ms" "$@" 2>/dev/null
    }
    compare Wayland
fi
