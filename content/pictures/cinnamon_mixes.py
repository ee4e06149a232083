"""What is mixed for the cinnamon rolls: the yeast, the dough and its cling film, the filling and the frosting."""
import math
import random
from functools import partial

from catalog import picture
from kit import food, produce
from kit.food import mottled, plump, roughened, stirred, swoosh
from kit.pieces import BUTTER, butter, sized
from kit.shading import barrel, blend, inner_edge, shadowed, soft, solid, tone
from kit.shapes import arc, around, blob, box, disc, heap, oval, polar, polygon, rounded, slab, spiral, star
from kit.svg import at, blurred, clipped, faded, flat, line, linear, radial

YEAST, FROTH, YEAST_MIX = "#d9a85c", "#fff6df", "#f6d99e"
CINNAMON, FILLING = "#a8501c", "#c6742e"
VANILLA, CREAM_CHEESE, CHEESE_SHADE, FROSTING, FILM = "#94501c", "#fffef8", "#dfcda6", "#fffaf1", "#cdeeff"

IN_BOWL = (340, 340)
IN_SMALL_BOWL = (170, 170)


# The yeast mix

def froth(r, amount, seed):
    """Soft foam and clear bubbles: the yeast waking up."""
    def bubble(rng):
        size = rng.uniform(6, 15)
        return (flat(disc(size), radial((0, YEAST_MIX, .8), (.7, "#fdebc4", .8), (1, "#fff")))
                + line(disc(size), "#dcae66", 1) + line(arc(size * .62, 190, 265), "#fff", size * .2))

    count = amount * r * r
    foam = heap(lambda rng: flat(blob(26, rng.random(), .2, 8), FROTH, .9), round(count / 800), r - 34, seed, 7)
    return (blurred(foam, 4) + food.bubbles(round(count / 150), r * .82, "#fbe9c0", seed, 2.8)
            + heap(bubble, round(count / 1100), r * .72, seed + 1, 12))


def trails(colours, stage):
    """What the spoon has drawn out but not yet blended in."""
    rng = random.Random(7)
    return "".join(flat(swoosh(24 + 11 * i, i * 137, rng.uniform(130, 170) + 140 * stage, 36 * (1 - stage) ** 1.3, 22),
                        colours[i % len(colours)], .95 - .4 * stage) for i in range(10))


def water(r):
    """Much deeper in colour than the blue bowl, which would otherwise look empty."""
    d = blob(r * 1.02, 3, .02, 12)
    crests = ((.2, 20, 150), (.4, 200, 110), (.44, 350, 80), (.66, 280, 70), (.68, 70, 90))
    waves = "".join(flat(swoosh(r * k, start, span, r * .05, r * .04), "#fff", .8) for k, start, span in crests)
    depth = radial((0, "#62d2ff", .9), (.7, "#2cb0f5", .9), (1, "#128fe6", .95))
    return (flat(d, depth) + mottled(d, "#c4f3ff", 20, .35, .25, 4, 9) + waves
            + inner_edge(d, "#fff", 3, .8) + line(d, "#1279c4", 2.2)
            + flat(swoosh(r * .86, 192, 62, r * .09), "#fff", .9) + food.bubbles(16, r * .82, "#8edcff", 5, 6))


def yeast_mix(stage):
    """Clear water clouds over, and then froths."""
    unmixed = blurred(trails(("#fff", "#f3cf8a", FROTH), stage), 2) + yeast_granules(round(260 * (1 - stage)), 134, 3)
    cloudy = stirred(146, blend("#fffaf0", YEAST_MIX, stage), 1, seed=3)
    return (cloudy if stage else water(146)) + clipped(disc(142), unmixed) + froth(146, stage ** 2, 5)


