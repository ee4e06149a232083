"""The title screen: the shop front, the logo, the two cooks with their baking, and the play button."""
import random

from catalog import picture
from kit import food, pieces
from kit.cloth import gingham
from kit.mascot import chefs_hat, nibble, whisk
from kit.shading import SHADOW, barrel, inner_edge, shadowed, sheen, soft, solid, tone
from kit.shapes import arc, disc, oval, polar, polygon, rounded, slab
from kit.shop import awning
from kit.signs import COCOA, CREAM, GREEN, PINK, SKY, SUNNY, VIOLET, display, puffed, sweet, twinkle
from kit.svg import at, clipped, define, filtered, flat, line, linear, local, radial
from pictures import room

LOGO, PLAY = (720, 370), (186, 200)
BISCUIT = "#f3b860"

# Each letter of the logo: its character, where it stands, its tilt and its colour.
LETTERS = (("W", -201, -10, -7, PINK), ("h", -85, -19, -3, PINK), ("i", -21, -23, -1, PINK), ("s", 37, -22, 2, PINK),
           ("k", 116, -19, 4, PINK), ("N", -184, 124, -5, SKY), ("i", -107, 119, -3, SKY), ("b", -37, 116, -1, SKY),
           ("b", 53, 116, 2, SKY), ("l", 121, 118, 3, SKY), ("e", 183, 122, 6, SKY))
LETTER_SIZE = 160
BETWEEN_LINES = "M-226 -30L-190 -70L110 -60L200 -46L220 -10Q196 20 200 60L100 80H-200L-226 40Q-212 4 -226 -30Z"


@picture("splash_bg.png", room.WIDTH, room.HEIGHT)
def shop_front():
    rays = "".join(polygon([(0, -60), *((x, y - 60) for x, y in (polar(900, turn), polar(900, turn + 7.5)))])
                   for turn in range(4, 364, 15))
    wall = (flat(slab(1024, 768), radial((0, "#fffbd8"), (.45, "#ffe98f"), (1, "#ffc860"), centre=(.5, .42), radius=.7))
            + flat(rays, "#fff", .26))
    table = room.planks(140, [38, 48, 58, 70], room.HONEY, 9) + room.shade_below(140, 30, .26)
    hem = "M-512 340H512V356" + "a16 14 0 0 1 -32 0" * 32 + "Z"
    cloth = (flat(hem, "#fff") + at(0, 268, clipped(slab(1024, 156), gingham(1352, 156, 26, PINK, .22)))
             + flat(room.band(188, 3), "#fff"))
    return (wall + room.tiles(40, 4) + table + room.front_edge(352, 32, room.HONEY) + shadowed(cloth, 0, 3, 2.5)
            + awning(-384, 40, PINK))


def lettering(paint):
    """The words of the logo; `paint(character, size, colour)` draws one letter."""
    letters = "".join(at(x, y, paint(character, LETTER_SIZE, colour), turn)
                      for character, x, y, turn, colour in LETTERS)
    return letters + at(213, -8, paint("&", 116, SUNNY), 10)


def outline(colour, width):
    return lettering(lambda character, size, _: display(character, size, colour, colour, width))


def bitten(svg, r):
    """Takes a bite out of the last letter; r is the size of a tooth mark."""
    marks = "".join(flat(disc(r, x, y), "#000") for x, y in ((199, 38), (211, 52), (228, 60), (224, 40)))
    mask = define("mask", 'maskUnits="userSpaceOnUse" x="-400" y="-200" width="800" height="400"',
                  flat(slab(800, 400), "#fff") + marks)
    return f'<g mask="{mask}">{svg}</g>'


def sprinkles(spots, seed):
    rng = random.Random(seed)
    return "".join(at(x, y, line("M-4 0h8", rng.choice(("#fff", SUNNY, "#fff", "#b6f5d0")), 4), rng.uniform(0, 180))
                   for x, y in spots)


