"""The pancakes: the wet mix, the batter, the six-cup mould, and the stack on the plate."""
from functools import partial

from catalog import picture
from kit import food, pieces
from kit.food import mottled, plump, stirred, swoosh
from kit.pieces import blueberry, butter, chocolate_chip, cooked, one, pile, sized
from kit.shading import inner_edge, shadowed, soft, tone
from kit.shapes import blob, disc, heap, oval, polar, rounded, slab, star
from kit.svg import at, blurred, clipped, flat, line, linear, local, radial
from kit.vessels import lit_rim

BUTTERMILK, WET_MIX, BATTER, VANILLA = "#fff6dc", "#ffd96a", "#ffe3a3", "#94501c"
FLOUR, GOLDEN, FLUFF, SYRUP, MOULD = "#fffaf0", "#e8992f", "#ffe6a6", "#c9620e", "#ff6f91"

IN_BOWL = (340, 340)
IN_SMALL_BOWL = (170, 170)


# The wet mix

picture("mm1_bowl_buttermilk.png", *IN_SMALL_BOWL, lambda: food.pool(76, BUTTERMILK, 4, .015))
picture("mm1_bowl_butter.png", *IN_SMALL_BOWL, lambda: pile(butter, 9, 50, 3))
picture("mm1_bowl_egg.png", *IN_SMALL_BOWL, lambda: food.cracked_egg(72, 5))
picture("mm1_buttermilk.png", *IN_BOWL, lambda: food.pool(150, BUTTERMILK, 4, .015))
picture("mm1_egg.png", 150, 150, lambda: food.cracked_egg(66, 2))
picture("mm1_vanilla.png", *IN_BOWL, lambda: at(-58, 52, food.drips(5, 48, VANILLA, 3, 10)))


@picture("mm1_butter.png", 180, 180)
def butter_in_milk():
    return soft(blob(68, 2, .14), "#ffe27a", .7, 4) + pile(butter, 7, 46, 5)


def wet_mix(stage):
    flecks = food.sprinkle(40, 135, (VANILLA,), 2, 1.1)
    bits = heap(sized(cooked(butter), 1 - stage), 5, 115, 4, 12) if stage < .5 else ""
    return stirred(152, WET_MIX, stage, (BUTTERMILK, food.YOLK, BUTTERMILK), flecks + bits, seed=4)


# The batter

picture("c_bowl_sugar.png", *IN_SMALL_BOWL, lambda: food.sugar(78, 6))
picture("mm2_flour.png", *IN_BOWL, lambda: food.flour(152, 6))
picture("mm2_sugar.png", 170, 170, lambda: at(-10, 0, food.sugar(70, 3)))
picture("mm2_salt.png", *IN_BOWL, lambda: at(48, -52, food.salt(44, 2)))
picture("mm2_baking_soda.png", *IN_BOWL, lambda: at(22, 14, food.baking_soda(36, 4)))
picture("mm2_baking_powder.png", 140, 140, lambda: at(-8, -12, food.baking_powder(50, 2)))


@picture("mm2_buttermilk_mix.png", *IN_BOWL)
def well_of_wet_mix():
    """Off centre, so that the sugar and the baking powder still show."""
    return at(42, -28, soft(blob(88, 8, .1, 12), "#d9b26a", .6, 4) + food.pool(82, WET_MIX, 8, .1))


def batter(stage):
    return stirred(156, BATTER, stage, (FLOUR, "#ffc94a", FLOUR), seed=9)


for number in range(1, 5):
    picture(f"mm1_ani{number}.png", *IN_BOWL, partial(wet_mix, (number - 1) / 3))
    picture(f"mm2_ani{number}.png", *IN_BOWL, partial(batter, (number - 1) / 3))


# The mould

MOULD_SIZE = (512, 384)
CUPS = [local(*MOULD_SIZE, x, y) for y in (277, 107) for x in (97, 257, 415)]
OVEN_SCALE = .66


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
    return (shadowed(tin, 2, 3, 2.2, .45) + line("M-238 -70V-134q0 -36 36 -36H-60m14 0h14", "#fff", 4, .7) + stars
            + "".join(at(x, y, cup()) for x, y in CUPS))


