"""Food in bulk: liquids, powders, dough, crusts and stirred mixtures. The small pieces are in `pieces`."""
import math
import random

from .shading import channels, blend, inner_edge, soft, tint, tone
from .shapes import blob, disc, heap, oval, polar, polygon, rounded, slab, star
from .svg import at, blurred, clipped, define, faded, filtered, flat, line, linear, radial

MILK, OIL, YOLK, CREAM = "#fffaf0", "#ffc928", "#ffab14", "#fffaf0"
DOUGH, CRUST = "#fbe0ae", "#e59a3a"
SPOONFUL = 56  # Up to this radius, a heap of powder seen from straight above would look like a ball.


# Surfaces

def mottled(d, colour, size, alpha=.5, cover=.5, seed=1, sharp=4):
    """Cloudy patches about `size` points across (a number or a pair), over roughly the share `cover` of a shape."""
    across, down = size if isinstance(size, tuple) else (size, size)
    offset = .5 - sharp * (.75 - cover / 2)
    # Noise is costly, so this filter covers only the shape's own box.
    noise = define("filter", 'x="-.02" y="-.02" width="1.04" height="1.04" color-interpolation-filters="sRGB"',
                   f'<feTurbulence type="fractalNoise" baseFrequency="{.5 / across:.4f} {.5 / down:.4f}" '
                   f'numOctaves="2" seed="{seed}"/>' + tint(colour, sharp, f"{offset:.3f}")
                   + '<feComposite in2="SourceGraphic" operator="in"/>')
    return f'<g filter="{noise}">{flat(d, "#000", alpha)}</g>'


def roughened(svg, amount, size, seed=1):
    """Makes every edge wander by up to about `amount`, in waves `size` points long."""
    return filtered(svg,
                    f'<feTurbulence type="fractalNoise" baseFrequency="{1 / size:.4f}" numOctaves="2" seed="{seed}"/>'
                    f'<feDisplacementMap in="SourceGraphic" scale="{2 * amount}" xChannelSelector="R" '
                    'yChannelSelector="G"/><feGaussianBlur stdDeviation=".35"/>')


def plump(d, colour, depth=14, shade=None, edge=2.2):
    """Any outline as a soft cushion whose sides are `depth` wide."""
    shade = shade or tone(colour, -.25)
    return (flat(d, colour) + inner_edge(d, tone(colour, .65), depth * .55, .7, depth * .75, depth * .85)
            + inner_edge(d, shade, depth * .8, .75, -depth * .3, -depth * .4) + line(d, tone(shade, -.25), edge))


def dough(d, colour=DOUGH, depth=18, floured=True, seed=1):
    """Raw dough of any outline. `depth` is about a third of a ball's radius, and 6 or so for a rolled sheet."""
    dusting = mottled(d, "#fff", 26, .3, .25, seed + 1) + mottled(d, "#fff", 1.2, .3, .1, seed) if floured else ""
    shade = blend(tone(colour, -.2), CRUST, .35)
    return plump(d, colour, depth, shade) + mottled(d, tone(colour, -.3), 11, .13, .4, seed) + dusting


def baked(d, colour=CRUST, depth=14, rim=None, seed=1):
    """A golden crust of any outline: unevenly browned, finely pored, and paler towards its `rim`."""
    rim = rim or blend(colour, "#ffe7a6", .75)
    browned = blend(tone(colour, -.2), "#b8500a", .6)
    top = radial((0, tone(colour, .14)), (.5, colour), (1, blend(colour, browned, .5)), centre=(.4, .35), radius=.7)
    return (flat(d, top) + mottled(d, browned, 15, .4, .45, seed, 3) + mottled(d, rim, 1.7, .3, .15, seed + 1)
            + inner_edge(d, rim, depth * .7, .9) + inner_edge(d, browned, depth * .3, .4, -depth * .15, -depth * .25)
            + line(d, tone(browned, -.12), 2.2))


