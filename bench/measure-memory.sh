#!/bin/bash
# The memory of the game and of every process it started, summed (VmRSS and
# RssAnon from /proc/PID/status; PSS would change with what other programs
# share), against a bare Qt window with the same three menus, each alone on an
# X server of its own (SDL's dummy audio device), with SOUNDFONT:
#   - 3 s after start;
#   - 7 s after opening a 24-megapixel photo (through ピクチャ読み込み and the open dialog);
#   - 5 s after choosing another song (BGM > 曲の選択).
# Goal: each at most 1.6 times the bare window's resident memory. For
# comparison it also shows the bare window after the same open dialog.
#
# Usage: bench/measure-memory.sh [BUILD_DIR] [SOUNDFONT]   (needs xvfb-run, xdotool, ImageMagick)
set -euo pipefail
build=$(cd "${1:-build}" && pwd)
soundfont=${2:-/usr/share/sounds/sf2/TimGM6mb.sf2}

if [ -z "${SORATOPI_MEASURING:-}" ]; then
    SORATOPI_MEASURING=1 exec xvfb-run -a -s '-screen 0 1280x1024x24' "$0" "$build" "$soundfont"
fi
export SDL_AUDIODRIVER=${SDL_AUDIODRIVER:-dummy}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# A 24-megapixel photo: smooth gradients under grain, compressed as a camera does.
photo="$work/photo-6000x4000.jpg"
convert -size 6000x4000 gradient:'#3060a0-#e0c080' -attenuate 0.4 +noise Gaussian -quality 90 "$photo"

# Another song: four minutes of chords on other instruments than the default tune's.
song="$work/another-song.mid"
python3 - "$song" <<'PYTHON'
import struct, sys
def var(n):
    out = [n & 0x7f]
    while n > 127:
        n >>= 7
        out.insert(0, 0x80 | (n & 0x7f))
    return bytes(out)
events = bytearray()
for channel, program in ((0, 0), (1, 48), (2, 61), (3, 73)):
    events += var(0) + bytes([0xc0 | channel, program])
for bar in range(480):
    root = 48 + (bar * 5) % 12
    for channel, offset in ((0, 0), (1, 12), (2, 7), (3, 19)):
        events += var(0) + bytes([0x90 | channel, root + offset, 90])
    events += var(0) + bytes([0x99, 36 + bar % 8, 100])
    events += var(240) + bytes([0x89, 36 + bar % 8, 0])
    for channel, offset in ((0, 0), (1, 12), (2, 7), (3, 19)):
        events += var(0) + bytes([0x80 | channel, root + offset, 0])
events += var(0) + b'\xff\x2f\x00'
with open(sys.argv[1], 'wb') as f:
    f.write(b'MThd' + struct.pack('>IHHH', 6, 0, 1, 480))
    f.write(b'MTrk' + struct.pack('>I', len(events)) + events)
PYTHON

# The process and every process it started, as far down as they go.
tree() {
    local pid=$1 child
    echo "$pid"
    for child in $(pgrep -P "$pid" || true); do tree "$child"; done
}
# Prints "<RSS MiB> <anonymous MiB> <processes>" summed over the tree of $1.
memory() {
    local pids
    pids=$(tree "$1")
    for pid in $pids; do cat /proc/"$pid"/status 2>/dev/null; done |
        awk -v n="$(wc -w <<<"$pids")" '/^VmRSS/ { r += $2 } /^RssAnon/ { a += $2 } END { printf "%.1f %.1f %d\n", r / 1024, a / 1024, n }'
}

# Chooses `file` in the open dialog that has just appeared: its name field has the focus.
choose() {
    sleep 1.5
    xdotool type --delay 5 "$1"
    xdotool key Return
}

"$build/soratopi_bare_window" >/dev/null 2>&1 & bare=$!
sleep 3
read -r bare_rss bare_anon _ < <(memory "$bare")
kill "$bare"; wait "$bare" 2>/dev/null || true

# Not the goal's reference, but what Qt's open dialog alone adds to a window:
# the bare window after choosing the photo in the game's dialog.
"$build/soratopi_bare_window" --open-dialog >/dev/null 2>&1 & bare=$!
choose "$photo"
sleep 7
read -r dialog_rss dialog_anon _ < <(memory "$bare")
kill "$bare"; wait "$bare" 2>/dev/null || true

"$build/soratopi" --soundfont "$soundfont" >/dev/null 2>&1 & game=$!
sleep 3
read -r start_rss start_anon start_n < <(memory "$game")

# The window lies centred on the screen with no frame around it.
eval "$(xdotool search --sync --onlyvisible --pid "$game" --name . getwindowgeometry --shell | head -n 5)"
xdotool mousemove $((X + 327)) $((Y + 385)) click 1
choose "$photo"
xdotool mousemove 5 5
sleep 7
read -r photo_rss photo_anon photo_n < <(memory "$game")

xdotool mousemove $((X + 73)) $((Y + 8)) click 1
sleep 0.5
xdotool key Up Return
choose "$song"
sleep 5
read -r song_rss song_anon song_n < <(memory "$game")
kill "$game"; wait "$game" 2>/dev/null || true

echo "memory with $(basename "$soundfont"), summed over the game's processes (goal <= 1.6 times the bare window):"
echo "  bare window: ${bare_rss} MiB resident, ${bare_anon} MiB anonymous"
echo "  (the bare window 7 s after choosing the photo in the same open dialog: ${dialog_rss} MiB resident, ${dialog_anon} MiB anonymous)"
for row in "after start:$start_rss:$start_anon:$start_n" "7 s after opening the photo:$photo_rss:$photo_anon:$photo_n" \
           "5 s after choosing another song:$song_rss:$song_anon:$song_n"; do
    IFS=: read -r what rss anon n <<<"$row"
    awk -v w="$what" -v r="$rss" -v a="$anon" -v n="$n" -v b="$bare_rss" 'BEGIN {
        printf "  %s: %.1f MiB resident (%.2f times), %.1f MiB anonymous, %d process(es)\n", w, r, r / b, a, n }'
done
