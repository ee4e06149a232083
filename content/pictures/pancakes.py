"""The pancakes: the wet mix, the batter, the six-cup mould, and the stack on the plate."""
import random
from functools import partial

from catalog import picture
from kit import food, pieces, produce
from kit.bakeware import IN_OVEN, Tin, level, stood
from kit.dish_button import BUTTON_SIZE, dish_button, on_plate
from kit.food import mottled, plump, roughened, stirred, swoosh
from kit.pieces import blueberry, butter, chocolate_chip, cooked, one, pile, sized
from kit.containers import label, opaque
from kit.shading import barrel, inner_edge, ringed, shadowed, sheen, soft, solid, tone
from kit.shapes import blob, box, disc, heap, oval, polar, rounded, slab, splash, star
from kit.svg import at, blurred, clipped, flat, line, linear, local, radial
from kit.vessels import lit_rim
from pictures.pantry import cow

CARTON_BLUE = "#38a6e8"
BUTTERMILK, WET_MIX, BATTER, VANILLA = "#fff6dc", "#ffe08c", "#ffe3a3", "#94501c"
FLOUR, GOLDEN, FLUFF, SYRUP, MOULD = "#fffaf0", "#e8992f", "#ffe6a6", "#c9620e", "#ff6f91"

IN_BOWL = (340, 340)
IN_SMALL_BOWL = (170, 170)


# The wet mix

picture("mm1_bowl_butter.png", *IN_SMALL_BOWL, lambda: shadowed(at(-10, 6, produce.butter(), -8, 1.15), 1, 3, 2.5, .6))
picture("mm1_bowl_egg.png", *IN_SMALL_BOWL, lambda: food.cracked_egg(72, 5))
picture("mm1_egg.png", 150, 150, lambda: food.cracked_egg(66, 2))
picture("mm1_vanilla.png", *IN_BOWL, lambda: at(-58, 52, food.drips(5, 48, VANILLA, 3, 10)))


def buttermilk(r, seed):
    """Thicker than milk, with soft curds floating in it."""
    def curd(rng):
        d = blob(r * rng.uniform(.035, .06), rng.random(), .3, 6)
        return plump(d, "#fffef8", r * .02, tone(BUTTERMILK, -.22), .9)
    return food.pool(r, BUTTERMILK, seed, .015) + heap(curd, 9, r * .74, seed, r * .08)


def carton():
    """A small carton seen from the front and a little from the right, its spout open, standing on the origin."""
    front, side = box(-18, -10, 32, 50, 2), "M14 -10L26 -18V32L14 40Z"
    roof, gable = "M-18 -10H14L20 -32H-12Z", "M14 -10L26 -18L20 -32Z"
    fin = box(-13, -38, 33, 7, 2)
    print_ = flat(box(-18, 22, 32, 10), barrel(CARTON_BLUE)) + flat(box(-18, -10, 32, 5), CARTON_BLUE)
    badge = at(-2, 8, label(disc(13), CARTON_BLUE) + at(0, 1, cow(), 0, .5))
    return (line(front + side + roof + gable + fin, tone(CARTON_BLUE, -.45), 4)
            + opaque(front, "#f4f8fc", print_, depth=4) + solid(side, "#e3ecf6", sheen, 1.6)
            + solid(roof, "#f4f8fc", sheen, 1.6) + solid(gable, tone(CARTON_BLUE, .2), sheen, 1.6)
            + solid(fin, CARTON_BLUE, barrel, 1.6) + badge
            + flat("M-18 -10L-12 -32L-20 -24Z", "#e8dcc0") + line("M-18 -10L-12 -32L-20 -24Z", "#8a9ab0", 1.4))


picture("mm1_bowl_buttermilk.png", *IN_SMALL_BOWL,
        lambda: at(-8, 8, buttermilk(64, 4)) + shadowed(at(20, -18, carton(), -128, 1.3), 2, 4, 2.5, .5))
picture("mm1_buttermilk.png", *IN_BOWL, lambda: buttermilk(150, 4))


@picture("mm1_butter.png", 180, 180)
def butter_in_milk():
    """The block from the small bowl, in a little of its own melt."""
    return (at(-6, 10, soft(blob(62, 2, .14), "#ffe27a", .7, 4), 0, (1.2, .8))
            + shadowed(at(-10, 6, produce.butter(), -8, 1.15), 1, 3, 2.5, .6))