def portion(r):
    """Batter that has settled, with the curl that the spoon left."""
    curl = flat(swoosh(r * .2, 200, 300, r * .1, r * .3), tone(BATTER, -.2), .5)
    return (plump(blob(r * 1.03, 3, .015, 12), BATTER, r * .2) + curl + at(-1.5, -2, flat(swoosh(r * .2, 200, 300, r * .07, r * .3), "#fff", .6))
            + flat(swoosh(r * .76, 195, 60, r * .09), "#fff", .9) + food.bubbles(4, r * .7, BATTER, 2, 2.6))


def three_berries(berry=blueberry):
    return "".join(one(berry, x, y, 1.12, seed) for seed, (x, y) in enumerate(((1, -18), (-18, 12), (18, 14))))


def five_chips(chip=chocolate_chip):
    spots = ((-10, -22), (19, -12), (-23, 4), (0, 1), (14, 20))
    return "".join(one(chip, x, y, 1.05, seed) for seed, (x, y) in enumerate(spots))


picture("mm3_mold_batter.png", 132, 132, lambda: portion(58))
picture("mm3_mold_blueberry.png", 88, 88, lambda: shadowed(three_berries(), 1, 2, 2, .55))
picture("mm3_mold_chips.png", 88, 88, lambda: shadowed(five_chips(), 1, 2, 2, .55))
picture("mm3_bowl_blueberry.png", *IN_SMALL_BOWL, lambda: pile(sized(blueberry, .85), 30, 64, 2))
picture("mm3_bowl_chips.png", *IN_SMALL_BOWL, lambda: pile(sized(chocolate_chip, .85), 44, 64, 2))


@picture("mm3_spoon_batter.png", 272, 200)
def spoonful():
    return at(*local(272, 200, 55, 50), at(0, 0, portion(34), 0, (1.14, .9)), -32)


def in_every_cup(cake, berries, chips):
    filled = "".join(at(x, y, cake(i) + at(0, 0, berries if y < 0 else chips, 47 * i)) for i, (x, y) in enumerate(CUPS))
    return at(0, -2, mould() + filled, 0, OVEN_SCALE)


@picture("mm4_before_bake.png", 400, 260)
def before_baking():
    return in_every_cup(lambda _: portion(58), three_berries(), five_chips())


@picture("mm4_after_bake.png", 400, 260)
def after_baking():
    def risen(seed):
        d = blob(75, seed, .035, 12)
        return (at(3, 6, flat(d, tone(MOULD, -.55), .4))
                + food.baked(d, GOLDEN, 14, seed=seed) + flat(swoosh(56, 195, 60, 6), "#fff", .55))
    return in_every_cup(risen, at(0, 0, three_berries(cooked(blueberry)), 0, 1.1), at(0, 0, five_chips(), 0, 1.25))


# On the plate

THICKNESS = 33


def pancake(rx, seed):
    """A thick pancake seen from the front and above; the origin is the middle of its top."""
    ry = rx * .5
    rim = [(x * (1 + .018 * ((i * seed * 7) % 5 - 2) / 2), y * ry / rx) for i, (x, y) in enumerate(polar(rx, a) for a in range(0, 360, 20))]
    front, back = rim[:10], rim[9:] + rim[:1]
    side = rounded([(rx + 9, THICKNESS * .45)] + [(x, y + THICKNESS) for x, y in front] + [(-rx - 9, THICKNESS * .45)] + back)
    top = rounded([(x * .965, y * .96) for x, y in rim])
    underside = at(0, THICKNESS + 1, line(rounded(rim), tone(GOLDEN, -.06), 13), 0, (1.03, 1))
    fillings = "".join(at(x, y / 2 + THICKNESS * .42, one(cooked(blueberry if i % 2 else chocolate_chip), seed=seed + i), 0, (.62, .46))
                       for i, (x, y) in enumerate(polar(rx, 22 + (seed * 53 + 47 * k) % 140) for k in range(3)))
    round_side = linear((0, "#ffe09a"), (.25, "#fff2c6"), (.65, FLUFF), (1, "#eeb65c"), end=(1, 0))
    return (flat(side, round_side) + mottled(side, "#d9963a", (2.6, 1.6), .55, .16, seed, 7)
            + clipped(side, blurred(underside + line(top, GOLDEN, 11), 2.6) + fillings)
            + line(side, "#b8691f", 2.2), top)


