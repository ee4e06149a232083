"""Small pieces of food. Each is `piece(rng)`, 20 to 45 points across, to be spread with `heap` or `strewn`.

`cooked(piece)` is its softer, browned variant and `sized(piece, k)` a bigger or smaller one. No piece uses a filter.
"""
import random
from functools import partial

from .shading import blend, dome, sheen, shadowed, tone
from .shapes import arc, blob, disc, heap, oval, polar, polygon, polyline, rounded, slab, star
from .svg import at, clipped, flat, line, linear, radial

BUTTER, BLUEBERRY, CHOCOLATE = "#ffe070", "#4d5bd0", "#683419"
TOMATO, CHEESE, HERB, SEARED = "#f2402c", "#ffd24a", "#3fae3a", "#c9741f"
RED_PEPPER, YELLOW_PEPPER, GREEN_PEPPER = "#ee3124", "#ffc31f", "#43b02e"


def cooked(piece):
    return partial(piece, cooked=True)


def sized(piece, scale):
    return lambda rng: at(0, 0, piece(rng), 0, scale)


def mixed(*pieces):
    """One of several pieces, at random."""
    return lambda rng: rng.choice(pieces)(rng)


def pile(piece, count, r, seed=1):
    """A heap on its own shadow, which is even all round so that it may turn. It reaches half a piece beyond r."""
    return shadowed(heap(piece, count, r, seed), 0, 0, 3, .6)


def strewn(piece, count, r, seed=1):
    """Pieces dropped loosely over a disc."""
    return shadowed(heap(piece, count, r, seed, jitter=.45 * r / count ** .5), 0, 0, 1.6, .5)


def _turned(rng, svg):
    return at(0, 0, svg, rng.uniform(0, 360))


def _done(colour, is_cooked, share=.3):
    return blend(colour, SEARED, share) if is_cooked else colour


def _sear(x, y, rx, ry):
    return flat(oval(x, y, rx, ry), radial((0, "#a84e12", .7), (1, SEARED, 0)))


def _outlined(d, fill, edge, width=1.5):
    return flat(d, fill) + line(d, edge, width)


def cube(rng, colour, size, skin=None):
    """A hand-cut cube that shows three faces; `skin` colours one of them."""
    turn = rng.uniform(-22, 22)
    top, right, low_right, bottom, low_left, left = (
        polar(size * .62 * rng.uniform(.92, 1.08), turn + 60 * i - 90) for i in range(6))
    corner = rng.uniform(-.12, .12) * size, rng.uniform(.02, .14) * size
    outline = polygon([top, right, low_right, bottom, low_left, left])
    faces = (([top, right, corner, left], tone(colour, .3)), ([left, corner, bottom, low_left], colour),
             ([corner, right, low_right, bottom], skin or blend(tone(colour, -.12), SEARED, .14)))
    return (line(outline, blend(tone(colour, -.4), SEARED, .5), size * .1 + 3.4)
            + "".join(_outlined(polygon(points), sheen(face), face, size * .1) for points, face in faces)
            + line(polyline([left, corner, right]) + polyline([corner, bottom]), tone(colour, .65), size * .05, .85))


def butter(rng, cooked=False):
    """A cube; cooked, a slumped pat in its own puddle."""
    if not cooked:
        return cube(rng, BUTTER, 40)
    return (flat(blob(30, rng.random(), .2, 8), "#ffd23e", .75)
            + at(0, 0, _outlined(slab(28, 25, 10), dome(BUTTER), "#e8ae2a") + line("M-8 -3q0 -4 8 -4", "#fff", 2.5, .8),
                 rng.uniform(-30, 30)))