def wet_mix(stage):
    flecks = food.sprinkle(40, 135, (VANILLA,), 2, 1.1)
    bits = heap(sized(cooked(butter), 1 - stage), 5, 115, 4, 12) if stage < .5 else ""
    return stirred(152, WET_MIX, stage, (BUTTERMILK, food.YOLK, BUTTERMILK), flecks + bits, seed=4)


# The batter

picture("c_bowl_sugar.png", *IN_SMALL_BOWL, lambda: food.sugar(78, 6))
picture("mm2_flour.png", *IN_BOWL, lambda: food.flour(152, 6))
picture("mm2_sugar.png", 170, 170, lambda: at(-10, 0, food.sugar(70, 3)))
picture("mm2_salt.png", *IN_BOWL, lambda: at(52, -54, food.salt(42, 2)))
picture("mm2_baking_soda.png", *IN_BOWL, lambda: at(30, 12, food.baking_soda(40, 4)))
picture("mm2_baking_powder.png", 140, 140, lambda: at(-8, -12, food.baking_powder(50, 2)))


@picture("mm2_buttermilk_mix.png", *IN_BOWL)
def well_of_wet_mix():
    """The stirred mix from the first bowl, swirls and flecks and all, as it lands on the flour: it spreads in
    tongues, and the flour darkens where it soaks in. Off centre, so that the sugar and the baking powder still show."""
    d = splash(74, 6, .32, 4)
    damp = roughened(at(0, 0, soft(d, "#dcb877", .85, 3), 0, 1.16), 5, 10, 2)
    mix = at(0, 0, wet_mix(1), 40, .6)
    return at(42, -28, damp + clipped(d, mix) + inner_edge(d, tone(WET_MIX, -.3), 5, .6) + line(d, tone(WET_MIX, -.4), 2))


def batter(stage):
    return stirred(156, BATTER, stage, (FLOUR, "#ffc94a", FLOUR), seed=9)


for number in range(1, 5):
    picture(f"mm1_ani{number}.png", *IN_BOWL, partial(wet_mix, (number - 1) / 3))
    picture(f"mm2_ani{number}.png", *IN_BOWL, partial(batter, (number - 1) / 3))


# The mould

MOULD_SIZE = (512, 384)
CUPS = [local(*MOULD_SIZE, x, y) for y in (277, 107) for x in (97, 257, 415)]


def cup():
    wall = linear((0, tone(MOULD, -.3)), (.5, tone(MOULD, -.04)), (1, tone(MOULD, .5)), start=(.2, 0), end=(.8, 1))
    flutes = "".join("M{:.1f} {:.1f}L{:.1f} {:.1f}".format(*polar(51, a), *polar(64, a)) for a in range(0, 360, 15))
    return (flat(disc(73, 1, 2), tone(MOULD, -.2), .6) + flat(disc(72), lit_rim(tone(MOULD, .4))) + flat(disc(66), wall)
            + line(flutes, tone(MOULD, -.35), 1.6, .35)
            + flat(disc(49, 0, 2), radial((0, tone(MOULD, .4)), (1, tone(MOULD, .05)), centre=(.62, .66), radius=.7))
            + line(disc(66), tone(MOULD, -.36), 2) + flat(swoosh(58, 15, 60, 4), "#fff", .8))


@picture("mm3_mold.png", *MOULD_SIZE)
def mould():
    top = slab(490, 354, 44)
    tin = (at(0, 7, flat(top, tone(MOULD, -.24)) + line(top, tone(MOULD, -.45), 3))
           + flat(top, lit_rim(MOULD)) + line(top, tone(MOULD, -.42), 3))
    stars = "".join(at(x, 0, flat(star(13), "#fff", .9) + line(star(13), "#fff", 3, .9)) for x in (-79, 80))
    return (shadowed(tin, 2, 2, 1.8, .45) + line("M-238 -70V-134q0 -36 36 -36H-60m14 0h14", "#fff", 4, .7) + stars
            + "".join(at(x, y, cup()) for x, y in CUPS))


def portion(r):
    """Batter that has settled, with the curl that the spoon left."""
    curl = (flat(swoosh(r * .2, 200, 300, r * .1, r * .3), tone(BATTER, -.2), .5)
            + at(-1.5, -2, flat(swoosh(r * .2, 200, 300, r * .07, r * .3), "#fff", .6)))
    return (plump(blob(r * 1.03, 3, .015, 12), BATTER, r * .2) + curl
            + flat(swoosh(r * .76, 195, 60, r * .09), "#fff", .9) + food.bubbles(4, r * .7, BATTER, 2, 2.6))


