"""The list of assets, and how each is made.

A module under pictures/, sounds/ or motion/ enters its assets here when it is imported. An asset has a `source`,
which is cheap to compute and changes whenever the file would, and a `make`, which turns the source into the file.
"""
import importlib
import inspect
import pkgutil
import subprocess
from dataclasses import dataclass
from pathlib import Path
from typing import Callable

from kit import svg

ROOT = Path(__file__).resolve().parent
PIXELS_PER_POINT = 2


@dataclass(frozen=True)
class Asset:
    source: Callable[[], str]
    make: Callable[[str, Path], None]
    module: str


assets: dict[str, Asset] = {}


def _module_being_imported():
    frame = inspect.currentframe()
    while frame.f_code.co_name != "<module>":
        frame = frame.f_back
    return Path(frame.f_code.co_filename).stem


def add(name, source, make):
    module = _module_being_imported()
    if name in assets:
        raise ValueError(f"{name} is made by both {assets[name].module} and {module}")
    assets[name] = Asset(source, make, module)


def _rasterise(document, path):
    subprocess.run(["rsvg-convert", "--zoom", str(PIXELS_PER_POINT), "-o", path], input=document.encode(), check=True)


def picture(name, width, height, paint=None):
    """Enters a picture of width x height points. `paint()` returns SVG around the picture's centre, y down.

    Without `paint`, this is a decorator. The painter stays callable, so that other pictures can build on it.
    """
    if paint is None:
        return lambda painter: picture(name, width, height, painter)
    add(name, lambda: svg.document(width, height, paint()), _rasterise)
    return paint


def text_file(name, write):
    """Enters a file whose text is what `write()` returns."""
    add(name, write, lambda text, path: path.write_text(text))


def load():
    """Imports every content module and returns the assets by file name."""
    for package in ("pictures", "sounds", "motion"):
        for module in pkgutil.iter_modules([str(ROOT / package)]):
            importlib.import_module(f"{package}.{module.name}")
    return assets
