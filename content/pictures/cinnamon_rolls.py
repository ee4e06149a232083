"""The five cinnamon rolls: raw and risen on their tray, baked, glazed, and on the plate."""
import math
import random
from dataclasses import dataclass
from functools import partial

from catalog import picture
from kit import food, pieces
from kit.food import DOUGH, mottled
from kit.shading import SHADOW, barrel, inner_edge, shadowed, soft, solid, tone
from kit.shapes import box, disc, oval, polar, polygon, polyline, rounded, slab, spiral
from kit.svg import at, blurred, clipped, faded, filtered, flat, line, linear, local, radial
from kit.vessels import baking_tray

from .cinnamon_mixes import CINNAMON, FROSTING, cling_film

GOLDEN, TOASTED, CRUMB, CRUST_EDGE = "#f0a63f", "#c4661c", "#ffdf9c", "#96480f"
GOO, MELTED, ICING, ICING_SHADE, TIN = "#6e2a0a", "#ffd83d", "#fffcf4", "#ecd0a4", "#9a86ee"

TRAY, ROLL = (460, 300), (140, 140)
PLACES = [local(*TRAY, x, y) for x, y in ((108, 218), (232, 218), (354, 218), (169, 106), (300, 106))]
RAW_RADIUS, RISEN_RADIUS, BAKED_RADIUS = 46, 57, 63
OVEN_SCALE = .85


@dataclass(frozen=True)
class Coil:
    """The top of a roll of radius r. `squash` tips it away from us, and its middle stands `rise` above its edge."""
    r: float
    seed: int
    squash: float = 1
    rise: float = 0

    TURNS, PITCH, CORE = 3.85, .3, .3

    def seen(self, x, y):
        return x, y * self.squash - self.rise * (1 - min(1, math.hypot(x, y) / self.r) ** 2)

    def point(self, turn, outwards=0):
        """On the seam of filling, `turn` turns from the middle. The last turn is the roll's own edge."""
        tail = max(0, turn - (self.TURNS - 1.3)) / 1.3
        reach = self.PITCH * (turn - .62 * tail ** 1.7) / .965
        angle = 360 * turn + 77 * self.seed
        wobble = 1 + .018 * math.sin(turn * 17 + self.seed) + .012 * math.sin(turn * 29 + 2 * self.seed)
        return self.seen(*polar(self.r * (reach * wobble + outwards), angle))

    def run(self, start, end, outwards=lambda turn: 0):
        steps = round(abs(end - start) * 56)
        return [self.point(turn, outwards(turn)) for turn in (start + (end - start) * i / steps for i in range(steps + 1))]

    def dough(self, gap):
        """The outline of the wound strip, whose turns lie `gap` radii apart."""
        def half(turn):
            opening = min(1, (turn - self.CORE) * 4 + .15) * min(1, max(.15, (self.TURNS - 1 - turn) * 3))
            return gap / 2 * opening * (1 + .25 * math.sin(turn * 11 + self.seed))
        tip = [self.point(self.TURNS + .012, -.035), self.point(self.TURNS + .018, -.08)]
        return polygon(self.run(self.CORE, self.TURNS, lambda turn: -half(turn)) + tip
                       + self.run(self.TURNS - .982, self.CORE, half))

    def edge(self):
        return polygon(self.run(self.TURNS - 1, self.TURNS, lambda _: -.012) + [self.point(self.TURNS + .016, -.09)])

    def seam(self):
        return polyline(self.run(self.CORE, self.TURNS - 1.1))

    def highlights(self):
        """Where each turn of the strip faces the light."""
        first = (205 - 77 * self.seed) / 360 % 1
        return "".join(polyline(self.run(turn, turn + .11, lambda _: -.11))
                       + polyline(self.run(turn + .145, turn + .165, lambda _: -.11))
                       for turn in (first + k for k in range(4)) if .8 < turn < self.TURNS - .4)


# Raw

def raw(r, seed):
    coil = Coil(r, seed)
    strip, edge = coil.dough(.1), coil.edge()
    side = at(0, r * .08, flat(edge, "#e3b36e") + line(edge, "#b07a38", 1.8))
    return (shadowed(side, 1, 1.5, 1.6, .45) + flat(edge, tone(CINNAMON, -.12)) + mottled(edge, "#e0a05c", 1.1, .7, .25, seed)
            + food.plump(strip, DOUGH, r * .075, "#e3b36e", 1.1)
            + clipped(strip, blurred(line(coil.seam(), CINNAMON, r * .13, .35), 1)))


def buttered(seed):
    coil = Coil(RISEN_RADIUS, seed)
    return flat(coil.dough(.1), MELTED, .55) + line(coil.highlights(), "#fff", 3, .95)


