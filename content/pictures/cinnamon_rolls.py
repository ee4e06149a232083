"""The five cinnamon rolls: raw and risen on their tray, baked, glazed, and on the plate."""
import math
import random
from dataclasses import dataclass
from functools import partial

from catalog import picture
from kit import food
from kit.bakeware import IN_OVEN, Tin, seen
from kit.dish_button import BUTTON_SIZE, dish_button, on_plate
from kit.food import DOUGH, mottled
from kit.produce import strawberry
from kit.shading import SHADOW, inner_edge, shadowed, soft, tone
from kit.shapes import box, disc, hull, oval, polar, polygon, polyline, slab, spiral
from kit.svg import at, blurred, clipped, filtered, flat, line, linear, local
from kit.vessels import baking_tray, hiding_print

from .cinnamon_mixes import CINNAMON, FROSTING, cling_film

RAW_SHADE, GOLDEN, TOASTED, CRUMB, CRUST_EDGE = "#e3b36e", "#f5ad42", "#cf701e", "#ffe2a0", "#96480f"
GOO, MELTED, ICING, ICING_SHADE, TIN = "#6e2a0a", "#ffd83d", "#fff8e8", "#f0d3a2", "#a995f0"

TRAY, ROLL = (460, 300), (140, 140)
PLACES = [local(*TRAY, x, y) for x, y in ((108, 218), (232, 218), (354, 218), (169, 106), (300, 106))]
RAW_RADIUS, RISEN_RADIUS, BAKED_RADIUS = 47, 57, 61


@dataclass(frozen=True)
class Coil:
    """A roll of radius r whose top is centred on (x, y).

    `squash` tips it away from us, its middle stands `rise` above its edge, and its side shows for `height` below.
    """
    r: float
    seed: int
    x: float = 0
    y: float = 0
    squash: float = 1
    rise: float = 0
    height: float = 0

    TURNS, PITCH, CORE = 3.35, .365, .22

    def point(self, turn, outwards=0):
        """On the seam of filling, `turn` turns from the middle. The last turn is the roll's own edge."""
        tail = max(0, turn - self.TURNS + 1.2) / 1.2
        wobble = 1 + .018 * math.sin(turn * 17 + self.seed) + .01 * math.sin(turn * 29 + 2 * self.seed)
        reach = self.PITCH * (turn - .6 * tail ** 2.1) * wobble + outwards
        x, y = polar(self.r * reach, self.angle(turn))
        return self.x + x, self.y + y * self.squash - self.rise * (1 - reach ** 2)

    def angle(self, turn):
        return 360 * turn + 77 * self.seed

    def last_turn_at(self, angle):
        return self.TURNS - (self.angle(self.TURNS) - angle) / 360 % 1

    def run(self, start, end, outwards=lambda turn: 0):
        steps = round(abs(end - start) * 56)
        turns = (start + (end - start) * i / steps for i in range(steps + 1))
        return [self.point(turn, outwards(turn)) for turn in turns]

    def to_ridge(self, turn):
        """From the seam inwards to the crest of the dough, which narrows towards its tail."""
        return -.18 + .085 * max(0, turn - self.TURNS + 1)

    def strip(self, gap=.095):
        """The outline of the wound dough, whose turns lie `gap` radii apart."""
        def half(turn):
            opening = min(1, (turn - self.CORE) * 4 + .15) * min(1, max(.1, (self.TURNS - 1 - turn) * 3))
            return gap / 2 * opening * (1 + .25 * math.sin(turn * 11 + self.seed))
        return polygon(self.run(self.CORE, self.TURNS, lambda turn: -half(turn)) + self._tip()
                       + self.run(self.TURNS - .96, self.CORE, half))

    def _tip(self):
        return [self.point(self.TURNS + .04 * math.sin(a), -.005 - .16 * (1 - math.cos(a))) for a in (.3, .6, .9, 1.2)]

    def rim(self):
        return self.run(self.TURNS - .96, self.TURNS, lambda _: -.012) + self._tip()

    def edge(self):
        return polygon(self.rim())

    def seam(self):
        return polyline(self.run(self.CORE, self.TURNS - 1.1))

    def ridge(self):
        return polyline(self.run(.6, self.TURNS - .05, self.to_ridge))

    def highlights(self):
        """Where each turn of the strip faces the light."""
        last = self.last_turn_at(200)
        return "".join(polyline(self.run(turn + start, turn + end, self.to_ridge))
                       for turn in (last, last - 1, last - 2) if .8 < turn < self.TURNS - .2
                       for start, end in ((0, .11), (.145, .165)))

    def side(self):
        """The outline of the whole roll: its rim, swept down and swelling on the way."""
        def level(share):
            swell = .965 + .085 * math.sin(math.pi * share ** .8) - .03 * share
            return [(self.x + (x - self.x) * swell, self.y + (y - self.y) * swell + self.height * share)
                    for x, y in self.rim()]
        return polygon(hull([point for i in range(9) for point in level(i / 8)]))


