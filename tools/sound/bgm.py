"""Writes the game's background tune, "星空のクリスマス" (Christmas under the
starry sky): an original melody in G major, 4/4 at 100 beats a minute,
40 bars, 96 seconds.

The game starts the tune again as soon as it ends, so the last bar is a full
bar on the dominant chord that leads straight back into the first bar, and
no note sounds past the end of the song.

Usage: bgm.py OUT.mid
"""

import sys

from smf import DRUM_CHANNEL, DRUMS, GM, PPQ, Track, pitch, write

BPM = 100
BAR = 4 * PPQ

# Chords, one or two a bar.
CHORDS = {
    "G": ("G2", ["G3", "B3", "D4"]), "Em": ("E2", ["G3", "B3", "E4"]), "C": ("C3", ["G3", "C4", "E4"]),
    "D7": ("D3", ["F#3", "C4", "D4"]), "D": ("D3", ["F#3", "A3", "D4"]), "Am": ("A2", ["A3", "C4", "E4"]),
    "A7": ("A2", ["G3", "C#4", "E4"]), "G/D": ("D3", ["G3", "B3", "D4"]), "Bm": ("B2", ["F#3", "B3", "D4"]),
    "Dsus": ("D3", ["G3", "A3", "D4"]),
}

INTRO = ["G", "Em", "C", "D7"]
VERSE = ["G", "Em", "C", "G", "Am", "D7", "G Em", "Am D7"]
VERSE2 = ["G", "Em", "C", "A7", "G/D", "D7", "G", "G D7"]
BRIDGE = ["C", "D", "Bm", "Em", "Am", "D", "G", "D7"]
OUTRO = ["C", "Am", "Dsus D7", "D7"]

# The melody, bar by bar: note:beats, r for a rest.
MELODY_A = ["B4:1 D5:1 G5:1.5 F#5:.5", "E5:1 D5:1 B4:2", "C5:1 E5:1 G5:1 E5:1", "D5:2 B4:1 D5:1",
            "C5:1 A4:1 E5:1.5 D5:.5", "C5:1 B4:1 A4:2", "B4:1 D5:1 G5:1 B5:1", "A5:2 F#5:1 D5:1"]
MELODY_A2 = ["B4:1 D5:1 G5:1.5 F#5:.5", "E5:1 G5:1 B5:2", "C6:1 B5:1 A5:1 G5:1", "A5:2 C#5:1 E5:1",
             "D5:1 G5:1 B5:1.5 A5:.5", "G5:1 F#5:1 E5:1 F#5:1", "G5:3 r:1", "r:2 B4:1 D5:1"]
MELODY_B = ["E5:1.5 D5:.5 C5:1 E5:1", "F#5:1.5 E5:.5 D5:1 F#5:1", "D5:1 F#5:1 B5:1.5 A5:.5", "G5:2 E5:2",
            "C5:1 E5:1 A5:1.5 G5:.5", "F#5:1 A5:1 D6:1 C6:1", "B5:1.5 A5:.5 G5:1 B5:1", "A5:3 D5:1"]
MELODY_OUTRO = ["E5:1 G5:1 C6:2", "A5:1 C6:1 E6:2", "D6:2 C6:1 A5:1", "F#5:1 A5:1 C6:2"]

LEAD, GLOCK, PAD, HARP, BASS, CLARINET, CHOIR = range(7)


def chords_of(bars):
    """(tick, length, chord) for a list of bars with one or two chords each."""
    out = []
    for i, bar in enumerate(bars):
        names = bar.split()
        length = BAR // len(names)
        out += [(i * BAR + k * length, length, name) for k, name in enumerate(names)]
    return out


def play_melody(track, channel, start, bars, velocity, octave=0, staccato=0.92):
    tick = start
    for bar in bars:
        for item in bar.split():
            name, beats = item.split(":")
            length = int(float(beats) * PPQ)
            if name != "r":
                accent = 8 if (tick - start) % BAR == 0 else 0
                track.note(tick, channel, pitch(name) + 12 * octave, int(length * staccato), velocity + accent)
            tick += length
    assert tick - start == len(bars) * BAR, f"melody of {len(bars)} bars has {tick - start} ticks"


