"""The frittata: the beaten eggs, the frying pan from oil to cheese, the oven, and the slices on the plate."""
import math
import random
from functools import partial

from catalog import picture
from kit import food, pieces, vessels
from kit.dish_button import BUTTON_SIZE, dish_button, on_plate
from kit.food import mottled, roughened, stirred, swoosh
from kit.pieces import cheese, cooked, herb, mixed, one, onion, pile, potato, sized, strewn
from kit.shading import blend, dome, gloss, inner_edge, shadowed, soft, tone
from kit.shapes import blob, disc, heap, oval, polar, polygon, polyline, slab, star
from kit.svg import at, blurred, clipped, faded, flat, line, linear, radial

BEATEN, EGG_WHITE, SET_EGG, BROWNED = "#ffcd38", "#fff6d6", "#ffdb5e", "#d9801f"
CHEDDAR, PAPRIKA = "#ffa51f", "#e2401a"

IN_BOWL = (340, 340)
IN_PAN = (320, 320)
IN_SMALL_BOWL = (180, 180)


def seasoning(r, seed=1):
    return food.sprinkle(round(r * .6), r, ("#33241d", "#6b4226", PAPRIKA, PAPRIKA), seed, 1.4)


# The eggs

for number, spot in enumerate(((-44, -78), (36, 64), (66, -46), (-66, 38)), 1):
    picture(f"po1_egg{number}.png", *IN_BOWL, lambda seed=number, spot=spot: at(*spot, food.cracked_egg(72, seed)))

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

cheddar = partial(cheese, colour=CHEDDAR)
big_potato = sized(potato, 1.25)
fried_potato = sized(cooked(potato), 1.25)
fried_onion = cooked(onion)

picture("po2_bowl_onion.png", *IN_SMALL_BOWL, lambda: pile(onion, 36, 60, 7))
picture("po2_bowl_potato.png", *IN_SMALL_BOWL, lambda: pile(sized(potato, 1.15), 20, 58, 2))
picture("po2_bowl_cheddar_cheese.png", *IN_SMALL_BOWL, lambda: pile(cheddar, 60, 62, 1) + pile(cheddar, 26, 42, 2))

# The steam rises from a fixed point of the oil's picture, so its canvas is wide and low.
picture("po2_oil.png", 342, 240, lambda: food.oil(110, 4))
picture("po2_onion.png", *IN_PAN, lambda: strewn(sized(onion, 1.1), 36, 114, 4))
picture("po2_potato.png", *IN_PAN, lambda: strewn(big_potato, 24, 112, 6))
picture("po2_salt.png", *IN_PAN, lambda: at(16, -24, food.salt(90, 5)))
picture("po2_pepper.png", *IN_PAN, lambda: at(16, -4, food.black_pepper(108, 6)))
picture("po2_paprika.png", *IN_PAN, lambda: at(22, -16, food.spice(84, PAPRIKA, 7)))
picture("po2_cheddar_cheese.png", *IN_PAN, lambda: grated_cheddar())


def fried(oil, onion_piece, potato_piece):
    return (food.oil(130, 6, oil) + strewn(sized(onion_piece, 1.1), 38, 118, 2) + strewn(potato_piece, 28, 114, 3)
            + strewn(onion_piece, 12, 104, 5) + seasoning(128) + seasoning(120, 2))


picture("po2_ani1.png", *IN_PAN, lambda: fried("#ffb728", mixed(onion, onion, fried_onion), big_potato))
picture("po2_ani2.png", *IN_PAN, lambda: fried("#e88a1c", fried_onion, fried_potato))


@picture("po2_egg_liquid.png", *IN_PAN)
def egg_poured():
    """The vegetables still show around it."""
    return soft(blob(112, 5, .15, 12), "#a85a12", .5, 3) + food.pool(106, BEATEN, 5, .15) + pepper_flecks(88)


def sunken_potato(rng, browned=0):
    """The top of a cube that lies in the egg."""
    size, turn, colour = rng.uniform(25, 31), rng.uniform(-45, 45), blend("#fff0b8", "#f5bb52", browned * rng.random())
    face = slab(size, size * .9, 7)
    toasted = flat(oval(2, 2, size * .45, size * .38), radial((0, "#c96a16", .75 * browned), (1, BROWNED, 0)))
    return at(0, 0, flat(disc(size * .85), radial((.5, BROWNED, .55), (1, BROWNED, 0)))
              + at(1, 3, flat(face, "#e3a23c") + line(face, "#b9701f", 1.4)) + flat(face, colour) + toasted
              + line(face, "#c98428", 1.3) + line("M-9 2V-5Q-9 -8 -5 -8H2", "#fff", 1.8, .75), turn)


def sunken_onion(rng):
    """Soft, but with enough purple left to be seen on egg."""
    r = rng.uniform(13, 19)
    curve = f"M{-r:.1f} 5Q0 -15 {r:.1f} 5"
    return at(0, 0, line(curve, "#a8486e", 7) + at(0, 1.2, line(curve, "#f9dcc0", 3.8)), rng.uniform(0, 360))


def filling(browned=0):
    return heap(sunken_onion, 24, 124, 8, 9) + heap(partial(sunken_potato, browned=browned), 20, 120, 3, 8)