def blueberry(rng, cooked=False):
    colour = blend("#4a2c8f" if cooked else BLUEBERRY, "#39399c", rng.uniform(0, .6))
    skin = radial((0, tone(colour, .5)), (.5, colour), (1, tone(colour, -.42)), centre=(.36, .3), radius=.75)
    crown = (flat(disc(6.4), tone(colour, .4), .45) + _outlined(star(5, .55), "#1f1a55", tone(colour, -.3), 1.2)
             + flat(disc(1.2), tone(colour, .1)))
    juice = flat(blob(23, rng.random(), .2, 8), radial((.55, "#7b2d90", .9), (1, "#a0489c", .1))) if cooked else ""
    return (juice + _outlined(oval(0, 0, 16, 15.2), skin, tone(colour, -.55))
            + line(arc(12.8, 15, 85), "#a9b4ff", 1.8, .45)
            + at(rng.uniform(-1, 5), rng.uniform(-3, 4), crown, rng.uniform(0, 72))
            + line(arc(11.2, 205, 243), "#fff", 2.8, .8))


def chocolate_chip(rng, cooked=False):
    """A pointed drop; cooked, it has sunk into a glossy button."""
    colour = tone(CHOCOLATE, rng.uniform(-.08, .07))
    skin = radial((0, "#a5673c"), (.5, colour), (1, tone(colour, -.35)), centre=(.33, .42), radius=.7)
    if cooked:
        button = _outlined(blob(12, rng.random(), .24, 7), skin, "#43200e", 1.2)
        return button + line("M-6.5 1Q-3 -1 -1.5 -5", "#ffe6cf", 1.8, .65) + line("M1.5 -5Q2 0 6 2", "#35170a", 1.4, .5)
    drop = "M-13 6C-13 0 -7 -3 -4 -9Q0 -15 4 -9C7 -3 13 1 13 6C13 15 -13 15 -13 6Z"
    return at(0, 0, _outlined(drop, skin, "#35170a", 1.4) + line("M-8.5 4Q-3 -1 -1.5 -7", "#ffe6cf", 2, .7)
              + line("M-4 10.300Q5 11 10 7", "#b9794a", 1.2, .5), rng.uniform(-40, 40))


def tomato(rng, cooked=False):
    """An angular dice with skin on one side and wet, seeded pulp on the other."""
    colour = tone("#e5391b" if cooked else TOMATO, rng.uniform(-.05, .08))
    a, b, c, d = ((x + rng.uniform(-2.5, 2.5), y + rng.uniform(-2, 2))
                  for x, y in ((-15, -11), (15, -11), (11, 12), (-11, 12)))
    outline = rounded([a, a, b, b, c, d]) if cooked else polygon([a, b, c, d])
    seeds = "".join(at(x, 7, flat(oval(0, 0, 1.4, 2.7), "#ffe58a"), -x * 5) for x in (-5, 0, 5)[:rng.choice((2, 3))])
    flesh = (flat(outline, linear((0, colour), (.45, blend(colour, "#ff9a7a", .25 if cooked else .6)), (1, colour)))
             + flat(oval(0, 9, 9.5, 8), "#d93410", .85) + seeds + line(polyline([a, b]), "#cf1a14", 8))
    return _turned(rng, line(outline, "#a81c12", 3) + clipped(outline, flesh) + line("M-8 -4h9", "#fff", 1.8, .7))


def onion(rng, cooked=False):
    """A piece of a red onion's ring; cooked, it is golden and glassy."""
    r, span = rng.uniform(15, 22), rng.uniform(48, 72)
    skin, flesh = ("#b9672e", "#fbdc9c") if cooked else ("#a23a9c", "#fdf1fb")
    return _turned(rng, at(0, r * .75, line(arc(r, 270 - span, 270 + span), tone(skin, -.15), 9.5)
                           + line(arc(r - .8, 270 - span, 270 + span), flesh, 6)
                           + line(arc(r - .8, 274 - span, 266 + span), skin, 1, .4)))


