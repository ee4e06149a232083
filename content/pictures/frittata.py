"""The frittata: the beaten eggs, the frying pan from oil to cheese, the oven, and the slices on the plate."""
import math
import random
from functools import partial

from catalog import picture
from kit import food, pieces, produce, vessels
from kit.bakeware import IN_OVEN, Tin, level
from kit.dish_button import BUTTON_SIZE, dish_button, on_plate
from kit.food import mottled, roughened, stirred, swoosh
from kit.pieces import cooked, herb, mixed, one, onion, potato, sized, strewn
from kit.shading import blend, inner_edge, shadowed, soft, tone
from kit.shapes import blob, disc, heap, oval, polar, polygon, polyline, rounded, slab
from kit.svg import at, clipped, flat, line, linear, radial

BEATEN, EGG_WHITE, SET_EGG, BROWNED = "#ffcd38", "#fff6d6", "#ffe06a", "#d9801f"
CHEDDAR, MELTED, PAPRIKA = "#ff9f0f", "#ffb31f", "#e2401a"

IN_BOWL = (340, 340)
IN_PAN = (320, 320)
IN_SMALL_BOWL = (180, 180)


def seasoning(r, seed=1):
    return food.sprinkle(round(r * .6), r, ("#33241d", "#6b4226", PAPRIKA, PAPRIKA), seed, 1.4)


# The eggs

def egg(spot, seed):
    """On a milky patch, without which the blue bowl would turn its white green."""
    return at(*spot, soft(disc(62), "#fff4e0", .85, 4) + food.cracked_egg(72, seed))


for number, spot in enumerate(((-44, -78), (36, 64), (66, -46), (-66, 38)), 1):
    picture(f"po1_egg{number}.png", *IN_BOWL, partial(egg, spot, number))

picture("po1_salt.png", *IN_BOWL, lambda: at(30, -40, food.salt(76, 2)))
picture("po1_pepper.png", *IN_BOWL, lambda: at(8, -8, food.black_pepper(108, 3)))


def pepper_flecks(r):
    return food.sprinkle(70, r, ("#33241d", "#6b4226"), 3, 1.4)


def broken_yolk(turn):
    """A yolk that the spoon has drawn out into a tail."""
    tail = flat(swoosh(88, -12, 120, 36, 34), food.YOLK) + flat(swoosh(88, 10, 70, 5, 22), "#ffe066", .9)
    return at(0, 0, tail + at(88, 0, food.yolk(26), 0, (.9, 1.15)), turn)


def froth(r, seed=1):
    """Tiny bubbles that gather at the edge of beaten egg."""
    return "".join(at(*polar(r, a), food.bubbles(5, 10, tone(BEATEN, .4), seed + a, 2.8)) for a in range(0, 360, 17))


@picture("po1_ani1.png", *IN_BOWL)
def eggs_broken():
    yolks = roughened("".join(map(broken_yolk, (10, 105, 190, 285))), 4, 30)
    return stirred(150, "#ffeeb0", .5, (BEATEN, food.YOLK), yolks + pepper_flecks(130), 3)


picture("po1_ani2.png", *IN_BOWL,
        lambda: stirred(152, tone(BEATEN, .12), .45, (food.YOLK, EGG_WHITE, food.YOLK), pepper_flecks(135), 5))
picture("po1_ani3.png", *IN_BOWL, lambda: stirred(154, BEATEN, 1, (), pepper_flecks(138), 5) + froth(139))


# The frying pan

raw_onion, fried_onion = sized(onion, 1.5), sized(cooked(onion), 1.4)
raw_potato, fried_potato = sized(potato, 1.6), sized(cooked(potato), 1.55)
cheddar = partial(pieces.cheese, colour=CHEDDAR)