def joined(outline, coils):
    """One path for several rolls, so that they share each filter."""
    return "".join(map(outline, coils))


# Raw

def on_tray(r, seed, x=0, y=0):
    """A roll that stands around (x, y), tipped enough to show how tall it is."""
    return Coil(r, seed, x, y - r * .19, .74, r * .12, r * .47)


def raw(*coils):
    r = coils[0].r
    strip, edge, side = (joined(outline, coils) for outline in (Coil.strip, Coil.edge, Coil.side))
    round_side = linear((0, "#f2cf94"), (.25, "#fff0cf"), (.6, "#f7d9a2"), (1, "#dba660"), end=(1, 0))
    wall = ("".join(flat(coil.side(), round_side) for coil in coils)
            + inner_edge(side, RAW_SHADE, r * .08, .7, 0, -2) + line(side, tone(RAW_SHADE, -.35), 1.8))
    return (shadowed(wall, 2, 3, 2, .5) + flat(edge, CINNAMON) + mottled(edge, "#e0a05c", 1.1, .6, .2)
            + food.plump(strip, DOUGH, r * .06, RAW_SHADE, 1.1))


def buttered(*coils):
    return (flat(joined(Coil.side, coils), MELTED, .16) + flat(joined(Coil.strip, coils), MELTED, .45)
            + line(joined(Coil.highlights, coils), "#fff", 3, .95))


