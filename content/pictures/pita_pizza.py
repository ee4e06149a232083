"""The pita pizza: dough and flat bread, roasted vegetables, the sauce, and the pizza in the oven and on the plate."""
import itertools
import random
from functools import partial

from catalog import picture
from kit import food, pieces, produce
from kit.bakeware import IN_OVEN, Tin, level, proud, seen, stood
from kit.dish_button import BUTTON_SIZE, dish_button, on_plate
from kit.food import DOUGH, mottled, roughened, stirred, swoosh
from kit.pieces import (aubergine, cooked, mushroom, one, onion_slice, pile, potato, sized, strewn, tomato,
                        tomato_slice, zucchini)
from kit.shading import blend, inner_edge, shadowed, soft, tone
from kit.shapes import arc, blob, disc, heap, oval, polar, polygon, polyline, rounded, slab
from kit.svg import at, blurred, clipped, define, faded, filtered, flat, line, local, radial
from kit.vessels import baking_tray, hiding_print

FLOUR, CREASE, PITA, TOAST = "#fffaf0", "#d9a862", "#f6c873", "#b45a16"
SAUCE, MOZZARELLA, MELTED, SLATE = "#ee421e", "#fff3c8", "#ffdc6e", "#6683bd"

IN_BOWL = (340, 340)
IN_SMALL_BOWL = (180, 180)
IN_PAN = (316, 316)


# Mixing the dough

def puddle(d, colour, middle):
    """A liquid that has run into the hollows of the flour."""
    return (soft(d, tone(colour, -.1), .6, 4) + flat(d, radial((0, middle), (1, colour)), .9)
            + inner_edge(d, "#fff", 2.5, .7, -3, -4) + line(d, tone(colour, -.25), 1.8))


@picture("pp1_oil.png", 170, 170)
def oil_on_flour():
    drops = disc(7, 58, -34) + disc(5, -20, 62) + disc(4, 40, -54)
    return (puddle(blob(48, 11, .34, 11) + drops, food.OIL, "#ffe98a") + flat(swoosh(28, 190, 70, 5), "#fff", .9)
            + food.bubbles(5, 26, food.OIL, 2))


@picture("pp1_water.png", *IN_BOWL)
def water_on_flour():
    ripples = "".join(flat(swoosh(r, start, 190, 3.5), "#fff", .7) for r, start in ((14, 140), (32, 320), (52, 130)))
    return at(30, 24, puddle(blob(88, 4, .17, 13), "#8fdcff", "#e2f8ff") + ripples
              + food.bubbles(9, 62, "#9fe0ff", 3, 4))


def crease(d, width=7):
    """Where dough is folded over itself."""
    ridge = at(-width * .6, -width * .7, line(d, "#fff", width * .8, .6))
    return blurred(line(d, CREASE, width, .6) + ridge, width / 3) + line(d, tone(CREASE, -.08), 1.8, .8)


def shaggy_dough(r, wet):
    """One ragged, sticky mass of radius r that picks up the flour around it. `wet` shows oil not yet worked in."""
    rng = random.Random(r)
    bed, d = blob(150, 2, .04, 17), blob(r, 4, .07 + .13 * wet, 19)
    tears = [(r * (.1 + .075 * i), i * 137.5, rng.uniform(80, 130) + 60 * wet) for i in range(10)]

    def fold(k, start, span):
        return (flat(swoosh(k + 9, start, span, 15, 14), CREASE, .75) + flat(swoosh(k, start, span, 20, 14), "#fdebc4")
                + flat(swoosh(k - 2, start + 20, span - 50, 6, 10), "#fff", .7))

    folds = "".join(itertools.starmap(fold, tears))
    oil = "".join(flat(swoosh(k - 12, start + 70, span, 15 * wet, 18), "#ffd23e", .9) for k, start, span in tears[1::3])
    flour = "".join(flat(swoosh(k + 20, start + 150, span * .7, 10 + 14 * wet, -16), FLOUR)
                    for k, start, span in tears[3::2])
    mass = (soft(d, CREASE, .8, 5) + flat(d, "#f6d69c") + clipped(d, blurred(folds + oil, 1.2))
            + inner_edge(d, CREASE, 6, .6) + line(d, tone(CREASE, -.12), 2.2))
    return (roughened(flat(bed, FLOUR) + inner_edge(bed, "#dfc9a4", 5, .6) + mass, 6, 22, r)
            + roughened(faded(flour, .85), 7, 3) + food.sprinkle(90, 146, (DOUGH, FLOUR), r, 2.8, CREASE))


