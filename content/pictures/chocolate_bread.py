"""The chocolate bread: the zucchini mix, the chocolate batter, the loaf in its tin, and the slices on the plate."""
import math
import random
from functools import partial

from catalog import picture
from kit import food, pieces, produce
from kit.bakeware import IN_OVEN, Tin, level, proud, seen, stood
from kit.dish_button import BUTTON_SIZE, dish_button, on_plate
from kit.food import mottled, plump, roughened, stirred, swoosh
from kit.pieces import chocolate_chip, cooked, one, pile, sized, strewn, zucchini_shred
from kit.shading import blend, inner_edge, shadowed, soft, tone
from kit.shapes import box, heap, hull, polygon, polyline, rounded, slab
from kit.svg import at, blurred, clipped, faded, flat, line, linear, radial
from kit.vessels import baking_tray

ZUCCHINI_MIX, BATTER, CRUST, CRUMB = "#ffe384", "#84462a", "#7d3f1f", "#a9622f"
VANILLA, COFFEE, CINNAMON, FLOUR, TIN = "#94501c", "#5f3720", "#d2772c", "#fbf4e6", "#4fcfc0"

IN_BOWL = (340, 340)
IN_SMALL_BOWL = (170, 170)


# The zucchini mix

def grated():
    """A few whole slices on top tell what the shreds are."""
    slices = "".join(one(pieces.zucchini, x, y, 1.5) for x, y in ((52, 98), (92, 68), (-30, -110)))
    return pile(sized(zucchini_shred, 1.35), 300, 128, 3) + shadowed(slices, 1, 2, 2, .5)


def fleck(rng):
    """What is left to see of the zucchini once it is stirred in."""
    colour = rng.choice(("#7fbf45", "#a9d162", "#5fa63a"))
    return at(0, 0, flat(slab(rng.uniform(7, 12), 4, 1.8), colour), rng.uniform(0, 180))


picture("zb1_bowl_zucchini.png", *IN_SMALL_BOWL,
        lambda: produce.with_pieces(at(10, 6, produce.zucchini(), -10, 1.15), zucchini_shred, 130))
picture("zb1_zucchini.png", *IN_BOWL, grated)
picture("zb1_sugar.png", *IN_BOWL, lambda: food.sugar(88, 5))
picture("zb1_egg1.png", *IN_BOWL, lambda: at(42, -72, food.cracked_egg(60, 2)))
picture("zb1_egg2.png", *IN_BOWL, lambda: at(-58, 52, food.cracked_egg(60, 5)))
picture("zb1_vanilla.png", *IN_BOWL, lambda: at(36, 14, food.drips(5, 42, VANILLA, 6, 10)))
picture("zb1_oil.png", 190, 190, lambda: at(-14, -22, faded(food.oil(56, 4), .92)))


def zucchini_mix(stage):
    shreds = heap(sized(zucchini_shred, 1.1 - .6 * stage), round(64 * (1 - stage)), 132, 5, 12)
    flecks = heap(sized(fleck, 1.25), round(30 + 50 * stage), 140, 3, 10)
    return stirred(154, ZUCCHINI_MIX, stage, ("#fffbe8", food.YOLK), flecks + shreds, seed=6)


for number in range(1, 4):
    picture(f"zb1_ani{number}.png", *IN_BOWL, partial(zucchini_mix, (number - 1) / 2))


# The chocolate batter

picture("zb2_bowl_choco_powder.png", *IN_SMALL_BOWL, lambda: food.cocoa(78, 6))
picture("zb2_bowl_chocolate_chips.png", *IN_SMALL_BOWL, lambda: pile(chocolate_chip, 36, 62, 7))
picture("zb2_choco_powder.png", *IN_BOWL, lambda: at(8, -6, food.cocoa(112, 3)))
picture("zb2_chocolate_chips.png", *IN_BOWL, lambda: strewn(chocolate_chip, 34, 122, 3))
picture("zb2_flour.png", 200, 200, lambda: at(-8, 0, food.flour(86, 4)))
picture("zb2_baking_powder.png", 130, 130, lambda: at(-2, -6, food.baking_powder(46, 5)))

# Each of these lies where its shaker's grains come down.
picture("zb2_salt.png", *IN_BOWL, lambda: at(76, -48, food.salt(40, 3) + food.salt(20, 4)))
picture("zb2_coffee_powder.png", *IN_BOWL, lambda: at(22, -106, food.mound(38, COFFEE, 2, 2)))
picture("zb2_baking_soda.png", *IN_BOWL, lambda: at(-50, 96, food.baking_soda(38, 2)))
picture("zb2_cinnamon.png", *IN_BOWL, lambda: at(78, 36, food.mound(38, CINNAMON, 5)))


