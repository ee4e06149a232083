"""The sour cream donuts: the dough, the cutter, the frying, the glaze, and the glazed donuts on the plate."""
import math
import random
from functools import partial

from catalog import picture
from kit import food
from kit.dish_button import BUTTON_SIZE, dish_button, on_plate
from kit.food import mottled, roughened, stirred, swoosh
from kit.containers import label, opaque
from kit.shading import barrel, inner_edge, shadowed, soft, solid, tone
from kit.shapes import arc, around, blob, box, disc, heap, oval, polar, rounded
from kit.signs import twinkle
from kit.svg import at, blurred, clipped, faded, flat, line, linear, radial
from kit.vessels import STEEL, hiding_print, rim

FLOUR, SOUR_CREAM, SHORTENING, VANILLA = "#fffaf0", "#fffefb", "#fffcf2", "#94501c"
DOUGH, DOUGH_SHADE, GOLDEN, CRUMB, BROWNED = "#fce3b0", "#eebd78", "#f7a63a", "#ffdf94", "#c85a10"
GLAZE, GLAZE_SHADE, PINK = "#fff8ea", "#eed0a8", "#ff6f91"

IN_BOWL = (340, 340)
IN_SMALL_BOWL = (170, 170)
DONUT = (184, 184)


# What goes into the dough. Each ingredient has its own place on the flour, under where its tool pours.

def scoop(seed, r=30):
    """A spoonful of shortening: stiff and white, torn at its edge, with the lip that the spoon curled over."""
    d = blob(r, seed, .2, 7)
    lip = swoosh(r * .5, 190, 160, r * .3, r * .1)
    drags = "".join(line(f"M{-r * .4} {y}q{r * .4} {-r * .12} {r * .8} 0", "#cfc6b6", 1.6, .7) for y in (r * .2, r * .42))
    lump = (food.plump(d, SHORTENING, r * .3, "#cfc6b6", 1.8) + clipped(d, drags)
            + at(r * .04, r * .1, flat(lip, "#cfc6b6", .9)) + flat(lip, "#fffdf4")
            + line(arc(r * .5, 200, 300), "#fff", r * .08, .9))
    return soft(blob(r * 1.06, seed, .2, 7), "#8a5a2e", .55, 3) + roughened(lump, 1.6, 7, seed)


def sprout():
    leaf = solid("M0 0C-4 -9 -14 -11 -19 -7C-15 -1 -7 2 0 0Z", "#58b847", edge=1.3)
    return line("M0 8V-2", "#3f8f32", 2.6) + at(0, -1, leaf) + at(0, -3, leaf, 0, (-1, 1))


def shortening_tub():
    """An open tub from above and in front: a spoon stands in the white fat, and a sprout is on its label."""
    top, rim = oval(0, -16, 40, 14), oval(0, -16, 44, 16)
    body = "M-44 -16V22C-44 34 -22 40 0 40S44 34 44 22V-16Z"
    band = flat("M-50 2H50V22H-50Z", barrel(SKY_BAND))
    badge = at(0, 12, label(disc(15), "#58b847") + at(0, 2, sprout(), 0, .9))
    gouges = (flat("M-24 -18Q-10 -27 6 -21Q-8 -14 -24 -18Z", "#d9cdb4") + line("M-24 -18Q-8 -14 6 -21", "#fff", 2)
              + flat("M2 -10Q16 -18 28 -12Q16 -6 2 -10Z", "#d9cdb4") + line("M2 -10Q16 -6 28 -12", "#fff", 2))
    handle = "M14 -14L40 -52"
    return (opaque(body, "#f4f8fc", band, barrel, 6) + badge + solid(rim, SKY_BAND, edge=2.4)
            + flat(top, radial((0, "#fffefa"), (.75, SHORTENING), (1, "#d9cdb4"), centre=(.45, .55)))
            + inner_edge(top, "#c9bb9c", 4, .6, 3, 4) + gouges
            + line(handle, tone(STEEL, -.45), 9) + line(handle, STEEL, 6) + line("M18 -22L36 -48", "#fff", 2, .8))


picture("cd1_bowl_sugar.png", *IN_SMALL_BOWL, lambda: food.sugar(76, 11))
picture("cd1_bowl_vegetable_short.png", *IN_SMALL_BOWL,
        lambda: at(-40, 46, scoop(3, 26)) + shadowed(at(14, -8, shortening_tub(), 0, 1.2), 2, 4, 2.5, .5))