def swoosh(r, start, span, width, drift=0):
    """The outline of a stroke around the centre that tapers at both ends, and moves outwards by `drift`."""
    steps = max(10, round(span / 5))

    def side(sign):
        shares = (i / steps for i in range(steps + 1))
        return [polar(r + drift * t + sign * width / 2 * math.sin(math.pi * t), start + span * t) for t in shares]
    return polygon(side(1) + side(-1)[::-1])


def bubbles(count, r, colour, seed=1, size=3.5):
    """Air bubbles over a disc of liquid of the given colour."""
    def bubble(rng):
        s = size * rng.uniform(.5, 1.3)
        return (flat(disc(s), tone(colour, .4), .6) + line(disc(s), tone(colour, -.28), .9, .6)
                + flat(disc(s * .3, -s * .3, -s * .3), "#fff", .9))
    return heap(bubble, count, r, seed, r * .1)


# Liquids

def _wet(r, alpha=.85):
    """The window's reflection on a pool."""
    return (flat(swoosh(r * .82, 192, 58, r * .085), "#fff", alpha)
            + flat(swoosh(r * .82, 254, 13, r * .05), "#fff", alpha)
            + flat(swoosh(r * .86, 15, 55, r * .04), "#fff", alpha * .5))


def pool(r, colour=MILK, seed=1, rough=.03):
    """An opaque liquid: milk, buttermilk, sauce, melted butter."""
    d, shade = blob(r * 1.02, seed, rough, 12), blend(tone(colour, -.16), CRUST, .12)
    ripples = "".join(flat(swoosh(r * k, start, 170, r * .05), shade, .3)
                      + flat(swoosh(r * (k + .045), start, 170, r * .04), tone(colour, .8), .7)
                      for k, start in ((.2, 120), (.38, 300), (.56, 90)))
    return (flat(d, colour) + inner_edge(d, shade, r * .11, .6, r * .02, r * .03) + blurred(ripples, r * .012)
            + line(d, tone(shade, -.15), 2) + _wet(r) + bubbles(7, r * .78, colour, seed, 1.5 + r * .016))


def water(r, seed=1, rough=.02):
    """Clear: what lies below shows through."""
    d = blob(r * 1.02, seed, rough, 12)
    ripples = "".join(flat(swoosh(r * k, start, 200, r * .03), "#fff", .55)
                      + flat(swoosh(r * (k + .04), start, 200, r * .03), "#2a9fe0", .3)
                      for k, start in ((.16, 140), (.34, 320), (.54, 100)))
    return (flat(d, radial((0, "#d6f6ff", .55), (.75, "#8edcff", .55), (1, "#45b4f0", .7))) + ripples
            + line(d, "#2b95d6", 2.2, .8) + at(0, 0, line(d, "#fff", 1.6, .6), 0, 1 - 3 / r) + _wet(r)
            + bubbles(8, r * .78, "#9fe0ff", seed, 1.5 + r * .02))


def oil(r, seed=1, colour=OIL):
    """Nearly opaque, so that it stays golden in a dark pan."""
    d = blob(r, seed, .1, 10)
    return (flat(d, radial((0, tone(colour, .45), .92), (.75, colour, .92), (1, tone(colour, -.08), .96)))
            + inner_edge(d, "#fff6b8", r * .05, .8, -r * .07, -r * .08) + line(d, tone(colour, -.28), 2) + _wet(r * .9)
            + bubbles(6, r * .6, colour, seed, 2 + r * .025))


def yolk(r):
    skin = radial((0, "#ffe066"), (.55, YOLK), (1, "#f2800c"), centre=(.4, .35), radius=.7)
    return (soft(disc(r * 1.08, r * .08, r * .14), "#c8720f", .5, r * .1) + flat(disc(r), skin)
            + line(disc(r), "#d9700a", 1.8) + flat(swoosh(r * .8, 5, 95, r * .14), "#ffd75e", .75)
            + at(-r * .36, -r * .42, flat(oval(0, 0, r * .3, r * .17), "#fff", .9), -38)
            + flat(disc(r * .07, r * .08, -r * .66), "#fff", .85))


