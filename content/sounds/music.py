"""The background tune, "Wooden Spoon Waddle": a score, its arrangement as MIDI, and its rendering as a loop."""
import struct
import tempfile
from array import array
from dataclasses import dataclass
from pathlib import Path
from random import Random

import catalog
from sounds import studio

TEMPO = 112.5  # beats a minute, four to the bar
SWING = 0.6  # the share of a beat that its first eighth takes
LEVEL = -31

# A bar is its chords, its tune and a reply to the tune. A note lasts one eighth, or as many as follow its colon.
OPENING = [
    ("C", "E5 G5 - E5 C5:2 G4:2", ""),
    ("C", "A4 C5 D5 E5:3 -:2", "-:5 G5 A5 C6"),
    ("F", "F5 A5 - F5 C5:2 A4:2", ""),
    ("G7", "B4 C5 D5 G5:3 -:2", "-:5 D6 B5 G5"),
]
QUESTION = OPENING + [
    ("C E7", "E5 G5 - E5 G#5:2 E5:2", ""),
    ("Am F", "A5:2 E5 C5 F5:2 A4:2", ""),
    ("D7", "D5 E5 F#5 A5 - F#5 D5:2", ""),
    ("G7", "G5:2 F5 D5 B4:2 -:2", "-:5 G5 A5 B5"),
]
ANSWER = OPENING + [
    ("C C7", "E5 G5 - E5 Bb5:2 G5:2", ""),
    ("F Fm", "A5:2 F5 C5 Ab5:2 F5:2", ""),
    ("C G7", "G5 E5 C5 E5 D5 G4 B4 D5", ""),
    ("C", "C5:2 - G4 C5:2 -:2", "-:6 C6:2"),
]
BRIDGE = [
    ("F", "A5:3 G5 F5:2 C5:2", ""),
    ("G7", "D5:3 E5 F5:2 D5:2", ""),
    ("Em", "G5:3 F5 E5:2 B4:2", ""),
    ("Am", "C5:3 D5 E5:4", "-:5 A5 C6 E6"),
    ("Dm", "F5:3 E5 D5:2 A4:2", ""),
    ("Em A7", "G5:2 E5:2 C#5:2 E5:2", ""),
    ("D7", "F#5:2 A5:2 D5:2 E5 F#5", ""),
    ("G7", "G5:5 -:3", "-:4 D6 B5 G5 F5"),
]

# The bass's root and fifth, then the notes above.
CHORDS = {
    "C": "C3 G2 G3 C4 E4", "C7": "C3 G2 Bb3 C4 E4", "Dm": "D3 A2 A3 D4 F4", "D7": "D3 A2 A3 C4 F#4",
    "Em": "E3 B2 G3 B3 E4", "E7": "E3 B2 G#3 D4 E4", "F": "F2 C3 A3 C4 F4", "Fm": "F2 C3 Ab3 C4 F4",
    "G7": "G2 D3 B3 D4 F4", "Am": "A2 E3 A3 C4 E4", "A7": "A2 E3 G3 C#4 E4",
}


@dataclass(frozen=True)
class Instrument:
    channel: int
    program: int  # General MIDI, from 0
    volume: int
    pan: int


MARIMBA = Instrument(0, 12, 112, 60)
GLOCKENSPIEL = Instrument(1, 9, 124, 88)
FLUTE = Instrument(2, 73, 76, 60)
CLARINET = Instrument(3, 71, 98, 56)
GUITAR = Instrument(4, 24, 84, 40)
PIZZICATO = Instrument(5, 45, 92, 84)
BASS = Instrument(6, 32, 86, 64)
DRUMS = Instrument(9, 0, 108, 68)
KICK, RIM, HIGH_BLOCK, LOW_BLOCK, TRIANGLE, SHAKER = 36, 37, 76, 77, 81, 82


@dataclass(frozen=True)
class Section:
    bars: list
    lead: Instrument
    transposition: int = 0
    reply: Instrument = GLOCKENSPIEL
    plucked: bool = False  # strings pluck the chords' notes
    flowing: bool = False  # the guitar picks instead of strumming, and the drums hold back


FORM = [
    Section(QUESTION, MARIMBA),
    Section(ANSWER, MARIMBA, plucked=True),
    Section(BRIDGE, FLUTE, flowing=True),
    Section(QUESTION, CLARINET, transposition=-12, reply=MARIMBA, plucked=True),
    Section(ANSWER, MARIMBA, reply=FLUTE, plucked=True),
]
EIGHTHS = 8 * sum(len(section.bars) for section in FORM)
SECONDS = EIGHTHS * 30 / TEMPO


def _key(name):
    accidental = {"#": 1, "b": -1, "": 0}[name[1:-1]]
    return "C D EF G A B".index(name[0]) + accidental + 12 * (int(name[-1]) + 1)