picture("po2_bowl_onion.png", *IN_SMALL_BOWL, lambda: produce.with_pieces(produce.onion(), sized(onion, 1.2), 18, 7))
picture("po2_bowl_potato.png", *IN_SMALL_BOWL, lambda: produce.with_pieces(produce.potato(), sized(potato, 1.2), 16, 2))
picture("po2_bowl_cheddar_cheese.png", *IN_SMALL_BOWL, lambda: produce.with_pieces(produce.cheese(), cheddar, 130))

# The steam rises from a fixed point of the oil's picture, so its canvas is wide and low.
picture("po2_oil.png", 342, 240, lambda: food.oil(110, 4))
picture("po2_onion.png", *IN_PAN, lambda: strewn(raw_onion, 26, 112, 4))
picture("po2_potato.png", *IN_PAN, lambda: strewn(raw_potato, 12, 104, 6))
picture("po2_salt.png", *IN_PAN, lambda: at(16, -24, food.salt(90, 5)))
picture("po2_pepper.png", *IN_PAN, lambda: at(16, -4, food.black_pepper(108, 6)))
picture("po2_paprika.png", *IN_PAN, lambda: at(22, -16, food.spice(84, PAPRIKA, 7)))


def fried(oil, onion_piece, potato_piece):
    return (food.oil(134, 6, oil) + strewn(onion_piece, 20, 114, 2) + strewn(potato_piece, 18, 108, 3)
            + strewn(onion_piece, 6, 96, 5) + seasoning(128) + seasoning(120, 2))


picture("po2_ani1.png", *IN_PAN, lambda: fried("#ffb728", mixed(raw_onion, raw_onion, fried_onion), raw_potato))
picture("po2_ani2.png", *IN_PAN, lambda: fried("#f5a01f", fried_onion, fried_potato))


@picture("po2_egg_liquid.png", *IN_PAN)
def egg_poured():
    """The vegetables still show around it."""
    return soft(blob(112, 5, .15, 12), "#a85a12", .5, 3) + food.pool(106, BEATEN, 5, .15) + pepper_flecks(88)


def sunken_potato(rng):
    """A fried slice in the dip that it makes in the egg."""
    return flat(disc(33), radial((.55, BROWNED, .5), (1, BROWNED, 0))) + at(0, 0, fried_potato(rng), 0, .86)


def filling():
    return heap(sunken_potato, 13, 118, 3, 4) + heap(sized(fried_onion, .85), 12, 124, 7, 6)


@picture("po2_ani3.png", *IN_PAN)
def egg_stirred_in():
    vegetables = strewn(fried_onion, 12, 112, 2) + strewn(fried_potato, 12, 106, 3)
    return stirred(143, BEATEN, .5, ("#f2951f", EGG_WHITE), "", 6) + vegetables + seasoning(128)


picture("po2_ani4.png", *IN_PAN, lambda: stirred(145, BEATEN, 1, (), filling() + seasoning(130), 6))


def set_egg(browned):
    """The frittata from above, of radius 147: just set at 0.4, golden at 1."""
    d = blob(148, 4, .016, 40)
    return (flat(d, radial((0, tone(SET_EGG, .25)), (.75, SET_EGG), (1, blend(SET_EGG, BROWNED, .35 * browned))))
            + mottled(d, "#fff6c9", 9, .6, .35, 2) + mottled(d, BROWNED, 13, .6 * browned, .26, 5)
            + mottled(d, "#b85a12", 3, .4 * browned, .1, 7, 6) + filling() + seasoning(132)
            + flat(d, radial((.95 - .09 * browned, BROWNED, 0), (1, BROWNED, .95))) + line(d, "#a85a16", 2.2))


def grated_cheddar():
    return strewn(cheddar, 50, 112, 4) + strewn(cheddar, 60, 74, 5)


