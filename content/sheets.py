#!/usr/bin/env python3
"""Draws labelled contact sheets of the pictures, for review. A thin line marks the edge of each canvas."""
import argparse
import base64
import struct
import subprocess
from pathlib import Path

import build
import catalog

COLUMNS, ROWS, CELL, LABEL = 5, 4, 320, 22


def cell(index, name, path):
    data = path.read_bytes()
    width, height = (side / catalog.PIXELS_PER_POINT for side in struct.unpack(">II", data[16:24]))
    zoom = min((CELL - 12) / max(width, height), catalog.PIXELS_PER_POINT)
    x, y = index % COLUMNS * CELL + CELL / 2, index // COLUMNS * (CELL + LABEL) + CELL / 2
    place = f'x="{x - width * zoom / 2}" y="{y - height * zoom / 2}" width="{width * zoom}" height="{height * zoom}"'
    return (f'<rect {place} fill="none" stroke="#0003"/>'
            f'<image {place} href="data:image/png;base64,{base64.b64encode(data).decode()}"/>'
            f'<text x="{x}" y="{y + CELL / 2 + 12}" text-anchor="middle" font-family="Quicksand" font-weight="700" '
            f'font-size="15">{name} {width:g}×{height:g}</text>')


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("patterns", nargs="*", help="file names (wildcards allowed) or modules; default: everything")
    parser.add_argument("--out", type=Path, default=build.BUILD / "sheets", help="where the sheets go")
    parser.add_argument("--ground", default="#e3b98a", help="the colour behind the pictures")
    args = parser.parse_args()

    pictures = list(build.make([name for name in build.select(args.patterns) if name.endswith(".png")]).items())
    args.out.mkdir(parents=True, exist_ok=True)
    for number, first in enumerate(range(0, len(pictures), COLUMNS * ROWS), 1):
        page = pictures[first:first + COLUMNS * ROWS]
        height = -(-len(page) // COLUMNS) * (CELL + LABEL)
        sheet = args.out / f"sheet-{number:02}.png"
        document = (f'<svg xmlns="http://www.w3.org/2000/svg" width="{COLUMNS * CELL}" height="{height}">'
                    + "".join(cell(index, *picture) for index, picture in enumerate(page)) + "</svg>")
        subprocess.run(["rsvg-convert", "--unlimited", "-b", args.ground, "-o", sheet],
                       input=document.encode(), check=True)
        print(sheet)


if __name__ == "__main__":
    main()
