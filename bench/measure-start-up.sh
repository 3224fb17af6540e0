#!/bin/bash
# Launch to pieces drawn, as the player sees it: from launching the game to
# the last change of the screen's pixels (the pieces drawn in the tray),
# against a bare Qt main window with the same menus launched to its last
# change, both watched from outside by the same program on an X server of
# their own. The two alternate, RUNS times each; medians are compared.
# Goal: at most 1.5 times the bare window.
#
# Usage: bench/measure-start-up.sh [BUILD_DIR] [RUNS]   (needs xvfb-run)
# The game plays with its usual sound font; SDL_SOUNDFONTS chooses another.
set -euo pipefail
build=$(cd "${1:-build}" && pwd)
runs=${2:-15}
watch="$build/soratopi_pixel_watch"
[ -x "$watch" ] || { echo "build soratopi_pixel_watch first" >&2; exit 1; }

if [ -z "${SORATOPI_MEASURING:-}" ]; then
    SORATOPI_MEASURING=1 exec xvfb-run -a -s '-screen 0 1024x768x24' "$0" "$build" "$runs"
fi
export SDL_AUDIODRIVER=${SDL_AUDIODRIVER:-dummy}
# Nothing changes for this long once the window is complete.
settle_ms=1500

launch() { "$watch" "$settle_ms" "$@" 2>/dev/null; }

median() { sort -n | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }

launch "$build/soratopi_bare_window" >/dev/null  # warms the file cache for both
launch "$build/soratopi" >/dev/null
game=() bare=()
for _ in $(seq "$runs"); do
    game+=("$(launch "$build/soratopi")")
    bare+=("$(launch "$build/soratopi_bare_window")")
done
game_ms=$(printf '%s\n' "${game[@]}" | median)
bare_ms=$(printf '%s\n' "${bare[@]}" | median)
echo "launch to the last change on screen: game ${game_ms} ms [${game[*]}], bare window ${bare_ms} ms [${bare[*]}]"
awk -v g="$game_ms" -v b="$bare_ms" 'BEGIN { printf "ratio %.2f (goal <= 1.50)\n", g / b }'
