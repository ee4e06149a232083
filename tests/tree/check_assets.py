#!/usr/bin/env python3
"""Checks that every asset the game names is built, that it names every one that is built, and that none is a copy.

Usage: check_assets.py ASSET_FOLDER
"""
import re
import sys
from pathlib import Path

GAME = Path(__file__).resolve().parents[2] / "game"
FILE = re.compile(r".+\.(png|mp3|plist|json|atlas)")
NOT_ASSETS = {"webPoster%d.png"}  # It lies in the writable folder.


def faults(folder):
    built = {file.name: file.read_bytes() for file in folder.iterdir()}
    code = "\n".join(re.sub(r"^\s*//.*", "", file.read_text(), flags=re.MULTILINE) for file in GAME.rglob("*.[ch]*"))
    texts = set(re.findall(r'"([^"\n]*)"', code))
    for name, data in built.items():
        if name.endswith((".plist", ".atlas")):
            texts |= set(re.findall(r"\w+\.png", data.decode()))

    # A name is spelled out, has "%d" for a number, or is joined from a stem and an ending such as "_1.png".
    files = {text for text in texts if FILE.fullmatch(text)} - NOT_ASSETS
    endings = {text for text in files if text.startswith("_")}
    named = {stem + ending for stem in texts for ending in endings}
    for text in sorted(files - endings):
        matches = {name for name in built if re.fullmatch(re.escape(text).replace("%d", r"\d"), name)}
        if not matches:
            yield f"{text} is named but not built"
        named |= matches

    first_with = {}
    for name, data in sorted(built.items()):
        if name not in named:
            yield f"{name} is built but never named"
        if first_with.setdefault(data, name) != name:
            yield f"{name} is a copy of {first_with[data]}"


if __name__ == "__main__":
    sys.exit("\n".join(faults(Path(sys.argv[1]))) or 0)