def accompany(tracks, start, bars, strength, bells=True, choir=False):
    pad, harp, bass, drums, choir_track = tracks
    for tick, length, name in chords_of(bars):
        root, voicing = CHORDS[name]
        t = start + tick
        for note in voicing:
            pad.note(t, PAD, pitch(note), length - 10, 60 + strength)
            if choir:
                choir_track.note(t, CHOIR, pitch(note) + 12, length - 10, 56 + strength)
        # Bass on the root, and the fifth half way through a whole-bar chord.
        bass.note(t, BASS, pitch(root), PPQ * 2 - 40 if length == BAR else length - 40, 88 + strength)
        if length == BAR:
            bass.note(t + 2 * PPQ, BASS, pitch(root) + 7, PPQ * 2 - 40, 78 + strength)
        # The harp runs up the chord in eighths.
        run = [pitch(n) + 12 for n in voicing] + [pitch(voicing[0]) + 24]
        for k in range(length // (PPQ // 2)):
            harp.note(t + k * PPQ // 2, HARP, run[k % 4] if (k // 4) % 2 == 0 else run[3 - k % 4],
                      PPQ // 2, 62 + strength + (6 if k % 2 == 0 else 0))
    if bells:
        for k in range(len(bars) * 8):
            drums.note(start + k * PPQ // 2, DRUM_CHANNEL, DRUMS["jingle_bell"], PPQ // 4,
                       72 + strength + (14 if k % 2 == 0 else 0))
        for k in range(len(bars)):
            drums.note(start + k * BAR, DRUM_CHANNEL, DRUMS["open_triangle"], PPQ, 56 + strength)


def song():
    conductor = Track("Hoshizora no Christmas")
    conductor.tempo(0, BPM)
    conductor.time_signature(0, 4, 2)
    lead, glock, pad, harp, bass, clarinet, choir, drums = (
        Track(n) for n in ("Flute", "Glockenspiel", "Strings", "Harp", "Bass", "Clarinet", "Choir", "Bells"))
    lead.setup(LEAD, GM["flute"], 127, 60, 60)
    glock.setup(GLOCK, GM["glockenspiel"], 127, 80, 70)
    pad.setup(PAD, GM["slow_strings"], 110, 48, 70)
    harp.setup(HARP, GM["harp"], 100, 84, 60)
    bass.setup(BASS, GM["acoustic_bass"], 115, 64, 30)
    clarinet.setup(CLARINET, GM["clarinet"], 120, 58, 60)
    choir.setup(CHOIR, GM["choir"], 80, 70, 80)
    drums.setup(DRUM_CHANNEL, 0, 100, 72, 40)
    backing = (pad, harp, bass, drums, choir)

    bar = 0
    # Intro: the glockenspiel announces the first phrase over the bells.
    accompany(backing, bar * BAR, INTRO, 0)
    play_melody(glock, GLOCK, bar * BAR, ["B5:1 D6:1 G6:1.5 F#6:.5", "E6:1 D6:1 B5:2",
                                          "C6:1 E6:1 G6:1 E6:1", "D6:2 C6:1 A5:1"], 100)
    bar += len(INTRO)
    accompany(backing, bar * BAR, VERSE, 0, bells=False)
    play_melody(lead, LEAD, bar * BAR, MELODY_A, 104)
    bar += len(VERSE)
    accompany(backing, bar * BAR, VERSE2, 6)
    play_melody(lead, LEAD, bar * BAR, MELODY_A2, 108)
    play_melody(glock, GLOCK, bar * BAR, MELODY_A2, 84, octave=1, staccato=0.5)
    bar += len(VERSE2)
    accompany(backing, bar * BAR, BRIDGE, 4, bells=False)
    play_melody(clarinet, CLARINET, bar * BAR, MELODY_B, 106)
    bar += len(BRIDGE)
    accompany(backing, bar * BAR, VERSE2, 12, choir=True)
    play_melody(lead, LEAD, bar * BAR, MELODY_A2, 112)
    play_melody(glock, GLOCK, bar * BAR, MELODY_A2, 90, octave=1, staccato=0.5)
    bar += len(VERSE2)
    accompany(backing, bar * BAR, OUTRO, 6)
    play_melody(glock, GLOCK, bar * BAR, MELODY_OUTRO, 100)
    play_melody(lead, LEAD, bar * BAR, MELODY_OUTRO, 98, octave=-1)
    bar += len(OUTRO)
    return [conductor, lead, glock, pad, harp, bass, clarinet, choir, drums], bar * BAR


if __name__ == "__main__":
    tracks, end = song()
    write(sys.argv[1], tracks, end)