def cracked_egg(r=60, seed=1):
    """A raw egg: the yolk in a thick and a thin white, both clear enough for what lies below to show through."""
    thin, thick = blob(r * .98, seed, .085, 14), blob(r * .72, seed + 1, .08, 12)
    return (flat(thin, radial((.6, "#ffee94", .5), (1, "#ffe678", .56))) + line(thin, "#d9a530", 1.6, .65)
            + at(0, 0, line(thin, "#fff", 1.6, .6), 0, 1 - 2.5 / r)
            + flat(thick, "#ffd54a", .28) + line(thick, "#fff6c9", 1.6, .7) + _wet(r * .98, .95)
            + bubbles(4, r * .85, "#ffe9a0", seed, r * .045) + yolk(r * .48))


def drips(count, r, colour, seed=1, size=9):
    """Something thin and clear, trickled in a swirl that bleeds into what lies below, and `count` droplets within r."""
    rng = random.Random(seed)
    turn, amber = rng.uniform(0, 360), blend(colour, "#f5a02c", .6)
    swirl = swoosh(size * .2, turn, 700, size * .8, size * 3.1)
    droplets = "".join(disc(size * rng.uniform(.14, .26), *polar(r * rng.uniform(.9, 1.05), turn + 14 * i * i))
                       for i in range(count))
    trickle = (flat(swirl + droplets, radial((0, colour), (1, blend(colour, amber, .7))), .88)
               + line(swirl + droplets, colour, 1, .7))
    return (flat(disc(size * 4), radial((.45, amber, .5), (1, amber, 0))) + roughened(trickle, 3, 22, seed)
            + flat(swoosh(size * 2, 195, 55, size * .22), "#fff", .85))


def dollop(r, colour=CREAM, seed=1):
    """A spoonful of cream, in soft folds that twist up to a peak."""
    shade = blend(tone(colour, -.14), "#d9c2a8", .55)
    rng = random.Random(seed)
    body = rounded([polar(rng.uniform(99, 104) if i % 3 else 84, i * 15) for i in range(24)])
    folds = "".join("M-4 -22Q{:.1f} {:.1f} {:.1f} {:.1f}".format(*polar(62, a - 48), *polar(88, a))
                    for a in range(0, 360, 45))
    creases = blurred(at(3, 4, line(folds, shade, 12, .7)) + at(-7, -8, line(folds, "#fff", 9, .9)), 4)
    peak = "M-26 -12C-24 -32 -4 -34 6 -56C24 -40 28 -14 12 -2"
    return at(0, 0, plump(body, colour, 20, shade, 150 / r) + clipped(body, creases + line(folds, shade, 2.5, .8))
              + flat(peak, radial((0, "#fff"), (.6, colour), (1, blend(colour, shade, .6)), centre=(.3, .5), radius=.8))
              + line(peak, tone(shade, -.12), 130 / r), 0, r / 100)


# Powders

def sprinkle(count, r, colours, seed=1, size=2, edge=None):
    """Loose grains over a disc, thickest in the middle. Pale grains need an `edge` colour to show on pale food."""
    rng = random.Random(seed)
    grains = []
    for _ in range(count):
        x, y = polar(r * rng.random() ** .68, rng.uniform(0, 360))
        s, turn = size * rng.uniform(.55, 1.35), rng.uniform(0, 90)
        d = polygon([(x + dx, y + dy) for dx, dy in (polar(s * rng.uniform(.8, 1.2), turn + 90 * i) for i in range(4))])
        grains.append((line(d, edge, 1.4, .8) if edge else "") + flat(d, rng.choice(colours)))
    return "".join(grains)


