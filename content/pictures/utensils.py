"""Hand tools. Each is drawn upright, its working end at the origin, and then laid on its canvas."""
import random

from catalog import picture
from kit.shading import barrel, gloss, hollow, inner_edge, shadowed, sheen, soft, solid, tone
from kit.shapes import arc, blob, box, disc, oval, polar, slab
from kit.svg import at, blurred, clipped, define, faded, flat, line, linear, local, radial
from kit.vessels import CHINA, SKY, STEEL

PINK, SUNNY, VIOLET, GREEN = "#ff6f91", "#ffd23e", "#9a6cf0", "#4cc94f"
BEECH, FLOUR, BUTTER = "#d4863c", "#fffdf6", "#ffdc4a"
SPOON, SPATULA, BRUSH, MIXER = (272, 200), (300, 350), (260, 330), (320, 360)


def lying(tool):
    return shadowed(tool, 3, 5, 2.5, .4)


def chrome(colour=STEEL):
    return linear((0, tone(colour, .1)), (.25, "#fff"), (.55, colour), (1, tone(colour, -.22)), end=(1, 0))


def grip(near, far, colour, width=17):
    """A plump, spotted handle with a hanging hole, from `near` to `far` above the origin."""
    neck, end = width * .66, width - far
    shape = (f"M{-neck} {-near}Q0 {6 - near} {neck} {-near}C{neck} {-near - 30} {width} {end + 40} {width} {end}"
             f"A{width} {width} 0 0 0 {-width} {end}C{-width} {end + 40} {-neck} {-near - 30} {-neck} {-near}Z")
    spots = "".join(disc(2.8, 4 if i % 2 else -1, -y) for i, y in enumerate(range(near + 16, far - 34, 17)))
    return (solid(shape + disc(5.5, 0, end), colour, barrel, 2.8) + flat(spots, "#fff", .9)
            + line(f"M{5 - width} {end + 12}L{4 - neck} {-near - 14}", "#fff", 2.6, .65))


def dipped(tool, surface, depth):
    """A tool that sinks out of sight between y = `surface` and `depth` below it."""
    fade = flat(box(-400, surface - 1, 800, depth), linear((0, "#fff"), (1, "#fff", 0)))
    mask = define("mask", 'maskUnits="userSpaceOnUse" x="-400" y="-400" width="800" height="800"',
                  flat(box(-400, -400, 800, 400 + surface), "#fff") + fade)
    return f'<g mask="{mask}">{tool}</g>'


def ripples(r):
    """The wake of a tool. It is colourless, to suit whatever is being stirred."""
    wake = arc(r, -20, 75) + arc(r, 105, 200) + arc(r * .76, 35, 150)
    return at(0, 0, at(1, 3, line(wake, "#7a3f14", 4, .22)) + line(wake, "#fff", 4, .7), 0, (1, .72))


def wooden_spoon():
    shape = "M-9 -190L-8 -84C-8 -52 -40 -42 -40 0C-40 30 -22 48 0 48S40 30 40 0C40 -42 8 -52 8 -84L9 -190Z"
    scoop = oval(0, 4, 30, 35)
    grain = "M-14 -22Q-22 6 -12 32M0 -28Q-4 4 1 37M14 -22Q20 6 13 30M-2 -50V-150M3 -70V-130"
    return (solid(shape, BEECH, barrel, 3) + flat(scoop, hollow(tone(BEECH, .08)))
            + inner_edge(scoop, tone(BEECH, -.4), 4, .5, 4, 4) + line(grain, tone(BEECH, -.35), 1.2, .35)
            + line("M22 14Q19 27 8 32", "#fff", 3.5, .7) + grip(140, 292, PINK))


picture("stir.png", 240, 330, lambda: lying(at(-64, 104, wooden_spoon(), 31)))
picture("stir1.png", 240, 330,
        lambda: at(-64, 110, ripples(50)) + dipped(lying(at(-64, 108, wooden_spoon(), 28)), 104, 32))


def turner():
    blade = "M-13 -66C-22 -52 -41 -52 -42 -34L-46 30Q-46 44 -32 44H32Q46 44 46 30L42 -34C41 -52 22 -52 13 -66Z"
    slots = "".join(box(x - 4.5, -30, 9, 54, 4.5) for x in (-22, 0, 22))
    shaft = box(-7, -190, 14, 136, 5)
    return (flat(shaft, chrome()) + line(shaft, tone(STEEL, -.45), 2.5) + solid(blade + slots, SUNNY, sheen, 2.8)
            + line("M-35 -32L-38 24", "#fff", 4, .8) + line("M-30 36H32", tone(SUNNY, -.2), 3, .5)
            + solid(disc(4, 0, -52), STEEL, edge=1.3) + grip(160, 312, PINK, 18))


picture("spatula.png", *SPATULA, lambda: lying(at(*local(*SPATULA, 66, 68), turner(), 35)))
picture("spatula1.png", *SPATULA, lambda: at(*local(*SPATULA, 66, 58), ripples(58))
        + lying(at(*local(*SPATULA, 70, 70), dipped(turner(), 22, 26), 32)))


