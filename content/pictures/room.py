"""The kitchen itself: its wall and its tables. All are stretched to the screen's width, so nothing here is round."""
import math
import random

from catalog import picture
from kit.cloth import gingham
from kit.shading import SHADOW, barrel, blend, shadowed, sheen, solid, tone
from kit.shapes import box, oval, polygon, polyline, slab
from kit.svg import at, clipped, flat, line, linear

WIDTH, HEIGHT = 1024, 768
LEFT = -WIDTH / 2
HONEY, MINT, PINK, SUNNY, SKY, VIOLET, CREAM = (
    "#efb877", "#9fe3da", "#ff6f91", "#ffd23e", "#38b6e8", "#9a6cf0", "#fffaf0")
NIGHT = "#1d1240"


def unstretched(svg):
    """Narrows a thing so that it has its true shape half way between the squarest and the widest screens."""
    return at(0, 0, svg, 0, (.78, 1))


def band(top, height):
    """A strip right across the screen."""
    return box(LEFT, top, WIDTH, height)


def shade_below(top, height, alpha):
    return flat(band(top, height), linear((0, SHADOW, alpha), (1, SHADOW, 0)))


def plank(top, height, colour, rng):
    """One board, with grain that flows around a long, faint knot."""
    knot_x, knot_y = rng.uniform(-460, 460), top + height * rng.uniform(.3, .7)
    phase, length = rng.uniform(0, 6), rng.uniform(110, 190)

    def fibre(y):
        push = math.copysign(height * .13, y - knot_y) * math.exp(-abs(y - knot_y) / (height * .3))
        return polyline((x, y + 3 * math.sin(x / length + phase + y / 40) + push * math.exp(-((x - knot_x) / 70) ** 2))
                        for x in range(-520, 530, 10))

    def some(count, colour, widths, alphas):
        return "".join(line(fibre(top + height * (i + rng.random()) / count), colour, round(rng.uniform(*widths), 1),
                            round(rng.uniform(*alphas), 2), f"{rng.randint(160, 700)} {rng.randint(20, 160)}")
                       for i in range(count))

    dark = tone(colour, -.3)
    knot = "".join(line(oval(knot_x, knot_y, height * k * 4.5, height * k), dark, 1.2, .2) for k in (.035, .08))
    grain = (some(5, dark, (7, 16), (.03, .07)) + some(15, dark, (.7, 1.6), (.1, .26))
             + some(7, "#fff", (1, 3), (.08, .2)))
    return (flat(band(top, height + 1), linear((0, tone(colour, .1)), (.5, colour), (1, tone(colour, -.035))))
            + clipped(band(top, height), grain + knot)
            + flat(band(top, 2), tone(colour, -.4), .6) + flat(band(top + 2, 2), "#fff", .35))


def planks(top, heights, colour, seed):
    rng, boards = random.Random(seed), ""
    for height in heights:
        boards += plank(top, height, blend(colour, rng.choice(("#e39c55", "#fad6a0")), rng.uniform(0, .35)), rng)
        top += height
    return boards


def daylight(height):
    """Warm light from the upper left, over a whole table."""
    return flat(slab(WIDTH, height), linear((0, "#fff6d8", .3), (.5, "#fff6d8", 0), (.6, "#b85a1c", 0),
                                            (1, "#b85a1c", .14), end=(1, 1)))


def front_edge(top, height, colour):
    """The rounded edge of a table top, facing the player."""
    face = linear((0, tone(colour, .55)), (.2, tone(colour, -.08)), (.85, tone(colour, -.24)), (1, tone(colour, -.48)))
    return flat(band(top, height), face)


@picture("bg_table1.png", WIDTH, 732)
def work_table():
    return planks(-368, [119] * 6, HONEY, 4) + front_edge(344, 22, HONEY) + daylight(732)


@picture("bg_table2.png", WIDTH, 570)
def counter():
    """Its boards grow wider towards the player. Its last 33 points lie below the screen."""
    return (planks(-285, [52, 64, 78, 92, 106, 122], HONEY, 9) + shade_below(-285, 40, .26)
            + front_edge(226, 26, HONEY) + flat(band(251, 34), tone(HONEY, -.48)) + daylight(570))