def melted_cheddar():
    """One glossy, blistered sheet, with a few potatoes and onions that poke through it."""
    def molten(d):
        return (flat(d, radial((0, "#ffc83d"), (1, MELTED))) + mottled(d, "#f2800c", 9, .6, .3, 2)
                + inner_edge(d, "#fff0a8", 1.8, .9, 2.5, 3) + line(d, "#d9740c", 1.3))

    def blister(rng):
        d = blob(rng.uniform(4, 10), rng.random(), .3, 7)
        return flat(d, radial((0, "#ad480a", .9), (.7, "#d9700f", .6), (1, "#e8801a", .15)))

    def glint(rng):
        return at(0, 0, line("M-6 1Q0 -3 6 0", "#fff", 2, .85), rng.uniform(-40, 10))

    reaches = (112, 116, 88, 104, 120, 110, 84, 108, 118, 100, 86, 116, 114, 82, 100, 120, 112, 88, 108, 90)
    sheet = rounded([polar(r, i * 18) for i, r in enumerate(reaches)])
    poking_through = heap(sized(sunken_potato, .85), 4, 80, 5) + heap(sized(fried_onion, .7), 3, 76, 11)
    return (shadowed(molten(sheet), .8, 2.2, 1.2, .7, "#b8560c")
            + clipped(sheet, heap(blister, 26, 100, 6, 10) + heap(glint, 18, 96, 4, 8)) + poking_through)


def baked_top():
    return set_egg(1) + melted_cheddar() + strewn(sized(herb, .7), 12, 120, 2)


picture("po2_ani5.png", *IN_PAN, partial(set_egg, .4))
picture("po2_cheddar_cheese.png", *IN_PAN, grated_cheddar)


# The oven

PAN = Tin(272, 272, 46, 136, vessels.ENAMEL, 9, 22)


def in_pan(contents, above_rim=""):
    handle = at(-16, 22, vessels.pan_handle(), 190, (.66, .62))
    return at(36, 0, handle + PAN.holding(contents, vessels.NON_STICK) + above_rim)


@picture("po3_before_bake.png", *IN_OVEN)
def before_baking():
    return in_pan(PAN.in_middle(at(0, 0, level(set_egg(.4) + grated_cheddar()), 0, .83), 33))


@picture("po3_after_bake.png", *IN_OVEN)
def after_baking():
    """It has puffed up above the rim."""
    side = PAN.around((9, 46), (6, 55), (11, 66))
    return in_pan("", food.baked(side, "#f7bd45", 4) + PAN.in_middle(at(0, 0, baked_top(), 0, (.85, .46)), 70))


# On the plate

RADIUS, THICKNESS, SQUASH = 186, 46, .6


def rim_point(angle):
    x, y = polar(RADIUS, angle)
    return x, y * SQUASH


def wall(edge, bulge=0):
    """The outline of what hangs below a line of points on the top."""
    return polygon(edge + [(x * (1 - bulge), y + THICKNESS) for x, y in reversed(edge)])


def cut_face(angle, seed):
    """Fluffy egg with potato and onion in it, from the centre to the rim."""
    rng = random.Random(seed)
    x, y = rim_point(angle)
    d, slope = wall([(0, 0), (x, y)]), math.degrees(math.atan(y / x))
    narrow = min(1, .35 + abs(x) / RADIUS)

    def inside(share, depth, svg):
        return at(x * share, y * share + THICKNESS * depth, svg, slope * .6 + rng.uniform(-14, 14), (narrow, 1))

    slice_edge = flat(slab(38, 12, 6), linear((0, "#fffadb"), (1, "#fbe49c"))) + line(slab(38, 12, 6), "#c9852c", 1.5)
    sliver = line("M-9 2Q0 -6 9 2", "#b0527a", 4.5) + line("M-9 3Q0 -5 9 3", "#fbd9b5", 2.2)
    fleck = flat(oval(0, 0, 2.6, 1.4), PAPRIKA, .85)
    bits = ("".join(inside(share, depth, slice_edge) for share, depth in ((.14, .6), (.37, .4), (.58, .7), (.84, .46)))
            + "".join(inside(share, depth, sliver) for share, depth in ((.27, .78), (.52, .32), (.76, .8)))
            + "".join(inside(rng.random(), rng.uniform(.25, .85), fleck) for _ in range(7)))
    skin = polyline([(x * i / 14, y * i / 14 + rng.uniform(-1.5, 1.5)) for i in range(15)])
    crusts = line(skin, "#f59f1c", 11) + line(f"M0 {THICKNESS}L{x} {y + THICKNESS}V{y}", BROWNED, 8)
    return (flat(d, "#ffd84f") + mottled(d, "#fff2ad", 5, .7, .35, seed) + mottled(d, "#dc9a28", 1.7, .6, .12, seed, 7)
            + clipped(d, bits + crusts) + line(d, "#b8701c", 1.8))