def kneaded_dough():
    """Smooth, and lit from straight above so that it may turn, with the last folds that the spoon has left."""
    d = blob(138, 5, .025, 15)
    skin = radial((0, tone(DOUGH, .55)), (.6, DOUGH), (1, blend(DOUGH, CREASE, .5)))
    return (soft(d, "#1c6a96", .5, 4) + flat(d, skin) + mottled(d, CREASE, 11, .14, .4, 3)
            + mottled(d, "#fff", 22, .28, .25, 4) + mottled(d, "#fff", 1.2, .3, .1)
            + crease("M-92 -34Q-62 -96 10 -92M96 -22Q104 44 44 84M-70 52Q-44 84 -8 84", 9)
            + inner_edge(d, CREASE, 14, .6) + line(d, tone(CREASE, -.18), 2.2))


for number, stage in enumerate(((94, 1), (114, .7), (132, .35), (147, 0)), 1):
    picture(f"pp1_ani{number}.png", *IN_BOWL, partial(shaggy_dough, *stage))
picture("pp1_ani5.png", *IN_BOWL, kneaded_dough)


# Shaping it

picture("pp2_bowl_dough1.png", *IN_SMALL_BOWL, lambda: at(0, 0, kneaded_dough(), 0, .56))
picture("pp2_bowl_dough2.png", *IN_SMALL_BOWL, lambda: at(-14, 4, kneaded_dough(), 70, (.46, .37)))


@picture("pp2_tray.png", 540, 350)
def floured_tray():
    dusting = roughened(soft(oval(0, 0, 196, 100), FLOUR, .5, 16), 16, 22)
    grains = "".join(at(x, 0, food.sprinkle(420, 126, (FLOUR,), x, 1.3)) for x in (-100, 100))
    return baking_tray(510, 320, "#ff8aa5") + dusting + grains


def portion(outline, creases=""):
    return shadowed(food.dough(outline, depth=30, seed=2) + (clipped(outline, crease(creases, 9)) if creases else ""),
                    4, 7, 4, .4)


def ball():
    shine = at(-38, -46, soft(oval(0, 0, 34, 18), "#fff", .7, 7), -38)
    return portion(blob(113, 1, .008, 14)) + shine + at(6, -6, food.sprinkle(110, 62, ("#fff",), 3, 1.4))


PORTION = (276, 276)
picture("pp2_dough_ani1.png", *PORTION, lambda: portion(
    blob(106, 12, .26, 15), "M-92 6Q-70 -44 -14 -58M-58 44Q-36 -14 34 -26M2 62Q22 22 80 16"))
picture("pp2_dough_ani2.png", *PORTION, lambda: portion(
    blob(112, 7, .16, 9), "M-70 -60Q-6 -52 14 4Q24 40 70 58M-74 14Q-34 22 -24 66M44 -56Q70 -36 70 -6"))
picture("pp2_dough_ani3.png", *PORTION, lambda: portion(
    blob(114, 4, .07, 9), "M18 -70Q62 -40 58 14M-62 14Q-50 48 -18 60"))
picture("pp2_dough_ani4.png", *PORTION, ball)


# The flat bread. Raw, it must fit a small bowl at 0.7 of its size; it puffs up as it bakes.

