"""Writes the three short phrases of the game's jingles as MIDI files; the
generator renders them with FluidSynth and trims them with SoX.

- ending: the failure jingle, a falling line on muted brass (about 1.7 s);
- fanfare4: the beginner-clear fanfare, trumpets in C (about 2 s);
- fanfare5: the game-clear fanfare, the whole band in D with timpani and
  cymbals (about 3 s).

Usage: jingles.py ending|fanfare4|fanfare5 OUT.mid
"""

import sys

from smf import DRUM_CHANNEL, DRUMS, GM, PPQ, Track, pitch, write


def phrase(track, channel, start, notes, velocity, legato=0.95):
    """notes: 'name:beats' items, r for a rest; returns the tick after the last."""
    tick = start
    for item in notes.split():
        name, beats = item.split(":")
        length = int(round(float(beats) * PPQ))
        if name != "r":
            for one in name.split("+"):
                track.note(tick, channel, pitch(one), int(length * legato), velocity)
        tick += length
    return tick


def ending():
    conductor = Track("Ending")
    conductor.tempo(0, 150)
    brass, low, drums = Track("Muted trumpet"), Track("Tuba"), Track("Percussion")
    brass.setup(0, GM["muted_trumpet"], 120, 64, 40)
    low.setup(1, GM["trombone"], 110, 64, 40)
    drums.setup(DRUM_CHANNEL, 0, 100, 64, 30)
    end = phrase(brass, 0, 0, "G4:.75 F#4:.75 F4:.75 E4:1.75", 104)
    phrase(low, 1, 0, "C3+G3:.75 B2+F#3:.75 Bb2+F3:.75 A2+E3:1.75", 92)
    # The last note sags a little before it dies away.
    for k in range(12):
        brass.bend(int(2.6 * PPQ + k * PPQ // 10), 0, -k * 200)
        low.bend(int(2.6 * PPQ + k * PPQ // 10), 1, -k * 200)
    drums.note(int(2.25 * PPQ), DRUM_CHANNEL, DRUMS["splash"], PPQ // 2, 50)
    return [conductor, brass, low, drums], end


def fanfare4():
    conductor = Track("Fanfare 4")
    conductor.tempo(0, 170)
    trumpet, horns, strings, glock, drums = (Track(n) for n in ("Trumpet", "Brass", "Strings", "Glockenspiel",
                                                                "Percussion"))
    trumpet.setup(0, GM["trumpet"], 120, 60, 50)
    horns.setup(1, GM["brass"], 104, 70, 50)
    strings.setup(2, GM["strings"], 96, 50, 60)
    glock.setup(3, GM["glockenspiel"], 110, 84, 60)
    drums.setup(DRUM_CHANNEL, 0, 110, 64, 40)
    t = 1 / 3
    end = phrase(trumpet, 0, 0, f"G4:{t} G4:{t} G4:{t} C5:.5 E5:.5 G5:1 E5:.5 G5:2.5", 110, 0.9)
    phrase(horns, 1, 0, "r:1 E4+G4:.5 G4+C5:.5 C5+E5:1 G4+C5:.5 C5+E5:2.5", 96, 0.9)
    phrase(strings, 2, int(3.5 * PPQ), "C4+E4+G4+C5:2.5", 90)
    phrase(glock, 3, int(3.5 * PPQ), "C6:.25 E6:.25 G6:.25 C7:1.75", 100)
    for k in range(8):
        drums.note(int(3 * PPQ + k * PPQ // 16), DRUM_CHANNEL, 38, PPQ // 16, 40 + k * 8)
    drums.note(int(3.5 * PPQ), DRUM_CHANNEL, DRUMS["crash"], PPQ, 100)
    drums.note(int(3.5 * PPQ), DRUM_CHANNEL, DRUMS["kick"], PPQ // 2, 100)
    return [conductor, trumpet, horns, strings, glock, drums], end


def fanfare5():
    conductor = Track("Fanfare 5")
    conductor.tempo(0, 160)
    trumpet, horns, strings, timpani, glock, drums = (
        Track(n) for n in ("Trumpet", "Brass", "Strings", "Timpani", "Glockenspiel", "Percussion"))
    trumpet.setup(0, GM["trumpet"], 122, 58, 55)
    horns.setup(1, GM["brass"], 110, 72, 55)
    strings.setup(2, GM["strings"], 104, 44, 65)
    timpani.setup(3, GM["timpani"], 118, 64, 40)
    glock.setup(4, GM["glockenspiel"], 110, 88, 70)
    drums.setup(DRUM_CHANNEL, 0, 112, 64, 45)
    t = 1 / 3
    end = phrase(trumpet, 0, 0, f"A4:{t} A4:{t} A4:{t} D5:1 A4:.5 D5:.5 F#5:1 E5:{t} F#5:{t} G5:{t} A5:3.5",
                 112, 0.9)
    phrase(horns, 1, 0, "r:1 F#4+A4:1 F#4+A4:1 A4+D5:1 B4+D5:1 A4+D5+F#5:3.5", 100, 0.9)
    phrase(strings, 2, 0, "r:1 D4+A4:1 D4+A4:1 D4+A4:1 G3+D4+B4:1 D4+F#4+A4+D5:3.5", 84)
    phrase(strings, 2, 5 * PPQ, "A5:3.5", 80)
    phrase(timpani, 3, 0, "r:1 D3:1 A2:1 D3:1 A2:1 D3:.5", 110)
    for k in range(16):
        timpani.note(int(5.5 * PPQ + k * PPQ // 8), 3, pitch("D3"), PPQ // 8, 70 + (k % 2) * 12)
    phrase(glock, 4, 5 * PPQ, "D6:.25 F#6:.25 A6:.25 D7:.25 A6:.25 D7:2.5", 100)
    drums.note(5 * PPQ, DRUM_CHANNEL, DRUMS["crash"], PPQ, 112)
    drums.note(5 * PPQ, DRUM_CHANNEL, DRUMS["kick"], PPQ // 2, 110)
    drums.note(int(7.5 * PPQ), DRUM_CHANNEL, DRUMS["crash"], PPQ, 90)
    return [conductor, trumpet, horns, strings, timpani, glock, drums], end


if __name__ == "__main__":
    tracks, end = {"ending": ending, "fanfare4": fanfare4, "fanfare5": fanfare5}[sys.argv[1]]()
    write(sys.argv[2], tracks, end + PPQ)