@picture("cr4_tray.png", *TRAY)
def tray():
    paper = slab(396, 238, 10)
    return at(0, -9, baking_tray(438, 278, TIN, 12) + flat(paper, "#fff", .2)
              + line(slab(384, 226, 8), "#fff", 1.6, .5, "7 7"))


@picture("cr4_tray_plastic.png", 480, 330)
def film_on_tray():
    rng = random.Random(2)
    corners = [(-226, -146), (226, -146), (226, 146), (-226, 146)]
    hem = polygon([(ax + (bx - ax) * i / 14 + rng.uniform(-3, 3), ay + (by - ay) * i / 14 + rng.uniform(-3, 3))
                   for (ax, ay), (bx, by) in zip(corners, corners[1:] + corners[:1]) for i in range(1, 14)])
    return at(0, -8, cling_film(470, 310, hem, 2))


for number in range(1, 6):
    picture(f"cr4_cinnamon_roll{number}.png", *ROLL, partial(raw, RAW_RADIUS, number))
    picture(f"cr4_cinnamon_roll{number}_1.png", *ROLL, partial(raw, RISEN_RADIUS, number))
    picture(f"cr4_cinnamon_roll{number}_2.png", *ROLL, partial(buttered, number))


def on_tray(paint, count=5):
    return "".join(at(x, y, paint(seed)) for seed, (x, y) in enumerate(PLACES[:count], 1))


# Baked

def wall(coil, height):
    """The side of a baked roll: pale and soft where it rose, browned at its top and foot."""
    r, edge = coil.r, coil.edge()
    rim = coil.run(coil.TURNS - 1, coil.TURNS)
    left, right = min(x for x, _ in rim), max(x for x, _ in rim)
    ry, belly = r * coil.squash * .95, height * .13
    d = (f"M{left + 1} 0C{left - belly} {height * .3} {left - belly} {height * .8} {left + 4} {height + ry * .2}"
         f"C{left * .72} {height + ry * 1.26} {right * .72} {height + ry * 1.26} {right - 4} {height + ry * .2}"
         f"C{right + belly} {height * .8} {right + belly} {height * .3} {right - 1} 0Z")
    round_side = linear((0, "#f3bd62"), (.25, "#ffe7ae"), (.6, "#fbd07e"), (1, "#d98c32"), end=(1, 0))
    browning = line(edge, GOLDEN, height * .5, .9) + at(0, height + 2, line(oval(0, 0, r * 1.1, ry), TOASTED, height * .4, .75))
    return (flat(d, round_side) + mottled(d, "#d98c32", (4, 1.3), .45, .2, coil.seed, 6)
            + clipped(d, blurred(browning, height * .13)) + line(d, CRUST_EDGE, 2))


def baked(coil, height):
    r, seed = coil.r, coil.seed
    strip, edge = coil.dough(.095), coil.edge()
    filling = flat(edge, GOO) + mottled(edge, "#b8601e", 1.8, .8, .3, seed)
    inner_wall = "".join(at(0, coil.rise * .07 * k, flat(strip, colour)) for k, colour in ((2, "#a34a14"), (1, "#d98c32")))
    ridge = polyline(coil.run(.7, coil.TURNS - .1, lambda turn: -.145 + .07 * max(0, turn - coil.TURNS + 1)))
    crust = (blurred(line(ridge, TOASTED, r * .1, .55) + line(coil.seam(), CINNAMON, r * .15, .7), r * .022))
    return (wall(coil, height) + filling + clipped(edge, inner_wall) + flat(strip, GOLDEN) + clipped(strip, crust)
            + inner_edge(strip, CRUMB, r * .03, .9, r * .035, r * .06)
            + mottled(strip, TOASTED, r * .14, .35, .4, seed, 3) + mottled(strip, "#7a3410", 1.1, .55, .08, seed, 7)
            + line(strip, CRUST_EDGE, 1 + r * .006) + line(coil.highlights(), "#fff", r * .028, .7))


def icing(shapes, thickness):
    """Melts strokes and drops together into one glossy coat with rounded edges."""
    def colour(name, fill, alpha=1):
        return (f'<feFlood flood-color="{fill}" flood-opacity="{alpha}" result="paint"/>'
                f'<feComposite in="paint" in2="{name}" operator="in" result="{name}Paint"/>')

    def level(source, name, height, steepness=16):
        return (f'<feComponentTransfer in="{source}" result="{name}"><feFuncA type="linear" slope="{steepness}" '
                f'intercept="{.5 - steepness * height}"/></feComponentTransfer>')

    t = thickness
    return filtered(shapes, (
        f'<feGaussianBlur in="SourceAlpha" stdDeviation="{t}" result="heights"/>'
        + level("heights", "rim", .38) + level("heights", "coat", .5)
        + f'<feOffset in="heights" dx="{-t * .4}" dy="{-t * .7}" result="lifted"/>' + level("lifted", "lit", .6, 2.4)
        + '<feComposite in="lit" in2="coat" operator="in" result="top"/>'
        + f'<feOffset in="heights" dx="{t * .4}" dy="{t * .8}" result="dropped"/>' + level("dropped", "cast", .45, 1.6)
        + colour("cast", GOO, .5) + colour("rim", "#cf9f62") + colour("coat", ICING_SHADE) + colour("top", ICING)
        + "<feMerge>" + "".join(f'<feMergeNode in="{name}Paint"/>' for name in ("cast", "rim", "coat", "top")) + "</feMerge>"))