def salt(r=60, seed=1):
    """Square crystals, each with a blue shadow that shows it even on flour."""
    def crystal(rng):
        side = rng.uniform(3.2, 6)
        d, turn = slab(side, side, .8), rng.uniform(0, 90)
        return at(.7, 1, line(d, "#7f9cc4", 1.7, .8), turn) + at(0, 0, flat(d, "#fff"), turn)
    return (sprinkle(round(r * 1.6), r, ("#fff",), seed, 1.5, "#9db4d4")
            + heap(crystal, round(r * .7), r * .85, seed, r * .13))


PEPPER_HUSK, PEPPER_CORE = ("#1e1a19", "#2b2523", "#3a312d"), ("#b5a795", "#9a8b79")


def pepper_grain(rng, size, edge=None):
    """A piece of a cracked peppercorn, about `size` across: an angular black shard, which on the larger pieces shows
    the pale inside where it broke. An `edge` colour shows it on dark food."""
    corners = rng.randint(5, 7)
    turn = rng.uniform(0, 360)
    points = [polar(size / 2 * rng.uniform(.55, 1.05), turn + (i + rng.uniform(-.3, .3)) * 360 / corners)
              for i in range(corners)]
    stretch = rng.uniform(.5, .9)
    points = [(x, y * stretch) for x, y in points]
    d = polygon(points)
    husk = rng.choice(PEPPER_HUSK)
    grain = (line(d, edge, 1.1, .8) if edge else "") + flat(d, husk)
    if size > 3.4:
        broken = rng.randrange(corners)
        face = polygon([points[(broken + k) % corners] for k in range(3)]
                       + [(x * .3, y * .3) for x, y in (points[(broken + 3) % corners], points[broken])])
        grain += flat(face, rng.choice(PEPPER_CORE)) + line(face, tone(husk, .3), .5, .8)
    return at(0, 0, grain, rng.uniform(0, 360))


def black_pepper(r=80, seed=1):
    """Freshly ground: mostly dust and small chips, with a few coarse cracked pieces, thickest in the middle."""
    rng = random.Random(seed)
    grains = []
    for _ in range(round(r * 2.4)):
        x, y = polar(r * rng.random() ** .68, rng.uniform(0, 360))
        share = rng.random()
        size = rng.uniform(1.2, 2.4) if share < .5 else rng.uniform(2.7, 4.2) if share < .85 else rng.uniform(5, 7.2)
        grains.append(at(x, y, pepper_grain(rng, size)))
    return "".join(grains)


def spice(r, colour, seed=1):
    """A dusting of something finely ground."""
    return (faded(roughened(soft(blob(r * .6, seed, .3), colour, 1, r * .16), 9, 5, seed), .45)
            + sprinkle(round(r * 6), r, (colour, tone(colour, -.22), tone(colour, .15)), seed, 1.5))


def _relief(heights, r, grain, colours, seed):
    """Lights a map of heights (its opacity) from the upper left, in three colours: shade, level ground and light."""
    shade, level, light = colours
    steps = (shade, shade, blend(shade, level, .4), blend(shade, level, .9), blend(level, light, .7), light)
    ramp = "".join(f'<feFunc{name} type="table" tableValues="{" ".join(f"{value:.3f}" for value in values)}"/>'
                   for name, *values in zip("RGB", *map(channels, steps)))
    return filtered(heights,
                    f'<feGaussianBlur stdDeviation="{.8 + r * .016:.2f}" result="heights"/>'
                    f'<feTurbulence type="fractalNoise" baseFrequency="{.2 * grain:.2f}" numOctaves="2" seed="{seed}"/>'
                    f'<feComposite in2="heights" operator="arithmetic" k2="{1.6 * grain / r:.4f}" k3=".95"/>'
                    f'<feDiffuseLighting surfaceScale="{r * .62:.1f}"><feDistantLight azimuth="228" elevation="40"/>'
                    f'</feDiffuseLighting><feGaussianBlur stdDeviation="{.7 / grain:.2f}"/>'
                    f'<feComponentTransfer>{ramp}</feComponentTransfer>')