def glazed(svg):
    """Wet highlights along the upper left of each stroke."""
    return filtered(svg, '<feGaussianBlur in="SourceAlpha" stdDeviation="5"/>'
                         '<feSpecularLighting surfaceScale="13" specularConstant="1.1" specularExponent="60">'
                         '<feDistantLight azimuth="235" elevation="38"/></feSpecularLighting>'
                         '<feGaussianBlur stdDeviation=".9"/><feComposite in2="SourceAlpha" operator="in"/>'
                         '<feComposite in2="SourceGraphic"/>')


@picture("title.png", *LOGO)
def logo():
    """Iced letters on chocolate. It is also shown alone, at half its size."""
    def iced(character, size, colour):
        icing = linear((0, tone(colour, .36)), (.5, tone(colour, .06)), (1, tone(colour, -.06)))
        return at(0, 4, display(character, size, tone(colour, -.28))) + display(character, size, icing)

    def edge(colour, width):
        return outline(colour, width) + flat(BETWEEN_LINES, colour) + line(BETWEEN_LINES, colour, width)

    sticker = edge("#fff", 46) + at(0, 11, edge("#fff", 46))
    chocolate = at(0, 11, edge(tone(COCOA, -.3), 24)) + edge(COCOA, 24)
    crumb = "M-7 -4L1 -7L7 -1L4 6L-5 5Z"
    crumbs = "".join(at(x, y, solid(crumb, COCOA, edge=1.5), x * 9, size)
                     for x, y, size in ((262, 52, 1.1), (278, 70, .8), (267, 88, .65)))
    scatter = sprinkles(((-130, 6), (-72, 0), (-8, 4), (8, 26), (84, 2), (86, 28), (156, 12), (180, 22)), 3)
    return at(-6, 4, shadowed(sticker + chocolate + scatter + glazed(bitten(lettering(iced), 13))
                              + at(-236, -92, chefs_hat(), -24, .78) + crumbs, 2, 6, 4, .36))


def twinkles(phase):
    """Glints on the logo, every other one large. The canvas hangs at (566, 166) in the logo."""
    spots = ((-160, -92), (92, -112), (238, -68), (-234, 44), (-8, 58), (118, 112))
    x, y = local(*LOGO, 566, 166)
    glints = "".join(at(u - x, v - y, twinkle((14, 10)[(i + phase) % 2])) for i, (u, v) in enumerate(spots))
    return shadowed(glints, 0, 0, 3, .9, "#fff3b8")


picture("title1.png", 940, 320, lambda: twinkles(0))
picture("title2.png", 940, 320, lambda: twinkles(1))


def on_table(svg, x, y, half_width, scale=1):
    """Something that stands at (x, y), over its shadow."""
    return at(x, y, soft(oval(5, -1, half_width, half_width * .15), SHADOW, .38, 4) + svg, 0, scale)


picture("splash_item1.png", 260, 450, lambda: on_table(whisk(), 30, 108, 66, .8))
picture("splash_item4.png", 320, 480, lambda: on_table(nibble(), 8, 84, 80, .79))


def strawberry():
    berry = "M0 22C-14 16 -22 -2 -18 -12Q-12 -21 0 -17Q12 -21 18 -12C22 -2 14 16 0 22Z"
    seeds = "".join(oval(x, y, 1.1, 1.8) for x, y in ((-11, -5), (0, -5), (11, -5), (-6, 4), (6, 4), (0, 13)))
    hull = "M0 -12L-7 -9L-7 -14L-15 -16L-6 -20L-6 -25L0 -21L7 -26L7 -20L15 -16L7 -14L7 -9Z"
    return solid(berry, "#f5343f", edge=2) + flat(seeds, "#ffe9a0") + solid(hull, GREEN, edge=1.6)