def on_spoon(svg):
    return at(*local(*SPOON, 55, 52), svg, 58)


@picture("spoon.png", *SPOON)
def spoon():
    shape = "M-7 -130L-6 -70C-6 -46 -37 -40 -37 -2C-37 28 -19 47 0 47S37 28 37 -2C37 -40 6 -46 6 -70L7 -130Z"
    scoop = oval(0, 2, 31, 39)
    return lying(on_spoon(flat(shape, chrome()) + line(shape, tone(STEEL, -.45), 2.8) + flat(scoop, hollow(STEEL))
                          + inner_edge(scoop, tone(STEEL, -.45), 5, .5, 6, 0)
                          + line("M22 -12Q26 4 18 22", "#fff", 5, .9) + grip(104, 232, VIOLET, 16)))


def dust(count, r, seed, colour, largest):
    rng = random.Random(seed)
    return "".join(flat(disc(rng.uniform(.5, largest), *polar(r * rng.random() ** .5, rng.uniform(0, 360))), colour,
                        round(rng.uniform(.4, 1), 2)) for _ in range(count))


@picture("spoon_flour.png", *SPOON)
def spoonful_of_flour():
    mound, shade = blob(38, 3, .07, 15), "#d8c6a4"
    powder = radial((0, "#fff"), (.6, FLOUR), (1, "#eadcc0"), centre=(.4, .32), radius=.7)
    return at(*local(*SPOON, 56, 53), at(0, 0, flat(mound, powder) + line(mound, shade, 1.5), -26, (1.12, .92))
              + blurred(line("M-2 -16Q12 -6 14 12M-2 -16Q-2 2 -10 14", shade, 4, .5), 2)
              + dust(40, 30, 1, shade, 1) + dust(40, 44, 2, "#fff", 1.8))


@picture("table_flour.png", 700, 540)
def dusting():
    rng = random.Random(8)
    puffs = "".join(at(*polar(rng.uniform(60, 255), i * 47), flat(blob(rng.uniform(24, 52), i, .3), FLOUR, .22))
                    for i in range(46))
    cloud = blurred(flat(blob(240, 6, .14, 15), FLOUR, .5) + puffs, 12)
    sweeps = "".join(line(arc(rng.randint(70, 262), start, start + rng.randint(25, 70)), "#fff", rng.randint(3, 9), .4)
                     for start in range(0, 1500, 37))
    grains = dust(3600, 290, 3, "#fff", 1.5) + dust(260, 335, 4, FLOUR, 2.8)
    return at(0, 0, cloud + blurred(sweeps, 1.5) + grains, 0, (1, .77))


@picture("knife.png", 220, 330)
def knife():
    """A round-nosed knife, its edge to the left."""
    blade = "M22 20V-142Q22 -158 8 -154C-16 -142 -26 -96 -26 -50V10Q-26 20 -16 20Z"
    bevel = "M12 -156C-8 -138 -14 -96 -14 -50V22H-30V-160Z"
    glints = "M-30 -40L26 -84v20L-30 -20ZM-30 -10L26 -54v7L-30 -3Z"
    steel = linear((0, "#f4f9ff"), (.5, tone(STEEL, .3)), (1, tone(STEEL, -.08)), end=(1, .4))
    return lying(at(-70, 0, flat(blade, steel) + clipped(blade, flat(bevel, "#fff", .85) + flat(glints, "#fff", .55)
                                                         + line(bevel, STEEL, 1.2))
                    + line(blade, tone(STEEL, -.45), 2.8) + at(7, 0, grip(28, 152, GREEN, 19), 0, (1, -1))
                    + solid(box(-14, 17, 40, 14, 6), SUNNY, barrel, 2.5)))


@picture("roller.png", 500, 116)
def rolling_pin():
    wood, drum = "#f3cf98", slab(300, 84, 18)
    turned = linear((0, tone(wood, -.05)), (.25, tone(wood, .55)), (.6, wood), (1, tone(wood, -.3)))
    knob = "M-11 -160C-11 -178 -21 -192 -21 -216A21 21 0 0 1 21 -216C21 -192 11 -178 11 -160Z"
    handle = at(0, 0, solid(box(-15, -164, 30, 20, 5), BEECH, barrel, 2.5) + solid(knob, PINK, barrel, 3)
                + line("M-11 -220Q-12 -204 -7 -190", "#fff", 4, .75), 90)
    grain = ("M-150 -8Q-60 -14 10 -6T150 -9M-150 10Q-90 4 -30 12T110 10M-100 25Q0 20 150 26M-20 -30Q60 -34 150 -29"
             + oval(62, 3, 22, 3.5))
    bands = "".join(box(x - 4, -42, 8, 84) for x in (-126, 126))
    return lying(handle + at(0, 0, handle, 0, (-1, 1)) + flat(drum, turned)
                 + clipped(drum, line(grain, tone(wood, -.35), 1.3, .4) + flat(bands, PINK, .8))
                 + line(drum, tone(wood, -.48), 3) + line("M-108 -24H30M46 -24H62", "#fff", 6, .75))


