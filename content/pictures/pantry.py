"""What the dishes share from the pantry: flour, baking powder, vanilla, oil, water, milk and eggs."""
import math
import random

from catalog import picture
from kit import food
from kit.containers import (GLASS_EDGE, drop, droplet, glass, glint, label, opaque, open_neck, ribbon, screw_cap,
                            standing)
from kit.shading import barrel, dome, inner_edge, shadowed, sheen, soft, solid, tone
from kit.shapes import around, box, disc, oval, polygon, polyline, slab, star
from kit.svg import at, blurred, clipped, flat, line, linear, radial, words

RED, PINK, VIOLET, SKY, GREEN = "#ee4a55", "#ff6f91", "#9a6cf0", "#38b6e8", "#4cb944"
SACK, WHEAT, TIN, INK = "#fbe9c6", "#f7b733", "#cfd9e4", "#4a3348"
AMBER, OIL, WATER, MILK = "#8f4413", "#ffcb1f", "#55c4f5", "#fffdf6"
POURING_TILT = 80


def mirrored(svg):
    return svg + at(0, 0, svg, 0, (-1, 1))


def powder_mound(outline, seed):
    """White powder, softly lumpy."""
    rng = random.Random(seed)
    spots = [(rng.uniform(-65, 65), rng.uniform(-24, 16), rng.uniform(.7, 1.8)) for _ in range(70)]
    lumps = "".join(flat(disc(r, x + .8, y + .9), "#dcc9ab", .6) + flat(disc(r, x, y), "#fff") for x, y, r in spots)
    fill = radial((0, "#ffffff"), (.6, "#fffdf7"), (1, "#e9dbc2"), centre=(.35, .2), radius=.8)
    return flat(outline, fill) + clipped(outline, lumps) + line(outline, "#d2bb97", 1.6)


# Flour

def wheat_ear():
    grain = solid("M0 0C-7 -4 -6 -13 0 -18C6 -13 7 -4 0 0Z", WHEAT, edge=1.5) + line("M0 -18v-6", "#c9861c", 1)
    pairs = "".join(mirrored(at(0, y, grain, 38)) for y in (-44, -34, -24, -14))
    return line("M0 8V-46", "#b9791a", 2.4) + at(0, -46, grain) + pairs


