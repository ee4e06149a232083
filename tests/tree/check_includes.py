#!/usr/bin/env python3
"""Checks that includes point one way, that no dish includes another, and that only the engine sees the platform.

Our own headers are named by their path from the top. Of all other headers, a file may include the standard library's,
and those that OUTSIDE allows its folder.
"""
import re
import sys
from pathlib import Path

ROOT = Path(__file__).resolve().parents[2]
OURS = ("engine", "game", "desktop", "tests", "bench")
# A room may include itself and the rooms of a lower floor. A path belongs to the longest room that it starts with.
FLOORS = {"engine": 0, "game/common": 1, "game/app/bridge": 2, "game/navigation": 3, "game/scenes/steps": 4,
          "game/menus": 5, "game/app": 6, "desktop": 7, "tests": 8, "bench": 9}
FLOORS |= {f"game/scenes/{folder.name}": 5 for folder in (ROOT / "game/scenes").iterdir() if folder.name != "steps"}
# Some keep to a few rooms: the engine's tests know nothing of cooking, and the yardstick shares no code with the game.
KEEPS_TO = {"tests/engine": ("engine", "tests/engine", "tests/support"), "bench/yardstick.cpp": ("bench",)}

ANYTHING = re.compile(r".+")
# The headers, neither the standard library's nor ours, that a folder may include. Elsewhere there are none.
OUTSIDE = {
    "engine": ANYTHING,  # It is the layer over the platform and the libraries.
    "game/app/bridge/jni": re.compile(r"jni\.h"),  # The native entry points, which the Java machine calls.
    "tests": re.compile(r"(gtest|gmock)/[\w/]+\.h"),
    # These drive what the engine and the desktop wrap: SDL's events, the GPU, processes and the Java machine.
    "tests/engine": ANYTHING,
    "tests/desktop": ANYTHING,
    "tests/jvm": ANYTHING,
    "bench": ANYTHING,  # It times the GPU, and runs its yardstick as a program of its own.
}

STANDARD = set("""
    algorithm any array atomic barrier bit bitset charconv chrono codecvt compare complex concepts condition_variable
    coroutine deque exception execution expected filesystem flat_map flat_set format forward_list fstream functional
    future generator initializer_list iomanip ios iosfwd iostream istream iterator latch limits list locale map mdspan
    memory memory_resource mutex new numbers numeric optional ostream print queue random ranges ratio regex
    scoped_allocator semaphore set shared_mutex source_location span spanstream sstream stack stacktrace stdexcept
    stdfloat stop_token streambuf string string_view syncstream system_error thread tuple type_traits typeindex typeinfo
    unordered_map unordered_set utility valarray variant vector version
    cassert cctype cerrno cfenv cfloat cinttypes climits clocale cmath csetjmp csignal cstdarg cstddef cstdint cstdio
    cstdlib cstring ctime cuchar cwchar cwctype
    assert.h ctype.h errno.h fenv.h float.h inttypes.h limits.h locale.h math.h setjmp.h signal.h stdarg.h stddef.h
    stdint.h stdio.h stdlib.h string.h time.h uchar.h wchar.h wctype.h
""".split())

DIRECTIVE = re.compile(r"^[ \t]*#[ \t]*include\b(.*)$", re.MULTILINE)
NAMED = re.compile(r'[ \t]*([<"])([^>"]+)[>"]')


def longest(prefixes, path):
    return max((name for name in prefixes if path == name or path.startswith(name + "/")), key=len, default=None)


def faults_in(path, text):
    """What is wrong with the includes of a file, given by its path from the top."""
    here = longest(FLOORS, path)
    for rest in DIRECTIVE.findall(text):
        named = NAMED.match(rest)
        if not named:
            yield f"{path} has an include that names no file: #include{rest}"
            continue
        quoted, included = named.group(1) == '"', named.group(2)
        parts = included.split("/")
        if included.startswith("/") or "." in parts or ".." in parts:
            yield f"{path} includes {included}, which is not named from the top"
        elif parts[0] in OURS:
            there = longest(FLOORS, included)
            keeps_to = KEEPS_TO.get(longest(KEEPS_TO, path), ())
            if keeps_to and not longest(keeps_to, included):
                yield f"{path} includes {included}, but keeps to {', '.join(keeps_to)}"
            elif None not in (here, there) and there != here and FLOORS[there] >= FLOORS[here]:
                yield f"{path} includes {included}, against the grain"
        elif quoted:
            yield f'{path} includes "{included}": ours are named from the top, others in <>'
        elif included not in STANDARD:
            allowed = OUTSIDE.get(longest(OUTSIDE, path))
            if not allowed or not allowed.fullmatch(included):
                yield f"{path} includes <{included}>, which is neither the standard library's nor allowed here"


def sources():
    for top in OURS:
        for file in sorted((ROOT / top).rglob("*")):
            if file.suffix in (".cpp", ".h") or file.name.endswith(".h.in"):
                yield file


def faults():
    for file in sources():
        yield from faults_in(file.relative_to(ROOT).as_posix(), file.read_text())


if __name__ == "__main__":
    sys.exit("\n".join(faults()) or 0)