BREAD = (300, 300)
BREAD_RADIUS = 140


def blister(rng, size=11, colour=TOAST):
    """A toasted spot."""
    d = blob(size * rng.uniform(.5, 1.3), rng.random(), .3, 7)
    return at(0, 0, flat(d, radial((0, colour, .85), (.5, tone(colour, .15), .6), (1, tone(colour, .35), 0))),
              rng.uniform(0, 180), (1.35, .9))


def bread(colour=PITA, spots=34, outlined=True):
    d = blob(BREAD_RADIUS * 1.01, 3, .014, 18)
    rim = blurred(line(arc(120, 150, 330), "#fff3cf", 9, .8) + line(arc(110, 150, 330), TOAST, 5, .3)
                  + line(arc(112, -20, 140), "#fff3cf", 5, .6) + line(arc(133, -20, 140), TOAST, 8, .4), 3)
    return (flat(d, radial((0, tone(colour, .35)), (.75, colour), (1, blend(colour, TOAST, .2))))
            + mottled(d, "#dd8c2c", 17, .45, .42, 4, 3) + mottled(d, "#fff3cf", 1, .25, .12, 2)
            + clipped(d, rim + roughened(heap(blister, spots, 134, 6, 11), 2, 7))
            + (line(d, tone(TOAST, .06), 2.2) if outlined else ""))


picture("pp3_dough_oil.png", 260, 260, lambda: food.oil(112, 6))
picture("pp3_dough_after_bake.png", *BREAD, lambda: shadowed(bread(), 0, 0, 3, .55))


@picture("pp3_dough_before_bake.png", 256, 256)
def rolled_dough():
    pricks = heap(lambda rng: flat(disc(2.4, .8, 1.2), "#fff", .8) + flat(disc(2.2), CREASE), 19, 92, 2, 3)
    return shadowed(food.dough(blob(119, 3, .02, 16), depth=9) + pricks, 0, 0, 2.2, .5)


# Roasting the vegetables

TRAY = (548, 380)
ON_TRAY = 1.72  # the scale of the vegetables there
YELLOW_RING = partial(pieces.pepper, colour=pieces.YELLOW_PEPPER)
GREEN_RING = partial(pieces.pepper, colour=pieces.GREEN_PEPPER)
# Nine kinds, because the neighbours in a heap are 5, 8 or 13 pieces apart.
VEGETABLES = (zucchini, tomato_slice, aubergine, YELLOW_RING, mushroom, tomato_slice, GREEN_RING, potato, onion_slice)


def grilled_zucchini(rng):
    return zucchini(rng) + at(0, 0, line("M-8 -8H8M-12 0H12M-8 8H8", "#c9822a", 3, .6), rng.uniform(0, 180))


ROASTED = (grilled_zucchini, *(kind if kind is onion_slice else cooked(kind) for kind in VEGETABLES[1:]))


def medley(size, kinds=VEGETABLES):
    """A piece that is each vegetable in turn, so that no two alike lie together."""
    turns = itertools.cycle(kinds)
    return lambda rng: at(0, 0, next(turns)(rng), 0, size)


def over_tray(piece, seed, jitter=5):
    """Pieces over an oval of the tray's floor, which looks like a heap while it grows."""
    rng, rows = random.Random(seed), (4, 5, 6, 5, 4)
    spots = [((column - (count - 1) / 2) * 372 / (max(rows) - 1), (row / (len(rows) - 1) - .5) * 216)
             for row, count in enumerate(rows) for column in range(count)]
    return "".join(at(x + rng.uniform(-jitter, jitter), y + rng.uniform(-jitter, jitter), piece(rng)) for x, y in spots)


@picture("pp4_tray.png", *TRAY)
def roasting_tray():
    """Neither light nor dark, so that both salt and pepper show on it."""
    ribs = "".join(f"M{x} -126V126" for x in range(-200, 201, 40))
    return (baking_tray(520, 352, SLATE) + at(1.5, 1.5, line(ribs, tone(SLATE, .3), 8, .5))
            + line(ribs, tone(SLATE, -.16), 7, .6))