def crust(start, end):
    """The outer side between two angles, browned by the pan."""
    d = wall([rim_point(start + (end - start) * i / 30) for i in range(31)], .035)
    return (flat(d, linear((0, "#f5bb48"), (.35, "#f9c957"), (1, "#dc8a26"), end=(1, .3)))
            + mottled(d, "#bf6616", (11, 6), .6, .42, 3) + mottled(d, "#ffe9a0", 2.2, .6, .16, 4, 6)
            + inner_edge(d, "#a85412", 5, .55, 0, -2) + line(d, "#a05416", 2.2))


def top(start, end):
    sector = polygon([(0, 0)] + [polar(RADIUS + 3, start + (end - start) * i / 60) for i in range(61)])
    cuts = polyline([rim_point(start), (0, 0), rim_point(end)])
    return (at(0, 0, clipped(sector, at(0, 0, baked_top(), 0, (RADIUS + 1) / 147)), 0, (1, SQUASH))
            + line(cuts, "#c9781c", 2))


def footprint(start, end):
    outline = [(0, 0)] + [rim_point(start + (end - start) * i / 40) for i in range(41)]
    return at(4, THICKNESS + 5, soft(polygon(outline), "#7a4a2a", .5, 6))


def cheese_drips(angle, drips):
    """Melted cheddar that hangs over a cut edge. A drip is its share of the way to the rim, and its length."""
    x, y = rim_point(angle)

    def drip(share, length):
        d = f"M-24 -11Q-8 -2 -6 6L-7 {length}a7 7.5 0 0 0 14 0L6 12Q8 6 24 6Q30 0 18 -5Q0 -10 -12 -15Q-24 -18 -24 -11Z"
        return at(x * share, y * share, flat(d, MELTED) + line(d, "#d9740c", 1.4)
                  + line(f"M-2.5 {length - 6}v7M-14 -10l12 4", "#fff", 2, .85))

    return shadowed("".join(drip(*each) for each in drips), .8, 2, 1.2, .6, "#b8560c")


def served():
    """A thick, golden round with one wedge cut out and laid in front, and a little salad."""
    rest = (footprint(104, 392) + cut_face(32, 1) + cut_face(104, 2) + crust(0, 32) + crust(104, 180) + top(104, 392)
            + cheese_drips(32, ((.25, 22),)))
    wedge = (footprint(-42, 20) + crust(0, 20) + cut_face(20, 3) + top(-42, 20)
             + cheese_drips(20, ((.24, 14), (.72, 22))))
    leaves = "".join(one(pieces.leaf, x, y, 1.6, seed) for seed, x, y in ((2, -36, -8), (9, 58, 28), (4, 6, 30)))
    salad = leaves + at(-6, 0, produce.tomato(), -10, .56) + at(36, 14, produce.tomato(), 20, .5)
    sprig = one(herb, -12, 0, 1.9, 3) + one(herb, 12, -2, 1.9, 5) + one(herb, 0, -14, 1.9, 8)
    return (at(-20, -70, rest + shadowed(at(-14, -26, sprig), 1, 3, 2, .5)) + at(2, 62, wedge, 0, .96)
            + shadowed(at(-122, 116, salad), 2, 4, 2.5, .45))


picture("eat_plate_food5.png", 620, 460, lambda: vessels.hiding_print(served()))
picture("BT_selection5.png", *BUTTON_SIZE, lambda: dish_button(5, "Frittata", on_plate(served())))