def batter(stage):
    shreds = faded(heap(fleck, round(40 * (1 - stage)) + 8, 136, 2, 12), .9 - .4 * stage)
    chips = heap(chocolate_chip if stage < .5 else cooked(chocolate_chip), 15, 130, 8, 10)
    colour = blend("#a86a3c", BATTER, stage)
    return stirred(156, colour, stage, (FLOUR, ZUCCHINI_MIX, "#63301a"), shreds + chips, seed=12)


for number in range(1, 5):
    picture(f"zb2_ani{number}.png", *IN_BOWL, partial(batter, (number - 1) / 3))


# The tin

TIN_SIZE, LOAF_SIZE = (520, 300), (480, 320)
CUTS = (-159, -95, -31, 35, 96, 163)  # where the knife's blade comes down, from the middle of the tin
LOAF_CROWN, LOAF_FOOT = -150, 117  # its far edge and its near one


def scattered(piece, columns, rows, width, height, seed):
    """Pieces over a rectangle, on a shaken grid."""
    rng = random.Random(seed)
    return "".join(at(width * ((column + rng.uniform(.15, .85)) / columns - .5),
                      height * ((row + rng.uniform(.15, .85)) / rows - .5), piece(rng), 0, rng.uniform(.85, 1.1))
                   for row in range(rows) for column in range(columns))


@picture("zb3_tray.png", *TIN_SIZE)
def tin():
    floor = slab(400, 176, 22)
    corners = "".join(f"M{sx * 222} {sy * 110}L{sx * 194} {sy * 82 + 6}" for sx in (-1, 1) for sy in (-1, 1))
    return (baking_tray(494, 270, TIN, 18) + line(corners, tone(TIN, -.35), 2.5, .5)
            + at(0, 6, flat(floor, linear((0, tone(TIN, .1)), (1, tone(TIN, .5)), end=(.6, 1)))
                 + inner_edge(floor, tone(TIN, -.5), 9, .35, 8, 12) + line(floor, tone(TIN, -.25), 2, .7)
                 + line("M60 68L110 -10M92 68L122 22", "#fff", 9, .35)))


@picture("zb3_tray_chocolate_mix.png", *TIN_SIZE)
def poured_batter():
    """Glossy, and still swirled where it fell."""
    d = slab(438, 214, 26)

    def swirl(colour, width, outwards=0, span=210):
        return at(0, 0, "".join(flat(swoosh(16 + 19 * i + outwards, i * 222, span - 9 * i, width, 14), colour)
                                for i in range(7)), 0, (1.7, 1))

    relief = blurred(swirl(tone(BATTER, -.3), 9, 8) + swirl("#bd7444", 10), 2.5)
    glints = faded(swirl("#fff", 3, -3, 100), .65)
    return (plump(d, tone(BATTER, .04), 10) + clipped(slab(424, 200, 22), relief + glints)
            + faded(scattered(fleck, 7, 2, 400, 180, 2), .6)
            + scattered(sized(cooked(chocolate_chip), 1.15), 6, 3, 400, 180, 5))


def crumb(d, seed=1):
    """The moist, open inside of the loaf."""
    return (flat(d, CRUMB) + mottled(d, "#c98850", 2.2, .6, .35, seed, 5)
            + mottled(d, "#5a2a13", (3.4, 2.6), .7, .16, seed + 1, 9))


def crack():
    """Where the top has burst open in the oven: two raised lips, and the paler crumb between them."""
    upper = [(-190, 2), (-150, -14), (-122, -11), (-92, -27), (-52, -21), (-18, -32), (24, -22), (62, -30), (104, -16),
             (140, -17), (190, -2)]
    lower = [(152, 11), (118, 10), (84, 24), (44, 19), (6, 29), (-36, 19), (-76, 24), (-112, 11), (-150, 13)]
    d = polygon(upper + lower)
    return roughened(line(d, "#dc9c5e", 7, .9) + flat(d, "#c47c40") + mottled(d, "#63301a", 2.6, .75, .28, 3, 7)
                     + inner_edge(d, "#35160a", 5, .8, 0, 5) + line(d, "#4f2410", 1.8), 3, 12, 3)


