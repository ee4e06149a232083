"""The pictures of single particles. A powder's picture is a whole pinch of grains, so that few are needed."""
import math
import random
from functools import partial

from catalog import picture
from kit import food, pieces
from kit.shading import shadowed, solid
from kit.shapes import arc, blob, disc, heap, oval, polar, polygon, star
from kit.svg import at, blurred, flat, line, linear, radial

GOLD = "#ffd51f"


def chubby_star(r, fill, edge, rim=0):
    """A star with round tips, inside a white `rim` if it has one."""
    outline = star(r * .84, .54)
    return ((line(outline, "#fff", r * .46 + 2 * rim) if rim else "") + line(outline, edge, r * .46)
            + line(outline, fill, r * .3) + flat(outline, fill))


def twinkle(r):
    return flat(f"M0 {-r}Q0 0 {r} 0Q0 0 0 {r}Q0 0 {-r} 0Q0 0 0 {-r}Z", "#fff") + flat(disc(r * .3), "#fff")


def facets(r, colour, alpha):
    """One side of each of a star's arms."""
    return "".join(flat(polygon([(0, 0), polar(r, tip), polar(r * .56, tip + 36)]), colour, alpha)
                   for tip in range(-90, 270, 72))


@picture("speck_star.png", 96, 96)
def reward_star():
    """A golden star with confetti around it, which whirls as the star spins."""
    glow = flat(disc(40), radial((.3, "#fff7c2", .85), (1, "#fff0a0", 0)))
    gold = (chubby_star(23, GOLD, "#f28a0c", 1.8) + facets(21, "#ffab0f", .55)
            + flat(disc(13), radial((0, "#fffbd6", .95), (1, "#fff08a", 0)))
            + line("M-14 -5.5L-6.5 -7L-2 -15", "#fff", 2.4, .95))
    confetti = (at(*polar(38, -52), chubby_star(7, "#ff6f9f", "#e03a75", 1), 20)
                + at(*polar(39, 160), chubby_star(6, "#4fd0ff", "#1c93d9", 1), -10)
                + at(*polar(38, 84), solid(disc(3.4), "#6fe06a", edge=.8))
                + at(*polar(37, 16), twinkle(9)) + at(*polar(39, 232), twinkle(6)))
    return glow + gold + confetti


@picture("speck_candy_star.png", 48, 48)
def candy_star():
    """White, to be tinted."""
    return (flat(disc(24), radial((.4, "#fff", .6), (1, "#fff", 0))) + chubby_star(18, "#fff", "#d9b8b8")
            + facets(16, "#d9b8b8", .4))


@picture("speck_crumb.png", 20, 20)
def crumb():
    return solid(blob(8, 3, .3, 7), "#e9a045", edge=1.2) + flat(disc(1.2, 2, 1) + disc(.9, -2.5, -1), "#b8702a")


def pinch(colours, size, count, seed, edge=None, haze=0):
    """Grains in a `haze` of finer dust. Pale ones need an `edge` to show over pale food."""
    def grain(rng):
        outline = blob(size * rng.uniform(.7, 1.3), rng.random(), .3, 5)
        return (line(outline, edge, 1.1, .75) if edge else "") + flat(outline, rng.choice(colours))
    dust = flat(disc(13), radial((0, colours[0], haze), (1, colours[0], 0)))
    return dust + heap(grain, count, 10, seed, 2)


PINCHES = {
    "p_salt.png": partial(pinch, ("#ffffff",), 2.1, 5, 1, "#9db4cf", .3),
    "speck_sugar.png": partial(pinch, ("#ffffff", "#fffaf0"), 1.8, 7, 2, "#b9bfd0", .5),
    "particle_peprika.png": partial(pinch, ("#e8401c", "#ff7038", "#c42c10"), 1.6, 8, 5, haze=.4),
    "p_cinnemon_powder.png": partial(pinch, ("#b05c22", "#8f4617", "#cf8440"), 1.5, 9, 6, haze=.4),
    "p_coffee_powder.png": partial(pinch, ("#5a2f17", "#3a1c0c", "#84502a"), 1.8, 7, 7, haze=.3),
    "p_yeast.png": partial(pinch, ("#fff0cc", "#f3d9a4"), 2, 6, 8, "#8a5c26"),
}
for name, paint in PINCHES.items():
    picture(name, 28, 28, paint)


def ground_pepper(seed, edge=None):
    """A coarse cracked piece or two among small chips, so that it reads as pepper and not as dots."""
    rng = random.Random(seed)
    sizes = [rng.uniform(6.5, 7.5), rng.uniform(4.5, 5.5), *(rng.uniform(1.6, 3.4) for _ in range(4))]
    return heap(lambda g: food.pepper_grain(g, sizes.pop(), edge), len(sizes), 9, seed, 2)


picture("p_pepper.png", 28, 28, partial(ground_pepper, 3))
picture("p_pepperParical.png", 28, 28, partial(ground_pepper, 4, "#d9c3a5"))


@picture("speck_flour.png", 40, 40)
def flour_puff():
    rng = random.Random(2)
    puff = flat(disc(17), radial((0, "#ffffff", .95), (.45, "#fffdf7", .75), (.75, "#f1e4cd", .3), (1, "#f1e4cd", 0)))
    spots = [(rng.uniform(.6, 1.5), *polar(rng.uniform(6, 17), turn)) for turn in range(0, 360, 33)]
    return puff + "".join(line(disc(*spot), "#d8c2a0", .7, .6) + flat(disc(*spot), "#fff") for spot in spots)


@picture("speck_water.png", 20, 44)
def water_streak():
    """Soft at both ends, so that a run of them joins into one stream."""
    blue = radial((0, "#c9f2ff"), (.45, "#8fdeff", .85), (.75, "#4fbdf3", .4), (1, "#35a8ea", 0))
    return flat(oval(0, 0, 9.5, 21), blue) + line("M-2.5 -11V9", "#fff", 2, .95)


@picture("speck_bubble.png", 32, 32)
def oil_bubble():
    skin = radial((0, "#fff6c4", .25), (.7, "#fff0a0", .55), (1, "#fffbe0", .95))
    return flat(disc(14), skin) + line(disc(14), "#d98e0b", 1.8, .85) + line(arc(9, 195, 260), "#fff", 3.4)


@picture("speck_steam.png", 64, 128)
def steam_curl():
    def side(sign, width):
        return [(11 * math.sin(i / 4.2) + sign * width * math.sin(math.pi * i / 30), i * 3.5 - 52) for i in range(31)]

    def wisp(width):
        return polygon(side(1, width) + side(-1, width)[::-1])
    vapour = linear((0, "#fff", .7), (.4, "#fff"), (1, "#fff", .3))
    return blurred(flat(wisp(12), vapour, .55), 4.5) + blurred(flat(wisp(5), vapour, .9), 1.6)


def falling(piece):
    return shadowed(pieces.one(piece), 0, 0, 1.2, .35)


VEGETABLES = {
    "p_cucumber.png": pieces.zucchini,
    "p_egg_plant.png": pieces.aubergine,
    "p_mushroom.png": pieces.mushroom,
    "p_onion.png": pieces.onion_slice,
    "p_pepper1.png": partial(pieces.pepper, colour=pieces.YELLOW_PEPPER),
    "p_potato.png": pieces.potato,
    "p_tomato.png": pieces.tomato_slice,
}
for name, vegetable in VEGETABLES.items():
    picture(name, 48, 48, partial(falling, vegetable))