def _spoonful(r, grain, colours, seed):
    """A small heap, seen a little from the front: a soft peak on a wide foot that scatters into grains."""
    shade, colour, light = colours

    def sized(svg):
        return at(0, 0, svg, 0, r / 50)

    slopes = "M-47 15C-36 6 -26 -10 -14 -21Q-1 -32 12 -21C23 -11 34 6 47 15"
    body = slopes + "C42 28 20 33 0 33S-42 28 -47 15Z"
    far_side = "M2 -32C8 -10 2 12 12 36H52V-32Z"
    slips = "M-5 -18Q-12 0 -24 14M-1 -4Q-4 10 -8 22"
    cone = (flat(body, linear((.15, light), (.55, colour), end=(1, .3)))
            + clipped(body, blurred(flat(far_side, shade, .7) + line(slips, shade, 3, .3), 3.2))
            + line(slopes, tone(shade, -.15), 1.3, .8))
    ground = blurred(flat(oval(0, 16, 52, 26), colour, .8) + flat(oval(7, 22, 44, 17), tone(shade, -.2), .6), 3)
    grains = sprinkle(round(r * 4), r * 1.05, (colour, light), seed, .7 + .35 * grain, shade)
    texture = clipped(body, sprinkle(420, 48, (shade, light, light), seed + 1, .35 + .3 * grain))
    return at(0, r * .28, grains, 0, (1, .7)) + roughened(sized(ground + cone + faded(texture, .7)), 1.6, 3.5, seed)


def mound(r, colour, seed=1, grain=1, shade=None, light=None):
    """A poured cone of powder that thins out into dust at radius r; `grain` is 1 for flour and 2 for sugar."""
    shade, light = shade or tone(colour, -.38), light or tone(colour, .3)
    if r <= SPOONFUL:
        return _spoonful(r, grain, (shade, colour, light), seed)
    foot = blob(r * .86, seed, .06, 27)
    cone = "".join(at(0, -r * .1 * (1 - k / 20),
                      flat(blob(r * .9 * (k / 20) ** 1.3, seed, .07, 27), "#000", .085 - .003 * k))
                   for k in range(1, 21))
    clods = heap(lambda g: flat(blob(r * g.uniform(.02, .06), g.random(), .3, 6), "#000", .06),
                 24, r * .78, seed, r * .1)
    dust = soft(blob(r * .91, seed + 1, .06, 21), colour, .85, 1.5 + r * .025)
    lit = clipped(foot, _relief(cone + clods, r, grain, (shade, colour, light), seed))
    return (sprinkle(round(r * 8), r, (colour, light), seed, .6 + .5 * grain)
            + roughened(dust + at(r * .02, r * .03, soft(foot, shade, .35, r * .025)) + lit, 4.5, 3.5, seed))


def flour(r, seed=1):
    return mound(r, "#faf0dc", seed, 1, "#dcc39a", "#fffcf4")


def baking_powder(r, seed=1):
    """A little warm, as baking soda is a little cool, so that each shows on flour."""
    return mound(r, "#fffdfa", seed, 1, "#d4bfae", "#fff")


def baking_soda(r, seed=1):
    return mound(r, "#fbfeff", seed, 1, "#a9c6cf", "#fff")


def sugar(r, seed=1):
    def glint(rng):
        s = rng.uniform(4, 8)
        return flat(disc(s * .7), "#9fd4ff", .35) + flat(star(s, .22, 4), "#fff")
    return (mound(r, "#fcfdfd", seed, 2, "#c9d5dc", "#fff")
            + sprinkle(round(r * 1.5), r * .85, ("#fff",), seed, 1.7, "#c2ccd2")
            + heap(glint, 7, r * .7, seed, r * .12))


