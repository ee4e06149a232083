#!/usr/bin/env python3
"""Plays the real game in a real window, on an X server of its own: play, pancakes, the first bowl, Escape.

Usage: play_in_window.py GAME
"""
import os
import struct
import subprocess
import sys
import tempfile
import time
from pathlib import Path

WIDTH, HEIGHT = 1024, 768
PATIENCE = 90


class Desktop:
    """An X server whose whole screen the game's window fills. Points count from the lower left."""

    def __init__(self, folder):
        self.screen_file = folder / "Xvfb_screen0"
        self.server = subprocess.Popen(["Xvfb", "-displayfd", "1", "-screen", "0", f"{WIDTH}x{HEIGHT}x24", "-fbdir", folder],
                                       stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, text=True)
        self.environment = os.environ | {"DISPLAY": ":" + self.server.stdout.readline().strip(),
                                         "SDL_VIDEODRIVER": "x11", "SDL_AUDIODRIVER": "dummy"}

    def pixel(self, x, y):
        dump = self.screen_file.read_bytes()
        pixels = len(dump) - 4 * WIDTH * HEIGHT
        blue, green, red = struct.unpack_from("BBB", dump, pixels + 4 * ((HEIGHT - 1 - y) * WIDTH + x))
        return red, green, blue

    def send(self, *words):
        subprocess.run(["xdotool", *map(str, words)], env=self.environment, check=True)

    def drag(self, *points):
        first, *others = (("mousemove", x, HEIGHT - 1 - y, "sleep", .1) for x, y in points)
        self.send(*first, "mousedown", 1, "sleep", .1, *(word for move in others for word in move), "mouseup", 1)


def until(what, condition, attempt=lambda: None):
    deadline = time.monotonic() + PATIENCE
    while not condition():
        if time.monotonic() > deadline:
            sys.exit(f"never happened: {what}")
        attempt()
        time.sleep(.3)
    print(what)


def play(desktop, game, log):
    def bowl_is(blue):
        colour = desktop.pixel(324, 380)
        return max(colour) > 200 and (colour[2] > colour[0] + 10) == blue

    until("the title screen shows", lambda: max(desktop.pixel(20, 400)) > 100)
    # The play button and the first dish's button both lie under this point.
    until("the pancakes begin", lambda: "Admob Called in Pancake" in log.read_text(), lambda: desktop.drag((516, 313)))
    until("the empty bowl shows", lambda: bowl_is(blue=True))
    until("the buttermilk is in the bowl", lambda: bowl_is(blue=False),
          lambda: desktop.drag((722, 542), (560, 500), (330, 470)))
    table_red = desktop.pixel(40, 400)[0]
    desktop.send("key", "Escape")
    until("the exit popup dims the table", lambda: desktop.pixel(40, 400)[0] < .7 * table_red)
    game.terminate()
    if game.wait(PATIENCE) != 0 or "Cannot load" in log.read_text():
        sys.exit(f"the game did not run cleanly:\n{log.read_text()}")


def main():
    with tempfile.TemporaryDirectory() as name:
        folder = Path(name)
        desktop = Desktop(folder)
        with open(folder / "log", "w") as log:
            game = subprocess.Popen([sys.argv[1], "--size", f"{WIDTH}x{HEIGHT}", "--data-dir", folder / "data"],
                                    env=desktop.environment, cwd=folder, stderr=log)
        try:
            play(desktop, game, folder / "log")
        finally:
            game.kill()
            desktop.server.terminate()
            desktop.server.wait()


if __name__ == "__main__":
    main()
