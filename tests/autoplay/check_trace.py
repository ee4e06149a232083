#!/usr/bin/env python3
"""Checks that the scripted player's trace has the documented form, and depends on nothing but the seed.

Usage: check_trace.py AUTOPLAY
"""
import re
import subprocess
import sys
import tempfile
from pathlib import Path

WIDTH, HEIGHT = 800, 480
LINE = re.compile(r"(?P<time>\d+\.\d+) (?P<event>scene \w+|(sound|loop) .+\.mp3|host \w+|key"
                  r"|touch (down|move|up) (?P<x>\d+) (?P<y>\d+)|lost \w+( step \d+)? holding (tool|control) \S+)")
SCENES = ["Splash", "LevelSelect", "Pan_Cake_L1", "Pan_Cake_L2", "Pan_Cake_L3", "Oven_Common", "Tap_To_Eat", "LastScreen"]


def trace(seed):
    with tempfile.TemporaryDirectory() as folder:
        file = Path(folder, "trace")
        subprocess.run([sys.argv[1], "--dish", "1", "--size", f"{WIDTH}x{HEIGHT}", "--style", "monkey",
                        "--seed", str(seed), "--trace", file], check=True)
        return file.read_text().splitlines()


def main():
    lines = trace(1)
    assert lines == trace(1), "the same seed gave another run"
    assert lines != trace(2), "another seed gave the same run"

    matches = [LINE.fullmatch(line) or sys.exit(f"malformed: {line}") for line in lines]
    times = [float(match["time"]) for match in matches]
    events = [match["event"] for match in matches]
    assert times == sorted(times), "time runs backwards"
    assert all(int(match["x"]) < WIDTH and int(match["y"]) < HEIGHT for match in matches if match["x"])
    assert {event.split()[0] for event in events} == {"scene", "sound", "loop", "host", "touch", "key", "lost"}
    scene = None
    for event in events:
        kind, place = (event.split() + [""])[:2]
        scene = place if kind == "scene" else scene
        assert kind != "lost" or place == scene, f"a lift lost in {place} while {scene} showed"
    # The back key may lead from the dish selection to the title screen, and so to both once more.
    assert list(dict.fromkeys(event.split()[1] for event in events if event.startswith("scene"))) == SCENES
    assert "host ShareImageJNI" in events


if __name__ == "__main__":
    main()
