"""Shaping the cinnamon rolls: the sheet of dough is buttered, spiced, rolled up and cut into five."""
import math
import random
from functools import partial

from catalog import picture
from kit import food
from kit.food import DOUGH, mottled, roughened
from kit.pieces import BUTTER, butter, one
from kit.shading import SHADOW, barrel, inner_edge, shadowed, sheen, soft, solid, tone
from kit.shapes import blob, box, disc, oval, polyline, rounded, slab, spiral
from kit.svg import at, blurred, clipped, flat, line, linear, radial
from kit.vessels import STEEL

from .cinnamon_mixes import CINNAMON, FILLING, glitter
from .utensils import VIOLET, grip, lying

MELTED, DOUGH_EDGE = "#ffd83d", "#b9823f"

SHEET = (506, 446)
HALF_WIDTH, FAR_EDGE, NEAR_EDGE = 220, -194, 210


# The sheet

def sheet_outline(margin=0):
    """A rectangle as a rolling pin leaves it, `margin` in from the dough's edge."""
    rng = random.Random(6)
    right, top, bottom = HALF_WIDTH - margin, FAR_EDGE + margin, NEAR_EDGE - margin * .6
    corners = [(-right, top), (right, top), (right, bottom), (-right, bottom)]
    return rounded([(ax + (bx - ax) * share + rng.uniform(-4, 4), ay + (by - ay) * share + rng.uniform(-3, 3))
                    for (ax, ay), (bx, by) in zip(corners, corners[1:] + corners[:1])
                    for share in (0, .2, .35, .5, .65, .8)])


@picture("cr4_dough_roll.png", *SHEET)
def sheet():
    d = sheet_outline()
    pin_marks = "".join(f"M{-170 + y % 50} {y}q160 -9 {310 - y % 30} 0" for y in range(-140, 180, 58))
    return (shadowed(at(0, 4, flat(d, tone(DOUGH, -.2)) + line(d, DOUGH_EDGE, 2.2)), 2, 2, 2, .45)
            + food.dough(d, depth=9, seed=3)
            + blurred(line(pin_marks, "#e0b070", 5, .25) + at(0, 6, line(pin_marks, "#fff", 5, .4)), 3))


@picture("cr4_dough_roll_butter.png", *SHEET)
def spread_butter():
    """It reaches every point at which the scene checks that the knife has passed."""
    rng = random.Random(2)
    d = sheet_outline(13)
    strokes = [(rng.uniform(-215, -150) + 135 * column, -160 + 46 * row + rng.uniform(-12, 12), rng.uniform(110, 170))
               for row in range(8) for column in range(3)]
    ridges = "".join(f"M{x:.0f} {y:.0f}q{w / 2:.0f} -30 {w:.0f} -8q{-w / 2:.0f} -9 {-w:.0f} 8Z" for x, y, w in strokes)
    glints = "".join(f"M{x + w * .2:.0f} {y - 9:.0f}q{w * .15:.0f} -6 {w * .3:.0f} -6" for x, y, w in strokes[::2])
    return (flat(d, sheen(MELTED)) + mottled(d, "#fff09a", (60, 18), .6, .4, 2)
            + clipped(d, blurred(at(1, 5, flat(ridges, "#eeae1c", .55)) + flat(ridges, "#fff3ac", .9), 1.2)
                      + line(glints, "#fff", 3, .85))
            + inner_edge(d, "#eeae1c", 3, .6, -1, -2) + line(d, "#e3a520", 1.5, .8))


@picture("cr4_dough_roll_cocoa.png", *SHEET)
def cinnamon_sugar():
    """It lies thicker here and thinner there, as it fell from the spoon."""
    rng = random.Random(3)
    d = sheet_outline(26)

    def anywhere():
        return rng.uniform(-194, 194), rng.uniform(-168, 188)

    def grains(count, colour, size):
        return flat("".join(disc(size * rng.uniform(.5, 1.2), *anywhere()) for _ in range(count)), colour)

    powder = soft(d, "#d9822f", .92, 6) + mottled(sheet_outline(32), "#a34a16", 30, .75, .55, 6, 3)
    return (roughened(powder, 7, 3.5, 2) + mottled(d, "#8a3c10", 1.2, .4, .2, 5)
            + grains(500, "#8f4214", 1.3) + grains(420, "#ffe9bd", 1.3)
            + "".join(at(*anywhere(), glitter(rng)) for _ in range(26)))


picture("cr4_dough_roll_dummy.png", 450, 130, lambda: flat(slab(450, 130), DOUGH))
picture("cr4_knife_brush.png", 124, 124, lambda: flat(disc(62), radial((.84, "#fff"), (1, "#fff", 0))))


@picture("cr4_bowl_butter.png", 190, 190)
def soft_butter():
    return (food.pool(83, MELTED, 3, .015) + soft(blob(58, 4, .15), "#fff3ac", .9, 3)
            + shadowed(one(butter, -18, -12, 1.5, 2) + one(butter, 26, 20, 1.05, 5), 1, 2, 2, .4, "#c98a10"))


@picture("cr4_knife_butter.png", 220, 280)
def butter_knife():
    """Its blade, loaded with butter, lies 60 left of the centre and 80 above it."""
    blade = "M-9 -84C-10 -56 -27 -44 -27 0C-27 30 -14 44 0 44C14 44 20 30 20 4C20 -36 10 -56 9 -84Z"
    steel = linear((0, tone(STEEL, -.05)), (.6, "#fff"), (1, tone(STEEL, .2)), end=(1, 0))
    knife = (flat(blade, steel) + line(blade, tone(STEEL, -.45), 2.6) + grip(88, 204, VIOLET, 17)
             + solid(box(-14, -92, 28, 12, 5), STEEL, barrel, 2.2))
    pat = food.plump(slab(34, 44, 11), BUTTER, 5) + line("M-9 4V-8q0 -6 7 -6", "#fff", 3, .9)
    return lying(at(-60, -80, knife, 143) + at(-62, -80, pat, -37))


