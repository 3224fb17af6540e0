#!/bin/bash
# What each step before the game's first frame costs: the game traced with
# strace on an X server of its own, RUNS times; per step the median of the
# milliseconds since the previous step. Each step ends at a file or socket the
# game opens at that point (strace adds a little to each).
#
# Usage: bench/trace-start-up.sh [BUILD_DIR] [RUNS]   (needs xvfb-run and strace)
set -euo pipefail
build=$(cd "${1:-build}" && pwd)
runs=${2:-7}
if [ -z "${SORATOPI_MEASURING:-}" ]; then
    SORATOPI_MEASURING=1 exec xvfb-run -a -s '-screen 0 1024x768x24' "$0" "$build" "$runs"
fi
export SDL_AUDIODRIVER=${SDL_AUDIODRIVER:-dummy}
trace=$(mktemp)
trap 'rm -f "$trace"' EXIT
# step name, then the pattern of the strace line that ends it (the first one after the previous step's).
steps='libraries loaded|openat\(.*/sys/devices/system/cpu/possible
before QApplication (command line, language, ALSA quietened)|plugins/platforms"
display connected|connect\(.*X11-unix
platform set up, Qt words, image plugins|fonts/fonts.conf
fontconfig|\.tt[fc]"
session bus looked for, fonts, window shown|data/sori.bmp
pictures read|\.wav"
jingles checked, board set up, first frame|default-GM.sf[23]"'
median() { sort -n | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }
table=$(mktemp)
trap 'rm -f "$trace" "$table"' EXIT
for _ in $(seq "$runs"); do
    strace -f -ttt -e trace=openat,connect -o "$trace" "$build/soratopi" --quit-after-first-frame
    awk -v steps="$steps" '
        BEGIN { n = split(steps, lines, "\n"); for (i = 1; i <= n; i++) { split(lines[i], f, "|"); name[i] = f[1]; pattern[i] = f[2] } step = 1 }
        NR == 1 { start = $2; last = start }
        step <= n && $0 ~ pattern[step] && $0 !~ /ENOENT/ { printf "%d\t%s\t%.1f\n", step, name[step], ($2 - last) * 1000; last = $2; step++ }
        END { printf "%d\ttotal to the first frame\t%.1f\n", n + 1, (last - start) * 1000 }' "$trace"
done >"$table"
for step in $(cut -f1 "$table" | sort -un); do
    name=$(awk -F'\t' -v s="$step" '$1 == s { print $2; exit }' "$table")
    values=$(awk -F'\t' -v s="$step" '$1 == s { print $3 }' "$table")
    printf '%-62s %7s ms  [%s]\n' "$name" "$(median <<<"$values")" "$(echo $values)"
done
