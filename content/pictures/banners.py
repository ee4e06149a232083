"""The bar along the bottom of the screen, and the house banners that sit on it."""
from catalog import picture
from kit.shading import SHADOW, barrel, shadowed, solid, tone
from kit.shapes import arc, around, box, disc, oval, slab
from kit.signs import CREAM, ORANGE, PINK, RED, SKY, SUNNY, VIOLET, glyph, headline, sweet, twinkle
from kit.svg import at, clipped, flat, line, linear, words

PANEL, TRIM, INK = "#6fcfc3", "#e3a562", "#3d2a4a"
CARD = box(-358, -36, 716, 77, 20)


def bar(width):
    """Painted boards under a wooden rail, like the front of the kitchen's cupboards."""
    left = -width / 2
    grooves = "".join(f"M{left + x} -44V50" for x in range(32, width, 64))
    rail = linear((0, tone(TRIM, -.35)), (.2, tone(TRIM, .5)), (.6, TRIM), (1, tone(TRIM, -.35)))
    return (flat(slab(width, 100), linear((0, tone(PANEL, .15)), (1, tone(PANEL, -.1))))
            + line(grooves, tone(PANEL, -.3), 1.5, .4) + at(1.5, 0, line(grooves, "#fff", 1.2, .3))
            + flat(box(left, -42, width, 14), linear((0, SHADOW, .26), (1, SHADOW, 0)))
            + flat(box(left, -50, width, 9), rail))


picture("block_landscape.png", 1024, 100, lambda: bar(1024))
picture("block_portraint.png", 768, 100, lambda: bar(768))
picture("banner_touch.png", 728, 90, lambda: flat(slab(728, 90), CREAM))


@picture("BT_get_it.png", 140, 60)
def get_it():
    """Violet like the more-games button: green is kept for going on with the game."""
    pill = slab(128, 46, 23)
    return (shadowed(line(pill, "#fff", 6), 0, 1.5, 1, .4) + flat(pill, sweet(VIOLET))
            + flat(box(-54, -20, 108, 18, 9), linear((0, "#fff", .5), (1, "#fff", .05)))
            + line(pill, tone(VIOLET, -.36), 1.6) + at(14, 7, headline("Get it", 23, tone(VIOLET, -.4)))
            + at(-40, -1, glyph(VIOLET, stroke="M0 -9V7M-7 1L0 8L7 1", width=4)))


def advert(name, motto, colour, sky, scenery):
    """A card with its hero on the left and its name in the middle; the right is kept quiet for the button."""
    return (shadowed(line(CARD, CREAM, 4), 0, .5, .5, .5) + flat(CARD, linear((0, sky[0]), (1, sky[1])))
            + clipped(CARD, scenery) + line(CARD, CREAM, 3)
            + at(0, 5, headline(name, 36, colour)) + at(0, 30, words(motto, 15, "#fff", colour, edge_width=4)))


def eye(r):
    return flat(disc(r), "#fff") + flat(disc(r * .68, r * .15), INK) + flat(disc(r * .25, 0, -r * .28), "#fff")


def fish(colour):
    body = oval(0, 0, 30, 22)
    fins = "M-24 0Q-36 -18 -46 -16Q-40 0 -46 16Q-36 18 -24 0ZM-14 -17Q-6 -34 12 -19Z"
    return (solid(fins, tone(colour, -.06), edge=2) + solid(body, colour, edge=2)
            + clipped(body, line("M-2 -24Q-10 0 -2 24M-18 -22Q-24 0 -18 22", "#fff", 5.5, .9))
            + at(14, -5, eye(7)) + line("M15 8q6 5 11 -1", tone(colour, -.5), 2))