picture("cd1_flour.png", *IN_BOWL, lambda: food.flour(156, 12))
picture("cd1_egg.png", *IN_BOWL, lambda: at(20, -92, food.cracked_egg(56, 7)))
picture("cd1_egg1.png", *IN_BOWL, lambda: at(-80, -44, food.cracked_egg(58, 9)))
picture("cd1_vegetable_short.png", *IN_BOWL, lambda: at(-84, 54, at(-12, 12, scoop(6, 32)) + at(20, -14, scoop(7, 27), 40)))
picture("cd1_vanilla.png", *IN_BOWL, lambda: at(86, -66, food.drips(5, 34, VANILLA, 5, 10)))
picture("cd1_salt.png", *IN_BOWL, lambda: at(-8, -56, food.salt(66, 6)))
picture("cd1_baking_powder.png", 140, 140, lambda: at(6, -10, food.baking_powder(50, 5)))


CREAM_SHADE, TUB_GREEN, SKY_BAND = "#d6d2cb", "#4cb944", "#38b6e8"


def spooned(r, seed):
    """Sour cream as a spoon leaves it: a soft, heavy heap that slumps, with a wet curl on top; never piped."""
    d = blob(r, seed, .16, 7)
    curl = swoosh(r * .36, 180, 250, r * .26, r * .14)
    return (soft(blob(r * 1.04, seed, .16, 7), "#a8804e", .5, 4)
            + food.plump(d, SOUR_CREAM, r * .28, CREAM_SHADE, 1.8)
            + at(r * .05, r * .08, flat(curl, CREAM_SHADE, .8)) + flat(curl, SOUR_CREAM)
            + line(arc(r * .36, 200, 300), "#fff", r * .06, .9) + line(arc(r * .74, 200, 235), "#fff", r * .08, .85))


def tub(fill):
    """A tub lying on its side with its open mouth to the left, and a dollop and a spoon on its label."""
    body = "M-28 -27L26 -21Q32 0 26 21L-28 27Z"
    band = flat("M-40 12H40V40H-40Z", barrel(TUB_GREEN)) + flat("M-40 -40H40V-16H-40Z", barrel(TUB_GREEN))
    badge = at(2, 0, label(disc(16), TUB_GREEN) + at(-2, 3, food.plump(blob(9, 2, .12, 7), SOUR_CREAM, 3.5,
                                                                       "#c9c2b6", 1.2))
               + line("M3 -2L12 -11", "#7f8ea3", 3) + solid(oval(2, -1, 4.4, 2.8), "#c8d3e0", edge=1.2))
    mouth = oval(-28, 0, 10, 27)
    return (opaque(body, "#f4f8fc", band, barrel, 5) + badge
            + flat(mouth, radial((0, fill), (.6, fill), (1, "#c9c2b6"), centre=(.4, .45)))
            + inner_edge(mouth, "#b8b0a2", 4, .6, 3, 2) + line(mouth, tone(TUB_GREEN, -.3), 4)
            + line(mouth, "#fff", 1.4, .9))


picture("cd1_bowl_sour_cream.png", *IN_SMALL_BOWL,
        lambda: at(-18, 14, spooned(52, 2)) + shadowed(at(28, -26, tub(SOUR_CREAM), -40, 1.2), 2, 4, 2.5, .5))


@picture("cd1_sour_cream.png", *IN_BOWL)
def spoonful_of_sour_cream():
    return at(2, 88, spooned(55, 5))


# The dough comes together: wet and streaky, then in shaggy lumps, then one ball.

def wet_dough(stage):
    return stirred(156, DOUGH, stage, (FLOUR, "#ffc233", FLOUR, SOUR_CREAM), seed=6, shine=.6 - stage / 2)


def rounded_off(flat_share):
    """The paint of a piece of dough that is lit from straight above, so that it can turn."""
    return radial((0, tone(DOUGH, .6)), (flat_share, DOUGH), (1, DOUGH_SHADE))


def shaggy_dough(r, count, size, seed):
    """Lumps that cling together within radius r, with the last of the flour around them."""
    def lump(rng):
        d = blob(size * rng.uniform(.6, 1.3), rng.random(), .3, 9)
        return flat(d, rounded_off(.72)) + line(d, tone(DOUGH_SHADE, -.2), 1.6, .55, "46 70")

    mass = blob(r * .93, seed, .07, 19)
    lumps = (flat(mass, DOUGH_SHADE) + line(mass, tone(DOUGH_SHADE, -.3), 2.2)
             + heap(lump, count, r - size, seed, size * .25))
    return (food.sprinkle(500, 160, (FLOUR,), seed, 1.6) + soft(mass, tone(DOUGH, -.6), .6, 6)
            + roughened(lumps, 5, 20, seed) + mottled(disc(r * .88), "#fff", 14, .75, .25, seed))


