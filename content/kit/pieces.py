"""Small pieces of food. Each is `piece(rng)`, 20 to 45 points across, to be spread with `heap` or `strewn`.

`cooked(piece)` is its softer, browned variant and `sized(piece, k)` a bigger or smaller one. No piece uses a filter.
"""
import random
from functools import partial

from .shading import blend, dome, sheen, shadowed, tone
from .shapes import arc, around, blob, disc, heap, oval, polar, polygon, polyline, rounded, slab, star
from .svg import at, flat, line, linear, radial

BUTTER, BLUEBERRY, CHOCOLATE = "#ffe070", "#4d5bd0", "#683419"
TOMATO, CHEESE, HERB, SEARED = "#f2402c", "#ffd24a", "#3fae3a", "#c9741f"
RED_PEPPER, YELLOW_PEPPER, GREEN_PEPPER = "#ee3124", "#ffc31f", "#43b02e"
POTATO_SKIN = "#c48a4a"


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


def tumbled(piece, count, r, seed=1):
    """A few large pieces, each at its own angle and on its own shadow, so that they do not merge into one lump."""
    def apart(rng):
        return flat(disc(31), radial((.6, SEARED, .6), (1, SEARED, 0))) + at(0, 0, piece(rng), rng.uniform(-25, 25), .9)
    return heap(apart, count, r, seed, 2)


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


def _tomato_chamber(colour):
    """Pulp and seeds, pointing up from the middle of a slice."""
    seeds = "".join(at(*polar(10.5, a - 90), flat(oval(0, 0, 1.1, 2.1), "#ffe58a"), a) for a in (-15, 0, 15))
    return flat("M0 -4L-6.5 -12Q-6 -15.5 0 -15.500T6.5 -12Z", tone(colour, -.2)) + seeds


def tomato(rng, cooked=False):
    """Half a slice, with its chambers of seeds."""
    colour = tone("#e93a18" if cooked else TOMATO, rng.uniform(-.04, .06))
    half = "M-20 0A20 20 0 0 1 20 0Q20 3 17 3H-17Q-20 3 -20 0Z"
    flesh = radial((0, blend(colour, "#ffb08a", .7)), (.75, blend(colour, "#ff8a66", .55)), (.9, colour),
                   centre=(.5, .9), radius=.75)
    return _turned(rng, at(0, 8, _outlined(half, flesh, "#b01c12", 1.4) + line(arc(18.2, 180, 360), colour, 2.2)
                           + "".join(at(0, 0, _tomato_chamber(colour), a) for a in (-60, 0, 60))
                           + line(arc(17.6, 215, 250), "#fff", 1.3, .75)))


def tomato_slice(rng, cooked=False):
    colour = "#e93a18" if cooked else TOMATO
    return _turned(rng, _outlined(disc(19.5), colour, "#b01c12", 1.3) + flat(disc(17), blend(colour, "#ff9a76", .6))
                   + around(_tomato_chamber(colour), 6, 0) + line(arc(17.8, 205, 250), "#fff", 1.3, .75))


def _onion_layers(radii, span, skin, flesh, width):
    bows = [arc(r, 270 - span, 270 + span) for r in radii]
    return "".join(line(bow, skin, width + 1.8) + at(0, .6, line(bow, flesh, width)) for bow in bows)


def onion(rng, cooked=False):
    """Half a slice of a red onion, layer within layer; cooked, it has fallen into soft, golden arcs."""
    if cooked:
        return _turned(rng, at(0, 9, _onion_layers((16, 10.5), rng.uniform(55, 80), "#b4527a", "#ffe3b4", 3.9)))
    span = rng.uniform(72, 90)
    return _turned(rng, at(0, 8, line(arc(17.6, 270 - span, 270 + span), "#8f2688", 5.4)
                           + _onion_layers((16, 11, 6)[:rng.choice((2, 3, 3))], span, "#bd5cb5", "#fff6fc", 3.6)))