@picture("banner_ad_1.png", 728, 90)
def reef():
    weeds = "".join(line(f"M{x} 44q-9 -12 0 -22t0 {-h}", colour, 6)
                    for x, h, colour in ((-340, 24, "#3fcf9a"), (-328, 12, "#8be08a"), (-178, 10, PINK),
                                         (176, 14, "#3fcf9a"), (188, 6, "#8be08a"), (346, 22, "#3fcf9a")))
    bubbles = "".join(at(x, y, flat(disc(r), "#fff", .2) + line(disc(r), "#fff", 1.2, .7)
                         + line(arc(r * .6, 200, 260), "#fff", 1.4))
                      for x, y, r in ((-226, -8, 4), (-215, -22, 6), (-150, -14, 5), (150, -18, 7), (164, 2, 4)))
    sand = flat("M-360 34Q-280 22 -190 36T0 42T190 36T360 32V46H-360Z", "#ffe6ad")
    return advert("Bubble Reef", "Splash about with Finn and friends", "#176fae", ("#8fe0f5", "#3fb0e6"),
                  weeds + sand + bubbles + at(-268, 3, fish(ORANGE), -6) + at(-190, 0, fish(SUNNY), 8, .45))


def rocket():
    hull = "M0 -44C18 -28 19 2 13 24H-13C-19 2 -18 -28 0 -44Z"
    return (solid("M-9 24Q-12 42 0 58Q12 42 9 24Z", ORANGE, edge=1) + flat("M-5 24Q-6 36 0 45Q6 36 5 24Z", "#fff2a0")
            + solid("M-14 2Q-30 14 -26 32L-10 22H10L26 32Q30 14 14 2Z", RED, edge=2)
            + flat(hull, barrel("#eef0fb")) + clipped(hull, flat(box(-20, -46, 40, 20), RED))
            + line(hull, "#4a3f8f", 2) + solid(disc(8, 0, -7), SKY, edge=3))


@picture("banner_ad_2.png", 728, 90)
def space():
    stars = "".join(at(x, y, twinkle(r, "#fff3b8")) for x, y, r in (
        (-336, -16, 6), (-300, -24, 3), (-212, 26, 5), (-150, -20, 4), (-166, 26, 3), (146, -18, 6), (170, 20, 4),
        (190, -22, 3), (344, -20, 4)))
    planet = solid(disc(16), SUNNY, edge=1.6) + line("M-16 -4C-60 12 60 12 16 -4", PINK, 3.5)
    moon = solid(disc(44, 340, 62), "#cfc4f7", edge=1.5) + flat(oval(340, 32, 8, 4), "#a99be0")
    return advert("Rocket Pals", "Count the stars all the way to the moon", "#45329a", ("#6c5cd0", "#a583ee"),
                  stars + moon + at(-268, 0, rocket(), 66, .98) + at(-186, -6, planet, -18))


def daisy(colour):
    return (line("M0 0Q4 24 0 50", "#3c9e38", 3.5) + around(solid(oval(0, 0, 5.5, 7.5), colour, edge=1.2), 7, 11)
            + solid(disc(6.5), SUNNY, edge=1.2))


def ladybird():
    shell = "M-32 16C-34 -30 26 -30 24 16Z"
    spots = flat(disc(5, -17, 2) + disc(5.5, -3, -10) + disc(4.5, 3, 7), INK)
    return (line("M-20 16l-3 7M-6 16v7M10 16l3 7M26 -8q-2 -10 -6 -13M34 -8q3 -9 8 -11", INK, 2.6)
            + solid(shell, RED, edge=2) + spots + line("M-24 -6Q-20 -14 -13 -16", "#fff", 2.5, .8)
            + solid(disc(15, 29, 4), "#5d4a70", edge=1.6) + at(24, 1, eye(4.6)) + at(35, 1, eye(4.6))
            + line("M25 10q5 5 10 0", "#fff", 1.8))


@picture("banner_ad_3.png", 728, 90)
def garden():
    hills = (flat("M-360 14Q-250 -6 -140 20T120 18T360 10V46H-360Z", "#b4e58a")
             + flat("M-360 30Q-260 16 -150 34T140 34T360 26V46H-360Z", "#7fd264"))
    flowers = "".join(at(x, y, daisy(colour), 0, size) for x, y, colour, size in (
        (-334, -6, PINK, .9), (-200, -8, "#fff", 1), (-168, 12, VIOLET, .7), (172, 2, PINK, .8)))
    return advert("Tiny Garden", "Sow, water and watch it grow", "#2f8a3c", ("#b9ecfa", "#f4fbd8"),
                  hills + flowers + at(-274, 7, ladybird(), -3, 1.05))