@picture("cr4_tray.png", *TRAY)
def tray():
    floor = slab(398, 238, 12)
    dimples = "".join(disc(2.2, x + (y // 24 % 2) * 12, y) for x in range(-186, 180, 24) for y in range(-108, 109, 24))
    return at(0, -9, baking_tray(438, 278, TIN, 12) + flat(floor, "#fff", .3) + flat(dimples, "#fff", .3))


@picture("cr4_tray_plastic.png", 480, 330)
def film_on_tray():
    rng = random.Random(2)
    corners = [(-226, -146), (226, -146), (226, 146), (-226, 146)]
    hem = [(ax + (bx - ax) * i / 12 + rng.uniform(-4, 4), ay + (by - ay) * i / 12 + rng.uniform(-4, 4))
           for (ax, ay), (bx, by) in zip(corners, corners[1:] + corners[:1]) for i in range(12)]
    return at(0, -8, cling_film(hem, 2))


for number in range(1, 6):
    picture(f"cr4_cinnamon_roll{number}.png", *ROLL, partial(raw, on_tray(RAW_RADIUS, number)))
    picture(f"cr4_cinnamon_roll{number}_1.png", *ROLL, partial(raw, on_tray(RISEN_RADIUS, number)))
    picture(f"cr4_cinnamon_roll{number}_2.png", *ROLL, partial(buttered, on_tray(RISEN_RADIUS, number)))


# Baked

def baked(*coils):
    """Rolls of one size that do not overlap: golden on top, pale and soft at the side, dark and sticky in the seam."""
    r, height, seed = coils[0].r, coils[0].height, coils[0].seed
    strip, edge, side = (joined(outline, coils) for outline in (Coil.strip, Coil.edge, Coil.side))
    round_side = linear((0, "#f5bd5e"), (.25, "#ffe9b2"), (.6, "#fdd483"), (1, "#dd9034"), end=(1, 0))
    browning = line(edge, GOLDEN, height * .55, .95) + line(side, TOASTED, height * .3, .7)
    wall = ("".join(flat(coil.side(), round_side) for coil in coils)
            + mottled(side, "#d98c32", (3, 1.2), .4, .18, seed, 6)
            + clipped(side, blurred(browning, height * .12)) + line(side, CRUST_EDGE, 2))
    filling = (flat(edge, GOO) + mottled(edge, "#c06a22", 1.8, .7, .3, seed)
               + clipped(edge, at(0, r * .035, flat(strip, "#b0541a"))))
    crust = (line(joined(Coil.seam, coils), "#c4621c", r * .18, .8)
             + at(-r * .015, -r * .03, line(joined(Coil.ridge, coils), CRUMB, r * .085, .9)))
    return (wall + filling + flat(strip, GOLDEN) + clipped(strip, blurred(crust, r * .028))
            + mottled(strip, TOASTED, r * .16, .3, .4, seed, 3) + mottled(strip, "#7a3410", 1.1, .5, .06, seed, 7)
            + line(strip, CRUST_EDGE, .9 + r * .005, .8) + line(joined(Coil.highlights, coils), "#fff", r * .03, .75))


def icing(shapes, thickness):
    """Melts strokes and drops together into one glossy coat with rounded edges."""
    def colour(name, fill, alpha=1):
        return (f'<feFlood flood-color="{fill}" flood-opacity="{alpha}" result="paint"/>'
                f'<feComposite in="paint" in2="{name}" operator="in" result="{name}Paint"/>')

    def level(source, name, height, steepness=16):
        return (f'<feComponentTransfer in="{source}" result="{name}"><feFuncA type="linear" slope="{steepness}" '
                f'intercept="{.5 - steepness * height}"/></feComponentTransfer>')

    t = thickness
    layers = (("cast", TOASTED, .6), ("rim", "#d3a062"), ("coat", ICING_SHADE), ("top", ICING), ("shine", "#fff"))
    return filtered(shapes, (
        f'<feGaussianBlur in="SourceAlpha" stdDeviation="{t}" result="heights"/>'
        + level("heights", "rim", .38) + level("heights", "coat", .5)
        + f'<feOffset in="heights" dx="{-t * .4}" dy="{-t * .7}" result="lifted"/>' + level("lifted", "lit", .6, 2.4)
        + '<feComposite in="lit" in2="coat" operator="in" result="top"/>'
        + f'<feOffset in="heights" dx="{t * .4}" dy="{t * .8}" result="dropped"/>' + level("dropped", "cast", .45, 1.6)
        + f'<feOffset in="heights" dx="{-t * .5}" dy="{-t * .6}" result="crest"/>' + level("crest", "wet", .86, 9)
        + f'<feOffset in="wet" dx="{t * .5}" dy="{t * .9}"/><feComposite in="wet" operator="out"/>'
        + '<feComposite in2="top" operator="in" result="shine"/>'
        + "".join(colour(*layer) for layer in layers)
        + "<feMerge>" + "".join(f'<feMergeNode in="{name}Paint"/>' for name, *_ in layers) + "</feMerge>"))


def poured(coil):
    """Where icing lies on a roll: it winds out along the crest, spreads at the front and runs down the side."""
    rng = random.Random(coil.seed)
    r = coil.r

    def drops(points, size):
        return "".join(flat(disc(r * size(i / (len(points) - 1)), *point), "#000") for i, point in enumerate(points))

    def on_lip(angle):
        x, y = polar(r * .88, angle)
        return coil.x + x, coil.y + y * coil.squash

    crest = coil.run(.55, max(coil.last_turn_at(120), coil.TURNS - .9), coil.to_ridge)
    rope = (line(polyline(crest), "#000", r * .098)
            + drops(crest, lambda share: .05 + .016 * math.sin(share * 31 + coil.seed)))
    skirt = drops([on_lip(angle) for angle in range(18, 152, 3)], lambda share: .04 + .075 * math.sin(math.pi * share))
    for i, reach in enumerate(rng.sample((.3, .5, .78), 3)):
        (x, y), length = on_lip(54 + i * 33 + rng.uniform(-6, 6)), r * .04 + coil.height * reach
        skirt += drops([(x, y + r * .05 + length * step / 16) for step in range(17)],
                       lambda share: .05 + .07 * (1 - share) ** 3 + .025 * share ** 4)
    return rope + skirt


def iced(*coils):
    """Icing, its wet shine and a pinch of cinnamon."""
    r = coils[0].r

    def pinch(coil):
        dust = food.sprinkle(round(r * .9), r * .8, (CINNAMON, TOASTED), coil.seed, .8)
        return at(coil.x, coil.y - coil.rise * .5, dust, 0, (1, coil.squash))
    return icing(joined(poured, coils), r * .03) + joined(pinch, coils)


BAKED = [on_tray(BAKED_RADIUS, seed, x, y) for seed, (x, y) in enumerate(PLACES, 1)]


def out_of_the_oven():
    return shadowed(baked(*BAKED), 2, 4, 2.5, .55)


def glazed(count):
    return out_of_the_oven() + iced(*BAKED[:count])


def in_oven(paint, r, rise, height):
    """The tray with its far and its near row of rolls, each painted by `paint`."""
    def row(y, *places):
        nearness, _ = seen(1, y)
        return paint(*(Coil(r * nearness, seed, *seen(x, y, height), .6, rise, height) for seed, x in places))
    rolls = row(-46, (1, -100), (2, 0), (3, 100)) + row(44, (4, -54), (5, 54))
    return Tin(342, 226, 20, 28, TIN, 9, 6).holding(shadowed(rolls, 2, 3, 3, .5))


def proved(*coils):
    return raw(*coils) + buttered(*coils)


picture("cr5_before_bake.png", *IN_OVEN, partial(in_oven, proved, 44, 0, 17))
picture("cr5_after_bake.png", *IN_OVEN, partial(in_oven, baked, 51, 9, 26))
picture("cr7_cinnamon_roll_bake.png", *TRAY, out_of_the_oven)
for number in range(1, 6):
    picture(f"cr7_cinnamon_roll_glaze{number}.png", *TRAY, partial(glazed, number))


def stream(sway):
    """Frosting that slides over the bowl's lip, 60 above the centre, and lands 90 below it."""
    d = (f"M-34 -102C-30 -80 -20 -70 -15 -52C-10 -30 {-7 + sway} 0 -6 30S{-5 - sway} 70 -6 88H6"
         f"C{5 - sway} 70 6 60 6 30S{11 + sway} -30 16 -52C22 -70 36 -78 44 -94Q8 -112 -34 -102Z")
    sides = d[:d.index("Q8")]
    return (at(0, 90, food.plump(oval(0, 0, 17 + sway, 9), ICING, 4, ICING_SHADE, 1.4))
            + flat(d, linear((0, FROSTING, 0), (.1, FROSTING)))
            + clipped(box(-50, -84, 100, 170), inner_edge(d, ICING_SHADE, 3, .9, -2, 0) + line(sides, "#cfa56c", 1.6))
            + line(f"M-8 {-62 + 4 * sway}q4 18 6 {40 + 2 * sway}M-2 {36 + 6 * sway}v16", "#fff", 3))


picture("cr7_glaze_ani1.png", 100, 220, partial(stream, -2.5))
picture("cr7_glaze_ani2.png", 100, 220, partial(stream, 2.5))


# On the plate

def cinnamon_stick():
    """Bark curled in from both sides; its open end is on the right."""
    bark, d = "#b25c26", slab(112, 21, 7)
    curl = flat(disc(5.6), GOO) + line(spiral(1, 5, 1.4), "#e39a58", 1.7)
    curls = "".join(at(52, y, curl, 0, (.8, 1)) for y in (-5, 5))
    return (flat(d, linear((0, bark), (.25, tone(bark, .3)), (1, tone(bark, -.25)))) + line(d, GOO, 1.8)
            + line("M-54 1Q0 -2 50 0", GOO, 2) + line("M-44 -6h40m10 0h24M-30 6h56", "#eaa868", 1.2, .7) + curls)


def served():
    """All five, tall and golden under their icing, with strawberries and cinnamon sticks."""
    def row(r, *places):
        coils = [Coil(r, seed, x, y, .68, r * .17, r * .48) for seed, x, y in places]
        ground = "".join(oval(coil.x + 4, coil.y + coil.height + 5, r * 1.02, r * .7) for coil in coils)
        return soft(ground, SHADOW, .5, 6) + baked(*coils) + iced(*coils)

    garnish = (at(-170, 92, cinnamon_stick(), 52) + at(-166, 104, cinnamon_stick(), 26)
               + at(186, 88, strawberry(), -50) + at(142, 122, strawberry(), 20))
    return (row(82, (7, -84, -122), (2, 86, -120)) + row(90, (1, -150, -42), (6, 152, -40)) + row(118, (5, 0, 30))
            + shadowed(garnish, 2, 4, 2.5, .45))


picture("eat_plate_food4.png", 620, 460, lambda: hiding_print(served()))
picture("BT_selection4.png", *BUTTON_SIZE, lambda: dish_button(4, "Cinnamon Rolls", on_plate(served())))
