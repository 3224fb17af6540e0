#!/bin/bash
# What each step before the game's first frame costs: the game on an X server
# of its own, RUNS times, with a probe (perf's uprobes, which cost the game a
# few microseconds each) where each step ends; per step the median of the
# milliseconds it took. Each step begins where the one before ends, the first
# at the launch; the last ends when the first frame has been drawn.
#
# Usage: bench/trace-start-up.sh [BUILD_DIR] [RUNS]
# (as root, for the probes; needs xvfb-run and perf: scripts/install-deps.sh --tests)
set -euo pipefail
build=$(cd "${1:-build}" && pwd)
runs=${2:-9}
game="$build/soratopi"
[ "$(id -u)" -eq 0 ] || { echo "run as root: perf puts its probes in the game only for root" >&2; exit 1; }
if [ -z "${SORATOPI_MEASURING:-}" ]; then
    SORATOPI_MEASURING=1 exec xvfb-run -a -s '-screen 0 1024x768x24' "$0" "$build" "$runs"
fi
export SDL_AUDIODRIVER=${SDL_AUDIODRIVER:-dummy}
group=soratopi_start_up
work=$(mktemp -d)
trap 'perf probe -q -d "$group:*" 2>/dev/null || true; rm -rf "$work"' EXIT

# Each step: its name, then the function whose call ends it (library:demangled
# name, or the game's own), in the order they are called.
widgets=$(readlink -f "$(ldd "$game" | awk '/libQt6Widgets/ { print $3 }')")
steps=(
    "libraries loaded and linked|main"
    "command line, language, thread check|$widgets:QApplication::QApplication(int&, char**, int)"
    "display connected, Qt set up, Qt's and the game's words|app::ApplyDesign(game::Form1&)"
    "design pictures read (background, icons, logo, badges)|forms::Screen::Screen(forms::Form&)"
    "windowless controls drawn (the labels' fonts)|forms::FormView::FormView(forms::Form&, forms::Screen&)"
    "window, menu bar and controls made|app::Shell::Load(std::__cxx11::basic_string<char, std::char_traits<char>, std::allocator<char> > const&)"
    "window shown|music::BackgroundMusic::Start()"
    "window painted (the buttons' fonts), song opened|media::DirectXMedia::InitDirectX()"
    "pictures and jingles read|game::SetupBoard(game::Form1&, game::GameState&)"
    "board set up, first frame drawn|media::DirectXMedia::RenderFrame()%return"
)

# Puts a probe named step<N> on each function, by its address.
for i in "${!steps[@]}"; do
    target=${steps[$i]#*|}
    binary=$game
    if [[ $target == /* ]]; then binary=${target%%:*}; target=${target#*:}; fi
    suffix=""
    if [[ $target == *%return ]]; then suffix=%return; target=${target%\%return}; fi
    # The name as nm gives it, without a library's symbol version.
    named() { awk -v f="$target" '{ name = substr($0, 20); sub(/@.*$/, "", name) } name == f && !found++ { print $1 }'; }
    address=$(nm -C --defined-only "$binary" 2>/dev/null | named)
    [ -n "$address" ] || address=$(nm -D -C --defined-only "$binary" | named)
    [ -n "$address" ] || { echo "no function $target in $binary" >&2; exit 1; }
    perf probe -q -x "$binary" -a "$group:step$i=0x$address$suffix" || { echo "perf could not put a probe in $binary" >&2; exit 1; }
done

median() { sort -n | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }
"$game" --quit-after-first-frame  # warms the file cache
for run in $(seq "$runs"); do
    # Recorded on every processor (-a), not per task: a per-task record copies
    # its probes into each thread the game starts, which made starting one
    # cost over a millisecond. Only the launched game's own events count.
    perf record -a -q -o "$work/run.data" -e sched:sched_process_exec -e "$group:*" -- "$game" --quit-after-first-frame >/dev/null 2>&1
    # The first time each step begins, in milliseconds since the launch.
    perf script -i "$work/run.data" -F pid,time,event 2>/dev/null | awk -v run="$run" '
        { sub(/:$/, "", $2); sub(/:$/, "", $3) }
        $3 == "sched:sched_process_exec" && !start { start = $2; game = $1 }
        $1 == game && $3 ~ /:step[0-9]+/ && !seen[$3]++ { n = $3; sub(/.*step/, "", n); printf "%d\t%.2f\n", n, ($2 - start) * 1000 }' >"$work/begins.$run"
done
printf '%-62s %8s  %s\n' "step" "median" "each run (ms)"
for i in "${!steps[@]}"; do
    durations=$(for run in $(seq "$runs"); do
        awk -v i="$i" '$1 == i - 1 { before = $2 } $1 == i { now = $2 } END { if (now != "") printf "%.1f\n", now - (i ? before : 0) }' "$work/begins.$run"
    done)
    printf '%-62s %5s ms  [%s]\n' "${steps[$i]%%|*}" "$(median <<<"$durations")" "$(echo $durations)"
done
totals=$(for run in $(seq "$runs"); do awk -v last=$((${#steps[@]} - 1)) '$1 == last { printf "%.1f\n", $2 }' "$work/begins.$run"; done)
printf '%-62s %5s ms  [%s]\n' "launch to the first frame" "$(median <<<"$totals")" "$(echo $totals)"