def three_berries():
    return "".join(one(blueberry, x, y, 1.12, seed) for seed, (x, y) in enumerate(((1, -18), (-18, 12), (18, 14))))


def three_chips():
    return "".join(one(chocolate_chip, x, y, 1.3, seed) for seed, x, y in ((3, 1, -17), (7, -19, 13), (9, 19, 15)))


def pickable(topping):
    """With a pale border, which lifts it out of the rest of its bowl."""
    return shadowed(ringed(topping, 2.6, "#fff0c6"), 0, 1, 1.2, .3)


picture("mm3_mold_batter.png", 132, 132, lambda: portion(58))
picture("mm3_mold_blueberry.png", 88, 88, lambda: pickable(three_berries()))
picture("mm3_mold_chips.png", 88, 88, lambda: pickable(three_chips()))
picture("mm3_bowl_blueberry.png", *IN_SMALL_BOWL, lambda: pile(sized(blueberry, .62), 60, 72, 2))
picture("mm3_bowl_chips.png", *IN_SMALL_BOWL, lambda: pile(sized(chocolate_chip, .6), 84, 72, 2))


@picture("mm3_spoon_batter.png", 272, 200)
def spoonful():
    return at(*local(272, 200, 55, 50), at(0, 0, portion(34), 0, (1.14, .9)), -32)


# In the oven

def in_every_cup(cake, berry, rise):
    """The mould with `cake(seed)` in each cup, and the toppings `rise` above its top."""
    tin = Tin(340, 232, 32, 32, MOULD)

    def filled(seed, piece, y):
        topping = shadowed(placed(piece, 1.05, ((0, -12), (-24, 2), (22, 5))), 1, 3, 2, .5)
        return "".join(stood(x, y, tin.height, level(cup()) + cake(seed + i) + at(0, -rise, topping), .68)
                       for i, x in enumerate((-108, 0, 108)))
    return tin.closed() + filled(1, berry, -56) + filled(4, chocolate_chip, 54)


@picture("mm4_before_bake.png", *IN_OVEN)
def before_baking():
    return in_every_cup(lambda _: level(clipped(disc(65), at(0, 12, portion(61)))), blueberry, 2)


@picture("mm4_after_bake.png", *IN_OVEN)
def after_baking():
    def risen(seed):
        side = "M-66 2C-72 -8 -74 -18 -70 -28H70C74 -18 72 -8 66 2C60 44 -60 44 -66 2Z"
        top = "M-72 -24C-70 -80 70 -80 72 -24C70 20 -70 20 -72 -24Z"
        return (food.baked(side, "#ffd77e", 5, "#f2ac42", seed) + food.baked(top, "#f5a836", 11, "#ffd77e", seed)
                + line("M-56 -32Q-50 -48 -30 -54", "#fff", 5, .6))
    return in_every_cup(risen, cooked(blueberry), 34)


# On the plate

THICKNESS = 31
STACK = ((0, 42, 196, 0), (-9, 4, 180, -2), (8, -34, 174, 2), (-3, -72, 164, -1))  # x, y, radius and tilt of each


def pancake(r, seed, on_top):
    """A thick pancake seen from the front and above; the origin is the middle of its top."""
    rng = random.Random(seed)
    depth = r * .47
    rim = [(x, y * .47) for x, y in (polar(r * rng.uniform(.985, 1.015), a) for a in range(0, 360, 15))]
    right, left = ([(sign * (r + 5), THICKNESS * k) for k in (.2, .75)] for sign in (1, -1))
    side = rounded(right + [(x, y + THICKNESS) for x, y in rim[1:12]] + left[::-1] + rim[13:])
    top = rounded([(x * .99, y - 1) for x, y in rim])
    underside = at(0, THICKNESS + 2, line(rounded(rim), "#e08a26", 11), 0, (1.06, 1))

    def filling(angle, colour):
        x, y = polar(r, angle)
        spot = flat(blob(8, rng.random(), .3, 7), colour, .9) + flat(blob(11, rng.random(), .3, 7), colour, .25)
        return at(x, y * .47 + THICKNESS * .48, spot, (angle - 90) * .45, (1, .55))

    fillings = "".join(filling(25 + (seed * 37 + 46 * k) % 135, ("#6a3a9c", "#5e2f17")[(k + seed) % 2])
                       for k in range(3))
    roundness = linear((0, "#ffd983"), (.25, "#fff0bf"), (.65, FLUFF), (1, "#f2b655"), end=(1, 0))
    crust = food.baked(top, GOLDEN, 9, "#fbc55e", seed) if on_top else flat(top, GOLDEN)
    return (soft(oval(3, THICKNESS + 7, r * .96, depth * .98), "#8a3a06", .6, 3.5) + flat(side, roundness)
            + mottled(side, "#e3a13f", (2.6, 1.6), .5, .14, seed, 7)
            + clipped(side, blurred(underside + line(top, GOLDEN, 12), 2.6) + fillings + crust)
            + line(side, "#b8641a", 2.2))