def folded_dough():
    d = blob(142, 4, .06, 13)
    folds = [(r, start, 150, 9, 26) for r, start in ((14, 20), (44, 170), (66, 300), (92, 60), (100, 200))]
    creases = "".join(flat(swoosh(*fold), tone(DOUGH, -.36), .6) + flat(swoosh(fold[0] - 9, *fold[1:]), "#fff", .5)
                      for fold in folds)
    return (soft(d, tone(DOUGH, -.6), .6, 6) + flat(d, rounded_off(.68)) + line(d, tone(DOUGH_SHADE, -.3), 2.2)
            + roughened(blurred(creases, 1.6), 3, 30, 2) + mottled(d, "#fff", 18, .45, .2, 3))


@picture("cd1_ani6.png", *IN_BOWL)
def ball_of_dough():
    d = blob(140, 2, .045, 11)
    dome = radial((0, "#fffaea"), (.45, DOUGH), (.8, DOUGH_SHADE), (1, "#d8964a"), centre=(.38, .33), radius=.72)
    tucks = flat(swoosh(128, 20, 62, 7, -38) + swoosh(130, 88, 44, 6, -30) + swoosh(130, 330, 36, 5, -22),
                 "#c98438", .55)
    dusting = at(-28, -36, soft(blob(52, 3, .25), "#fff", .55, 10) + food.sprinkle(420, 86, ("#fff",), 2, 1.1))
    return (shadowed(flat(d, dome), 5, 9, 5, .45) + mottled(d, DOUGH_SHADE, 12, .2, .4, 4)
            + clipped(d, blurred(at(-3, -4, flat(swoosh(124, 20, 62, 8, -38), "#fff", .5)) + tucks, 1.5))
            + dusting + line(d, tone(DOUGH_SHADE, -.32), 2.4))


picture("cd1_ani1.png", *IN_BOWL, partial(wet_dough, 0))
picture("cd1_ani2.png", *IN_BOWL, partial(wet_dough, .4))
picture("cd1_ani3.png", *IN_BOWL, lambda: shaggy_dough(156, 30, 31, 3))
picture("cd1_ani4.png", *IN_BOWL, lambda: shaggy_dough(146, 13, 52, 8))
picture("cd1_ani5.png", *IN_BOWL, folded_dough)

# Donuts from above

def loop(r, seed, rough=.02, lobes=12):
    rng = random.Random(seed)
    return [polar(r * (1 + rng.uniform(-rough, rough)), i * 360 / lobes) for i in range(lobes)]


def holed(outside, hole):
    """An outline with a hole in it, wound so that it also serves as a clip."""
    return rounded(outside) + rounded(hole[::-1])


def ring(r, seed):
    return holed(loop(r, seed), loop(r * .31, seed + 1, .05, 9))


def crust(d, depth, seed):
    """Fried dough, round as a tube whose sides are `depth` wide."""
    return (flat(d, GOLDEN) + mottled(d, BROWNED, depth * 1.2, .3, .4, seed, 3)
            + inner_edge(d, "#ffd270", depth * .5, .75, depth * .9, depth)
            + inner_edge(d, BROWNED, depth * .7, .75, -depth * .25, -depth * .35)
            + mottled(d, CRUMB, 1.6, .45, .14, seed + 1) + line(d, "#8f3f0a", 2.4))


def fried_donut(seed):
    glints = flat(swoosh(59, 195, 62, 6) + swoosh(59, 263, 12, 4) + swoosh(40, 20, 60, 3.5), "#fff3d0", .8)
    return crust(ring(80, 5), 12, seed) + glints


def raw_donut(r, seed):
    """Plump and floury, in a dark groove, so that it shows on the sheet that it was cut from."""
    d = ring(r, seed)
    glints = flat(swoosh(r * .72, 195, 62, r * .08) + swoosh(r * .5, 20, 60, r * .05), "#fff", .8)
    return (at(1, 2.5, blurred(line(d, "#a8621e", 7, .6), 1.8)) + food.plump(d, "#ffedc4", r * .15, "#eab060", 2.4)
            + mottled(d, "#fff", 12, .5, .25, seed) + glints)