def onion_slice(rng):
    rings = "".join(oval(.2 * (16 - r), 0, r, r * .93) for r in (12.6, 8.4))
    return _turned(rng, flat(oval(0, 0, 19.4, 18.4) + disc(4.6, 2.2), "#9c2f94")
                   + flat(oval(0, 0, 16.8, 15.8) + disc(5.6, 2.2), "#fff6fc") + line(rings, "#bd5cb5", 1.1))


def garlic(rng, cooked=False):
    """A peeled clove."""
    colour = "#f9d488" if cooked else "#fff9e4"
    clove = "M4 -15C4 -8 10 -4 9 4C8 14 -7 15 -9 5C-10 -3 -2 -9 4 -15Z"
    return _turned(rng, _outlined(clove, dome(colour), "#b97a2c" if cooked else "#bd9a5c", 1.2)
                   + line("M2.5 -8Q-3 1 0 10", tone(colour, -.22), 1.1, .7))


def pepper(rng, cooked=False, colour=None):
    """A lobed ring of bell pepper: red, yellow or green unless `colour` says."""
    colour = _done(colour or rng.choice((RED_PEPPER, YELLOW_PEPPER, GREEN_PEPPER)), cooked, .12)
    lobes = rounded([polar(rng.uniform(17.5, 19) if i % 4 else 10.5, i * 22.5) for i in range(16)])
    return _turned(rng, line(lobes, tone(colour, -.42), 7.2) + line(lobes, colour, 5.4)
                   + at(0, 0, line(lobes, tone(colour, .45), 1.5), 0, .87) + line(arc(18, 213, 234), "#fff", 1.2, .8))


def potato(rng, cooked=False):
    """An oval slice in its brown skin; cooked, it is golden and browned at the edge."""
    d = blob(20, rng.random(), .12, 8)
    flesh = (radial((0, "#ffeea6"), (.65, "#ffdf78"), (1, "#eea036")) if cooked
             else radial((0, "#fbe69a"), (.6, "#fff3bd"), (1, "#f9e294")))
    skin = "#b9702a" if cooked else POTATO_SKIN
    toast = flat(oval(*polar(5, rng.uniform(0, 360)), 13, 11), radial((0, "#f29a28", .65), (1, "#f9b93c", 0)))
    marks = toast if cooked else line(blob(12, 2, .12, 7), "#ecd07a", 1, .8, "9 4")
    cut = (at(0, 2.8, _outlined(d, skin, tone(skin, -.35), 1.4)) + _outlined(d, flesh, skin, 1.5) + marks
           + line(arc(15, 205, 245), "#fff", 1.5, .7))
    return at(0, -1, at(0, 0, cut, 0, (1.04, .8)), rng.uniform(-50, 50))


def aubergine(rng, cooked=False):
    """A round slice in its purple skin."""
    flesh, skin = ("#f2cd7c", "#5e2a6c") if cooked else ("#fbf3cc", "#6a2c9c")
    seeds = around(flat(oval(0, 0, .8, 1.4), "#a8763a"), 9, 8.5) + around(flat(disc(.7), "#a8763a"), 5, 4)
    return _turned(rng, _outlined(oval(0, 1.5, 18.5, 18), skin, tone(skin, -.4), 1.3)
                   + flat(oval(0, -.5, 15.6, 14), radial((.5, flesh), (1, tone(flesh, -.08)))) + seeds
                   + line(arc(17, 60, 100), "#d9b0ff", 1.3, .8) + (_sear(3, 2, 10, 8) if cooked else ""))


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


def cheese(rng, colour=CHEESE):
    """A flat, straight shred, tapered at both ends."""
    half, face = rng.uniform(10, 17), tone(colour, rng.uniform(0, .3))
    d = polygon([(-half, 1), (4 - half, -3.6), (half, -2), (half - 4, 3.6)])
    return _turned(rng, _outlined(d, linear((0, tone(face, .45)), (.6, face)), blend(colour, SEARED, .6), .9))


def zucchini_shred(rng, cooked=False):
    return shred(rng, _done("#d9ee98", cooked, .2), skin=rng.choice(("#3c9e38", "#3c9e38", "#a4d45c")))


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