@picture("zb4_bread.png", *LOAF_SIZE)
def loaf_from_above():
    """Tipped a little, as the bowls are: its dome rises over the tin's far rim, and its side shows at the front."""
    side = box(-219, 20, 438, LOAF_FOOT - 20, 22)
    top = (f"M-232 20C-238 -70 -218 -124 -140 -138Q0 {LOAF_CROWN - 16} 140 -138C218 -124 238 -70 232 20"
           f"Q230 68 180 72Q0 86 -180 72Q-230 68 -232 20Z")
    dome = radial((0, "#c47a3c"), (.5, "#9c5429"), (1, "#68301a"), centre=(.42, .36), radius=.66)
    wall = (at(2, 4, soft(side, "#12403c", .55, 3)) + crumb(side, 5)
            + clipped(side, at(0, 13, soft(top, "#2f1206", .7, 5))) + line(side, "#3f1b0b", 2.5))
    return (wall + flat(top, dome) + mottled(top, "#e0a86c", 1.6, .3, .15, 4)
            + inner_edge(top, "#3f1b0b", 13, .55, -4, -7) + line(top, "#3f1b0b", 2.5) + at(0, -46, crack())
            + at(0, -32, faded(scattered(fleck, 6, 2, 380, 170, 7), .7)
                 + shadowed(scattered(sized(chocolate_chip, 1.1), 7, 3, 380, 170, 9), 1, 3, 1.5, .55))
            + blurred(line("M-212 -34Q-208 -106 -132 -120Q-90 -127 -56 -129", "#ffe2bd", 8, .6), 2))


def over_loaf(x, bow=0):
    """The way of the knife at x: over the dome, bowed by `bow`, and down the side."""
    back = LOAF_CROWN + 3 + 12 * (x / 140) ** 2
    return [(x + bow * math.sin(math.pi * (i / 12) ** .8), back + (LOAF_FOOT - back) * i / 12) for i in range(13)]


def cut(x):
    """A gap, with the paler crumb of the next slice showing beside it."""
    face = polygon(over_loaf(x) + over_loaf(x + 2, 13)[::-1])
    gap = polygon(over_loaf(x - 2, -4) + over_loaf(x + 1, 1)[::-1])
    opening = flat(face, "#dca066") + mottled(face, "#63301a", 2, .8, .25, 2, 7) + flat(gap, "#250f06")
    return roughened(opening, 1.5, 9) + at(x, LOAF_FOOT + 6, food.sprinkle(9, 13, (CRUMB, CRUST), x, 2.6))


def guide(x):
    d = polyline(over_loaf(x))
    return line(d, "#3f1b0b", 8.5, .55, "13 16") + line(d, "#fff", 5.5, 1, "13 16")


for number, blade in enumerate(CUTS, 1):
    picture(f"zb4_bread_line{number}.png", *LOAF_SIZE, partial(cut, blade))
    picture(f"zb4_bread_indication{number}.png", *LOAF_SIZE, partial(guide, blade))


# In the oven

LOAF_TIN = Tin(336, 164, 70, 24, TIN, 11, 16)


@picture("zb3_tray_before_bake.png", *IN_OVEN)
def before_baking():
    surface = LOAF_TIN.outline(12, 61)
    ripples = "".join(at(x, 0, flat(swoosh(62, 115, 130, 9), tone(BATTER, .3), .6)) for x in range(-60, 170, 52))
    bits = (faded(scattered(fleck, 6, 3, 270, 110, 2), .5)
            + scattered(proud(sized(cooked(chocolate_chip), .8)), 6, 2, 280, 110, 5))
    return LOAF_TIN.holding(plump(surface, tone(BATTER, .08), 6) + at(*seen(0, -4, 61), level(ripples + bits)))


@picture("zb3_tray_after_bake.png", *IN_OVEN)
def after_baking():
    swell = ((11, 68), (5, 78), (5, 88), (12, 100))  # inset and height
    crown = [(166 * math.cos(a / 10), -36 - 86 * math.sin(a / 10) ** .7) for a in range(32)]
    loaf = rounded(hull(crown + [point for inset, rise in swell for point in LOAF_TIN.ring(inset, rise)]))
    dome = linear((0, "#a9622f"), (.3, "#b96f36"), (.65, tone(CRUST, .08)), (1, tone(CRUST, -.15)))
    chips = scattered(sized(chocolate_chip, .8), 6, 2, 270, 84, 4)
    flecks = faded(scattered(sized(fleck, .8), 6, 2, 270, 70, 7), .6)
    return (LOAF_TIN.holding() + flat(loaf, dome) + mottled(loaf, "#4f2410", 11, .25, .4, 3)
            + mottled(loaf, "#d39a62", 1.6, .4, .15, 4) + inner_edge(loaf, "#3f1b0b", 9, .5, -4, -5)
            + line(loaf, "#3f1b0b", 2.5) + stood(0, 0, 116, at(0, 0, crack(), 0, (.62, .7)))
            + stood(0, 0, 98, flecks + shadowed(chips, 1, 2, 1.5, .5)))


# On the plate

CHIPS_IN_A_SLICE = ((-52, -112), (4, -128), (56, -104), (-14, -80), (-56, -52), (42, -58), (-6, -30), (56, -24))
FLECKS_IN_A_SLICE = ((-26, -122), (28, -96), (-62, -82), (14, -56), (-40, -24), (66, -76), (26, -22))