@picture("pp4_tray_vegetables.png", *TRAY)
def tray_of_vegetables():
    return shadowed(over_tray(medley(ON_TRAY), 3), 1, 2.5, 2, .5, "#2a2f4a")


@picture("pp4_tray_oil.png", *TRAY)
def oil_on_tray():
    """It runs between the vegetables, and leaves only a tint and a wet glint on them."""
    pool = blob(100, 4, .13, 21) + disc(4, 92, -66) + disc(3, -96, 62) + disc(3, 74, 90)
    oil = at(0, 0, flat(pool, radial((0, "#ffc21f"), (1, "#f7a814"))) + line(pool, "#d9860c", 1.2), 0, (1.95, 1.3))
    silhouettes = filtered(over_tray(medley(ON_TRAY), 3),
                           '<feColorMatrix values="0 0 0 0 .1 0 0 0 0 .1 0 0 0 0 .1 0 0 0 1 0"/>')
    between = define("mask", "", flat(slab(*TRAY), "#fff") + silhouettes)
    glint = line("M-22 -6Q-18 -19 -6 -22m6 -1h1", "#fff", 3.2, .9)
    return f'<g mask="{between}">{oil}</g>' + over_tray(lambda rng: glint, 3)


def along_tray(grains):
    return "".join(at(x, 0, grains(78, seed), 0, 1.45) for seed, x in enumerate((-96, 96)))


picture("pp4_bowl_vegetables.png", *IN_SMALL_BOWL, lambda: pile(medley(1.25), 14, 56, 4))
picture("pp4_tray_salt.png", *TRAY, lambda: along_tray(food.salt))
picture("pp4_tray_pepper.png", *TRAY, lambda: along_tray(food.black_pepper))


ROASTING_TIN = Tin(342, 226, 26, 28, SLATE, 10, 6)


def heaped_in_tin(kinds, shadow):
    """Row upon row of vegetables, from the far side to the near one."""
    rng, piece = random.Random(3), medley(1.3, kinds)

    def row(number):
        return "".join(stood(48 * (column + number % 2 / 2) - 132 + rng.uniform(-4, 4), 52 * number - 76,
                             rng.uniform(14, 26), at(0, 0, piece(rng), 0, (1, .85))) for column in range(6))
    return "".join(shadowed(row(first) + row(first + 1), 1, 3, 2, .6, shadow) for first in (0, 2))


def over_vegetables(svg):
    return at(*seen(0, 0, 24), level(svg), 0, .68)


@picture("pp5_before_bake.png", *IN_OVEN)
def before_roasting():
    return ROASTING_TIN.holding(flat(ROASTING_TIN.outline(22, 10), food.OIL) + heaped_in_tin(VEGETABLES, "#2a2f4a")
                                + over_vegetables(along_tray(food.salt) + along_tray(food.black_pepper)))


@picture("pp5_after_bake.png", *IN_OVEN)
def after_roasting():
    spread = ROASTING_TIN.outline(14, 10)
    juices = flat(spread, "#ffc63c") + mottled(spread, "#e8861a", (20, 10), .6, .4)
    return ROASTING_TIN.holding(juices + heaped_in_tin(ROASTED, TOAST) + over_vegetables(along_tray(food.black_pepper)))


# The sauce

picture("pp6_oil.png", 296, 296, lambda: food.oil(126, 2))
picture("pp6_bowl_tomato.png", *IN_SMALL_BOWL, lambda: produce.with_pieces(produce.tomato(), sized(tomato, 1.2), 20, 2))
picture("pp6_tomato.png", *IN_PAN, lambda: pile(sized(tomato, 1.6), 36, 112, 5))
picture("pp6_salt.png", *IN_PAN, lambda: food.salt(96, 2))
picture("pp6_pepper.png", *IN_PAN, lambda: food.black_pepper(108, 2))
picture("pp6_bowl_bake_vegetables.png", *IN_SMALL_BOWL, lambda: pile(medley(1.2, ROASTED), 15, 56, 6))
picture("pp6_bake_vegetables.png", *IN_PAN, lambda: strewn(medley(1.45, ROASTED), 14, 102, 3))


