#!/bin/bash
# Regenerates every picture, icon, sound and tune of the game from the
# generators under tools/, into data/ and app/resources/.
#
#   tools/generate-all.sh [PREVIEW_DIR]
#
# With PREVIEW_DIR, the rendered pictures are also kept there as PNG, with
# three composed screenshots of the window (mockup-*.png) and the tune
# rendered to WAV, for looking and listening before committing.
# tools/install-generator-deps.sh installs what this needs.
set -euo pipefail

ROOT=$(cd "$(dirname "$0")/.." && pwd)
ART="$ROOT/tools/art"
SOUND="$ROOT/tools/sound"
DATA="$ROOT/data"
RES="$ROOT/app/resources"
SOUNDFONT=${SOUNDFONT:-/usr/share/sounds/sf2/default-GM.sf2}
PREVIEW=${1:-}
WORK=$(mktemp -d)
trap 'rm -rf "$WORK"' EXIT
mkdir -p "$DATA" "$RES/icons"
[ -n "$PREVIEW" ] && mkdir -p "$PREVIEW"

# draw NAME SCRIPT ARGS...: runs a picture script into $WORK/NAME.svg and renders $WORK/NAME.png,
# and the same drawing at twice the size, for displays at a pixel ratio above 1, into $WORK/NAME-2x.png.
draw() {
    local name=$1 script=$2
    shift 2
    (cd "$ART" && python3 "$script" "$@") > "$WORK/$name.svg"
    rsvg-convert "$WORK/$name.svg" -o "$WORK/$name.png"
    rsvg-convert -z 2 "$WORK/$name.svg" -o "$WORK/$name-2x.png"
    if [ -n "$PREVIEW" ]; then cp "$WORK/$name.png" "$PREVIEW/"; fi
}

# bmp24 PNG OUT: an uncompressed bottom-up 24-bit BMP, with no alpha.
bmp24() {
    convert "$1" -background black -alpha remove -alpha off -type TrueColor BMP3:"$2"
}

echo "pictures"
draw sori sori.py
bmp24 "$WORK/sori.png" "$DATA/sori.bmp"
# The pictures with words, in Japanese and with the same drawing in English.
for frame in 1 2; do
    suffix=$([ "$frame" = 1 ] && echo "" || echo 2)
    draw "clear-beginner-$frame" clear.py beginner "$frame"
    bmp24 "$WORK/clear-beginner-$frame.png" "$DATA/初級クリア(1)$suffix.bmp"
    draw "clear-game-$frame" clear.py game "$frame"
    bmp24 "$WORK/clear-game-$frame.png" "$DATA/ゲームクリア(1)$suffix.bmp"
    draw "clear-beginner-$frame-en" clear.py beginner "$frame" en
    bmp24 "$WORK/clear-beginner-$frame-en.png" "$DATA/EasyClear(1)$suffix.bmp"
    draw "clear-game-$frame-en" clear.py game "$frame" en
    bmp24 "$WORK/clear-game-$frame-en.png" "$DATA/GameClear(1)$suffix.bmp"
done
draw background background.py
convert "$WORK/background.png" -strip -sampling-factor 1x1 -quality 92 "$RES/background.jpg"
convert "$WORK/background-2x.png" -strip -sampling-factor 1x1 -quality 92 "$RES/background@2x.jpg"
for badge in logo stage-beginner stage-advanced; do
    draw "$badge" badges.py "${badge#stage-}"
    bmp24 "$WORK/$badge.png" "$RES/$badge.bmp"
    bmp24 "$WORK/$badge-2x.png" "$RES/$badge@2x.bmp"
done
for badge in logo stage-beginner stage-advanced; do
    draw "$badge-en" badges.py "${badge#stage-}" en
    bmp24 "$WORK/$badge-en.png" "$RES/$badge-en.bmp"
    bmp24 "$WORK/$badge-en-2x.png" "$RES/$badge-en@2x.bmp"
done

echo "icons"
(cd "$ART" && python3 icon.py app) > "$RES/icons/soratopi.svg"
(cd "$ART" && python3 icon.py small) > "$WORK/window-icon.svg"
# The installed icon theme's sizes: up to 32 px the piece with fewer details.
for size in 16 22 24 32 48 64 128 256; do
    icon_svg=$([ "$size" -le 32 ] && echo "$WORK/window-icon.svg" || echo "$RES/icons/soratopi.svg")
    rsvg-convert -w "$size" -h "$size" "$icon_svg" -o "$RES/icons/soratopi-$size.png"
done
rsvg-convert -w 32 -h 32 "$WORK/window-icon.svg" -o "$WORK/window-icon.png"
rsvg-convert -w 64 -h 64 "$WORK/window-icon.svg" -o "$WORK/window-icon-2x.png"
convert "$WORK/window-icon.png" -channel A -threshold 50% +channel +dither -colors 255 \
    PNG32:"$WORK/window-icon-256.png"
# The 32-pixel images come first: they are what a reader takes by default.
python3 "$ART/ico.py" "$RES/window-icon.ico" "$WORK/window-icon.png" "$WORK/window-icon-256.png@8" \
    "$WORK/window-icon-2x.png"
draw cursor icon.py cursor
python3 "$ART/ico.py" "$DATA/ziguso.ico" "$WORK/cursor.png" "$WORK/cursor-2x.png"
python3 "$ART/ico.py" "$DATA/tomei.ico" blank:32x32
python3 "$ART/ico.py" "$RES/blank-pointer.ico" blank:16x16

if [ -n "$PREVIEW" ]; then
    cp "$WORK/clear-game-1.png" "$WORK/clear.png"
    for state in play result clear; do
        (cd "$ART" && python3 mockup.py "$WORK" "$state") > "$WORK/mockup-$state.svg"
        rsvg-convert "$WORK/mockup-$state.svg" -o "$PREVIEW/mockup-$state.png"
    done
fi

echo "sounds"
# jingle NAME OUT SECONDS FADE: renders a phrase, cuts its lead-in silence,
# keeps SECONDS with a FADE-second fade-out, peaks at -3 dBFS, 5 ms of
# silence at both ends so it starts and stops without a click. -R keeps the
# dither the same on every run, so an unchanged jingle is an unchanged file.
jingle() {
    local name=$1 out=$2 seconds=$3 fade=$4
    (cd "$SOUND" && python3 jingles.py "$name" "$WORK/$name.mid")
    fluidsynth -ni -q -F "$WORK/$name.wav" -r 44100 -O s16 "$SOUNDFONT" "$WORK/$name.mid"
    sox -R "$WORK/$name.wav" -b 16 -r 44100 "$out" silence 1 0.001 0.05% trim 0 "$seconds" \
        fade t 0.004 "$seconds" "$fade" gain -n -3 pad 0.005 0.005
}
jingle ending "$DATA/Ending1.wav" 1.9 0.45
jingle fanfare4 "$DATA/Fanfare4.wav" 2.3 0.5
jingle fanfare5 "$DATA/Fanfare5.wav" 3.3 0.7

echo "music"
(cd "$SOUND" && python3 bgm.py "$DATA/hoshizora_xmas.mid")
if [ -n "$PREVIEW" ]; then
    fluidsynth -ni -q -F "$PREVIEW/hoshizora_xmas.wav" -r 44100 -O s16 "$SOUNDFONT" "$DATA/hoshizora_xmas.mid"
fi
echo "done"