picture("cr1_water.png", *IN_BOWL, lambda: water(150))
picture("cr1_sugar.png", 170, 170, lambda: food.sugar(76, 4))
def yeast_granules(count, r, seed):
    """Dried yeast: little beads, each round and lit, thickest in the middle."""
    rng = random.Random(seed)

    def bead(x, y):
        size, colour = rng.uniform(2.2, 3.6), rng.choice((YEAST, tone(YEAST, .25), tone(YEAST, -.1)))
        return (flat(disc(size, x + .6, y + .9), "#7a4a16", .5) + flat(disc(size, x, y), colour)
                + flat(disc(size * .4, x - size * .3, y - size * .35), "#fff7e0", .85))
    spots = (polar(r * rng.random() ** .7, rng.uniform(0, 360)) for _ in range(count))
    return "".join(bead(x, y) for x, y in spots)


@picture("cr1_yeast.png", *IN_BOWL)
def yeast_on_water():
    """Floating on the water, already starting to bubble."""
    fizz = heap(lambda rng: line(disc(rng.uniform(2, 5)), "#fff", 1.4, .9), 26, 84, 3, 9)
    return at(56, -20, soft(blob(60, 2, .2), "#c58f44", .5, 9) + yeast_granules(260, 70, 2) + fizz)


# The dough

@picture("cr2_milk.png", *IN_BOWL)
def milk():
    """Off centre, because in the frosting it is poured last and must not hide the rest."""
    d = blob(80, 3, .13, 10)
    ripples = "".join(flat(swoosh(r, start, 170, 4), "#c4dcf2") for r, start in ((12, 140), (28, 320), (44, 110)))
    return at(34, 34, soft(d, "#8f9cb8", .6, 4) + flat(d, radial((.6, "#fff"), (1, "#e6f2fc")))
              + line(d, "#b4cbe3", 1.4) + ripples + food.bubbles(7, 52, "#e6f2fc", 2, 4))


picture("cr2_sugar.png", 150, 150, lambda: food.sugar(64, 7))
picture("cr2_butter.png", 210, 210, lambda: shadowed(at(-10, -22, produce.butter(), -8, 1.15), 1, 3, 2.5, .6))
picture("cr2_egg.png", 150, 150, lambda: food.cracked_egg(62, 3))
picture("cr2_vanilla.png", *IN_BOWL, lambda: at(-12, 16, food.drips(5, 32, VANILLA, 4, 8)))
picture("cr2_salt.png", *IN_BOWL, lambda: at(64, -96, food.mound(40, "#f2f8ff", 5, 2, "#8fa6cc") + food.salt(44, 5)))
@picture("cr2_bowl_yeast_mix.png", *IN_BOWL)
def yeast_poured():
    """It soaks into the flour at its edge."""
    return at(-4, 84, soft(blob(66, 6, .14), "#efc478", .95, 2.5) + froth(68, 1, 2), 0, (1.15, .95))


def dough_ball(r, seed):
    """Smooth and taut, with the tucks that kneading left."""
    d = blob(r, seed, .025, 12)
    tucks = "".join(flat(swoosh(r * k, start, span, r * .045, r * .1), "#d49a52", .55)
                    + flat(swoosh(r * (k + .045), start, span, r * .04, r * .1), "#fff6df", .7)
                    for k, start, span in ((.66, 20, 70), (.58, 84, 56), (.72, 318, 44)))
    return (soft(blob(r * 1.01, seed, .025, 12), "#5a2a0c", .4, r * .02) + food.dough(d, depth=r * .27, seed=seed)
            + blurred(tucks, r * .012)
            + at(-r * .3, -r * .36, soft(oval(0, 0, r * .34, r * .2), "#fff", .6, r * .08), -38))


picture("cr2_dough.png", *IN_BOWL, lambda: dough_ball(160, 2))
picture("cr4_dough.png", 230, 230, lambda: shadowed(dough_ball(98, 5), 3, 5, 3))