def herbs(count, r, seed=1, size=.6):
    return heap(sized(pieces.herb, size), count, r, seed, r * .12)


def pulp(r, seed):
    return mottled(disc(r), "#b81e0e", 3.5, .5, .22, seed, 8) + mottled(disc(r), "#ff8a3c", 5, .4, .2, seed + 1, 6)


def simmering(stage):
    """Tomato and vegetables in their juice, which sink and soften as `stage` goes from 0 to 1."""
    sauce = blend("#f57a22", SAUCE, .35 + .65 * stage)
    size = 1.45 - .35 * stage
    chunks = (strewn(sized(cooked(tomato), size), round(22 - 16 * stage), 114, 5)
              + strewn(medley(size, ROASTED), round(14 - 2 * stage), 110, 3))
    pepper = food.sprinkle(50, 135, ("#54392a",), 1, 1.4)
    coating = mottled(disc(146), sauce, 16, .15 + .3 * stage, .3, 2, 5)
    return stirred(148, sauce, .3 + .7 * stage, (food.OIL, SAUCE), pulp(146, 2) + chunks + coating + pepper, seed=5)


for number in range(1, 4):
    picture(f"pp6_ani{number}.png", *IN_PAN, partial(simmering, (number - 1) / 2))


# Topping the pizza

mozzarella = partial(pieces.cheese, colour="#ffe68c")


