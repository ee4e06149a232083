"""The two cooks: Whisk, and Nibble the mouse. Each stands on y = 0 and is about 400 points tall."""
from .shading import barrel, dome, inner_edge, sheen, soft, solid, tone
from .shapes import box, disc, oval
from .signs import PINK, RED, SKY, SUNNY, heart, mirrored
from .svg import at, clipped, flat, line, radial

FUR, FUR_EDGE, MUZZLE, SKIN = "#cdbfdc", "#75609a", "#fff6f4", "#ffb3c1"
EYE, MOUTH, LINEN_EDGE, WIRE = "#35203c", "#8c2440", "#8f8cc4", "#54719f"


def _cushion(d, colour, shade, edge, depth=8):
    return (flat(d, colour) + inner_edge(d, shade, depth, .7, -depth * .5, -depth * .7)
            + inner_edge(d, "#fff", depth * .4, .55, depth * .5, depth * .6) + line(d, edge, 3))


def _fur(d, depth=10):
    return _cushion(d, FUR, "#9f8bc0", FUR_EDGE, depth)


def _linen(d, depth=8):
    return _cushion(d, "#fff", "#cfd0f2", LINEN_EDGE, depth)


def _limb(d, colour, edge, width):
    return line(d, edge, width + 5.5) + line(d, colour, width)


def _eye():
    iris = radial((0, "#a8623c"), (.55, "#4d2a38"), (1, EYE), centre=(.5, .95), radius=.7)
    return flat(oval(0, 0, 12.5, 16), iris) + flat(disc(5.2, -3.6, -6.4) + disc(2.3, 5, 5), "#fff")


def _eyes(apart, brow_colour):
    brow = line("M-8 -25Q1 -31 10 -25", brow_colour, 3.2)
    return at(-apart, 0, _eye()) + at(apart, 0, _eye()) + mirrored(at(apart, 0, brow))


def _cheeks(apart, y):
    blush = radial((0, "#ff7d9c", .8), (.55, "#ff7d9c", .55), (1, "#ff7d9c", 0))
    return mirrored(flat(oval(apart, y, 19, 14), blush))


def _laugh(teeth=""):
    d = "M-21 0Q0 7 21 0C20 32 -20 32 -21 0Z"
    return flat(d, MOUTH) + clipped(d, flat(oval(0, 25, 14, 10), "#ff8aa0") + teeth) + line(d, "#6b2038", 2.6)


def chefs_hat():
    """Its band rests on the origin; it is 130 wide and 100 tall."""
    puff = "M-38 -22C-76 -24 -74 -78 -36 -74C-32 -108 26 -110 34 -76C74 -82 78 -24 38 -22Z"
    band = "M-40 -28Q0 -36 40 -28L38 0Q0 -8 -38 0Z"
    pleats = "M-36 -74Q-36 -64 -31 -58M34 -76Q35 -66 30 -59M-20 -32Q-24 -42 -22 -50M0 -34V-54M20 -32Q24 -42 22 -50"
    return (_linen(puff, 10) + line(pleats, "#b4b3e0", 2.6) + _linen(band, 4)
            + at(0, -17, flat(heart(8.5), PINK)))


def nibble_head():
    """Around the origin: 290 across the ears, from the hat at -155 to the chin at 68."""
    lining = radial((0, "#ff93ad"), (.7, SKIN), (1, "#ffc9d2"), centre=(.4, .65), radius=.65)

    def ear(side):
        inside = disc(38, side * 86, -54)
        return _fur(disc(54, side * 88, -57), 7) + flat(inside, lining) + inner_edge(inside, "#e0688c", 4, .5, 2, 4)

    head = "M0 -70C44 -70 68 -42 74 -10C98 22 70 68 0 68S-98 22 -74 -10C-68 -42 -44 -70 0 -70Z"
    muzzle = soft(oval(0, 38, 52, 32) + "".join(oval(x, -8, 19, 20) for x in (-31, 31)), MUZZLE, .85, 4)
    teeth = flat(box(-7.5, 0, 15, 11.5, 3.5), "#fff") + line("M0 2V11", "#d9b8c4", 1.2)
    mouth = line("M0 18V32", "#6b2038", 2.6) + at(0, 29, _laugh(teeth))
    nose = solid("M-12 10Q0 3 12 10Q12 21 0 24Q-12 21 -12 10Z", PINK, edge=2)
    nose += flat(oval(-3, 10.5, 4.5, 2), "#fff", .85)
    whiskers = mirrored(line("M58 20Q84 10 108 13M60 29Q86 27 108 35M57 38Q78 42 96 54", FUR_EDGE, 2))
    return (ear(-1) + ear(1) + _fur(head, 12) + muzzle + _cheeks(52, 24) + at(0, -7, _eyes(31, FUR_EDGE))
            + mouth + nose + whiskers + at(4, -52, chefs_hat(), 5))


def paw():
    """Open, fingers up."""
    d = "M-12 10C-24 0 -22 -9 -13 -6C-17 -22 -6 -24 -4 -13C-2 -27 9 -25 7 -12C14 -22 22 -15 15 -4C14 14 -2 18 -12 10Z"
    return flat(d, dome(SKIN)) + line(d, "#c96a88", 2.5)


def _wooden_spoon():
    wood = "#e8a860"
    return (solid("M-5 40L-5 -56C-26 -68 -24 -116 0 -116S26 -68 5 -56L5 40Q0 46 -5 40Z", wood, barrel, 2.8)
            + flat(oval(0, -89, 11, 18), tone(wood, -.18), .7))


