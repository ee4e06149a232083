#!/usr/bin/env python3
"""Measures the built sounds, and fails if one is silent, clipped, late, too long, a copy, or loops badly."""
import argparse
import math
import sys
from array import array
from collections import defaultdict
from pathlib import Path

import catalog
from sounds import music, studio, voices

MUSIC = "bg"
VOICES = {name for lines in voices.LINES.values() for name in lines}
# Samples in each loop. Any more after decoding would be the encoder's padding, heard as a gap.
LOOPS = {name: studio.count(seconds) for name, seconds in {
    "pour_milk": 3, "add_powder": 2, "stir_1": 1, "oven_work": 4, "clock_run": 2, MUSIC: music.SECONDS}.items()}
# Seconds that the scenes allow before something else is heard.
LONGEST = {**dict.fromkeys(VOICES, 2.5), **{f"BT_Level_{dish}": 2 for dish in range(1, 8)},
           "welcome_splash": 1.88, "title": 1.35, "playSound": 0.2, "knife_cut": 1, "clock_time_out": 3}
VOICE_LEVEL = -19
# Decibels by which what plays under the voice must stay below it.
UNDER_VOICE = {MUSIC: 9, "particle": 9}


def decode(path):
    """The first channel. Like the game's decoder, LAME's drops the padding that the file's header declares."""
    wav = studio.run("lame", "--quiet", "--decode", path, "-")
    channels, header = wav[22], 44
    return studio.scaled(array("h", wav[header:])[::channels], 1 / 32768)


def decibels(value):
    return 20 * math.log10(max(value, 1e-9))


def clicks_at_seam(loop):
    """Whether the wave bends more sharply where the end meets the beginning than it does nearby."""
    reach = studio.count(0.005)
    joined = loop[-reach:] + loop[:reach]
    bends = [abs(a - 2 * b + c) for a, b, c in zip(joined, joined[1:], joined[2:])]
    return max(bends[reach - 2:reach]) > 2 * max(bends[:reach - 2] + bends[reach:]) + 0.002


def faults(name, sound):
    seconds, peak, level = len(sound) / studio.RATE, studio.peak(sound), decibels(studio.rms(sound))
    if level < -40:
        yield f"is nearly silent ({level:.0f} dB)"
        return
    if decibels(peak) > -2:
        yield f"peaks at {decibels(peak):.1f} dB, too close to clipping"
    onset = next(i for i, sample in enumerate(sound) if abs(sample) > peak / 30) / studio.RATE
    if onset > (0.15 if name in VOICES else 0.02):
        yield f"starts {onset:.2f} s late"
    if seconds > LONGEST.get(name, math.inf):
        yield f"lasts {seconds:.2f} s, but has only {LONGEST[name]} s"
    if name == MUSIC and seconds < 40:
        yield f"repeats after only {seconds:.0f} s"
    if name in VOICES and abs(level - VOICE_LEVEL) > 2:
        yield f"is at {level:.1f} dB, unlike the other voices at {VOICE_LEVEL} dB"
    if name in UNDER_VOICE and level > VOICE_LEVEL - UNDER_VOICE[name]:
        yield f"would cover the voice at {level:.1f} dB"
    if name in LOOPS and len(sound) != LOOPS[name]:
        yield f"decodes to {len(sound)} samples, but its loop has {LOOPS[name]}"
    if name in LOOPS and clicks_at_seam(sound):
        yield "clicks where it loops"


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("assets", type=Path, help="the asset folder")
    folder = parser.parse_args().assets

    paths = [folder / name for name in catalog.load() if name.endswith(".mp3")]
    problems, names_by_content = [], defaultdict(list)
    for path in paths:
        if not path.exists():
            problems.append(f"{path.name} is missing")
            continue
        names_by_content[path.read_bytes()].append(path.name)
        problems += [f"{path.name} {fault}" for fault in faults(path.stem, decode(path))]
    problems += [f"{' and '.join(names)} are the same sound" for names in names_by_content.values() if len(names) > 1]
    if problems:
        sys.exit("\n".join(f"sounds: {problem}" for problem in problems))
    print(f"sounds: {len(paths)} files are in order")


if __name__ == "__main__":
    main()
