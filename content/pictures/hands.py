"""The hands that show what to do, and the unseen boxes that notice when it is done."""
from catalog import picture
from kit.shading import barrel, inner_edge, shadowed, solid
from kit.shapes import around, box, disc, slab
from kit.svg import at, flat, line, radial

INK, PINK, SUNNY = "#5a55b0", "#ff6f91", "#ffd23e"
TAP_POINT = -50, -32


def hand():
    """Points up, its fingertip at the origin."""
    shape = ("M-12 12A12 12 0 0 1 12 12V46C16 36 31 37 32 50C38 42 50 45 50 57C57 51 66 56 66 66V84"
             "C66 100 58 106 54 116H4C-2 104 -14 98 -22 84L-31 68C-37 56 -24 48 -16 58L-12 64Z")
    creases = "M12 46V62M32 50V65M50 57V69M-12 64Q-10 76 -4 82"
    skin = radial((0, "#fff"), (.65, "#fff"), (1, "#e4e4fb"), centre=(.45, .45), radius=.65)
    return (line(shape, "#fff", 8) + flat(shape, skin) + inner_edge(shape, "#a9a6e8", 3.5, .55)
            + line(shape, INK, 3.2) + line(creases, INK, 2.6)
            + solid(box(-3, 110, 64, 21, 9), PINK, barrel, 3) + flat(disc(3, 15, 120.5) + disc(3, 29, 120.5)
                                                                     + disc(3, 43, 120.5), "#fff"))


@picture("Indication_Hand.png", 120, 150)
def pointing():
    """Shown upside down, so its shadow falls to the upper left here."""
    return shadowed(at(-14, -63, hand(), 0, .98), -2, -3, 2, .4)


def tapping(lift, size):
    x, y = TAP_POINT
    return shadowed(at(x + lift, y + lift * .8, hand(), -48, size), 2 + lift / 3, 3 + lift / 2, 2.5, .4)


def tap_ring(r):
    return line(disc(r), "#e8901a", 7, .8) + line(disc(r), "#fff", 4)


@picture("Indication_Hand_Anim_1.png", 200, 180)
def about_to_tap():
    return at(*TAP_POINT, tap_ring(13)) + tapping(9, .88)


@picture("Indication_Hand_Anim_2.png", 200, 180)
def tap():
    ray = line("M0 0v-8", "#e8901a", 7) + line("M0 0v-8", SUNNY, 4)
    return at(*TAP_POINT, tap_ring(21) + around(ray, 8, 31, 20)) + tapping(-2, .83)


picture("detectDiff.png", 100, 100, lambda: flat(slab(100, 100), PINK))
picture("detectSpr_img.png", 78, 78, lambda: flat(slab(78, 78), SUNNY))