picture("cd2_donut.png", 170, 170, partial(raw_donut, 75, 2))
picture("cd3_donut.png", *DONUT, partial(raw_donut, 80, 5))
picture("cd3_donut_fry.png", *DONUT, lambda: shadowed(fried_donut(3), 1, 3, 2.5, .4))
picture("cd4_donut1.png", 204, 204, lambda: shadowed(fried_donut(8), 4, 8, 4, .4))


def icing(d, depth):
    """A thick coat of glaze of any outline."""
    return (at(1, depth * .3, soft(d, "#6e2c06", .5, 1.5)) + flat(d, GLAZE)
            + inner_edge(d, GLAZE_SHADE, depth * 1.1, .8, -depth * .4, -depth * .6) + line(d, "#d3a373", 1.6))


@picture("cd4_donut2.png", *DONUT)
def coat_of_glaze():
    edge = [polar(67 + 3.5 * math.sin(i * math.pi / 4) + 2 * math.sin(i * math.pi / 9), i * 5) for i in range(72)]
    return (icing(holed(edge, loop(33, 3, .06, 12)), 7)
            + flat(swoosh(54, 195, 62, 7) + swoosh(54, 263, 12, 5) + swoosh(43, 20, 60, 4), "#fff"))


# Rolling and cutting

@picture("cd2_roti.png", 540, 460)
def rolled_sheet():
    rng = random.Random(3)

    def squarish(degrees):
        r = rng.uniform(.985, 1.015) * (1 + .1 * math.sin(math.radians(2 * degrees)) ** 2)
        x, y = polar(r, degrees)
        return 246 * x, 208 * y

    d = rounded([squarish(a) for a in range(0, 360, 15)])
    tracks = "".join(f"M{-190 + rng.uniform(0, 70):.0f} {y}q150 -9 {rng.uniform(250, 320):.0f} 0"
                     for y in range(-140, 160, 56))
    edge = at(0, 7, flat(d, tone(DOUGH, -.16)) + line(d, tone(DOUGH, -.42), 2.2))
    return at(0, -3, shadowed(edge, 3, 4, 3) + food.dough(d, tone(DOUGH, .15), 7, seed=5)
              + blurred(line(tracks, "#fff", 7, .35) + at(0, 7, line(tracks, tone(DOUGH, -.25), 4, .22)), 3))


@picture("cd2_mold.png", 190, 190)
def cutter():
    """Two steel rings with soft rims, one wired within the other, and a grip on each side."""
    steel = linear((0, tone(STEEL, -.15)), (.28, "#fff"), (.6, STEEL), (1, tone(STEEL, -.35)), end=(1, 0))

    def band(r):
        def wall(sweep):
            d = f"M{-r} 0v22a{r} {r} 0 0 {sweep} {2 * r} 0v-22a{r} {r} 0 0 {1 - sweep} {-2 * r} 0Z"
            return flat(d, steel) + line(d, tone(STEEL, -.45), 2)
        return wall(1) + wall(0)

    wire = "M-68 4H-26M26 4H68"
    grips = around(solid(box(-19, -12, 38, 26, 11), PINK, edge=2.4), 2, 74, 90)
    return shadowed(at(0, -13, band(71) + line(wire, tone(STEEL, -.45), 6) + line(wire, "#eef4fb", 3) + band(24) + grips
                       + rim(75, 65, PINK, 2.4) + rim(28, 19, PINK, 2.2)), 2, 4, 2.5, .45)


@picture("cd2_indication.png", 154, 154)
def cut_here():
    """Any larger, and its turning box would carry the cutter's target away from under a well-placed cutter."""
    dashes = ("".join(arc(70, a, a + 16) for a in range(0, 360, 30))
              + "".join(arc(24, a, a + 28) for a in range(0, 360, 60)))
    return flat(disc(70) + disc(24), "#fff", .4) + line(dashes, "#fff", 12) + line(dashes, "#f0437a", 7)


# Frying

@picture("cd3_oil.png", 320, 320)
def frying_oil():
    d = disc(152, -2, 3)
    gold = radial((0, "#ffe76e", .96), (.6, "#ffd23a", .96), (.88, "#ffbb14", .97), (1, "#f29a00"))
    ripples = "".join(flat(swoosh(r, start, 110, 4), "#fff6b8", .55)
                      for r, start in ((44, 130), (76, 320), (104, 200), (126, 80)))
    return (flat(d, gold) + inner_edge(d, "#d97a00", 9, .45, 4, 7) + ripples + line(d, "#d98200", 2.4)
            + flat(swoosh(128, 192, 56, 10) + swoosh(128, 253, 11, 6), "#fff", .8)
            + food.bubbles(12, 130, food.OIL, 3, 4))