@picture("bg_table3.png", WIDTH, 732)
def pastry_table():
    """The work table under a pastry mat, on which pale dough stands out."""
    mat, blue = box(-488, -338, 976, 660, 22), "#7fd0e6"
    grid = "".join(f"M{x} -312V296" for x in range(-414, 460, 46)) + "".join(
        f"M-460 {y}H460" for y in range(-251, 290, 61))
    ticks = "".join(f"M{x} -312v10M{x} 296v-10" for x in range(-437, 460, 46))
    return (work_table() + shadowed(solid(mat, blue, sheen, 2.5), 2, 4, 3) + line(grid, "#fff", 1.2, .28)
            + line(box(-460, -312, 920, 608, 8) + ticks, "#fff", 2.5, .8))


def wallpaper():
    stripes = "".join(box(x, -384, 20, 200) for x in range(-502, 512, 40))
    return flat(band(-384, HEIGHT), "#fff3cf") + flat(stripes, "#ffe3a0", .75)


def tiles(top, rows):
    """Glazed tiles, laid like bricks under a white rail."""
    rng, laid = random.Random(2), ""
    for row in range(rows):
        for x in range(-534 + row % 2 * 22, 512, 44):
            y, colour = top + row * 26, blend(MINT, rng.choice(("#5fcfc2", "#d8f7f0")), rng.uniform(0, .5))
            laid += (flat(box(x + 1.5, y + 2, 41, 23, 4), sheen(colour))
                     + line(f"M{x + 7} {y + 7}h{rng.randint(6, 18)}", "#fff", 2, .55))
    return (flat(band(top, rows * 26), "#f4fffc") + laid + shade_below(top, 10, .2)
            + flat(band(top - 10, 11), linear((0, "#fff"), (.6, CREAM), (1, "#d9cdb4"))))


def curtain():
    """The left one of a pair, tied back."""
    cloth = "M-162 -390H-72C-76 -320 -104 -268 -138 -246C-124 -226 -118 -204 -118 -186Q-142 -178 -166 -186" \
            "Q-164 -220 -156 -246Q-168 -310 -162 -390Z"
    folds = ("M-140 -380Q-140 -300 -150 -250L-152 -188M-116 -380Q-118 -300 -146 -250L-136 -188"
             "M-94 -380Q-102 -300 -142 -250")
    return (clipped(cloth, at(-120, -285, gingham(110, 220, 11, PINK)) + line(folds, "#c93a62", 5, .2))
            + line(cloth, tone(PINK, -.25), 2) + solid(box(-161, -253, 28, 13, 6), SUNNY, sheen, 2))


def window():
    """A sunny day over green hills."""
    glass = box(-132, -390, 264, 196)
    cloud = flat("M-34 8q-8 -16 10 -18q6 -20 24 -12q16 -8 22 10q18 2 12 20Z", "#fff", .95)
    view = (flat(glass, linear((0, "#62c6f5"), (1, "#dcf6ff"))) + at(-44, -318, unstretched(cloud), 0, .8)
            + at(56, -290, unstretched(cloud), 0, .6)
            + flat("M-140 -222Q-70 -270 10 -232T140 -246V-180H-140Z", "#a6e07a")
            + flat("M-140 -206Q-40 -226 20 -214T140 -226V-180H-140Z", "#6fcd5c"))
    bars = solid(box(-4, -390, 8, 196), CREAM, sheen, 1.2) + solid(box(-132, -272, 264, 8), CREAM, sheen, 1.2)
    scallops = "M-170 -390H170V-356" + "q-17 24 -34 0" * 10 + "Z"
    return (shadowed(solid(box(-144, -400, 288, 214, 4), CREAM, sheen, 2)
                     + solid(box(-160, -192, 320, 15, 5), CREAM, sheen, 2), 3, 5, 3, .25)
            + clipped(glass, view) + bars + line(glass, "#d9c49a", 2)
            + shadowed(curtain() + at(0, 0, curtain(), 0, (-1, 1)), 2, 3, 3, .22)
            + shadowed(solid(scallops, PINK, sheen, 2) + line("M-166 -366H166", "#fff", 2, .8, "5 6"), 1, 3, 2, .25))


