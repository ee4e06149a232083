"""Bowls, pans, the stove and the crockery that a dish is served on."""
import random

from catalog import picture
from kit import vessels
from kit.cloth import gingham
from kit.mascot import nibble_head
from kit.shading import dome, gloss, inner_edge, shadowed, sheen, solid, tone
from kit.shapes import arc, around, box, disc, oval, polar, polygon
from kit.svg import at, blurred, clipped, faded, flat, line, linear, local, radial
from kit.vessels import CHINA, SKY, STEEL

PINK, CORAL, SUNNY, IRON = "#ff6f91", "#ff5f6d", "#ffd23e", "#3a3f66"
STOVE = 432, 490
FLAME = "M0 14C-15 14 -17 -4 -9 -15C-4 -22 -1 -26 1 -34C9 -24 15 -14 15 -3C15 8 8 14 0 14Z"

picture("bowl.png", 408, 432, lambda: vessels.bowl(195, SKY))
picture("bowl_orange.png", 222, 232, lambda: vessels.bowl(104, "#ff9226", "#ffc98a"))
picture("bowl_purple.png", 222, 232, lambda: vessels.bowl(104, "#9a6cf0"))
picture("cr4_bowl.png", 240, 240, lambda: vessels.bowl(108, "#2fc4b2"))
picture("deep_pan.png", 432, 376, vessels.deep_pan)
picture("simple_pan.png", 486, 412, lambda: at(*local(486, 412, 312, 239), vessels.frying_pan()))


@picture("pan_lid.png", 360, 360)
def lid():
    """Glass, so that the child can watch the food cook."""
    rng = random.Random(5)
    glass = radial((0, "#fff", .34), (.6, "#dff4ff", .24), (1, "#a9dcf5", .62), centre=(.42, .38), radius=.62)
    drop = flat(disc(1), "#fff", .3) + line(arc(1, 170, 300), "#fff", .35, .8)
    mist = "".join(at(*polar(rng.uniform(104, 146), rng.uniform(0, 360)), drop, 0, rng.uniform(1.5, 4))
                   for _ in range(60))
    knob = solid(disc(38), STEEL, sheen, 2) + shadowed(solid(disc(29), CORAL, edge=3) + gloss(19, 5), 4, 6, 3, .4)
    return (flat(disc(156), glass) + mist
            + blurred(line(arc(116, 192, 256), "#fff", 30, .45) + line(arc(128, 20, 62), "#fff", 14, .35), 4)
            + gloss(132, 8) + shadowed(vessels.rim(167, 154, STEEL), 2, 4, 2.5) + knob
            + at(76, -70, line(disc(6), tone(STEEL, -.35), 6) + line(disc(6), tone(STEEL, .5), 3)))


def flame():
    return (flat(FLAME, linear((0, "#ff5a1f"), (.6, "#ff9a1f"), (1, "#ffb62e")))
            + at(0, 4, flat(FLAME, linear((0, "#ffd93b"), (1, "#fff7c2"))), 0, .62))


def burner():
    support = solid(box(-8, -176, 16, 104, 7), "#8d97b5", sheen, 2)
    return (flat(disc(150), radial((0, tone(IRON, -.5)), (.85, tone(IRON, -.3)), (1, IRON)))
            + line(disc(150), "#8d97b5", 7) + solid(disc(66), "#e8b04a", edge=2.5)
            + around(flat(oval(0, 0, 2.5, 4.5), "#6b3d12"), 24, 57) + solid(disc(47), IRON, edge=2.5) + gloss(35, 4, .4)
            + shadowed(around(support, 4, 0, 45), 2, 4, 2, .5, "#14122b"))


def slider():
    """The knob's slot, cold at its left end and hot at its right."""
    slot = box(-92, -13, 151, 26, 13)
    heat = linear((0, "#7fd4f5"), (.5, SUNNY), (1, "#ff7a1f"), end=(1, 0))
    badge = solid(disc(21), CHINA, sheen, 1.5)
    return (line(slot, "#fff", 7, .55) + flat(slot, heat) + inner_edge(slot, "#6b1d2a", 3, .55, 1, 3)
            + line(slot, tone(CORAL, -.45), 2)
            + at(-146, 0, badge + at(0, 6, line(FLAME, "#8d97b5", 4), 0, .58) + line("M-12 12L12 -12", "#8d97b5", 3))
            + at(118, 0, badge + at(0, 7, flame(), 0, .72)))


@picture("stove.png", *STOVE)
def stove():
    body, hob = box(-212, -238, 412, 470, 44), box(-200, -226, 388, 392, 34)
    shine = flat("M-200 -90L-64 -226h60L-200 -30ZM-200 -10L16 -226h18L-200 8Z", "#fff", .09)
    screws = "".join(at(x, y, solid(disc(6), STEEL, edge=1.5)) for x in (-174, 162) for y in (-200, 140))
    return (shadowed(solid(body, CORAL, sheen), 4, 5, 3, .45) + inner_edge(body, tone(CORAL, -.35), 4, .6, -2, -4)
            + line("M-206 -120V-194Q-206 -232 -168 -232H-70", "#fff", 4, .7)
            + solid(hob, IRON, sheen, 3) + clipped(hob, shine) + screws
            + at(*local(*STOVE, 208, 272), burner()) + at(0, 203, slider()))


@picture("stove_flame.png", 440, 440)
def ring_of_fire():
    """Wide enough to lick out from under either pan."""
    return (blurred(line(disc(176), "#ff9a2e", 34, .75), 8) + around(at(0, 0, flame(), 0, .85), 26, 166, 360 / 52)
            + around(at(0, 0, flame(), 0, (1.05, 1.1)), 26, 169))


@picture("stove_button.png", 96, 96)
def stove_knob():
    arrow = line("M-5 -9L6 0L-5 9", tone(SUNNY, -.45), 5.5)
    return (shadowed(solid(disc(29), tone(SUNNY, -.1), sheen, 3), 2, 3, 2, .45) + flat(disc(22), dome(SUNNY))
            + gloss(22, 3.5) + arrow + line("M-5 -9L6 0L-5 9", "#fff", 2.5))


def napkin():
    hem = polygon([(-254, -192), (254, -192), (291, 192), (-291, 192)])
    edge = polygon([(-261, -200), (261, -200), (300, 200), (-300, 200)])
    cloth = at(0, 0, gingham(600, 504, 24, PINK, .13), 0, (1, 400 / 504)) + line(edge, tone(PINK, -.12), 2)
    return at(0, 21, shadowed(cloth, 1, 2.5, 2) + line(hem, "#fff", 2, .9, "6 6"))


def printed_nibble(y):
    """Waits under the food for whoever eats up."""
    return at(0, y, faded(nibble_head(), .8), 0, (.68, .6))


picture("eat_plate.png", 620, 460, lambda: napkin() + vessels.plate() + printed_nibble(24))
picture("eat_bowl.png", 620, 460, lambda: napkin() + vessels.pasta_bowl() + printed_nibble(14))


@picture("eating.png", 170, 170)
def bite():
    """What one bite takes away; only its shape matters."""
    return flat(disc(64), "#fff") + around(flat(disc(20), "#fff"), 11, 59)