def cupcake(case, icing):
    """Stands on the origin, 130 tall."""
    paper = "M-42 -52L-31 -4Q0 5 31 -4L42 -52Z"
    pleats = line("".join(f"M{x * 1.3} -50L{x} -3" for x in range(-22, 23, 11)), "#fff", 3.5, .55)
    tiers = ("M-44 -56C-56 -80 -20 -88 0 -86S56 -80 44 -56Q0 -40 -44 -56Z",
             "M-33 -78C-42 -100 -14 -104 0 -104S42 -98 33 -80Q0 -64 -33 -78Z",
             "M-20 -98C-24 -114 0 -114 4 -124C22 -116 26 -104 19 -98Q0 -89 -20 -98Z")
    swirl = "".join(food.plump(tier, icing, 6, edge=2) for tier in tiers)
    return (solid(paper, case, barrel, 2.4) + pleats + solid(oval(0, -54, 46, 11), food.CRUST, edge=2) + swirl
            + sprinkles(((-30, -64), (-8, -59), (16, -61), (34, -68), (-16, -83), (12, -82)), 2)
            + line("M4 -132q2 -14 12 -18", "#4a8a2a", 2.5) + solid(disc(10, 3, -125), "#f5283c", edge=1.8)
            + flat(disc(2.6, 0, -129), "#fff", .9))


def donut(icing):
    """Lies on the origin, seen from the front."""
    ring = oval(0, -28, 56, 33)
    glaze = ("M-52 -36C-46 -70 46 -70 52 -36Q54 -22 42 -22Q36 -10 24 -16Q12 -4 0 -13Q-12 -6 -22 -16Q-36 -10 -41 -22"
             "Q-54 -22 -52 -36Z")
    hole = oval(0, -41, 16, 7.5)
    return (food.baked(ring, depth=7) + food.plump(glaze, icing, 6, edge=1.8)
            + flat(hole, linear((0, "#d98c3c"), (1, "#8a4a1c"))) + line(hole, tone(icing, -.35), 2)
            + sprinkles(((-38, -36), (-24, -50), (-22, -27), (2, -24), (24, -28), (38, -38), (22, -51)), 5))


def platter(half_width, colour):
    depth = half_width * .25
    return (solid(oval(0, 6 - depth, half_width - 3, depth), tone(colour, -.1), sheen, 2.4)
            + solid(oval(0, -depth, half_width, depth), tone(colour, .2), sheen, 2.4)
            + flat(oval(0, -depth, half_width * .88, depth * .8), CREAM))


@picture("splash_item2.png", 220, 220)
def cupcakes():
    return (on_table(cupcake(VIOLET, "#fff3d6"), -44, 56, 44, .86) + on_table(cupcake(SKY, "#ffa3bb"), 20, 84, 46, .92))


@picture("splash_item3.png", 440, 300)
def treats():
    """A platter that keeps below the play button."""
    berries = "".join(pieces.one(pieces.blueberry, x, y, .8, x)
                      for x, y in ((-150, -42), (-66, -22), (70, -21), (88, -26)))
    baking = (at(-96, -38, donut("#8a4a2a"), -5) + at(98, -40, donut("#b694ff"), 5)
              + at(0, -18, donut("#ff8fab"), 0, 1.12))
    berries += at(146, -44, strawberry(), 24, .9) + at(-104, -32, strawberry(), -18, .85)
    return at(0, 130, shadowed(platter(186, SKY), 3, 6, 3) + shadowed(baking + berries, 2, 3, 2))


@picture("play.png", *PLAY)
def play_biscuit():
    """A fluted biscuit with green icing."""
    flutes = rounded([polar(91 if i % 2 else 79, i * 10) for i in range(36)])
    icing = disc(69)
    holes = flat("".join(disc(2, *polar(77, 10 + i * 20)) for i in range(18)), tone(BISCUIT, -.35))
    return (shadowed(line(flutes, "#fff", 7) + food.baked(flutes, BISCUIT, 6), 0, 3, 1.4, .45) + holes
            + flat(icing, sweet(GREEN)) + inner_edge(icing, tone(GREEN, -.4), 5, .5)
            + flat(oval(-5, -33, 47, 30), linear((0, "#fff", .6), (1, "#fff", .04)))
            + line(icing, tone(GREEN, -.4), 3) + line(arc(59, 200, 238) + arc(59, 246, 249), "#fff", 5.5, .9))


@picture("play1.png", 100, 84)
def play_arrow():
    """Rocks about the middle of its lower edge."""
    d, dark = "M-17 -27L30 1L-17 29Z", tone(GREEN, -.42)
    return at(1, 3, line(d, dark, 17)) + line(d, dark, 17) + puffed(line(d, "#fff", 11) + flat(d, "#fff"), 3, "#b5e6b5")