def jar(width, height, filling, lid):
    """A glass jar standing on y = 0."""
    body = box(-width / 2, -height, width, height, 7)
    return (flat(body, "#eefaff") + flat(box(2 - width / 2, 10 - height, width - 4, height - 12, 5), barrel(filling))
            + line(body, "#7fb0c4", 1.8) + flat(box(-width * .28, -height * .55, width * .56, height * .3, 3), CREAM)
            + line(f"M{6 - width / 2} {14 - height}V-9", "#fff", 2.5, .6)
            + solid(box(1 - width / 2, -height - 9, width - 2, 11, 3), lid, barrel, 1.8))


def book(width, height, colour):
    return (solid(box(-width / 2, -height, width, height, 2), colour, barrel, 1.8)
            + line(f"M{3 - width / 2} {10 - height}h{width - 6}M{3 - width / 2} -10h{width - 6}", "#fff", 2.5, .85))


def herb():
    leaf = solid("M0 0Q-13 -24 0 -48Q13 -24 0 0Z", "#5ccb57", sheen, 1.5) + line("M0 -4V-36", "#2f9440", 1.2)
    leaves = "".join(at(0, -30, leaf, turn, size) for turn, size in ((-48, .8), (48, .8), (-24, 1), (22, 1), (0, .85)))
    pot = "#f08a55"
    return (leaves + solid(polygon([(-16, -28), (16, -28), (12, 0), (-12, 0)]), pot, barrel, 1.8)
            + solid(box(-19, -35, 38, 10, 3), pot, barrel, 1.8))


def shelf(things):
    """A board with (x, thing) standing on it."""
    brackets = "".join(at(x, 0, solid("M-5 8H5V22Q0 32 -5 22Z", tone(HONEY, -.12), sheen, 1.8)) for x in (-70, 70))
    return shadowed(brackets + "".join(at(x, 0, unstretched(thing)) for x, thing in things)
                    + solid(box(-100, 0, 200, 12, 4), HONEY, sheen, 2), 3, 5, 3, .24)


def bunting():
    """A string of flags from the window to the right edge."""
    def sag(x):
        return -383 + 18 * math.sin(math.pi * (x - 160) / 352)
    colours = (SKY, PINK, "#6fd36a", "#ff9a3c", VIOLET)
    flags = "".join(solid(polygon([(x - 14, sag(x - 14)), (x + 14, sag(x + 14)), (x, sag(x) + 30)]),
                          colours[i % len(colours)], sheen, 1.4) for i, x in enumerate(range(194, 510, 37)))
    return flags + line(polyline((x, sag(x)) for x in range(160, 521, 8)), "#b98550", 2)


def drawers(top):
    """The cupboard under the table; only a strip of it shows."""
    fronts = "".join(solid(box(x + 6, top, 244, 384 - top + 20, 6), "#6fd3c6", sheen, 2)
                     + solid(box(x + 96, 361, 64, 11, 5), CREAM, sheen, 1.6) for x in range(-512, 512, 256))
    return flat(band(top, 384 - top), "#4bb5a9") + fronts + shade_below(346, 20, .4)


@picture("bg.png", WIDTH, HEIGHT)
def wall():
    pantry = shelf([(-72, jar(38, 58, "#f2c55c", SKY)), (-36, jar(36, 42, "#e8445a", SUNNY)),
                    (0, jar(34, 52, "#9a5a32", PINK)), (36, jar(38, 38, "#ffa52e", VIOLET)),
                    (72, jar(36, 50, "#6a6fd8", MINT))])
    library = shelf([(-78, book(16, 62, PINK)), (-65, book(16, 54, SKY)), (-51, book(18, 66, SUNNY)),
                     (-29, at(0, -1, book(15, 58, VIOLET), -12)), (18, herb()), (68, jar(40, 40, "#ff8fab", SKY))])
    return (wallpaper() + tiles(-206, 18) + shadowed(bunting() + at(0, 0, bunting(), 0, (-1, 1)), 2, 3, 2, .2)
            + window() + at(-296, -252, pantry) + at(296, -252, library) + drawers(250))


picture("black_screen.png", WIDTH, HEIGHT, lambda: flat(slab(WIDTH, HEIGHT), NIGHT, .85))