def brown_sugar(r, seed=1):
    crystals = sprinkle(round(r * 2), r * .85, ("#ffdc9e", "#9c5a22"), seed, 1.5)
    return mound(r, "#cf8c44", seed, 2, "#8a4c1c", "#efbb74") + crystals


def cocoa(r, seed=1):
    return mound(r, "#94512e", seed, 1, "#5e2c16", "#b5724a")


# Stirring

def _marbling(r, raw, streaks, rng, seed):
    """Broad patches while `raw` is 1, drawn out into long, thin streaks as it falls."""
    def stroke(index, i):
        distance = r * (.95 - .62 * ((i * .382 + index * .23) % 1))
        span = rng.uniform(70, 110) + 150 * (1 - raw)
        width = r * (.025 + .3 * raw ** 2.2) * rng.uniform(.6, 1.2)
        d = swoosh(distance, (index + len(streaks) * i) * 137.5, span, width, -r * rng.uniform(.08, .25))
        return flat(d, streaks[index], .4 + .55 * raw)

    each = max(3, round((23 - 16 * raw) / len(streaks)))
    strokes = "".join(stroke(index, i) for index in range(len(streaks)) for i in range(each))
    return roughened(strokes, 2 + 11 * raw ** 2, 34, seed)


def _lumps(r, raw, colours, seed):
    """What is not yet stirred in."""
    def lump(rng):
        colour = rng.choice(colours)
        d = blob(r * (.015 + .1 * raw ** 1.5) * rng.uniform(.65, 1.25), rng.random(), .24, 8)
        return (at(0, 0, flat(d, radial((.6, tone(colour, -.5), .3), (1, tone(colour, -.5), 0))), 0, 1.3)
                + flat(d, radial((0, tone(colour, .35)), (.65, colour), (1, tone(colour, -.13)))))
    return roughened(heap(lump, 11 + round(7 * raw), r * .78, seed, r * .09), 1 + 2.5 * raw, 9, seed)


def stirred(r, colour, stage, streaks=(), pieces="", seed=1, shine=1):
    """A mixture within radius r, lit from straight above so that it can turn.

    `stage` runs from 0 (patches and lumps of the `streaks` colours) through 1/3 (streaks) and 2/3 (nearly blended)
    to 1 (smooth and glossy). `pieces` is SVG that lies in the mixture, under its gloss; `shine` is 0 for a dry one.
    """
    rng = random.Random(seed)
    raw = 1 - stage
    d = blob(r * (.995 - .02 * raw), seed, .012 + .035 * raw, 21)
    deep, bright = tone(colour, -.24), tone(colour, .5)
    marbling = lumps = ""
    if streaks and stage < 1:
        marbling, lumps = _marbling(r, raw, streaks, rng, seed), _lumps(r, raw, streaks, seed)
    folds = [(r * (.1 + .125 * i), 40 + i * 222 + rng.uniform(-20, 20), rng.uniform(200, 250) - 9 * i)
             for i in range(6)]
    width, drift = r * .1, r * .15
    relief = "".join(flat(swoosh(k + width * .7, start, span, width * .8, drift), deep, .6)
                     + flat(swoosh(k, start, span, width, drift), bright, .4 + .2 * stage) for k, start, span in folds)
    glints = "".join(flat(swoosh(k + drift * .32, start + span * .3, span * .26, r * .026, drift * .26),
                          "#fff", shine * (.35 + .45 * stage)) for k, start, span in folds)
    body = flat(d, radial((0, tone(colour, .15)), (.7, colour), (1, tone(colour, -.07))))
    return (body + clipped(d, marbling + blurred(relief, r * .016) + lumps + pieces + glints)
            + inner_edge(d, deep, r * .05, .6) + line(d, tone(colour, -.36), 2.2)
            + (bubbles(round(12 * stage), r * .8, colour, seed + 1, r * .02) if shine and stage > .5 else ""))