# Each part of a bar yields its notes as (instrument, eighth, length, key, velocity).

def _line(notes, instrument, velocity, transposition=0):
    at = 0
    for note in notes.split():
        name, _, length = note.partition(":")
        length = int(length or 1)
        if name != "-":
            yield instrument, at, length * 0.88, _key(name) + transposition, velocity - 9 * (at % 2)
        at += length
    if at not in (0, 8):
        raise ValueError(f"the bar '{notes}' has {at} eighths")


def _accompaniment(chords, section):
    names = chords.split()
    for at, name in ((0, names[0]), (4, names[-1])):
        root, fifth, *upper = map(_key, CHORDS[name].split())
        yield BASS, at, 3.5 if section.flowing else 1.8, fifth if at and len(names) == 1 else root, 92 - 2 * at
        if section.flowing:
            for i, string in enumerate((0, 1, 2, 1)):
                yield GUITAR, at + i, 1.8, upper[string], 70 - 6 * (i % 2)
        else:
            for i, key in enumerate(upper):
                yield GUITAR, at + 2 + 0.035 * i, 0.9, key, 72
                if at:
                    yield GUITAR, at + 3 + 0.035 * (2 - i), 0.5, key, 52
        if section.plucked:
            yield PIZZICATO, at, 1, upper[2 if at else 1], 70
            yield PIZZICATO, at + 2, 1, upper[0], 58


def _percussion(number, section):
    hits = [(at, SHAKER, 42 if at % 2 else 58) for at in range(8)]
    if not section.flowing:
        hits += [(0, KICK, 56), (4, KICK, 48), (2, RIM, 50), (6, RIM, 54)]
    if number == 0 or section.flowing and number % 2 == 0:
        hits += [(0, TRIANGLE, 46)]
    if number == len(section.bars) - 1:
        hits += [(5, HIGH_BLOCK, 56), (6, HIGH_BLOCK, 62), (7, LOW_BLOCK, 64)]
    return [(DRUMS, at, 0.5, key, velocity) for at, key, velocity in hits]


def score():
    start = 0
    for section in FORM:
        for number, (chords, tune, reply) in enumerate(section.bars):
            for instrument, at, *note in (*_line(tune, section.lead, 94, section.transposition),
                                          *_line(reply, section.reply, 84),
                                          *_accompaniment(chords, section), *_percussion(number, section)):
                yield instrument, start + at, *note
            start += 8


TICKS = 480  # to the beat


def _tick(eighth):
    beat, within = divmod(eighth, 2)
    return round(TICKS * (beat + (within * SWING if within < 1 else SWING + (within - 1) * (1 - SWING))))


def _midi(notes):
    """A MIDI file of the notes, played a little unevenly, as people do."""
    random = Random(1)
    events = [(0, b"\xff\x51\x03" + round(60e6 / TEMPO).to_bytes(3, "big"))]
    for instrument in dict.fromkeys(note[0] for note in notes):
        control = 0xB0 | instrument.channel
        events += [(0, bytes(message)) for message in (
            (0xC0 | instrument.channel, instrument.program), (control, 7, instrument.volume),
            (control, 10, instrument.pan), (control, 91, 10 if instrument is BASS else 50))]
    for instrument, at, length, key, velocity in notes:
        events += [(_tick(at) + random.randint(0, 5),
                    bytes((0x90 | instrument.channel, key, velocity + random.randint(-4, 4)))),
                   (_tick(at + length), bytes((0x80 | instrument.channel, key, 0)))]
    events.append((_tick(EIGHTHS + 12), b"\xff\x2f\x00"))

    track, now = b"", 0
    for tick, message in sorted(events, key=lambda event: event[0]):
        wait = tick - now
        track += bytes((0x80 | wait >> 14, 0x80 | wait >> 7 & 0x7F, wait & 0x7F)) + message
        now = tick
    return struct.pack(">4sIHHH4sI", b"MThd", 6, 0, 1, TICKS, b"MTrk", len(track)) + track


def render(notes):
    """The notes as interleaved stereo samples."""
    with tempfile.TemporaryDirectory() as folder:
        midi, raw = Path(folder, "tune.mid"), Path(folder, "tune.raw")
        midi.write_bytes(_midi(notes))
        studio.run("fluidsynth", "-niq", "-f", "/dev/null", "-r", studio.RATE, "-C", 0, "-g", 0.4,
                   "-o", "synth.dynamic-sample-loading=1", "-o", "synth.reverb.room-size=0.45",
                   "-T", "raw", "-O", "float", "-F", raw, studio.SOUND_FONT, midi)
        return array("f", raw.read_bytes())


def _make(_, path):
    loop = studio.looped(render(list(score())), 2 * studio.count(SECONDS))
    studio.encode(studio.at_rms(loop, LEVEL), path, channels=2)


catalog.add("bg.mp3", lambda: studio.digest(__file__), _make)
