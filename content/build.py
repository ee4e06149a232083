#!/usr/bin/env python3
"""Builds the game's assets from their sources, in parallel, making only what has changed."""
import argparse
import filecmp
import fnmatch
import hashlib
import multiprocessing
import os
import shutil
import subprocess
import sys
from pathlib import Path

import catalog
from kit import svg
from sounds import studio

BUILD = catalog.ROOT.parent / "build"
CACHE = Path(os.environ.get("WHISK_CONTENT_CACHE", BUILD / "content-cache"))
TOOLS = {"rsvg-convert": "librsvg2-bin", "fc-list": "fontconfig",
         "festival": "festival", "fluidsynth": "fluidsynth", "lame": "lame", "sox": "sox"}
DATA = {studio.VOICE: "festvox-us-slt-hts", studio.SOUND_FONT: "fluidr3mono-gm-soundfont"}


def check_machine():
    for tool, package in TOOLS.items():
        if not shutil.which(tool):
            sys.exit(f"content: {tool} is missing; install the package {package}")
    for path, package in DATA.items():
        if not path.exists():
            sys.exit(f"content: {path} is missing; install the package {package}")
    for family, package in svg.FONTS.items():
        if not subprocess.run(["fc-list", family], capture_output=True).stdout:
            sys.exit(f"content: the font {family} is missing; install the package {package}")


def _made(name):
    """The asset's file in the cache, where it is kept under the digest of its source."""
    asset = catalog.assets[name]
    source = asset.source()
    path = CACHE / (hashlib.sha256(source.encode()).hexdigest()[:32] + Path(name).suffix)
    if not path.exists():
        partial = path.with_name(f"{os.getpid()}-{path.name}")
        try:
            asset.make(source, partial)
        except Exception as error:
            raise RuntimeError(f"cannot make {name}: {error}") from error
        partial.replace(path)
    return path


def select(patterns):
    """The assets whose file name or module matches one of the patterns; all of them when there is none."""
    return [name for name, asset in catalog.load().items()
            if not patterns or any(fnmatch.fnmatchcase(name, p) or asset.module == p for p in patterns)]


def make(names):
    """Makes the assets and returns their files by name."""
    check_machine()
    CACHE.mkdir(parents=True, exist_ok=True)
    with multiprocessing.get_context("fork").Pool() as pool:
        return dict(zip(names, pool.map(_made, names, chunksize=1)))


def remove_stale(folder, names):
    """Removes the assets that are no longer made. Files of other kinds stay, in case `--out` named the wrong folder."""
    kinds = {Path(name).suffix for name in names}
    for path in folder.iterdir():
        if path.is_file() and path.suffix in kinds and path.name not in names:
            path.unlink()


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("patterns", nargs="*", help="file names (wildcards allowed) or modules; default: everything")
    parser.add_argument("--out", type=Path, default=BUILD / "release/assets", help="the asset folder")
    args = parser.parse_args()

    try:
        files = make(select(args.patterns))
    except RuntimeError as error:
        sys.exit(f"content: {error}")
    args.out.mkdir(parents=True, exist_ok=True)
    for name, path in files.items():
        if not (args.out / name).exists() or not filecmp.cmp(path, args.out / name, shallow=False):
            shutil.copyfile(path, args.out / name)
    if not args.patterns:
        remove_stale(args.out, files)
    print(f"content: {len(files)} assets in {args.out}")


if __name__ == "__main__":
    main()