def sauce(r, seed):
    """Swirled with the back of a spoon."""
    return stirred(r, SAUCE, 1, pieces=pulp(r, seed) + herbs(r // 7, r * .85, seed, .5), seed=seed, shine=.7)


picture("pp7_bowl_sauce.png", *IN_SMALL_BOWL, lambda: sauce(84, 2))
picture("pp7_bowl_vegetables.png", *IN_SMALL_BOWL, lambda: pile(medley(1.2, ROASTED), 17, 62, 8))
picture("pp7_bowl_cheese.png", *IN_SMALL_BOWL,
        lambda: at(0, 0, produce.with_pieces(produce.cheese(), mozzarella, 150), 0, 1.14))


@picture("pp7_spoon_sauce.png", 272, 200)
def spoonful():
    d = blob(33, 2, .05)
    spoonful = food.plump(d, SAUCE, 7) + herbs(3, 20, 2, .45) + flat(swoosh(22, 205, 65, 5), "#fff", .8)
    return at(*local(272, 200, 55, 52), at(0, 0, spoonful, 0, (1.2, .96)), -32)


@picture("pp7_pizza_sauce.png", *BREAD)
def spread_sauce():
    """Thinner, and so brighter, at its edge."""
    return roughened(sauce(114, 4) + line(disc(113), SAUCE, 8) + line(disc(117.5), "#f4762a", 3, .8), 3, 20)


@picture("pp7_pizza_vegetables.png", *BREAD)
def toppings():
    return shadowed(heap(medley(1.16, ROASTED), 16, 96, 7, 2), 0, 1, 1.6, .6)


@picture("pp7_pizza_cheese.png", *BREAD)
def grated_cheese():
    return strewn(sized(mozzarella, .85), 70, 106, 4) + strewn(sized(mozzarella, .85), 46, 70, 5)


def melted_cheese():
    """It has run together, but for a few gaps where the sauce bubbles up."""
    rng = random.Random(3)
    d = rounded([polar(rng.uniform(108, 117) if i % 2 else rng.uniform(98, 110), i * 12) for i in range(30)])
    gaps = heap(lambda g: at(0, 0, flat(blob(g.uniform(3.5, 7), g.random(), .35, 7), SAUCE, .9), g.uniform(0, 180),
                             (1.5, .8)), 13, 96, 9, 12)
    glints = heap(lambda g: at(0, 0, line("M-4 1Q-1 -2 4 -1", "#fff", 1.5, .85), g.uniform(-40, 0)), 34, 100, 5, 7)
    return (at(.5, 1.5, soft(d, "#8f1808", .6, 1.5)) + flat(d, MELTED) + mottled(d, MOZZARELLA, 12, .9, .5, 5)
            + mottled(d, "#f9a826", 8, .55, .3, 8) + inner_edge(d, "#f59a23", 3, .7, -1, -1.5)
            + roughened(gaps + heap(partial(blister, size=6.5, colour="#cf7014"), 36, 102, 2, 8), 1.5, 6) + glints)


def baked_base(outlined=True):
    """The baked pizza without its vegetables."""
    return bread("#f5b750", 60, outlined) + spread_sauce() + melted_cheese()


PIZZA_PAN = Tin(320, 290, 13, 145, SLATE, 7, 5)


def on_pizza_pan(top, crust, thickness, cheese=""):
    """The pizza, drawn from above as `top`, with its vegetables standing out of it."""
    side = PIZZA_PAN.around((16, 9), (12, 9 + thickness / 2), (17, 9 + thickness))
    vegetables = shadowed(heap(proud(medley(1, ROASTED), .66), 14, 102, 7, 2), 0, 4, 1.6, .6)
    return (PIZZA_PAN.holding() + shadowed(food.baked(side, crust, 3), 1, 2, 1.5, .5)
            + PIZZA_PAN.in_middle(at(0, 0, level(top + vegetables + cheese), 0, (1.04, .96)), 9 + thickness))


@picture("pp8_before_bake.png", *IN_OVEN)
def before_baking():
    return on_pizza_pan(bread() + spread_sauce(), PITA, 8, strewn(proud(sized(mozzarella, .85), .7), 70, 102, 4))


@picture("pp8_after_bake.png", *IN_OVEN)
def after_baking():
    return on_pizza_pan(baked_base(outlined=False), food.CRUST, 17)


# On the plate. The pizza is drawn from above, in the bread's own measures, and then tipped away.

TIPPED = (1.66, 1.1)
THICKNESS = 15
CUTS = range(18, 378, 60)
PULLED = CUTS[0], CUTS[1]
PULL = polar(31, 48)


def wedge(start, end):
    return polygon([(0, 0)] + [polar(200, start + (end - start) * i / 8) for i in range(9)])


def cut_face(angle):
    """Crumb, sauce and cheese, where a cut faces the eater."""
    def band(reach, top, bottom):
        x, y = polar(reach, angle)
        return polygon([(0, top), (x, y + top), (x, y + bottom), (0, bottom)])

    crumb = band(BREAD_RADIUS - 1, -1, THICKNESS)
    return (flat(crumb, "#ffe9b8") + mottled(crumb, "#d9a04c", 1.6, .7, .2, 2, 8)
            + flat(band(BREAD_RADIUS - 1, THICKNESS - 2.5, THICKNESS), "#c97a26")
            + flat(band(118, -1, 7), SAUCE) + flat(band(110, -1, 3.8), MELTED))


def crust_side(start, end):
    """The rounded outer wall, between two angles of the front half."""
    rim = [polar(BREAD_RADIUS + .5, start + (end - start) * i / 24) for i in range(25)]
    foot = [(x, y + THICKNESS * min(1, .1 + y / 36)) for x, y in rim]
    wall = polygon([(x, y - 4) for x, y in rim] + foot[::-1])
    return (flat(wall, "#e09538") + mottled(wall, TOAST, (9, 4), .35, .3, 3)
            + clipped(wall, blurred(line(polyline(foot), "#a34c12", 11, .8), 3.5))
            + line(polyline(foot), "#a34c12", 1.6))


def cheese_stretch(reach, angle, width):
    """From the pizza to the slice that is pulled away: broad where it holds on, thin and sagging in the middle."""
    (x, y), (ax, ay), (dx, dy) = polar(reach, angle), polar(width, angle), PULL
    ox, oy = polar(4, angle + (90 if angle == PULLED[0] else -90))  # Into the gap.

    def edge(side):
        near = x + side * ax - ox, y + side * ay - oy
        far = near[0] + dx * .3 + ox * 4.9, near[1] + dy * .3 + oy * 4.9
        waist = (near[0] + far[0]) / 2 - side * ax * 1.25, (near[1] + far[1]) / 2 - side * ay * 1.25 + 5
        return near, waist, far

    def curve(points):
        return "{:.1f} {:.1f}Q{:.1f} {:.1f} {:.1f} {:.1f}".format(*itertools.chain(*points))

    left, right = curve(edge(-1)), curve(edge(1)[::-1])
    return line(f"M{left}M{right}", "#e8a02a", 1.5) + flat(f"M{left}L{right}Z", "#ffe07c")


def slice_toppings(number):
    """What lies on one slice, clear of the cuts, each piece in a browned dip of the cheese."""
    green, red, cap = grilled_zucchini, cooked(tomato_slice), cooked(mushroom)
    kinds = ((cap, red, GREEN_RING), (onion_slice, green, red), (GREEN_RING, cap, cooked(potato)),
             (red, cooked(aubergine), green), (onion_slice, red, cap), (cap, GREEN_RING, green))[number]
    spots = ((48, 30), (88, 44), (88, 16))
    dip = flat(disc(23), radial((.55, "#f59a23", .55), (1, "#f9a826", 0)))
    return "".join(at(*polar(r, CUTS[number] + turn), dip + one(kind, scale=.94, seed=3 * number + r + turn))
                   for kind, (r, turn) in zip(kinds, spots))


def served():
    """Cut in six, with one slice pulled away on strings of cheese."""
    start, end = PULLED
    knife_marks = "".join(polyline([(0, 0), polar(BREAD_RADIUS - 1, angle)]) for angle in CUTS[2:])
    cuts = roughened(at(.8, 1, line(knife_marks, "#fff3cf", 1.6, .8)) + line(knife_marks, "#c2500f", 1.7, .8), 1.2, 14)
    top = (flat(disc(BREAD_RADIUS), "#e09538") + baked_base(outlined=False)
           + line(arc(BREAD_RADIUS, 176, 364), "#a34c12", 1.6) + cuts + herbs(26, 108, 4, .3))
    rest, piece = wedge(end, start + 360), wedge(start, end)
    underside = flat(disc(BREAD_RADIUS + 2), "#7a4a2a", .55)
    ground = at(1, THICKNESS + 3, blurred(clipped(rest, underside) + at(*PULL, clipped(piece, underside)), 3.5))

    def topped(slices):
        return shadowed("".join(map(slice_toppings, slices)), .4, 1.6, .8, .6, "#8a3a06")

    sides = (cut_face(start) + crust_side(0, start) + crust_side(end, 180)
             + at(*PULL, cut_face(end) + crust_side(start, end)))
    tops = clipped(rest, top) + topped(range(1, 6)) + at(*PULL, clipped(piece, top) + topped([0]))
    strings = "".join(cheese_stretch(reach, angle, width) for reach, angle, width in (
        (34, start, 15), (66, start, 17), (95, start, 11), (42, end, 13), (72, end, 17), (98, end, 9)))
    return at(-10, -26, ground + sides + strings + tops, 0, TIPPED)


picture("eat_plate_food3.png", 620, 460, lambda: hiding_print(served()))
picture("BT_selection3.png", *BUTTON_SIZE, lambda: dish_button(3, "Pita Pizza", on_plate(served())))
