"""A small writer of Standard MIDI Files (format 1), with no outside packages."""

import struct

PPQ = 480  # ticks per quarter note

GM = {  # General MIDI programs used by the game's music
    "piano": 0, "celesta": 8, "glockenspiel": 9, "music_box": 10, "vibraphone": 11, "tubular_bells": 14,
    "acoustic_bass": 32, "strings": 48, "slow_strings": 49, "pizzicato": 45, "harp": 46, "timpani": 47,
    "choir": 52, "trumpet": 56, "trombone": 57, "tuba": 58, "muted_trumpet": 59, "french_horn": 60,
    "brass": 61, "oboe": 68, "clarinet": 71, "flute": 73, "warm_pad": 89,
}

DRUMS = {"jingle_bell": 83, "open_triangle": 81, "crash": 49, "ride_bell": 53, "kick": 36, "shaker": 82,
         "splash": 55}
DRUM_CHANNEL = 9


def vlq(value):
    out = [value & 0x7F]
    value >>= 7
    while value:
        out.append((value & 0x7F) | 0x80)
        value >>= 7
    return bytes(reversed(out))


class Track:
    """Events at absolute ticks; note-offs sort before note-ons at the same tick."""

    def __init__(self, name):
        self.events = []
        self.meta(0, 0x03, name.encode("ascii"))

    def _add(self, tick, order, data):
        self.events.append((int(round(tick)), order, len(self.events), data))

    def meta(self, tick, kind, data):
        self._add(tick, 0, bytes((0xFF, kind)) + vlq(len(data)) + data)

    def tempo(self, tick, bpm):
        self.meta(tick, 0x51, int(round(60_000_000 / bpm)).to_bytes(3, "big"))

    def time_signature(self, tick, numerator, denominator_power):
        self.meta(tick, 0x58, bytes((numerator, denominator_power, 24, 8)))

    def program(self, tick, channel, program):
        self._add(tick, 1, bytes((0xC0 | channel, program)))

    def control(self, tick, channel, number, value):
        self._add(tick, 1, bytes((0xB0 | channel, number, value)))

    def bend(self, tick, channel, value):
        """value in -8192..8191."""
        raw = value + 8192
        self._add(tick, 1, bytes((0xE0 | channel, raw & 0x7F, raw >> 7)))

    def note(self, tick, channel, pitch, length, velocity):
        self._add(tick, 2, bytes((0x90 | channel, pitch, velocity)))
        self._add(tick + length, 0, bytes((0x80 | channel, pitch, 0)))

    def setup(self, channel, program, volume=100, pan=64, reverb=50, chorus=0):
        self.program(0, channel, program)
        self.control(0, channel, 7, volume)
        self.control(0, channel, 10, pan)
        self.control(0, channel, 91, reverb)
        self.control(0, channel, 93, chorus)

    def last_tick(self):
        return max(tick for tick, *_ in self.events)

    def chunk(self, end_tick):
        body = bytearray()
        now = 0
        for tick, _, _, data in sorted(self.events):
            body += vlq(tick - now) + data
            now = tick
        body += vlq(max(0, end_tick - now)) + b"\xFF\x2F\x00"
        return b"MTrk" + struct.pack(">I", len(body)) + bytes(body)


def write(path, tracks, end_tick):
    """Every track ends at end_tick, so the song lasts exactly that long."""
    if any(t.last_tick() > end_tick for t in tracks):
        raise ValueError("an event lies after the end of the song")
    data = b"MThd" + struct.pack(">IHHH", 6, 1, len(tracks), PPQ)
    data += b"".join(t.chunk(end_tick) for t in tracks)
    with open(path, "wb") as f:
        f.write(data)


NOTE_NAMES = {"C": 0, "D": 2, "E": 4, "F": 5, "G": 7, "A": 9, "B": 11}


def pitch(name):
    """'C4' is 60, 'F#5' is 78, 'Bb3' is 58."""
    letter, rest = name[0], name[1:]
    shift = 0
    while rest and rest[0] in "#b":
        shift += 1 if rest[0] == "#" else -1
        rest = rest[1:]
    return 12 * (int(rest) + 1) + NOTE_NAMES[letter] + shift