def nibble():
    """Waves towards the right, with a wooden spoon in the other paw."""
    tail = _limb("M-40 -44C-90 -14 -140 -30 -132 -68C-126 -90 -100 -84 -106 -66", SKIN, "#c96a88", 6.5)
    feet = mirrored(solid(oval(34, -11, 29, 13), SKIN, sheen, 2.6) + line("M46 -9l3 8M55 -12l3 7", "#c96a88", 2))
    coat = "M-36 -176C-62 -140 -72 -90 -64 -52C-56 -8 56 -8 64 -52C72 -90 62 -140 36 -176Z"
    apron = "M-28 -140H28Q32 -106 60 -98Q66 -66 57 -42Q0 -14 -57 -42Q-66 -66 -60 -98Q-32 -106 -28 -140Z"
    spots = "".join(disc(3, x + row % 2 * 10, -130 + 17 * row) for row in range(7) for x in range(-70, 70, 20))
    pocket = solid("M-21 -84H21V-66Q21 -48 0 -48T-21 -66Z", SUNNY, sheen, 2.2) + at(0, -66, flat(heart(9), RED))
    scarf = (mirrored(solid("M0 -150Q22 -148 28 -124Q6 -124 0 -150Z", RED, edge=2.4))
             + solid("M-42 -176H42Q40 -150 0 -146Q-40 -150 -42 -176Z", RED, edge=2.4)
             + solid(disc(8, 0, -148), RED, edge=2.4))
    waving = _limb("M44 -138Q82 -134 102 -164", "#fff", LINEN_EDGE, 25) + at(112, -181, paw(), 26, 1.2)
    holding = (_limb("M-44 -140Q-66 -112 -94 -120", "#fff", LINEN_EDGE, 25) + at(-108, -122, _wooden_spoon(), -20, .92)
               + solid(oval(-107, -121, 15, 14), SKIN, edge=2.5))
    return (tail + feet + waving + holding + _linen(coat, 11) + solid(apron, SKY, edge=2.6)
            + clipped(apron, flat(spots, "#fff", .85)) + pocket + scarf + at(0, -232, nibble_head(), -5))


def _balloon(half_width):
    """One loop of wire, from the neck at y = 108 up to y = -104."""
    k = half_width
    return (f"M{-k * .16:.1f} 108C{-k * .35:.1f} 62 {-k} 30 {-k} -28C{-k} -76 {-k * .55:.1f} -104 0 -104"
            f"S{k} -76 {k} -28C{k} 30 {k * .35:.1f} 62 {k * .16:.1f} 108")


def whisk_head():
    """A balloon of wires, 170 wide, that holds a smiling dollop of cream."""
    def wires(*widths):
        loops = "".join(_balloon(width) for width in widths)
        return line(loops, WIRE, 9) + line(loops, "#d5e1f0", 5) + at(-.7, -.7, line(loops, "#fff", 1.8))

    cream = ("M-52 26C-78 16 -76 -20 -56 -28C-60 -50 -38 -60 -20 -60C-4 -62 6 -68 8 -80C26 -74 32 -64 30 -56"
             "C50 -56 62 -42 57 -28C78 -18 76 16 52 26C46 62 -46 62 -52 26Z")
    mouth = at(0, 14, _laugh(), 0, .9)
    return (flat(_balloon(82) + "Z", "#eaf8ff", .45) + wires(13, 38, 62, 84)
            + _cushion(cream, "#fffbee", "#f5d49c", "#c9975a", 9) + line("M30 -56Q20 -48 2 -50", "#e8c48c", 2.6)
            + _cheeks(45, 13) + at(0, -8, _eyes(26, "#a8703a"), 0, .94) + mouth)


def whisk():
    """Waves towards the left."""
    limb, limb_edge = "#d5e1f0", WIRE
    shoe = solid("M6 -4Q4 -24 22 -24Q34 -24 42 -19Q62 -16 58 -2Q30 3 6 -4Z", SUNNY, edge=2.6)
    legs = mirrored(_limb("M12 -60L19 -22", limb, limb_edge, 6) + shoe + line("M38 -14l10 2", "#fff", 3, .8))
    arms = _limb("M-22 -146Q-68 -140 -90 -178M22 -146Q84 -128 44 -96", limb, limb_edge, 6)
    mitt = "M-12 12C-24 -6 -18 -26 -3 -26C8 -26 12 -16 11 -8C22 -16 28 -4 14 10Q2 18 -12 12Z"
    handle = "M-22 -176C-26 -140 -36 -110 -34 -80C-32 -42 32 -42 34 -80C36 -110 26 -140 22 -176Z"
    stripes = line("".join(f"M-40 {y}Q0 {y + 12} 40 {y - 12}" for y in (-128, -102, -76)), "#fff", 9, .9)
    wing = solid("M0 0L30 -16Q38 0 30 16Z", SKY, edge=2.6) + flat(disc(2.4, 24, -5) + disc(2.4, 22, 6), "#fff")
    bow = mirrored(wing) + solid(disc(8), SKY, edge=2.6)
    collar = solid(box(-24, -194, 48, 24, 7), "#b4c2d2", barrel, 2.6)
    return (legs + arms + at(-95, -190, _linen(mitt, 4), -24) + flat(handle, barrel(PINK)) + clipped(handle, stripes)
            + inner_edge(handle, "#b02a55", 6, .35, -4, -3) + line(handle, tone(PINK, -.42), 3)
            + _linen(disc(13, 41, -94), 3) + at(4, -294, whisk_head(), 3) + collar + at(0, -168, bow, -4))