def gingham(top, rows):
    across = "".join(flat(box(-95, top + 20 * row, 190, 10), RED, .55) for row in range((rows + 1) // 2))
    down = "".join(flat(box(x, top, 10, 10 * rows), RED, .55) for x in range(-95, 95, 20))
    return flat(box(-95, top, 190, 10 * rows), "#fff") + across + down + line(f"M-95 {top}h190", RED, 3)


def sack():
    outline = ("M-66 -96C-70 -50 -84 0 -82 70C-82 92 -78 104 -84 118Q-84 124 -70 121Q0 128 66 121Q80 124 80 118"
               "C75 104 80 92 80 70C82 0 68 -50 64 -96Z")
    creases = ("M-60 -84q6 20 0 38M58 -84q-8 18 -2 42M-30 -84l4 14M28 -84l-3 12"
               "M-80 116q10 -10 22 -12M76 116q-10 -10 -22 -12")
    decoration = (gingham(84, 5) + line(creases, "#b98a4a", 2, .45) + line("M-95 76h190", RED, 2, 1, "5 5")
                  + soft(box(-80, -100, 160, 26), "#a8702c", .35, 5) + soft(oval(-56, 10, 7, 70), "#fff", .7, 5))
    sheaf = at(-7, 22, wheat_ear(), -27, .88) + at(7, 22, wheat_ear(), 27, .88) + at(0, 20, wheat_ear())
    return (opaque(outline, SACK, decoration, depth=13)
            + at(-1, -6, label(disc(55), RED) + flat(disc(49), radial((0, "#f2fcff"), (1, "#a9e2f7"))) + sheaf)
            + at(-1, 42, ribbon("Flour", 112, 30, RED)))


@picture("flour.png", 190, 270)
def flour_closed():
    crimp = "".join("l5.75 -6l5.75 6" for _ in range(12))
    top = f"M-66 -88L-70 -118{crimp}L64 -88Q0 -82 -66 -88Z"
    band = flat(box(-80, -110, 160, 15), barrel(RED)) + line("M-62 -102.5H62", "#fff", 2.2, 1, "6 6")
    return standing(sack() + opaque(top, SACK, band, depth=4))


@picture("flour1.png", 190, 270)
def flour_open():
    back = solid(oval(-1, -108, 73, 17), "#d9ad6c", sheen, 3)
    mound = powder_mound("M-70 6C-66 -8 -58 -16 -46 -18C-34 -26 -20 -27 -6 -24C14 -24 24 -16 36 -13C50 -11 62 -2 66 8"
                         "Q0 30 -70 6Z", 1)
    cuff = "M-75 -109Q-60 -94 -1 -93Q58 -94 73 -109Q76 -96 70 -83Q52 -70 -1 -69Q-54 -70 -72 -83Q-78 -96 -75 -109Z"
    hem = line("M-76 -97Q-56 -81 -1 -81Q54 -81 74 -97", RED, 11) + line(
        "M-76 -97Q-56 -81 -1 -81Q54 -81 74 -97", "#fff", 2, 1, "6 6")
    return standing(sack() + back + at(0, -106, mound) + opaque(cuff, SACK, hem, depth=4))


# Baking powder

def cupcake():
    case = "M-21 2L-15 27Q0 31 15 27L21 2Z"
    cake = "M-23 5C-36 0 -29 -16 -19 -16C-17 -32 17 -32 19 -16C29 -16 36 0 23 5Q17 10 11 6Q0 12 -11 6Q-17 10 -23 5Z"
    sprinkles = "".join(at(x, y, line("M-2 0h4", colour, 2.4), turn) for x, y, turn, colour in (
        (-18, -5, 40, "#fff"), (-7, -16, -30, "#ffe14d"), (0, -4, 20, "#fff"), (10, -15, 60, "#fff"),
        (18, -3, -40, "#ffe14d")))
    return (solid(case, SKY, barrel, 2) + line("M-11 8l3 19M0 8v20M11 8l-3 19", "#fff", 1.8, .7)
            + solid(cake, "#ff93b0", edge=2) + sprinkles + solid(disc(6, 0, -30), RED, edge=1.6))


def tin_band(top, height, rx=59):
    return f"M{-rx} {top}a{rx} 13 0 0 0 {2 * rx} 0v{height}a{rx} 13 0 0 1 {-2 * rx} 0Z"


def tin():
    stars = "".join(at(x, y, flat(star(5), "#ffe14d"), x) for x, y in ((-46, -62), (46, -60), (-48, 12), (48, 14)))
    decoration = flat(tin_band(28, 50), barrel("#ffd23e")) + stars + soft(box(-44, -90, 9, 190), "#fff", .4, 3)
    name = "".join(at(0, y, words(word, 23, "#6136b8", "#fff", "Cherry Bomb", 4.5))
                   for word, y in (("Baking", 61), ("Powder", 83)))
    return at(-2, 0, opaque(tin_band(-96, 184), VIOLET, decoration) + solid(tin_band(84, 7, 61), TIN, barrel, 2.4)
              + at(0, -22, label(disc(42), "#ffd23e") + at(0, 3, cupcake())) + name)


@picture("baking_powder.png", 150, 235)
def baking_powder_closed():
    ribs = "".join(f"M{x} {-97 + 13 * math.sqrt(1 - (x / 63) ** 2):.1f}v11" for x in range(-54, 55, 9))
    lid = (solid(tin_band(-100, 17, 63), PINK, barrel, 3) + line(ribs, tone(PINK, -.25), 1.6, .6)
           + solid(oval(0, -100, 63, 13), tone(PINK, .2), sheen, 3) + line(oval(0, -100, 49, 8), "#fff", 2, .6))
    return standing(tin() + at(-2, 0, lid))


@picture("baking_powder1.png", 150, 235)
def baking_powder_open():
    mouth = solid(oval(0, -96, 60, 13), TIN, barrel, 2.6) + flat(oval(0, -96, 54, 9.5), "#7e8ba0")
    mound = powder_mound("M-54 3C-48 -8 -38 -15 -24 -17C-8 -20 4 -13 18 -10C34 -8 46 -4 52 4Q0 22 -54 3Z", 2)
    return standing(tin() + at(-2, 0, mouth + at(0, -96, mound) + solid(tin_band(-96, 7, 61), TIN, barrel, 2.4)))


# Vanilla

def vanilla_flower():
    pod = "M-19 18Q2 10 17 -20M-14 22Q8 18 21 -8"
    petal = solid("M0 0C-9 -6 -7 -15 0 -20C7 -15 9 -6 0 0Z", "#fff3b8", edge=1.3)
    return (line(pod, "#4b2410", 4.4) + line(pod, "#8a5228", 1.2)
            + at(-1, -1, around(petal, 5, 0) + solid(disc(5), "#ffbe26", edge=1.3) + flat(disc(1.8), "#c96a10")))


def vanilla_bottle():
    outline = ("M-11 -108V-62C-11 -44 -30 -44 -30 -20V92Q-30 104 -18 104H18Q30 104 30 92V-20"
               "C30 -44 11 -44 11 -62V-108Z")
    extract = linear((0, "#6b2c0b"), (.3, "#c26d20"), (.65, AMBER), (1, "#4f1f08"), end=(1, 0))
    contents = (flat(slab(70, 230), barrel("#dd9a4c")) + flat(box(-30, -36, 60, 140), extract)
                + flat(oval(0, -36, 25, 3), "#e9a650") + soft(oval(2, 94, 20, 5), "#ffb347", .8, 2.5))
    return (clipped(outline, contents + line(outline, "#f3bc77", 8, .5)) + line(outline, "#55230a", 3)
            + glint("M-5 -82V-62C-5 -42 -22 -40 -22 -20", 4, .7, 52)
            + label(box(-26, -8, 52, 88, 10), "#ffd23e") + at(0, 22, vanilla_flower())
            + at(0, 67, words("Vanilla", 14, "#6b2c0b")))


@picture("vanilla.png", 76, 230)
def vanilla_closed():
    return standing(at(-3, 0, vanilla_bottle() + at(0, -112, screw_cap(32, 32, "#ffd23e"))))


@picture("vanilla1.png", 76, 230)
def vanilla_open():
    return standing(at(-3, 0, vanilla_bottle() + at(0, -108, open_neck(22, "#dd9a4c", "#55230a"))))


picture("vanilla_drop.png", 26, 38, lambda: at(0, 5, drop(10, "#a9571a")))


# Oil and water

def bubbles(spots, alpha=.7):
    return "".join(flat(disc(r, x, y), "#fff", alpha * .35) + line(disc(r, x, y), "#fff", 1.1, alpha)
                   + flat(disc(r * .25, x - r * .35, y - r * .35), "#fff") for x, y, r in spots)


def liquid(surface, fill, colour):
    """All that lies below `surface`, a path from left to right."""
    return (flat(f"{surface}V160H-160Z", fill) + at(0, 3, line(surface, tone(colour, .65), 6, .9))
            + line(surface, tone(colour, -.2), 1.6))


def olive_sprig():
    leaf = solid("M0 0C-6 -6 -5 -16 0 -23C5 -16 6 -6 0 0Z", "#58b847", edge=1.3)
    olive = solid(oval(0, 0, 6.5, 8.5), "#a5c431", edge=1.5) + flat(oval(-2, -3, 1.5, 2.5), "#fff", .8)
    return at(-4, 0, leaf, -72) + at(4, 0, leaf, 72) + at(-6, 3, olive, 20) + at(6, 4, olive, -20)


def oil_bottle(oil):
    outline = ("M-13 -141V-98C-13 -72 -41 -68 -41 -34C-41 -10 -37 0 -37 30S-41 80 -41 118Q-41 136 -24 136H24"
               "Q41 136 41 118C41 80 37 60 37 30S41 -10 41 -34C41 -68 13 -72 13 -98V-141Z")
    ripples = line("M-38 98Q0 106 38 98M-38 112Q0 120 38 112", "#fff6b8", 3, .75)
    depth = inner_edge(outline, "#f09a00", 8, .3, -5, -3)
    badge = label(oval(0, 0, 31, 48), GREEN) + at(0, -16, drop(12, OIL)) + at(0, 0, olive_sprig(), 0, .95)
    return (glass(outline, oil + ripples + depth, "#b98a1e")
            + glint("M-6 -112V-98C-6 -68 -31 -64 -31 -34V-10", 5, .9, 84) + line("M-31 84V116", "#fff", 4, .7)
            + at(0, 32, badge + at(0, 35, words("Oil", 23, "#2f8a2e", font="Cherry Bomb"))))


def resting_oil(surface):
    gold = linear((.36, "#ffb912"), (.45, "#ffe872"), (.54, "#ffd52e"), (.64, "#f8ab0a"), end=(1, 0))
    return liquid(surface, gold, OIL) + bubbles(((20, -30, 3.5), (9, -38, 2), (-12, 92, 2.5), (22, 122, 3)))


def oil_neck():
    return at(0, -141, open_neck(26, "#fdf3cf", "#b98a1e"))


@picture("oil1.png", 100, 295)
def oil_closed():
    return standing(oil_bottle(resting_oil("M-160 -58H160")) + at(0, -145, screw_cap(36, 32, GREEN)))


@picture("oil2.png", 100, 295)
def oil_open():
    return standing(oil_bottle(resting_oil("M-160 -52H-40Q-18 -46 0 -57T40 -64H160")) + oil_neck())


@picture("oil3.png", 100, 295)
def oil_pouring():
    gold = linear((0, "#ffe872"), (.18, "#ffd52e"), (.45, "#f8ab0a"))
    oil = liquid("M-160 -27H160", gold, OIL) + bubbles(((-62, -10, 5), (-46, -14, 3), (-84, -13, 3), (108, 10, 3.5)))
    return standing(oil_bottle(at(0, 0, oil, POURING_TILT)) + oil_neck())


def stream(colour, edge, length, width, phase):
    """Liquid that falls from (0, -75), where the tipped vessel's mouth is, and splashes `length` further down."""
    def course(side):
        for i in range(41):
            share = i / 40
            half = width / 2 * (1 - .42 * share ** .6 + .09 * math.sin(share * 17 + phase))
            sway = 1.8 * share * math.sin(share * 9 + phase) - 6 * (1 - math.exp(-share * 12)) + 2
            yield sway + side * half * min(1, .15 + (share * 8) ** .6), -80 + share * (length + 4)

    outline = polygon([*course(-1), *reversed([*course(1)])])
    foot, beat = length - 76, math.cos(phase)
    pool = oval(-4, foot, 19 + 2 * beat, 8 + beat)
    splashes = "".join(at(x - 4, foot + y, line(droplet(3.2), edge, 2.6) + flat(droplet(3.2), colour), turn)
                       for x, y, turn in ((-19 - 3 * beat, -15 - 5 * beat, 140), (19 - 3 * beat, -17 + 5 * beat, -140)))
    return (line(oval(-4, foot, 26 + 2 * beat, 12 + beat), tone(colour, .4), 2, .7)
            + line(pool, edge, 3.4) + line(outline, edge, 3.4)
            + flat(pool, dome(colour)) + flat(outline, barrel(colour))
            + line(polyline([*course(-.35)][3:-2]), "#fff", 2.6, .9, f"{40 + 14 * beat} 12 6 12") + splashes)


picture("oil_ani1.png", 72, 270, lambda: stream(OIL, "#dd9208", 192, 19, 0))
picture("oil_ani2.png", 72, 270, lambda: stream(OIL, "#dd9208", 192, 19, math.pi))


def smile(size, colour=INK):
    """Two eyes, two cheeks and a mouth; the eyes are `size` from the middle."""
    half = (flat(oval(10, -4, 2.8, 3.8), colour) + flat(disc(1.1, 9.4, -5.4), "#fff")
            + flat(oval(16, 4, 4.4, 3), PINK, .7))
    return at(0, 0, mirrored(half) + line("M-6 4Q0 11 6 4", colour, 2.2), 0, size / 10)


def water_jug(water):
    outline = ("M-75 -111Q-50 -104 -10 -106Q24 -107 48 -104C38 -70 44 -44 54 -6C70 56 62 114 24 115H-40"
               "C-78 114 -86 56 -70 -6C-62 -38 -52 -62 -58 -82Q-63 -98 -75 -111Z")
    handle = "M42 -76C96 -92 98 10 58 44"
    marks = "".join(f"M{x} {y}h{10 if i % 2 else 16}" for i, (x, y) in enumerate(((22, -42), (31, -27), (29, -12))))
    badge = label(disc(39), SKY) + at(0, 1, drop(18, WATER) + at(0, 2, smile(7, "#17557f")))
    return (line(handle, GLASS_EDGE, 17) + line(handle, "#d5f1fb", 11.5) + glint("M52 -79C84 -82 88 -30 76 8", 3.5)
            + glass(outline, water + inner_edge(outline, "#2a8fd0", 10, .25, -7, -5)) + line(marks, "#fff", 2.6, .85)
            + glint("M-44 -72C-44 -44 -56 -20 -62 8Q-68 36 -66 70", 7, .85, 104)
            + at(-8, 34, badge) + at(-8, 77, ribbon("Water", 84, 22, "#1f93dc")))


def jug_rim():
    rim = "M-75 -111Q-52 -119 -10 -117Q40 -116 48 -105Q36 -95 -10 -95Q-52 -95 -75 -111Z"
    return flat(rim, "#e4f7ff", .8) + line(rim, GLASS_EDGE, 6.5) + line(rim, "#f2fcff", 2.6)


def resting_water(surface):
    blue = linear((0, "#9fe4ff"), (.4, WATER), (.85, "#2ea3e8"))
    return (liquid(surface, blue, WATER) + soft(oval(-6, 104, 44, 5), "#d7f6ff", .9, 3)
            + bubbles(((-30, -26, 5), (-14, -36, 3), (4, -22, 3.6), (44, 22, 4), (46, 46, 2.6), (-54, 96, 3))))


@picture("water1.png", 200, 255)
def water_closed():
    lid = (solid(disc(9, -4, -116), "#ffd23e", edge=2.4)
           + solid("M-52 -100Q-46 -114 -4 -114Q42 -114 49 -100Z", SKY, edge=2.6)
           + solid(box(-58, -104, 111, 13, 6), SKY, barrel, 2.6) + line("M-46 -99h26", "#fff", 2.6, .8))
    return standing(water_jug(resting_water("M-160 -56H160")) + lid)


@picture("water2.png", 200, 255)
def water_open():
    return standing(water_jug(resting_water("M-160 -52H-60Q-34 -42 -8 -56T48 -62H160")) + jug_rim())


@picture("water3.png", 200, 255)
def water_pouring():
    blue = linear((0, "#9fe4ff"), (.2, WATER), (.6, "#2ea3e8"))
    water = (liquid("M-160 60L-124 42C-108 22 -90 2 -50 2H160", blue, WATER)
             + bubbles(((-60, 24, 5), (-40, 40, 3), (-84, 34, 3), (-24, 20, 3.5))))
    lip = solid("M-76 -112Q-66 -114 -52 -110Q-40 -104 -34 -96Q-60 -97 -76 -112Z", WATER, sheen, 1)
    return standing(water_jug(at(0, 0, water, POURING_TILT - 2)) + jug_rim() + lip)


# Milk

def cow():
    head = "M0 -22C16 -22 21 -10 20 6H-20C-21 -10 -16 -22 0 -22Z"
    horn = solid("M8 -20Q12 -24 12 -31Q20 -26 16 -16Z", "#ffd23e", edge=1.4)
    ear = at(25, -12, solid(oval(0, 0, 9, 5.5), "#6b5468", edge=1.4) + flat(oval(0, 0, 5, 2.6), "#ffb0c2"), -15)
    eye = flat(oval(8, -6, 2.5, 3.3), INK) + flat(disc(1, 7.4, -7.2), "#fff")
    return (mirrored(horn + ear) + flat(head, "#fff") + clipped(head, flat(oval(14, -13, 12, 13), "#bfaabb"))
            + line(head, "#6b5468", 1.8) + mirrored(eye) + solid(oval(0, 11, 22, 13), "#ffb0c2", edge=1.8)
            + mirrored(flat(oval(8, 7, 2, 2.6), "#b8486a")) + line("M-7 15Q0 20 7 15", "#b8486a", 1.8))


def milk_jug():
    outline = ("M-71 -86Q-48 -78 -8 -78H38C30 -54 36 -38 44 -14C60 36 50 88 18 89H-36C-68 88 -76 36 -62 -12"
               "C-56 -32 -48 -44 -54 -60Q-60 -76 -71 -86Z")
    handle = "M34 -56C76 -70 76 10 48 34"
    patches = ("M-76 -10C-52 -26 -44 -8 -50 6S-52 36 -76 34Z", "M12 -52C2 -36 20 -34 24 -24S50 -10 54 -30L40 -60Z",
               "M58 26C36 20 34 40 40 50S34 70 52 72Z", "M-36 -50q10 -8 16 0t-6 11t-10 -11Z")
    decoration = ("".join(flat(patch, "#5d4b63") for patch in patches) + flat(box(-80, 76, 160, 20), barrel(SKY))
                  + line("M-78 -84Q-50 -64 -8 -64Q26 -64 44 -74", SKY, 13))
    china = linear((0, "#eef4fb"), (.25, "#ffffff"), (.65, "#fbfcff"), (1, "#d3e0f0"), end=(1, 0))
    return (line(handle, tone(SKY, -.42), 17) + line(handle, SKY, 11.5)
            + glint("M46 -59C66 -60 68 -24 63 -4", 3.2, .8, 30)
            + flat(outline, china) + clipped(outline, decoration) + inner_edge(outline, "#6d8fbd", 9, .35, -6, -4)
            + line(outline, "#4a7fae", 3)
            + at(-9, 8, label(disc(38), PINK) + flat(disc(34), radial((0, "#f1ffe3"), (1, "#b4ec9a"))) + cow())
            + at(-9, 54, ribbon("Milk", 70, 23, "#1f93dc")))


def milk_mouth():
    rim = "M-71 -86Q-50 -93 -10 -92Q32 -91 39 -80Q30 -69 -10 -69Q-50 -70 -71 -86Z"
    milk = flat("M-76 -88Q-40 -84 -10 -86Q24 -86 40 -76V-60H-76Z", MILK) + line("M-26 -78q14 -4 30 0", "#e6dcc4", 1.6)
    return flat(rim, "#a9cbe6") + clipped(rim, milk) + line(rim, "#4a7fae", 6) + line(rim, "#bfeafb", 2.4)


@picture("milk_1.png", 170, 200)
def milk_closed():
    lid = (solid(oval(-7, -91, 9, 7), PINK, edge=2.2) + solid("M-50 -76Q-42 -89 -7 -89Q30 -89 38 -76Z", SKY, edge=2.6)
           + solid(box(-56, -80, 98, 11, 5), SKY, barrel, 2.6) + line("M-44 -76h22", "#fff", 2.4, .8))
    return standing(milk_jug() + lid)


picture("milk_2.png", 170, 200, lambda: standing(milk_jug() + milk_mouth()))
picture("milk_ani1.png", 72, 210, lambda: stream("#fffefb", "#c9c5bd", 160, 24, 0))


# Eggs

EGG = "M0 -54C24 -54 42 -14 42 12C42 38 24 54 0 54S-42 38 -42 12C-42 -14 -24 -54 0 -54Z"
CRACK = [(-50, 2), (-31, -4), (-22, 8), (-11, -5), (0, 8), (11, -4), (21, 9), (31, -2), (50, 5)]


def whole_egg():
    rng = random.Random(4)
    freckles = "".join(flat(disc(rng.uniform(.5, 1.4), rng.uniform(-40, 40), rng.uniform(-50, 52)), "#c98f55", .45)
                       for _ in range(46))
    shell = radial((0, "#ffffff"), (.45, "#fff3e0"), (1, "#f0c898"), centre=(.36, .32), radius=.78)
    return (flat(EGG, shell) + clipped(EGG, freckles + blurred(line("M34 24Q26 46 0 48", "#fff6e6", 5, .8), 2))
            + line(EGG, "#bd8348", 2.8) + glint("M-29 2Q-27 -24 -10 -40", 6, .95, 26))


def half_shell(end):
    """The pointed (-1) or the blunt (+1) half, with the hollow that shows behind its broken edge."""
    hollow = solid(oval(0, 2, 40, 12), "#f3d3a6", sheen, 2)
    return (hollow + clipped(polygon([*CRACK, (50, 60 * end), (-50, 60 * end)]), whole_egg())
            + clipped(EGG, line(polyline(CRACK), "#bd8348", 2.4)))


picture("egg.png", 88, 100, lambda: shadowed(at(-1, -2, whole_egg(), 32, .72), 2, 4, 2.6))
picture("egg1.png", 170, 170, lambda: shadowed(at(0, -8, whole_egg(), -18)))


@picture("egg2.png", 170, 170)
def egg_cracked():
    crack = (line(polyline(CRACK), "#8f5524", 5.5) + line(polyline(CRACK[1:-2]), food.YOLK, 2.4)
             + line("M-22 8l-3 11l5 7M11 -4l3 -11l-5 -6M-11 -5l-5 -9", "#a5692f", 1.8))
    return shadowed(at(0, -8, whole_egg() + clipped(EGG, crack), -72))


@picture("egg3.png", 170, 170)
def egg_opened():
    white = ("M-30 -30Q0 -8 30 -30C10 0 14 6 26 20C42 38 30 70 4 70C-20 72 -38 52 -29 28"
             "C-22 10 -10 2 -30 -30Z")
    yolk = at(1, 41, food.yolk(22)) + glint("M-13 -8Q-10 4 -17 16", 3, 1, 14)
    return shadowed(flat(white, "#fff9e0", .95) + line(white, "#e2c78f", 2) + yolk
                    + at(-28, -30, half_shell(-1), -58, .88) + at(25, -32, half_shell(1), -122, .88), 3, 5, 3)