def drizzled(coil, height):
    """Icing poured to and fro across a roll. It runs down the side where it went over the front edge."""
    rng = random.Random(coil.seed)
    r, passes, slant = coil.r, 5, math.radians(rng.uniform(16, 30))
    trail = []
    for i in range(passes * 30 + 1):
        share = i / (passes * 30)
        across = r * (1.5 * share - .75)
        along = math.sqrt(r * r - across * across) * .9 * math.cos(math.pi * passes * share)
        trail.append((across * math.cos(slant) - along * math.sin(slant), across * math.sin(slant) + along * math.cos(slant)))
    seen = [coil.seen(*point) for point in trail]
    rope = "".join(flat(disc(r * (.05 + .014 * math.sin(i / 4.3 + coil.seed)), *point), "#000") for i, point in enumerate(seen))
    rope += line(polyline(seen), "#000", r * .085)
    runs = ""
    for x, y in seen[::60]:
        drop = height * rng.uniform(.5, .95)
        runs += line(f"M{x:.1f} {y:.1f}v{drop:.1f}", "#000", r * .1) + flat(disc(r * .075, x, y + drop), "#000")
    return icing(rope + runs, r * .03)


def on_tray_baked(seed):
    return at(0, -3, shadowed(baked(Coil(BAKED_RADIUS, seed, .95, 3), 10), 1, 2, 2, .5))


def glazed(count):
    return on_tray(on_tray_baked) + on_tray(lambda seed: at(0, -3, drizzled(Coil(BAKED_RADIUS, seed, .95, 3), 12)), count)


picture("cr5_before_bake.png", 400, 260,
        lambda: at(0, 4, tray() + on_tray(lambda seed: raw(RISEN_RADIUS, seed) + buttered(seed)), 0, OVEN_SCALE))
picture("cr5_after_bake.png", 400, 260, lambda: at(0, 4, tray() + glazed(0), 0, OVEN_SCALE))
picture("cr7_cinnamon_roll_bake.png", *TRAY, partial(glazed, 0))
for number in range(1, 6):
    picture(f"cr7_cinnamon_roll_glaze{number}.png", *TRAY, partial(glazed, number))


def stream(sway):
    """Frosting that slides over the bowl's lip, 60 above the centre, and lands 90 below it."""
    d = (f"M-34 -102C-30 -80 -20 -70 -15 -52C-10 -30 {-7 + sway} 0 -6 30S{-5 - sway} 70 -6 88H6"
         f"C{5 - sway} 70 6 60 6 30S{11 + sway} -30 16 -52C22 -70 36 -78 44 -94Q8 -112 -34 -102Z")
    sides = d[:d.index("Q8")]
    return (at(0, 90, food.plump(oval(0, 0, 17 + sway, 9), ICING, 4, ICING_SHADE, 1.4))
            + flat(d, linear((0, FROSTING, 0), (.1, FROSTING), (1, ICING)))
            + clipped(box(-50, -84, 100, 170), inner_edge(d, ICING_SHADE, 3, .9, -2, 0) + line(sides, "#cfa56c", 1.6))
            + line(f"M-8 {-62 + 4 * sway}q4 18 6 {40 + 2 * sway}M-2 {36 + 6 * sway}v16", "#fff", 3))


picture("cr7_glaze_ani1.png", 100, 220, partial(stream, -2.5))
picture("cr7_glaze_ani2.png", 100, 220, partial(stream, 2.5))


# On the plate

def served():
    """All five, tall and golden under their icing."""
    rolls = ""
    for seed, (x, y, r) in ((3, (0, -112, 88)), (1, (-146, -64, 88)), (2, (148, -62, 88)), (4, (-98, 36, 104)), (5, (100, 42, 104))):
        coil, height = Coil(r, seed, .66, r * .18), r * .52
        rolls += at(x, y, soft(oval(4, height + 4, r * 1.06, r * .7), SHADOW, .5, 6) + baked(coil, height) + drizzled(coil, height))
    return rolls


picture("eat_plate_food4.png", 620, 460, served)