def profile():
    """The outline of a slice that stands on the origin, clockwise from its lower left corner."""
    top = [(-101 * math.cos(math.radians(a)), -104 - 56 * math.sin(math.radians(a)) ** .9) for a in range(0, 181, 6)]
    left = [(-76, 0), (-83, -3), (-86, -10), (-91, -84), (-94, -91), (-99, -97)]
    return left + top + [(-x, y) for x, y in reversed(left)]


def standing(x, y):
    return x * .92, y + x * .2


def lying(x, y):
    return x * .9 - (y + 80) * .3, (y + 80) * .54 + x * .17


def block(view, reach, seed):
    """A length of loaf with its cut face towards us. `view` places the face; `reach` leads to the far end."""
    near = [view(*point) for point in profile()]
    far = [(x + reach[0], y + reach[1]) for x, y in near]
    strips = []
    for i in range(len(near)):
        (ax, ay), (bx, by) = near[i - 1], near[i]
        if (by - ay) * reach[0] - (bx - ax) * reach[1] > 0:
            facing = math.cos(math.atan2(ax - bx, by - ay) + math.radians(105))
            colour = blend("#7d3c1a", "#c47a3c", max(0, facing) ** 1.5)
            strips.append((polygon([near[i - 1], near[i], far[i], far[i - 1]]), colour))
    whole, face = "".join(d for d, _ in strips), polygon(near)
    crust = line(whole, "#3f1b0b", 5) + "".join(flat(d, colour) + line(d, colour, 1) for d, colour in strips)

    rng = random.Random(seed)

    def inside(piece, spots):
        squash = (1, .7 if view is lying else 1)
        return "".join(at(*view(x + rng.uniform(-9, 9), y + rng.uniform(-8, 8)), piece(rng), 0, squash)
                       for x, y in spots)

    chips = inside(sized(cooked(chocolate_chip), .95), CHIPS_IN_A_SLICE)
    flecks = inside(sized(fleck, .8), FLECKS_IN_A_SLICE)
    return (crust + mottled(whole, "#4f2410", 2.4, .28, .3, seed) + crumb(face, seed) + faded(flecks, .85) + chips
            + inner_edge(face, "#54260f", 6, .85) + line(face, "#3f1b0b", 2.4))


def on_top(x, distance):
    """The point on the loaf's dome that is x across it and `distance` behind its cut face."""
    across, up = standing(x, -104 - 56 * math.sqrt(1 - (x / 101) ** 2))
    back, rise = lengthwise(distance)
    return across + back, up + rise


def lengthwise(distance):
    return .87 * distance, -.44 * distance


def whole_end():
    """The uncut part, with its crack and its chips."""
    rng = random.Random(2)

    def lip(side):
        return [on_top(32 + side * (29 * math.sin(distance / 49) + rng.uniform(-5, 5)), distance)
                for distance in range(8, 148, 7)]

    d = polygon(lip(-1) + lip(1)[::-1])
    burst = line(d, "#dc9c5e", 5, .9) + crumb(d, 6) + flat(d, "#f0b474", .3) + line(d, "#4f2410", 1.8)
    spots = ((-16, 136), (66, 134), (30, 100), (86, 96), (-24, 80), (82, 50), (-14, 32), (36, 44))
    chips = "".join(one(chocolate_chip, *on_top(x, distance), .95, seed) for seed, (x, distance) in enumerate(spots))
    return block(standing, lengthwise(156), 1) + burst + shadowed(chips, 1, 2, 1.5, .5)


def served():
    """The loaf with three slices cut, and a garnish beside them."""
    def upright_slice(x, y, tilt, seed):
        return at(x, y, shadowed(block(standing, lengthwise(26), seed), 7, 0, 5, .5, "#250f06"), tilt)

    ground = soft(polygon([(-196, 70), (-30, 116), (226, -6), (70, -60)]), "#4a2410", .4, 7)
    crumbs = at(-92, 124, food.sprinkle(14, 34, (CRUMB, CRUST), 4, 3.4))
    garnish = (one(pieces.leaf, 214, 34, 1.3, 9) + one(pieces.leaf, 176, 34, 1.1, 2)
               + at(190, 62, produce.strawberry(), -30))
    chips = one(chocolate_chip, -150, 108, 1, 3) + one(chocolate_chip, -48, 140, 1, 7)
    loaf = at(-2, 34, whole_end()) + upright_slice(-54, 58, -2, 2) + upright_slice(-114, 80, -6, 3)
    fallen_slice = at(60, 96, shadowed(block(lying, (0, 22), 4), 3, 4, 4, .45))
    return at(0, -12, ground + crumbs + loaf + shadowed(garnish + chips, 2, 4, 3) + fallen_slice, 0, .95)


picture("eat_plate_food2.png", 620, 460, served)


picture("BT_selection2.png", *BUTTON_SIZE, lambda: dish_button(2, "Chocolate Bread", on_plate(served())))