BRISTLES = "M-24 -62C-28 -40 -35 -14 -35 10Q-30 20 -22 16Q-14 24 -7 19Q0 25 7 19Q14 24 22 16Q30 20 35 10" \
           "C35 -14 28 -40 24 -62Z"


def on_brush(svg):
    return at(-78, 108, svg, 36)


def hairs(colour, alpha):
    return line("".join(f"M{x * .7:.1f} -60Q{x} -20 {x} 16" for x in range(-28, 29, 7)), colour, 1.4, alpha)


@picture("brush.png", *BRUSH)
def pastry_brush():
    hair, ferrule = "#fbe9c4", box(-27, -92, 54, 34, 5)
    neck = "M-25 -90C-25 -116 -10 -112 -10 -150H10C10 -112 25 -116 25 -90Z"
    return lying(on_brush(solid(BRISTLES, hair, barrel, 2.2) + hairs(tone(hair, -.35), .6)
                          + solid(neck, BEECH, barrel, 2.8)
                          + flat(ferrule, chrome()) + line(ferrule, tone(STEEL, -.45), 2.5)
                          + line("M-26 -68H26M-26 -82H26", tone(STEEL, -.3), 1.5) + grip(140, 290, SKY)))


@picture("brush_butter.png", *BRUSH)
def butter_on_brush():
    coat = ("M-33 -22Q-24 -34 -15 -24T4 -26T20 -25T33 -22Q38 -4 37 12Q34 22 24 21C22 38 8 38 8 25Q-4 28 -12 24"
            "Q-34 28 -37 12Q-38 -4 -33 -22Z")
    return on_brush(solid(coat, BUTTER, sheen, 1.8) + clipped(coat, hairs(tone(BUTTER, -.25), .35))
                    + line("M-26 -14Q-29 -2 -27 8M-14 -10V-4M14 22v4", "#fff", 3.5, .85))


def beater(spread):
    """Hangs from the origin; `spread` is how far round its wires have turned."""
    wires = "M0 0V156" + "".join(f"M0 78C{w * 1.2} 84 {w * 1.5} 156 0 156C{-w * 1.5} 156 {-w * 1.2} 84 0 78"
                                  for w in (23, spread))
    return (line(wires, tone(STEEL, -.45), 6.5) + line(wires, tone(STEEL, .55), 3.2)
            + solid(box(-9, -6, 18, 22, 4), STEEL, barrel, 2))


def motor(running):
    shell = ("M-104 -8Q-132 -8 -132 -44C-132 -86 -108 -98 -92 -112C-80 -150 -56 -160 -20 -160H70"
             "C116 -160 134 -124 134 -76V-34Q134 -8 108 -8Z")
    hole = box(-46, -132, 134, 34, 17)
    vents = "".join(f"M{x} -76v24" for x in range(66, 115, 15))
    halo = soft(disc(15), "#b6ff7a", .9, 4) if running else ""
    lamp = halo + solid(disc(8), "#7dff5a" if running else "#c9b6c4", edge=2)
    heart = "M0 12C-22 -2 -12 -18 0 -7C12 -18 22 -2 0 12Z"
    return (solid(box(-62 + 22 * running, -171, 34, 18, 6), SUNNY, sheen, 2.5) + solid(shell + hole, PINK, sheen, 0)
            + clipped(shell, flat(box(-140, -36, 280, 40), sheen(CHINA)) + line("M-140 -36H140", tone(PINK, -.3), 2))
            + inner_edge(shell, tone(PINK, -.35), 6, .4, -4, -4) + line(shell + hole, tone(PINK, -.42), 3.2)
            + line("M-74 -122Q-62 -148 -24 -148H30M46 -148H56M-119 -56Q-117 -78 -102 -92", "#fff", 6, .75)
            + line(vents, tone(PINK, -.38), 5) + at(-82, -62, lamp)
            + at(-4, -65, solid(disc(21), CHINA, sheen, 2) + flat(heart, PINK) + gloss(16, 2)))


def beaters(left, right):
    return at(-94, -6, beater(left)) + at(-42, -6, beater(right))


def whirring(left, right, tilt):
    blur = blurred(flat(oval(-94, 118, 30, 36) + oval(-42, 118, 22, 36), "#fff", .45), 4)
    shake = line("M-136 -96q4 -16 16 -26M-144 -112q4 -12 12 -20" if tilt > 0
                 else "M128 -146q12 10 16 26M140 -156q9 8 12 18", "#fff", 4, .9)
    return (at(-68, 120, ripples(68 + 4 * tilt)) + blur + shake
            + at(0, 0, dipped(lying(faded(beaters(left, right), .9) + motor(True)), 126, 26), tilt))


picture("hand_mixer.png", *MIXER, lambda: lying(beaters(10, 10) + motor(False)))
picture("hand_mixer1.png", *MIXER, lambda: dipped(lying(beaters(10, 10) + motor(False)), 126, 26))
picture("hand_mixer_ani1.png", *MIXER, lambda: whirring(5, 16, 1))
picture("hand_mixer_ani2.png", *MIXER, lambda: whirring(16, 5, -1))