def cling_film(hem, seed):
    """Clear film that reaches to the points of `hem`, seen by its streaks of light and its puckered edge."""
    rng = random.Random(seed)
    outline = rounded(hem)
    streaks = "".join(flat(box(x, -400, width, 800), "#fff", alpha)
                      for x, width, alpha in ((-130, 44, .28), (-76, 12, .36), (86, 26, .2), (122, 7, .3)))
    puckers = "".join(at(x, y, flat("M-3 0Q-2 14 5 30Q3 12 4 0Z", "#fff", .65),
                         math.degrees(math.atan2(y, x)) + 90 + rng.uniform(-18, 18), rng.uniform(.8, 1.5))
                      for x, y in hem if rng.random() < .7)
    return (flat(outline, FILM, .18) + clipped(outline, at(0, 0, streaks, 32) + puckers)
            + inner_edge(outline, "#fff", 5, .55) + line(outline, "#7fbfe3", 3.4, .7) + line(outline, "#fff", 1.8, .95))


@picture("cr2_plastic.png", 440, 460)
def film_on_bowl():
    rng = random.Random(4)
    hem = [polar(rng.uniform(208, 217) if i % 2 else rng.uniform(201, 205), i * 6) for i in range(60)]
    return at(0, -8, cling_film(hem, 4)) + at(0, -14, flat(swoosh(170, 190, 70, 9), "#fff", .85))


@picture("cr2_plastic_roll.png", 190, 470)
def roll_of_film():
    """Upright and left of centre, where the hands point, with its loose end trailing to the right."""
    card, drum = "#ff8fab", slab(66, 400, 9)
    loose = "M20 -196H108" + "l5 7l-5 7" * 28 + "H20Z"
    wound = linear((0, "#9fd3f0"), (.25, "#fff"), (.55, FILM), (1, "#74b6e0"), end=(1, 0))
    core = (solid(slab(42, 440, 9), card, barrel, 2.5) + solid(oval(0, -215, 21, 8), tone(card, .4), edge=2.5)
            + flat(oval(0, -215, 14, 4.5), tone(card, -.5)))
    glints = "M-40 -90L40 -150v34L-40 -56ZM-40 -42L40 -102v10L-40 -32ZM-40 120L40 60v22L-40 142Z"
    film = (flat(loose, FILM, .55) + line(loose, "#7fbfe3", 3, .8) + line(loose, "#fff", 1.5)
            + line("M48 -110l44 -38M56 -96l28 -24M50 76l42 -36", "#fff", 4, .9))
    roll = (core + flat(drum, wound) + flat(slab(42, 400), card, .16) + clipped(drum, flat(glints, "#fff", .55))
            + line(drum, "#4f97c9", 2.8) + line("M-18 -180V60M-18 78V100", "#fff", 5, .9))
    return at(-44, 0, film + shadowed(roll, 3, 5, 2.5))


# The filling

def cinnamon(r, seed=1):
    return food.mound(r, "#b9642a", seed, 1, "#7d3812", "#dc8d48")


def glitter(rng):
    """A crystal of sugar that catches the light."""
    size = rng.uniform(4.5, 8.5)
    return flat(disc(size * .6), "#ffe9b8", .4) + flat(star(size, .22, 4), "#fff")


def filling(stage):
    """Dry: sugar raked into rings by the spoon."""
    colour = blend("#e8b062", "#dc8d3c", stage)
    edge = blob(146, 7, .03, 21)
    crystals = food.sprinkle(500, 142, ("#ffe2ae", "#fff3d9", tone(CINNAMON, -.2)), 4, 1.3)
    unmixed = roughened(trails(("#fffaf4", CINNAMON), stage), 7, 3, 2)
    furrow = spiral(6, 126, 3.2)
    raked = blurred(line(furrow, CINNAMON, 13, .6) + at(0, 0, line(furrow, "#ffd08a", 9, .6), 180), 3)
    sand = (stirred(148, colour, 1, pieces=faded(roughened(raked, 3, 4), stage) + unmixed, seed=7, shine=0)
            + mottled(edge, CINNAMON, 1.3, .35, .25, 2) + mottled(edge, "#ffdca6", 1.1, .5, .25, 3))
    spilt = around(food.sprinkle(22, 12, (colour, tone(colour, .3)), 2, 1.5), 37, 147)
    return spilt + roughened(sand, 3.5, 5, 7) + crystals + heap(glitter, 18, 128, 2, 14)