@picture("po2_ani3.png", *IN_PAN)
def egg_stirred_in():
    vegetables = strewn(fried_onion, 20, 116, 2) + strewn(fried_potato, 18, 112, 3)
    return stirred(143, BEATEN, .5, ("#f2951f", EGG_WHITE), "", 6) + vegetables + seasoning(128)


picture("po2_ani4.png", *IN_PAN, lambda: stirred(145, BEATEN, 1, (), filling() + seasoning(130), 6))


def set_egg(browned):
    """The frittata from above, of radius 147: just set at 0.4, golden at 1."""
    d = blob(148, 4, .016, 40)
    return (flat(d, radial((0, tone(SET_EGG, .25)), (.75, SET_EGG), (1, blend(SET_EGG, BROWNED, .35 * browned))))
            + mottled(d, "#fff6c9", 9, .6, .35, 2) + mottled(d, BROWNED, 13, .62 * browned, .36, 5)
            + mottled(d, "#b85a12", 3, .4 * browned, .1, 7, 6) + filling(browned) + seasoning(132)
            + clipped(d, roughened(blurred(line(d, BROWNED, 8 + 14 * browned, .85), 3), 5, 12))
            + line(d, "#a85a16", 2.2))


def grated_cheddar():
    return strewn(cheddar, 50, 118, 4) + strewn(cheddar, 30, 84, 5)


def melted_cheddar():
    def run(rng):
        curve = f"M-20 0Q{rng.uniform(-8, 8):.1f} {rng.uniform(-16, 16):.1f} 20 0"
        return at(0, 0, line(curve, "#ffb424", rng.uniform(8, 15)), rng.uniform(0, 360))

    def blister(rng):
        return flat(blob(rng.uniform(4, 9), rng.random(), .3, 7), radial((0, "#a84a0e", .9), (1, "#e0801a", .25)))

    def glint(rng):
        return at(0, 0, line("M-5 1Q0 -2 5 0", "#fff", 1.8, .75), rng.uniform(-50, 10))

    return (shadowed(roughened(heap(run, 26, 108, 4, 10), 3, 16), .5, 1.5, 1, .6, "#b8560c")
            + heap(blister, 22, 116, 6, 10) + heap(glint, 22, 114, 4, 8))


def baked_top():
    return set_egg(1) + melted_cheddar() + strewn(sized(herb, .75), 20, 120, 2)


picture("po2_ani5.png", *IN_PAN, partial(set_egg, .4))


# The oven

def in_pan(frittata):
    """The handle is turned aside so that the pan can be as big as the oven allows."""
    return at(60, -3, at(0, 0, vessels.frying_pan(), 26) + frittata, 0, .72)


picture("po3_before_bake.png", 400, 260, lambda: in_pan(set_egg(.4) + grated_cheddar()))
picture("po3_after_bake.png", 400, 260, lambda: in_pan(at(0, 0, baked_top(), 0, 1.04)))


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

    cube = slab(25, 17, 5)
    chunk = flat(cube, linear((0, "#fffbe0"), (1, "#fbe7a6"))) + line(cube, "#d9962e", 1.6)
    sliver = line("M-10 2Q0 -6 10 2", "#a8486e", 5) + line("M-10 3Q0 -5 10 3", "#f9dcc0", 2.4)
    bits = "".join(inside(.1 + .16 * i, (.68, .38)[i % 2], chunk) + inside(.11 + .16 * i, (.28, .78)[i % 2], sliver)
                   for i in range(6))
    crusts = line(f"M0 0L{x} {y}", "#f59f1c", 11) + line(f"M0 {THICKNESS}L{x} {y + THICKNESS}V{y}", BROWNED, 8)
    return (flat(d, "#ffe270") + mottled(d, "#fff7cc", 5, .7, .4, seed) + mottled(d, "#dc9a28", 1.7, .6, .12, seed, 7)
            + clipped(d, bits + roughened(crusts, 3, 14, seed)) + line(d, "#b8701c", 1.8))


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


def cherry_tomato():
    return (flat(disc(23), dome(pieces.TOMATO)) + line(disc(23), "#a81c12", 2) + gloss(16, 3.5)
            + at(4, -13, flat(star(12, .3), pieces.HERB) + line(star(12, .3), "#25702a", 1.5), 0, (1, .7)))


def served():
    """A thick, golden round with one wedge cut out and laid in front, and a little salad."""
    rest = (footprint(104, 392) + cut_face(32, 1) + cut_face(104, 2) + crust(0, 32) + crust(104, 180) + top(104, 392))
    wedge = footprint(-42, 20) + crust(0, 20) + cut_face(20, 3) + top(-42, 20)
    leaves = "".join(one(pieces.leaf, x, y, 1.6, seed) for seed, x, y in ((2, -36, -8), (9, 58, 28), (4, 6, 30)))
    salad = leaves + at(-6, 0, cherry_tomato()) + at(36, 14, cherry_tomato(), 20, .9)
    sprig = one(herb, -12, 0, 1.9, 3) + one(herb, 12, -2, 1.9, 5) + one(herb, 0, -14, 1.9, 8)
    return (at(-26, -78, rest + shadowed(at(-14, -26, sprig), 1, 3, 2, .5)) + at(8, 52, wedge, 0, .96)
            + shadowed(at(-112, 112, salad), 2, 4, 2.5, .45))


picture("eat_plate_food5.png", 620, 460, served)
picture("BT_selection5.png", *BUTTON_SIZE, lambda: dish_button(5, "Frittata", on_plate(served())))
