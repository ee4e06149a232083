#!/usr/bin/env python3
"""Checks that includes point one way, that no dish includes another, and that only the engine sees the platform."""
import re
import sys
from pathlib import Path

ROOT = Path(__file__).resolve().parents[2]
# A room may include itself and the rooms of a lower floor. A path belongs to the longest room that it starts with.
FLOORS = {"engine": 0, "game/common": 1, "game/app/bridge": 2, "game/navigation": 3, "game/scenes/steps": 4,
          "game/menus": 5, "game/app": 6, "desktop": 7}
FLOORS |= {f"game/scenes/{folder.name}": 5 for folder in (ROOT / "game/scenes").iterdir() if folder.name != "steps"}
PLATFORM = re.compile(r"SDL|GLES|EGL|jni\.h|nlohmann|pugixml")


def room(path):
    return max((name for name in FLOORS if path.startswith(name + "/")), key=len, default=None)


def faults():
    for top in ("engine", "game", "desktop"):
        for file in (ROOT / top).rglob("*.[ch]*"):
            path = file.relative_to(ROOT).as_posix()
            for included in re.findall(r'^#include [<"](.+)[>"]', file.read_text(), re.MULTILINE):
                here, there = room(path), room(included)
                if there is None and top != "engine" and PLATFORM.search(included):
                    yield f"{path} includes {included}, which only the engine may"
                elif there not in (None, here) and FLOORS[there] >= FLOORS[here]:
                    yield f"{path} includes {included}, against the grain"


if __name__ == "__main__":
    sys.exit("\n".join(faults()) or 0)
