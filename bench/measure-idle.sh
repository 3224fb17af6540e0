#!/bin/bash
# The game at rest, measured over SECONDS against references run in the same
# session, each alone on an X server of its own (SDL's dummy audio device):
#   - music stopped (BGM > 停止 clicked): CPU and wake-ups a second, against a
#     bare Qt window with the same menus. Goals: <= 0.1 % of a core, <= 5 wake-ups/s.
#   - music playing (the default tune): CPU against FluidSynth rendering the
#     same song alone through SDL, in ROUNDS rounds of the two one after the
#     other; a shared machine's load swings by a fifth from one half-minute to
#     the next, so the median of the rounds' ratios counts. Goal: <= 1.2 times.
# Wake-ups are the context switches of the process's threads; a thread that
# ends while measuring takes its count with it and is left out.
# Both the game and FluidSynth alone use SOUNDFONT. Memory is measured by
# bench/measure-memory.sh.
#
# Usage: bench/measure-idle.sh [BUILD_DIR] [SECONDS] [ROUNDS] [SOUNDFONT]
set -euo pipefail
build=$(cd "${1:-build}" && pwd)
seconds=${2:-30}
rounds=${3:-3}
soundfont=${4:-/usr/share/sounds/sf2/TimGM6mb.sf2}
source_dir=$(cd "$(dirname "$0")/.." && pwd)

if [ -z "${SORATOPI_MEASURING:-}" ]; then
    SORATOPI_MEASURING=1 exec xvfb-run -a -s '-screen 0 1280x1024x24' "$0" "$build" "$seconds" "$rounds" "$soundfont"
fi
export SDL_AUDIODRIVER=${SDL_AUDIODRIVER:-dummy}
ticks_per_second=$(getconf CLK_TCK)

# Prints "<thread> <context switches>" for each thread of process $1.
switches() {
    local task
    for task in /proc/"$1"/task/*; do
        awk -v t="${task##*/}" '/ctxt_switches/ { s += $2 } END { if (NR) print t, s }' "$task"/status 2>/dev/null || true
    done
}
cpu_ticks() { awk '{ print $14 + $15 }' /proc/"$1"/stat; }

# Prints "<cpu %> <wake-ups a second>" of process $1 over the measuring time.
measure() {
    local pid=$1 s0 c0 s1 c1 woken
    s0=$(switches "$pid"); c0=$(cpu_ticks "$pid")
    sleep "$seconds"
    s1=$(switches "$pid"); c1=$(cpu_ticks "$pid")
    woken=$(awk 'NR == FNR { before[$1] = $2; next } { s += $2 - before[$1] } END { print s + 0 }' \
        <(echo "$s0") <(echo "$s1"))
    awk -v c=$((c1 - c0)) -v s="$woken" -v t="$seconds" -v hz="$ticks_per_second" \
        'BEGIN { printf "%.2f %.1f\n", 100 * c / hz / t, s / t }'
}

stop() { kill "$1" 2>/dev/null || true; wait "$1" 2>/dev/null || true; }

# The bare window's idle costs.
"$build/soratopi_bare_window" >/dev/null 2>&1 & bare=$!
sleep 3
read -r bare_cpu bare_wakes < <(measure "$bare")
stop "$bare"

# The game with its music playing.
"$build/soratopi" --soundfont "$soundfont" >/dev/null 2>&1 & game=$!
sleep 3
read -r playing_cpu playing_wakes < <(measure "$game")

# The player stops the music from the menu: BGM, then 停止. The window lies
# centred on the screen with no frame around it.
eval "$(xdotool search --sync --onlyvisible --pid "$game" --name . getwindowgeometry --shell | head -n 5)"
xdotool mousemove $((X + 73)) $((Y + 8)) click 1
sleep 0.5
xdotool mousemove $((X + 95)) $((Y + 51)) click 1
xdotool mousemove 5 5
sleep 1
read -r stopped_cpu stopped_wakes < <(measure "$game")
stop "$game"

# FluidSynth alone, rendering the same song through SDL.
song_alone() {
    "$build/soratopi_song_alone" "$soundfont" "$source_dir/data/hoshizora_xmas.mid" \
        >/dev/null 2>&1 & song=$!
    sleep 3
    read -r song_cpu song_wakes < <(measure "$song")
    stop "$song"
}
song_alone
first_song_cpu=$song_cpu first_song_wakes=$song_wakes
ratios=$(awk -v g="$playing_cpu" -v s="$song_cpu" 'BEGIN { printf "%.2f", (s > 0 ? g / s : 0) }')

# Further rounds of the game playing and FluidSynth alone.
for ((round = 1; round < rounds; ++round)); do
    "$build/soratopi" --soundfont "$soundfont" >/dev/null 2>&1 & game=$!
    sleep 3
    read -r more_cpu _ < <(measure "$game")
    stop "$game"
    song_alone
    ratios="$ratios $(awk -v g="$more_cpu" -v s="$song_cpu" 'BEGIN { printf "%.2f", (s > 0 ? g / s : 0) }')"
done
median=$(tr ' ' '\n' <<<"$ratios" | sort -n | awk '{ r[NR] = $1 } END { print (NR % 2 ? r[(NR + 1) / 2] : (r[NR / 2] + r[NR / 2 + 1]) / 2) }')

echo "over $seconds s, with $(basename "$soundfont"):"
echo "  music stopped: game ${stopped_cpu} % of a core, ${stopped_wakes} wake-ups/s;" \
     "bare window ${bare_cpu} %, ${bare_wakes} wake-ups/s (goals <= 0.1 %, <= 5/s)"
awk -v g="$playing_cpu" -v s="$first_song_cpu" -v gw="$playing_wakes" -v sw="$first_song_wakes" -v r="$ratios" -v m="$median" 'BEGIN {
    printf "  music playing: game %.2f %% of a core (%s wake-ups/s), FluidSynth alone %.2f %% (%s/s) in the first round;\n", g, gw, s, sw
    printf "    rounds: %s times; median %.2f times (goal <= 1.2)\n", r, m }'