# The log. It is seen from a little to the left, so that the left end of each length shows its spiral.

LOG = (520, 160)
LOG_END, LOG_RADIUS = 212, 60
CUTS = (138, 56, -37, -132)  # where the knife's blade comes down, from the middle of the log
END_SQUASH = .5


def length_outline(left, right, r, squash=END_SQUASH):
    """A length of log between the middles of its two ends."""
    return f"M{left} {-r}H{right}a{r * squash} {r} 0 0 1 0 {2 * r}H{left}a{r * squash} {r} 0 0 1 0 {-2 * r}Z"


def log_end(r, squash=END_SQUASH, turns=2.6):
    swirl = spiral(r * .06, r * .84, turns, 90 - 360 * turns)
    return at(0, 0, flat(disc(r), tone(DOUGH, .25)) + line(swirl, FILLING, r * .17, .55)
              + line(swirl, tone(CINNAMON, -.15), r * .1) + line(disc(r - 1), DOUGH_EDGE, 3), 0, (squash, 1))


def log(left, right, r, squash=END_SQUASH, turns=2.6):
    d = length_outline(left, right, r, squash)
    round_side = linear((0, "#f2cf94"), (.24, "#fff3d6"), (.55, "#fbdca2"), (.86, "#e8b468"), (1, "#d69a50"))
    seam = polyline([(x, r * (.5 + .06 * math.sin(x / 31) + .025 * math.sin(x / 13))) for x in range(-252, 253, 6)])
    skin = mottled(d, "#fff", (26, 12), .4, .25, 3) + mottled(d, CINNAMON, 1.3, .45, .05, 4, 7)
    filling = (at(0, 5, line(seam, FILLING, 14, .25)) + at(0, 3, line(seam, FILLING, r * .13))
               + at(0, 1.5, line(seam, tone(CINNAMON, -.15), r * .06))
               + at(0, 4, line(seam, "#ffe9bd", 2, .9, ".1 11 .1 6"))
               + at(0, -1.5, line(seam, DOUGH_EDGE, 1.6)) + at(0, -4, line(seam, "#fff3d6", 3, .8)))
    shine = line(f"M{left + r * .8} {-r * .58}H{right - r * .1}", "#fff", r * .07, .8, "70 12 8 26")
    return (flat(d, round_side) + skin + clipped(d, filling) + shine
            + line(d, DOUGH_EDGE, 2.4) + at(left, 0, log_end(r, squash, turns)))


def rolled_up(y, r, turns):
    """The sheet, rolled from its near edge as far as y."""
    flat_part = clipped(box(-253, -223, 506, 223 + y), sheet() + spread_butter() + cinnamon_sugar())
    shade = soft(box(-LOG_END, y - r - 7, 2 * LOG_END, r, 12), SHADOW, .4, 4)
    roll = shadowed(log(-LOG_END, LOG_END + 2, r, turns=turns), 2, 6, 3.5, .45)
    return flat_part + clipped(sheet_outline(), shade) + at(0, y, roll)


for number, stage in enumerate(((93, 34, 1.3), (-7, 44, 1.8), (-107, 53, 2.2), (-158, LOG_RADIUS, 2.6)), 1):
    picture(f"cr4_dough_roll{number}.png", *SHEET, partial(rolled_up, *stage))

BULGE = LOG_RADIUS * END_SQUASH
JOINTS = (280, *(round(cut - BULGE * .7) for cut in CUTS), -280)


def piece(right, left):
    """One fifth of the log, in its place. A dent shows where to cut; the dark cut face hides under the left
    neighbour until they are parted."""
    r, edge = LOG_RADIUS, LOG[1] / 2

    def joint(x):
        return f"M{x} {-r}a{BULGE} {r} 0 0 1 0 {2 * r}"

    share = f"M{left} {-edge}H{right + .3}V{-r}a{BULGE} {r} 0 0 1 0 {2 * r}V{edge}H{left}Z"
    start, end = max(left - 3, -LOG_END - 8), min(right + 3, LOG_END + 14)
    ground = clipped(box(-260, r, 520, 20), soft(box(start, 0, end - start, r + 8, 10), SHADOW, .42, 3.5))
    dents = clipped(length_outline(-LOG_END, LOG_END, r), blurred(line(joint(left) + joint(right), "#c98a40", 9, .6), 3)
                    + line(joint(right), DOUGH_EDGE, 3.4))
    face = at(left, 0, clipped(oval(0, 0, BULGE, r - .7), log_end(r) + line(joint(0), "#3f1505", 8)))
    return ground + clipped(share, log(-LOG_END, LOG_END, r) + dents) + (face if left > -LOG_END else "")


def lifted_piece(number):
    """In the hand, and turned so that more of its spiral shows."""
    return shadowed(at(0, -3, log(-22, 18 + number, 51, .72), 4 * number - 20), 4, 8, 4)


for number in range(1, 6):
    picture(f"cr4_roll_piece{number}.png", *LOG, partial(piece, *JOINTS[number - 1:number + 1]))
    picture(f"cr4_roll_piece{number}_trim{number}.png", 156, 140, partial(lifted_piece, number))
