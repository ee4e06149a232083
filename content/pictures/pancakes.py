"""The pancakes: the wet mix, the batter, the six-cup mould, and the six pancakes on the plate."""
from functools import partial

from catalog import picture
from kit import food, produce
from kit.bakeware import IN_OVEN, Tin, level, stood
from kit.dish_button import BUTTON_SIZE, dish_button, on_plate
from kit.food import plump, roughened, stirred, swoosh
from kit.pieces import blueberry, butter, chocolate_chip, cooked, one, pile, sized
from kit.containers import label, opaque
from kit.shading import barrel, inner_edge, ringed, shadowed, sheen, soft, solid, tone
from kit.shapes import blob, box, disc, heap, oval, polar, slab, splash, star
from kit.svg import at, clipped, flat, line, linear, local, radial
from kit.vessels import hiding_print, lit_rim
from pictures.pantry import cow

CARTON_BLUE = "#38a6e8"
BUTTERMILK, WET_MIX, BATTER, VANILLA = "#fff6dc", "#ffe08c", "#ffe3a3", "#94501c"
FLOUR, MOULD = "#fffaf0", "#ff6f91"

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

ROWS = ((cooked(blueberry), -48, (-146, 0, 146), .08), (chocolate_chip, 56, (-146, 0, 146), -.08))
THICKNESS = 24


def placed(piece, scale, spots):
    return "".join(one(piece, x, y, scale, seed) for seed, (x, y) in enumerate(spots))


def turned_out(seed, topping):
    """One pancake as it left the mould, domed and golden, with the three toppings that went into its cup."""
    side = f"M-72 0L-70 {THICKNESS}A70 46 0 0 0 70 {THICKNESS}L72 0A72 50 0 0 1 -72 0Z"
    top = "M-72 0C-71 -76 71 -76 72 0A72 50 0 0 1 -72 0Z"
    shade = soft(oval(5, THICKNESS + 12, 70, 34), "#7a4a2a", .45, 5)
    on_top = shadowed(placed(topping, 1.2, ((0, -12), (-24, 2), (22, 5))), 1, 3, 2, .5)
    puff = clipped(top, soft(oval(-16, -22, 40, 20), "#fff", .4, 9) + soft(oval(8, 40, 80, 22), "#b8500a", .22, 8))
    return (shade + food.baked(side, "#ffd77e", 5, "#f2ac42", seed) + food.baked(top, "#f5a836", 11, "#ffd77e", seed)
            + puff + line("M-58 -12Q-52 -34 -28 -44", "#fff", 5, .7) + at(0, -24, on_top))


def served():
    """The six pancakes out of the mould, in its two rows: blueberries behind, chocolate chips in front."""
    return hiding_print("".join(
        at(x + (seed % 3 - 1) * 3, y + abs(x) * curve, turned_out(seed, topping), (seed * 7) % 9 - 4, .92)
        for row, (topping, y, xs, curve) in enumerate(ROWS) for seed, x in enumerate(xs, 1 + 3 * row)))


picture("eat_plate_food1.png", 620, 460, served)


picture("BT_selection1.png", *BUTTON_SIZE, lambda: dish_button(1, "Pancakes", on_plate(served())))
