"""The shaker, and for each spice its label (`_1`, in front of the glass) and its filling (`_2`, behind it)."""
import random
from dataclasses import dataclass
from functools import partial
from typing import Callable

from catalog import picture
from kit.containers import glass_wall, glint, label, standing
from kit.shading import barrel, inner_edge, solid, tone
from kit.shapes import box, disc, oval, slab, spiral
from kit.svg import at, clipped, flat, line, linear, words

SIZE = 126, 180
JAR = "M-30 -52C-30 -40 -51 -40 -51 -16V60Q-51 80 -31 80H31Q51 80 51 60V-16C51 -40 30 -40 30 -52Z"
STEEL, CAP = "#c3cfdd", "#ff6f91"


def shaker():
    dome = "M-33 -58C-33 -76 -18 -84 0 -84S33 -76 33 -58Z"
    holes = "".join(flat(oval(x, y + .9, 2.7, 2.3), "#fff") + flat(oval(x, y, 2.5, 2.1), "#3d4a60") for x, y in (
        (-21, -67), (-7, -65), (7, -65), (21, -67), (-14, -73), (0, -72), (14, -73), (-7, -79), (7, -79)))
    ribs = "".join(f"M{x} -56v7" for x in range(-30, 31, 6))
    tint = linear((0, "#fff", .3), (.3, "#fff", .06), (.8, "#fff", 0), (1, "#bfe4f5", .25), end=(1, 0))
    return (flat(JAR, tint) + glass_wall(JAR) + glint("M-28 -34Q-42 -28 -42 -12V60", 4.5, .8, 62)
            + solid(dome, STEEL, barrel, 2.6) + holes + solid(box(-37, -60, 74, 15, 5), STEEL, barrel, 2.6)
            + line(ribs, tone(STEEL, -.3), 1.4, .7))


def dust_cap():
    """It leaves the lowest holes showing, because one scene shakes the salt without taking it off."""
    return (solid("M-29 -71C-24 -91 24 -91 29 -71Q0 -68 -29 -71Z", CAP, edge=2.4)
            + line("M-17 -78q6 -4 14 -4", "#fff", 2.6, .8))


picture("bottle_1.png", *SIZE, lambda: shaker() + dust_cap())
picture("bottle_2.png", *SIZE, shaker)


def salt_crystals():
    """A little shaker that sprinkles grains on a heap: what salt is to a child."""
    jar = "M-9 -6C-9 -10 -12 -10 -12 -6V14Q-12 18 -8 18H8Q12 18 12 14V-6C12 -10 9 -10 9 -6Z"
    top = "M-10 -8C-10 -16 10 -16 10 -8Z"
    holes = "".join(flat(disc(1.1, x, y), "#3d4a60") for x, y in ((-4, -11), (0, -12), (4, -11)))
    grains = "".join(at(x, y, flat(slab(2.6, 2.6, .5), "#fff") + line(slab(2.6, 2.6, .5), "#3f8fc9", .9), x * 9)
                     for x, y in ((-16, -22), (-21, -17), (-18, -10), (-24, -8), (-22, -2)))
    heap_ = "M-34 24Q-30 8 -20 8Q-12 8 -8 24Z"
    shaker = (solid(jar, "#e6f6ff", edge=1.6) + flat(box(-9, 2, 18, 14, 2), "#fff") + solid(top, "#c3cfdd", edge=1.6)
              + holes + line("M-7 -2V12", "#fff", 2, .9))
    return at(6, 0, solid(heap_, "#ffffff", edge=1.4) + line("M-26 14l2 -2M-18 17l2 2M-22 20l1 -1", "#7fb3dc", 1.2)
              + grains + at(6, 0, shaker, -34))


def peppercorns():
    corn = solid(disc(7), "#54423c", edge=1.4) + line("M-4 -1q1 -3 4 -3M0 3l3 -2", "#b09a8c", 1.2)
    leaf = solid("M0 0C-10 -6 -8 -18 0 -24C8 -18 10 -6 0 0Z", "#58b847", edge=1.4)
    return at(4, 0, leaf, 50) + "".join(at(x, y, corn, x * 3) for x, y in (
        (-3, -11), (-10, 0), (4, 0), (-17, 11), (-3, 12), (11, 12)))


def red_pepper():
    pod = "M12 -13C24 -6 18 10 2 16C-8 20 -18 18 -25 10C-12 11 -6 4 -2 -6Q2 -16 12 -13Z"
    return (solid(pod, "#f0392b", edge=1.6) + line("M4 -7Q0 4 -6 9", "#fff", 2.2, .7)
            + line("M12 -13q2 -6 9 -6", "#2f8a2e", 3.4)
            + solid("M3 -13Q14 -19 19 -6L13 -9L10 -7L8 -11Z", "#4cc94f", edge=1.2))


def fizzing_spoon():
    fizz = "".join(solid(disc(r, x, y), "#b5f0f5", edge=1.1)
                   for x, y, r in ((-18, -11, 4), (-6, -15, 3), (6, -10, 4.4)))
    return (line("M4 9L25 1", "#1d8c86", 5) + flat("M-20 8Q-7 -13 6 8Z", "#fff")
            + line("M-20 8Q-7 -13 6 8", "#8fb4c4", 1.4)
            + solid("M-23 7H9Q7 19 -7 19T-23 7Z", "#35c4b8", edge=1.5) + fizz)