picture("cr3_sugar.png", *IN_BOWL, lambda: at(6, 6, food.sugar(142, 2)))
picture("cr3_brown_sugar.png", *IN_BOWL, lambda: at(-38, -30, food.brown_sugar(102, 5)))
picture("cr3_cinnamon.png", *IN_BOWL, lambda: at(50, 46, food.spice(84, CINNAMON, 3) + cinnamon(52, 4)))
picture("cr3_bowl_brown_sugar.png", *IN_SMALL_BOWL, lambda: food.brown_sugar(76, 3))
picture("cr4_bowl_cinnamon_powder.png", 190, 190, lambda: cinnamon(84, 6))
picture("cr4_spoon_cinnamon_powder.png", 272, 200, lambda: at(-81, 47, at(0, 0, cinnamon(42, 2), 0, (1.1, .92)), -30))


# The frosting

def cream_cheese(r):
    """A soft, white block, and a spoonful of it."""
    top = polygon([(-58, -16), (-34, -48), (60, -48), (42, -16)])
    side = "M-61 -16V20Q-60 32 -46 32H38Q48 32 52 24L63 -4V-48Z"
    block = (line(top, tone(CHEESE_SHADE, -.25), 10) + plump(side, "#fbf0d6", 6, CHEESE_SHADE, 1.8)
             + flat(top, CREAM_CHEESE) + line(top, CREAM_CHEESE, 6.5)
             + line("M-30 -25q24 -12 56 -4M-14 -38q24 -8 52 -2", CHEESE_SHADE, 2, .6))
    scoop = shadowed(at(12, 30, food.dollop(38, CREAM_CHEESE, 3)), 1, 2, 2, .45)
    return at(0, 0, shadowed(block, 1, 2, 2, .45) + scoop, 0, r / 76)


def frosting(stage):
    lumps = heap(sized(butter, .7 - stage), 6, 112, 3, 12) if stage < .5 else ""
    seeds = food.sprinkle(46, 134, (VANILLA,), 6, 1)
    colour = blend("#fff4d8", FROSTING, stage)
    peak = at(0, 0, plump(swoosh(14, 0, 420, 20, 40), colour, 5, "#e6cba0", 1)) if stage == 1 else ""
    return stirred(154, colour, stage, ("#fff", BUTTER, "#fff"), seeds + lumps + peak, seed=5)


picture("cr6_sugar.png", *IN_BOWL, lambda: food.sugar(146, 8))
picture("cr6_butter.png", 170, 170, lambda: shadowed(at(-8, 4, produce.butter(), -8, 1.1), 1, 3, 2.5, .6))
picture("cr6_cream_cheese.png", 170, 170, lambda: at(0, 0, cream_cheese(76), -12))
picture("cr6_vanilla.png", *IN_BOWL, lambda: at(22, -8, food.drips(5, 40, VANILLA, 2, 10)))
picture("cr6_bowl_butter.png", *IN_SMALL_BOWL, lambda: shadowed(at(-8, 8, produce.butter(), 6, 1.12), 1, 3, 2.5, .6))
picture("cr6_bowl_cream_cheese.png", *IN_SMALL_BOWL, lambda: cream_cheese(72))

for number in range(1, 5):
    for scene, mixture in (("cr1", yeast_mix), ("cr3", filling), ("cr6", frosting)):
        picture(f"{scene}_ani{number}.png", *IN_BOWL, partial(mixture, (number - 1) / 3))
