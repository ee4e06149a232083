#!/usr/bin/env python3
"""Shows that the include check finds each kind of fault, and lets pass what each folder may include."""
import sys

from check_includes import faults_in

MENU = "game/menus/splash.cpp"
# A file, one of its lines, and a word of the fault that the check must find there, or None.
CASES = [
    (MENU, '#include "game/common/board.h"', None),
    (MENU, "#include <vector>", None),
    (MENU, "#include <math.h>", None),
    (MENU, "// #include <SDL.h>", None),
    ("game/common/board.cpp", '#include "game/menus/splash.h"', "grain"),
    ("game/scenes/pancake/a.cpp", '#include "game/scenes/pasta/b.h"', "grain"),
    ("game/scenes/pancake/a.cpp", '#include "game/scenes/steps/b.h"', None),
    (MENU, '#include "../common/board.h"', "from the top"),
    (MENU, '#include "game/menus/../common/board.h"', "from the top"),
    (MENU, '#include "./splash.h"', "from the top"),
    (MENU, "#include </usr/include/SDL2/SDL.h>", "from the top"),
    (MENU, '#include "splash.h"', "from the top"),
    (MENU, "#  include <SDL.h>", "standard"),
    (MENU, "\t#\tinclude <GLES2/gl2.h>", "standard"),
    (MENU, "#include<unistd.h>", "standard"),
    (MENU, "#include <X11/Xlib.h>", "standard"),
    (MENU, "#include <gtest/gtest.h>", "standard"),
    (MENU, "#include SPLASH_HEADER", "names no file"),
    ("desktop/main.cpp", "#include <SDL.h>", "standard"),
    ("desktop/main.cpp", '#include "game/app/game_application.h"', None),
    ("engine/scene/node.cpp", "#include <SDL.h>", None),
    ("engine/scene/node.cpp", '#include "game/common/board.h"', "grain"),
    ("engine/scene/node.cpp", '#include "tests/support/rig.h"', "grain"),
    ("game/app/bridge/jni/natives.cpp", "#include <jni.h>", None),
    ("game/app/bridge/jni/natives.cpp", "#include <SDL.h>", "standard"),
    ("game/app/bridge/entry_points.cpp", "#include <jni.h>", "standard"),
    ("tests/game/menus/splash_test.cpp", "#include <gmock/gmock.h>", None),
    ("tests/game/menus/splash_test.cpp", '#include "desktop/options.h"', None),
    ("tests/game/menus/splash_test.cpp", "#include <SDL.h>", "standard"),
    ("tests/game/menus/splash_test.cpp", '#include "bench/meters.h"', "grain"),
    ("tests/support/rig.cpp", "#include <GLES2/gl2.h>", "standard"),
    ("tests/engine/input_test.cpp", "#include <SDL.h>", None),
    ("tests/engine/input_test.cpp", '#include "tests/support/rig.h"', None),
    ("tests/engine/input_test.cpp", '#include "game/common/board.h"', "keeps to"),
    ("tests/desktop/program_test.cpp", "#include <sys/wait.h>", None),
    ("bench/main.cpp", "#include <GLES2/gl2.h>", None),
    ("bench/main.cpp", '#include "tests/autoplay/player.h"', None),
    ("bench/yardstick.cpp", "#include <SDL.h>", None),
    ("bench/yardstick.cpp", '#include "engine/engine.h"', "keeps to"),
]


def mistakes():
    for path, line, word in CASES:
        found = list(faults_in(path, f"#pragma once\n{line}\n"))
        if word is None and found:
            yield f"{path}: {line!r} is allowed, but the check says: {found}"
        elif word is not None and (len(found) != 1 or word not in found[0]):
            yield f"{path}: {line!r} should give one fault about {word!r}, but gives {found}"


if __name__ == "__main__":
    sys.exit("\n".join(mistakes()) or 0)