def onion_dice(rng, cooked=False):
    colour = "#f6cf86" if cooked else "#fdf3f8"
    edge = "#bf7c34" if cooked else "#b565ae"
    return _turned(rng, _outlined("M-9 -5Q0 -10 9 -5L7 7Q0 4 -7 7Z", sheen(colour), edge, 1.4)
                   + line("M-8 -4.500Q0 -9 8 -4.5", edge, 2.6) + line("M-6 1Q0 -2 6 1", edge, .9, .45))


def garlic(rng, cooked=False):
    """A slice of a clove."""
    colour = "#f5cd7c" if cooked else "#fff7dc"
    clove = "M1 -14C2 -8 9 -5 9 3C9 13 -8 13 -8 3C-8 -4 -2 -8 1 -14Z"
    return _turned(rng, _outlined(clove, dome(colour), "#b97a2c" if cooked else "#c9ab6c", 1.3)
                   + line("M.5 -5Q-1.5 2 .5 7", tone(colour, -.25), 1.6, .7))


def pepper(rng, cooked=False, colour=None):
    """A hooked strip of bell pepper: red, yellow or green unless `colour` says."""
    colour = _done(colour or rng.choice((RED_PEPPER, YELLOW_PEPPER, GREEN_PEPPER)), cooked, .2)
    bend = rng.uniform(9, 15)
    strip = f"M-21 0Q-2 {-bend:.1f} 16 -7Q24 -2 21 8L13 6Q14 2 10 1Q-2 {10 - bend:.1f} -17 9Z"
    inside = f"M13 6Q14 2 10 1Q-2 {10 - bend:.1f} -17 9"
    return _turned(rng, line(strip, tone(colour, -.42), 3)
                   + clipped(strip, flat(strip, colour) + line(inside, tone(colour, .45), 6))
                   + line(f"M-13 -1.5Q-5 {-bend / 2:.1f} 3 {-bend / 2 - .5:.1f}", "#fff", 1.6, .75)
                   + (_sear(9, -3, 8, 4) if cooked else ""))


def potato(rng, cooked=False):
    if cooked:
        return cube(rng, "#f7c557", 27, "#d98a2b") + _sear(0, -6, 10, 6)
    return cube(rng, "#fbe9a9", 27, rng.choice((None, "#cf9c5a")))


def aubergine(rng, cooked=False):
    """A chunk with its purple skin on top."""
    flesh, skin = ("#e5b96c", "#55275c") if cooked else ("#faf0c8", "#5d2a86")
    seeds = "".join(flat(disc(1, rng.uniform(-7, 7), rng.uniform(2, 9)), "#9c6a30") for _ in range(5))
    return _turned(rng, _outlined("M-16 -7Q0 -17 16 -7L9 12Q0 14 -9 12Z", sheen(flesh), tone(flesh, -.45)) + seeds
                   + _outlined("M-16 -7Q0 -19 16 -7L14 -1Q0 -9 -14 -1Z", skin, tone(skin, -.4))
                   + line("M-9 -7.500Q-4 -10 1 -10", "#e3c4ff", 1.6, .8) + (_sear(2, 5, 9, 6) if cooked else ""))


def zucchini(rng, cooked=False):
    """A round slice; it serves for cucumber too."""
    flesh = _done("#eef7bd", cooked, .25)
    seeds = "".join(at(*polar(7, a), flat(oval(0, 0, 2.8, 1.4), "#fffde8"), a) for a in range(0, 360, 60))
    return _turned(rng, _outlined(disc(19), _done("#2f9436", cooked, .15), "#1d6527")
                   + flat(disc(16.3), radial((.7, flesh), (1, _done("#b5df72", cooked, .2))))
                   + flat(blob(11.5, 3, .1, 6), _done("#c6e388", cooked), .85) + seeds
                   + (_sear(6, 5, 11, 9) if cooked else ""))