def syrup():
    """It covers the middle of the top pancake and runs down the front in three tongues."""
    d = ("M-112 -8C-118 -42 -58 -58 -6 -55C52 -60 120 -40 116 -4C114 16 126 26 128 48C130 70 133 84 131 98"
         "C129 114 109 114 109 98C109 84 110 62 98 56C86 50 66 56 62 76C58 100 64 130 60 160C58 186 66 204 64 222H30"
         "C30 200 38 184 36 160C34 130 38 104 30 84C24 66 -6 64 -22 66C-40 68 -42 84 -43 100C-44 116 -39 128 -43 140"
         "C-48 156 -70 154 -71 138C-72 124 -66 112 -68 92C-70 70 -72 54 -88 40C-102 28 -110 14 -112 -8Z")
    glints = ("M-98 -12C-98 -30 -72 -42 -48 -44M-36 -46h8M-61 84q3 16 0 34M-63 134v6M43 96q3 30 1 58M43 170v18"
              "M117 62q2 14 -1 34M-70 30q14 16 36 20")
    return (at(2, 4, soft(d, "#7a3408", .4, 2.5)) + flat(d, linear((0, "#d9741a"), (.4, SYRUP), (1, "#d97a14")), .93)
            + inner_edge(d, "#ffbe45", 3.5, .8, -4, -4) + line(d, "#96420a", 1.8) + line(glints, "#fff", 3.6, .8))


def puddle():
    d = "M-70 150C-110 150 -100 172 -50 176C-10 180 10 190 60 186C120 182 110 166 160 156C205 146 215 112 180 100Z"
    return (flat(d, "#d97a14", .92) + inner_edge(d, "#ffbe45", 3.5, .8, -3, -4) + line(d, "#a84e0c", 1.8)
            + line("M-62 166q22 5 44 5M84 174q16 -3 28 -9", "#fff", 3, .8))


def served():
    """A stack of four under syrup and butter, with blueberries and chocolate chips."""
    stack = ""
    for seed, (x, y, rx, turn) in enumerate(((0, 40, 176, 0), (-6, 5, 168, -1.5), (5, -30, 166, 1.5), (-2, -66, 160, -1)), 1):
        body, top = pancake(rx, seed)
        crust = food.baked(top, GOLDEN, 10, "#f9c768", seed) if seed == 4 else flat(top, tone(GOLDEN, -.08))
        stack += at(x, y, soft(oval(2, THICKNESS + 6, rx * .98, rx * .48), "#6e3008", .55, 4) + body + crust, turn)

    def placed(piece, scale, spots):
        return "".join(one(piece, x, y, scale, seed) for seed, (x, y) in enumerate(spots))

    pat = at(0, -92, at(0, 20, flat(blob(58, 4, .14), "#ffd95a", .85), 0, (1, .46))
             + shadowed(one(lambda rng: pieces.cube(rng, pieces.BUTTER, 62), seed=5), 1, 3, 2), 0, (1.12, .86))
    on_top = (placed(blueberry, 1.22, ((62, -108), (92, -88), (58, -70), (-72, -98), (-92, -68)))
              + placed(chocolate_chip, 1.05, ((-48, -48), (-6, -30), (32, -38), (104, -50), (-124, -84), (-112, -38), (-42, -122))))
    leaves = at(104, -118, one(pieces.leaf, seed=2), 0, 1.25) + at(78, -134, one(pieces.leaf, seed=9), 0, 1.1)
    on_plate = (placed(blueberry, 1.25, ((-208, 62), (-186, 104), (-148, 134), (208, 72), (182, 122)))
                + placed(chocolate_chip, 1.05, ((-222, 22), (-108, 152), (140, 150), (222, 34))))
    return (at(0, -8, puddle()) + stack + at(-2, -66, syrup()) + pat + shadowed(leaves + on_top + on_plate, 2, 4, 2.5, .45))


picture("eat_plate_food1.png", 620, 460, served)