# The glaze

picture("cd4_sugar.png", *IN_BOWL, lambda: food.sugar(150, 14))


@picture("cd4_water.png", *IN_BOWL)
def water_on_sugar():
    """Pale, and small enough to leave a bank of sugar: any bluer, and the bowl would look empty again."""
    return at(-16, 10, soft(disc(70), "#fff", .7, 5) + faded(food.water(84, 4, .1), .72))


def glaze(stage):
    """Vanilla streaks and lumps of sugar vanish into a thick white icing."""
    raw = 1 - stage
    streaks = "".join(flat(swoosh(40 + 19 * i, i * 140, 120 + 60 * stage, 11 * raw, -18), VANILLA, .55)
                      for i in range(6))
    vanilla = roughened(streaks, 4, 30) if raw else ""
    return stirred(156, "#fcf8ee", stage, ("#fff", "#f0e2d0", "#fff"), vanilla, seed=12)


for number in range(1, 5):
    picture(f"cd4_ani{number}.png", *IN_BOWL, partial(glaze, (number - 1) / 3))


@picture("cd4_ani4_1.png", *IN_BOWL)
def glaze_surface():
    """Clear enough for a sunken donut to show through."""
    return faded(glaze(1), .72) + flat(swoosh(128, 192, 58, 12) + swoosh(128, 254, 12, 7), "#fff", .95)


# On the plate

def glazed_donut(seed):
    """A donut 270 points wide, seen from the front and above, with glaze running down its side."""
    rng = random.Random(seed)
    outside = [(x, y * .76 + 10) for x, y in loop(138, seed, .012, 14)]
    hole = [(x, y * .5 - 12) for x, y in loop(38, seed, .03, 10)]
    drips = [(x + rng.uniform(-6, 6), rng.uniform(15, 19), rng.uniform(*run))
             for x, run in ((-104, (10, 16)), (-62, (26, 34)), (-14, (12, 18)), (34, (30, 38)), (84, (18, 26)))]

    def edge(degrees):
        x, y = polar(127, degrees)
        if y < 0:
            return x, y * .62 - 12 + 1.5 * math.sin(degrees / 7)
        run = sum(length * math.exp(-((x - middle) / width) ** 2 / 2 - ((x - middle) / width) ** 6)
                  for middle, width, length in drips)
        return x, y * .46 - 12 + run

    def on_top(svg):
        return at(0, -20, svg, 0, (1, .58))

    body = rounded(outside)
    coat = holed([edge(a) for a in range(0, 360, 2)], [(x, y * .56 - 19) for x, y in loop(47, seed + 1, .07, 12)])
    pale_band = blurred(line("M-137 20C-122 112 122 112 137 20", CRUMB, 12, .85), 3.5)
    funnel = flat(rounded(hole), linear((0, GOLDEN), (.55, BROWNED), (1, "#7a3004")))
    gold_beneath = on_top(blurred(line(disc(126) + disc(48), "#f7c06c", 16, .42)
                                  + flat(swoosh(100, -10, 130, 34), "#eec08a", .35), 7))
    glints = on_top(flat(swoosh(100, 172, 72, 20) + swoosh(100, 250, 13, 14) + swoosh(70, 25, 95, 15)
                         + swoosh(72, 128, 14, 9), "#fff"))
    wet_drips = line("".join(f"M{x - 4:.0f} {edge(math.degrees(math.acos(x / 127)))[1] - 9:.0f}v{-length * .4:.0f}"
                             for x, _, length in drips), "#fff", 3.5)
    return (at(5, 12, soft(body, "#6e3408", .5, 6)) + crust(body, 17, seed) + clipped(body, pale_band) + funnel
            + icing(coat, 8) + clipped(coat, gold_beneath) + glints + wet_drips)


def served():
    """The four that were cut, golden under their glaze: two in a stack, one behind and one in front."""
    spots = ((116, -54, 8, .88), (-112, -8, -3, .88), (-98, -84, -7, .88), (44, 58, 2, .96))
    donuts = "".join(at(x, y, glazed_donut(seed), turn, size) for seed, (x, y, turn, size) in enumerate(spots, 2))
    sparkles = "".join(at(x, y, twinkle(r)) for x, y, r in ((-30, -136, 15), (128, 20, 17), (186, -98, 12)))
    return donuts + sparkles


picture("eat_plate_food6.png", 620, 460, lambda: hiding_print(served()))
picture("BT_selection6.png", *BUTTON_SIZE, lambda: dish_button(6, "Sour Cream Donuts", on_plate(served())))