def shred(rng, colour, length=34, width=5.5, skin=None):
    """Anything grated; `skin` runs along one side."""
    half = length / 2 * rng.uniform(.7, 1.1)
    strip = f"M{-half:.1f} 0Q{rng.uniform(-5, 5):.1f} {rng.uniform(-9, 9):.1f} {half:.1f} 0"
    colour = tone(colour, rng.uniform(-.04, .25))
    return _turned(rng, line(strip, tone(skin or colour, -.3), width + 2) + line(strip, colour, width)
                   + at(0, -width / 4, line(strip, skin or tone(colour, .55), width / (2 if skin else 3.5))))


def flake(rng, colour, length=36):
    """A flat shaving of hard cheese, tapered at both ends."""
    half, width, bow = length / 2 * rng.uniform(.7, 1.1), 1.5 + length * .05, rng.uniform(-.14, .14) * length
    d = (f"M{-half:.1f} 0l4 {-width:.1f}Q0 {bow - width:.1f} {half:.1f} {-width / 2:.1f}"
         f"l-4 {width * 1.5:.1f}Q0 {bow + width:.1f} {-half:.1f} 0Z")
    colour = tone(colour, rng.uniform(0, .12))
    return _turned(rng, _outlined(d, linear((0, tone(colour, .25)), (.6, colour)), tone(colour, -.16), 1))


def zucchini_shred(rng, cooked=False):
    return shred(rng, _done("#d9ee98", cooked, .2), skin=rng.choice(("#3c9e38", "#3c9e38", "#a4d45c")))


def cheese(rng, cooked=False, colour=CHEESE):
    """A shred; cooked, a melted, blistered patch that runs into its neighbours."""
    if not cooked:
        return shred(rng, colour)
    return _turned(rng, at(0, 0, flat(blob(17, rng.random(), .3, 8), tone(colour, rng.uniform(.1, .35))), 0, (1.3, .75))
                   + (_sear(3, 0, 7, 5) if rng.random() < .45 else line("M-9 -3q5 -3 11 -2", "#fff", 1.8, .6)))


def mushroom(rng, cooked=False):
    """A slice through cap and stem."""
    flesh, skin = ("#dfb078", "#83491f") if cooked else ("#f9ecd6", "#b58455")
    outline = "M-19 2C-20 -21 20 -21 19 2Q17 8 6 4L7.5 16Q0 19 -7.5 16L-6 4Q-17 8 -19 2Z"
    gills = "".join(at(0, 0, flat("M5.5 3Q6 -5 12 -3Q16 -1 15 3.500Q10 5 5.5 3Z", tone(skin, -.3)), 0, (side, 1))
                    for side in (-1, 1))
    return _turned(rng, _outlined(outline, dome(flesh), tone(skin, -.2)) + gills
                   + line("M-17.5 0C-17 -18.5 17 -18.5 17.5 0", skin, 3.2))


def leaf(rng, cooked=False):
    """A leaf of basil."""
    colour = tone("#4c8f2c" if cooked else HERB, rng.uniform(-.08, .1))
    veins = "M0 19V-12" + "".join(f"M-6 {y - 5}L0 {y}L6 {y - 5}" for y in (-3, 4, 11))
    return _turned(rng, _outlined("M0 -19C14 -8 15 11 0 16C-15 11 -14 -8 0 -19Z", dome(colour), tone(colour, -.42), 1.4)
                   + line(veins, tone(colour, .5), 1.1, .85))


def herb(rng, cooked=False):
    """A snip of parsley."""
    colour = tone("#4c8f2c" if cooked else HERB, rng.uniform(-.15, .15))
    snip = "M0 7Q-8 3 -8 -3L-3.5 -2Q-4 -7 0 -9Q4 -7 3.5 -2L8 -3Q8 3 0 7Z"
    return _turned(rng, _outlined(snip, colour, tone(colour, -.4), 1) + line("M0 8V-4", tone(colour, .45), .9))


def one(piece, x=0, y=0, scale=1, seed=1):
    """A single piece, placed by hand."""
    return at(x, y, piece(random.Random(seed)), 0, scale)