def coffee_beans():
    bean = (solid(oval(0, 0, 10, 14), "#8a4c24", edge=1.6) + line("M1 -13C-5 -4 5 3 -1 13", "#3b1b0a", 2)
            + line("M-6 -2q0 -5 2 -7", "#fff", 1.6, .6))
    return at(-11, -1, bean, -28) + at(11, 3, bean, 32)


def cinnamon_sticks():
    stick = (solid(slab(42, 12, 4), "#c06a2b", edge=1.5) + line("M-14 -1H19", "#7d3a12", 1.2)
             + at(-19, 0, solid(disc(6), "#e6a263", edge=1.4) + line(spiral(.4, 4, 1.4), "#7d3a12", 1.1)))
    return at(0, -4, stick, -32) + at(3, 8, stick, -14)


def rising_dough():
    """Dough that swells over the rim of its bowl, full of holes, with bubbles rising from it: it is alive."""
    bowl = "M-22 2H22Q20 18 0 18T-22 2Z"
    dough = "M-24 4C-28 -8 -18 -20 -6 -18C0 -26 14 -24 16 -14C26 -14 30 0 24 4Z"
    holes = "".join(flat(oval(x, y, r, r * .8), "#c97a2c", .7) for x, y, r in ((-12, -6, 2.4), (2, -12, 2), (10, -4, 2.6),
                                                                           (-2, -1, 1.6)))
    bubbles = "".join(line(disc(r, x, y), "#7a4fd0", 1.4) + flat(disc(r * .35, x - r * .3, y - r * .3), "#7a4fd0")
                      for x, y, r in ((-14, -27, 3.4), (4, -33, 4.2), (17, -26, 2.8)))
    return at(0, 5, solid(dough, "#f7c776", edge=1.6) + holes + solid(bowl, "#38a6e8", edge=1.6) + bubbles, 0, .82)


@dataclass(frozen=True)
class Spice:
    word: str
    emblem: Callable[[], str]
    border: str
    powder: str
    grains: tuple[str, ...]
    grain_size: float
    beads: bool = False  # grains big enough to show as little balls


SPICES = {
    "salt": Spice("Salt", salt_crystals, "#38a6e8", "#f6fafe", ("#ffffff", "#c4d8ea"), 1.6),
    "pepper": Spice("Pepper", peppercorns, "#4cb944", "#5b4d47", ("#261c19", "#b3a08e", "#3b2f2a"), 1.7),
    "paprika": Spice("Paprika", red_pepper, "#ffb41f", "#e5431f", ("#b52a10", "#ff8748"), 1.1),
    "baking_soda": Spice("Baking Soda", fizzing_spoon, "#27bdb0", "#fffcf4", ("#ffffff", "#e4ddcf"), 1),
    "coffee_powder": Spice("Coffee", coffee_beans, "#e9973a", "#61351b", ("#3a1c0c", "#9a6238"), 1.3),
    "cinnemon_powder": Spice("Cinnamon", cinnamon_sticks, "#ee4a55", "#bd6a2c", ("#8f4617", "#e09a58"), 1),
    "yeast": Spice("Yeast", rising_dough, "#9a6cf0", "#e6c389", ("#c9954e", "#f2d29a", "#e0b06a"), 2.4, True),
}


def spice_label(spice):
    lines, ink = spice.word.split(), tone(spice.border, -.55)
    size = 14 if len(lines) > 1 else min(21, 108 / len(spice.word))
    name = "".join(at(0, 58 - 12 * row, words(word, size, ink)) for row, word in enumerate(reversed(lines)))
    return (label("M-35 12C-35 -22 35 -22 35 12V56Q35 65 26 65H-26Q-35 65 -35 56Z", spice.border)
            + at(0, 19 - 3.5 * len(lines), spice.emblem(), 0, 1.15 - .1 * len(lines)) + name)


def filling(spice):
    """Nearly to the brim, so that it looks right upside down too. It also carries the shaker's shadow."""
    rng = random.Random(spice.word)
    heap = "M-56 -30Q-30 -40 -8 -39T56 -28V84H-56Z"
    def grain():
        r, x, y, colour = spice.grain_size * rng.uniform(.5, 1.1), rng.uniform(-51, 51), rng.uniform(-42, 80), rng.choice(spice.grains)
        if spice.beads:
            return flat(disc(r, x, y), colour) + line(disc(r, x, y), tone(colour, -.35), .7) + flat(disc(r * .35, x - r * .3, y - r * .3), "#fff", .7)
        return flat(disc(r, x, y), colour, .85)
    grains = "".join(grain() for _ in range(600 if spice.beads else 900))
    powder = flat(heap, barrel(spice.powder)) + clipped(heap, grains) + line(heap, tone(spice.powder, -.2), 1.2)
    shade = inner_edge(JAR, tone(spice.powder, -.5), 8, .3, -5, -3)
    return standing(flat(JAR, "#e3f1f2") + clipped(JAR, powder) + shade)


for name, spice in SPICES.items():
    picture(f"{name}_1.png", *SIZE, partial(spice_label, spice))
    picture(f"{name}_2.png", *SIZE, partial(filling, spice))