def syrup():
    """It covers the middle of the top pancake, runs down the front in three tongues, and spreads on the plate."""
    d = ("M-104 -8C-110 -38 -56 -52 -6 -49C48 -54 110 -38 108 -6C108 14 124 22 127 44C129 64 135 80 133 96"
         "C131 113 110 113 110 97C110 82 111 58 98 52C86 47 68 54 64 74C60 96 68 108 65 128C62 146 70 156 67 176"
         "C66 196 70 214 78 226C86 234 124 222 134 234C144 250 98 262 52 264C6 266 -52 262 -48 248"
         "C-44 236 16 244 30 232C40 220 42 196 40 176C38 156 43 146 40 128C37 108 41 96 32 80"
         "C24 64 -6 60 -22 63C-40 66 -43 82 -43 98"
         "C-44 114 -38 126 -42 140C-47 158 -72 156 -72 138C-72 124 -65 112 -67 92C-69 70 -68 52 -82 38"
         "C-94 26 -103 14 -104 -8Z")
    glints = ("M-92 -12C-92 -26 -72 -36 -50 -39M-60 84q3 16 0 34M-64 134v6M47 94q3 16 1 34M48 166q2 24 -2 44"
              "M117 60q3 16 1 36M-72 26q12 16 32 22M-30 50h8M-28 250q24 3 52 -2M88 238q16 -2 30 -3")
    return (at(2, 3, soft(d, "#7a3408", .4, 2)) + flat(d, linear((0, "#b9500a"), (.35, SYRUP), (1, "#dc7c12")), .94)
            + inner_edge(d, "#ffb637", 3, .75, -3, -3) + line(d, "#96420a", 1.8) + line(glints, "#fff", 3.4, .85))


def butter_pat():
    top = "M-38 -6L2 -24Q6 -25 10 -23L42 -6Q45 -3 41 0L4 18Q0 19 -4 18L-38 0Q-41 -3 -38 -6Z"
    sides = "M-40 -3V14Q-40 19 -34 22L-6 36Q0 38 6 36L38 20Q43 17 43 12V-3Z"
    melted = blob(60, 4, .16)
    return (at(2, 24, flat(melted, "#ffd65c", .92) + line(melted, "#f5b52e", 2), 0, (1, .42))
            + line(top + sides, "#d9981f", 4)
            + flat(sides, linear((0, "#ffe680"), (.46, "#ffdf68"), (.54, "#f9c93f"), (1, "#f2b92e"), end=(1, 0)))
            + flat(top, "#fff2ab") + line("M-34 0L0 16L24 5", "#fff", 2.6, .9))


def placed(piece, scale, spots):
    return "".join(one(piece, x, y, scale, seed) for seed, (x, y) in enumerate(spots))


def served():
    """A stack of four under syrup and butter, with blueberries and chocolate chips."""
    stack = "".join(at(x, y, pancake(r, seed, seed == len(STACK)), tilt)
                    for seed, (x, y, r, tilt) in enumerate(STACK, 1))
    mint = at(96, -136, one(pieces.leaf, seed=9), 0, 1.3) + at(116, -116, one(pieces.leaf, seed=4), 0, 1.1)
    on_top = (placed(blueberry, 1.22, ((66, -116), (96, -94), (62, -78), (-78, -100)))
              + placed(chocolate_chip, 1, ((-124, -84), (-96, -52), (-42, -44), (22, -36), (116, -58))))
    on_plate = (placed(blueberry, 1.3, ((-208, 62), (-202, 100), (-168, 122), (210, 62), (194, 98)))
                + placed(chocolate_chip, 1.05, ((-142, 150), (-104, 162), (172, 136))))
    ground = soft(oval(8, 78, 204, 98), "#7a4a2a", .35, 7)
    return at(0, -32, ground + stack + at(-3, -74, syrup()) + at(-8, -106, butter_pat())
              + shadowed(mint + on_top + on_plate, 2, 4, 2.5, .45), 0, .96)


picture("eat_plate_food1.png", 620, 460, served)


picture("BT_selection1.png", *BUTTON_SIZE, lambda: dish_button(1, "Pancakes", on_plate(served())))
