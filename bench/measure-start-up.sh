#!/bin/bash
# Launch to pieces drawn: the game's start-up, from launching the program to
# the first pass of its main loop with the pieces drawn and painted, against a
# bare Qt main window with the same menus, launched to its first paint. The two
# alternate, RUNS times each, on an X server of their own; medians are compared.
# Goal: at most 1.5 times the bare window.
#
# Usage: bench/measure-start-up.sh [BUILD_DIR] [RUNS]   (needs xvfb-run)
set -euo pipefail
build=$(cd "${1:-build}" && pwd)
runs=${2:-15}
probe="$build/soratopi_start_up_probe"
[ -x "$probe" ] || { echo "build soratopi_start_up_probe first" >&2; exit 1; }

if [ -z "${SORATOPI_MEASURING:-}" ]; then
    SORATOPI_MEASURING=1 exec xvfb-run -a -s '-screen 0 1280x1024x24' "$0" "$build" "$runs"
fi
export SDL_AUDIODRIVER=${SDL_AUDIODRIVER:-dummy}

# Milliseconds from launching the probe to the moment it reports.
launch() {
    local start end
    start=$(date +%s%N)
    end=$("$probe" "$@" 2>/dev/null | tail -n 1)
    echo $(( (end - start) / 1000000 ))
}

median() { sort -n | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }

launch bare >/dev/null  # warms the file cache for both
launch >/dev/null
game=() bare=()
for _ in $(seq "$runs"); do
    game+=("$(launch)")
    bare+=("$(launch bare)")
done
game_ms=$(printf '%s\n' "${game[@]}" | median)
bare_ms=$(printf '%s\n' "${bare[@]}" | median)
echo "launch to pieces drawn: game ${game_ms} ms, bare window ${bare_ms} ms (medians of $runs)"
awk -v g="$game_ms" -v b="$bare_ms" 'BEGIN { printf "ratio %.2f (goal <= 1.50)\n", g / b }'
