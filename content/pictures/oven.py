"""The oven, from the front. The body, the dish, the glow and the door are layers around one centre, in that order."""
from catalog import picture
from kit.shading import dome, gloss, inner_edge, shadowed, sheen, soft, solid, tone
from kit.shapes import around, box, disc, oval, polygon, slab
from kit.svg import at, blurred, clipped, flat, line, linear, local, radial
from kit.vessels import CHINA, SKY, STEEL

CORAL, CREAM, SUNNY, GREEN, LINING = "#ff5f6d", "#fff1d6", "#ffd23e", "#4cc94f", "#80607c"
BODY = 580, 420
DOOR = 580, 600  # Tall enough for the open door, which hangs out in front of the body.
BUTTON = 88, 88
MOUTH = box(-204, -130, 348, 262, 22)
WINDOW = box(-196, -96, 332, 216, 26)
HEATER = "M-170 -82" + "q10 -12 20 0t20 0" * 7


def bar(width):
    """The door's handle."""
    steel = linear((0, STEEL), (.28, "#fff"), (.65, STEEL), (1, tone(STEEL, -.25)))
    posts = "".join(solid(box(x - 11, -15, 22, 30, 7), CORAL, sheen, 2.5) for x in (-width * .4, width * .4))
    rod = slab(width, 20, 10)
    return shadowed(flat(rod, steel) + line(rod, tone(STEEL, -.45), 2.5) + posts, 2, 5, 2.5)


def cavity():
    back = box(-156, -104, 252, 108, 10)
    floor = polygon([(-156, 4), (96, 4), (160, 134), (-220, 134)])
    runners = "".join(f"M-204 {y * 1.6}L-158 {y - 12}M144 {y * 1.6}L98 {y - 12}" for y in (-44, -18, 8))
    rack = "".join(f"M{-30 + i * 20} 2L{-30 + i * 28} 108" for i in range(-6, 7)) + "M-150 2H90M-198 108H138"
    fan = line(disc(28), tone(LINING, -.25), 3) + around(flat(oval(0, 0, 4.5, 9), tone(LINING, -.28)), 8, 15)
    return (clipped(MOUTH, flat(MOUTH, tone(LINING, -.28)) + flat(back, dome(LINING)) + at(-30, -36, fan)
                    + flat(floor, linear((0, tone(LINING, -.2)), (1, tone(LINING, .12))))
                    + line(runners, tone(LINING, .15), 4) + line(HEATER, tone(LINING, -.45), 6)
                    + at(1, 5, line(rack, tone(LINING, -.5), 4, .5)) + line(rack, tone(STEEL, .3), 3.5))
            + inner_edge(MOUTH, "#1d1636", 8, .6, 3, 6) + line(MOUTH, tone(STEEL, .4), 7)
            + line(box(-208, -134, 356, 270, 25), tone(CORAL, -.4), 2))


def controls():
    """The panel behind the three buttons."""
    def seat(y, svg=""):
        return at(*local(*BODY, 500, y), flat(disc(38), tone(CREAM, -.1)) + svg)
    ticks = around(line("M0 0v-3", tone(CORAL, -.2), 2.6), 12, 40)
    grille = line("M184 130h52M184 141h52", tone(CREAM, -.3), 4)
    return solid(box(163, -156, 94, 314, 28), CREAM, sheen, 2.5) + seat(315) + seat(225, ticks) + seat(133) + grille


@picture("oven.png", *BODY)
def oven():
    shell = "M-196 -202H212Q272 -202 272 -142V150Q272 184 238 184H-214Q-248 184 -248 150V-150Q-248 -202 -196 -202Z"
    feet = "".join(solid(box(x - 28, 170, 56, 28, 11), STEEL, sheen, 2.5) for x in (-180, 204))
    heart = flat("M0 9C-18 -2 -10 -15 0 -6C10 -15 18 -2 0 9Z", "#fff")
    trim = at(-30, -177, heart + line("M-96 0H-26M26 0H96", "#fff", 5, .9))
    return (soft(oval(14, 192, 262, 10), "#5a2a0c", .5, 3) + feet + shadowed(solid(shell, CORAL, sheen, 4), 5, 3, 3, .3)
            + inner_edge(shell, tone(CORAL, -.35), 7, .55, -4, -6)
            + line("M-236 -70V-148Q-236 -190 -194 -190H-168M-152 -190h6", "#fff", 7, .7) + trim + cavity() + controls())


@picture("oven_door.png", *DOOR)
def closed_door():
    frame = box(-216, -154, 372, 308, 28)
    glints = "M-196 30L-96 -96h44L-196 86ZM-196 102L-39 -96h13L-196 118ZM136 50L80 120h26L136 82Z"
    return (clipped(WINDOW, flat(glints, "#fff", .11))
            + shadowed(solid(frame + WINDOW, CREAM, sheen, 3), 2, 3, 2) + line(WINDOW, tone(STEEL, -.35), 8)
            + line(WINDOW, tone(STEEL, .45), 4.5) + at(-30, -126, bar(280)))


@picture("oven_open.png", *DOOR)
def open_door():
    """Let down towards the player, so that its inner face shows."""
    face = "M-210 116H150L190 236Q194 248 178 248H-238Q-254 248 -250 236Z"
    edge = "M-251 240H191V252Q191 266 176 266H-236Q-251 266 -251 252Z"
    pane = "M-180 134H120Q128 134 130 140L152 218Q154 228 144 228H-204Q-214 228 -212 218L-190 140Q-188 134 -180 134Z"
    hinges = "".join(solid(box(x - 16, 108, 32, 16, 5), STEEL, sheen, 2) for x in (-160, 100))
    return (soft(box(-236, 200, 436, 76, 20), "#5a2a0c", .35, 5) + at(-30, 268, bar(320))
            + solid(edge, tone(CREAM, -.12), sheen, 3) + solid(face, CREAM, sheen, 3)
            + flat(pane, linear((0, tone(LINING, -.1)), (1, "#a9c8ee")))
            + clipped(pane, flat("M-150 230L-84 132h46L-96 230ZM-80 230L-14 132h14L-64 230Z", "#fff", .28))
            + line(pane, tone(STEEL, -.35), 6) + line(pane, tone(STEEL, .45), 3) + hinges)


@picture("oven_door1.png", *BODY)
def glow():
    """It lies over the dish, so it is bright at the walls and all but clear in the middle."""
    warmth = radial((0, "#ffc83a", .06), (.46, "#ffbe2e", .12), (.72, "#ffb226", .72), (1, "#ff851f", .92),
                    centre=(.51, .57), radius=.66)
    return clipped(MOUTH, flat(MOUTH, warmth) + blurred(line(HEATER, "#ffb02e", 20, .85), 6)
                   + line(HEATER, "#ff6a1f", 7) + line(HEATER, "#fff2a8", 3))


def button(colour, mark):
    return (shadowed(solid(disc(34), STEEL, sheen, 2), 1.5, 3, 2) + solid(disc(29), colour, edge=2)
            + gloss(23, 3.2, .75) + mark)


def power_sign(colour):
    return line("M-8 -9A13 13 0 1 0 8 -9M0 -15V0", colour, 5)


picture("button_off.png", *BUTTON, lambda: button("#e8384f", power_sign(CHINA)))
picture("button_on.png", *BUTTON, lambda: soft(disc(37), "#8dff5a", 1, 2.5) + button(GREEN, power_sign("#f4ffd0")))


def dial(colour, mark):
    """A button that turns, and so is lit from straight ahead."""
    face = radial((0, tone(colour, .5)), (.7, colour), (1, tone(colour, -.12)))
    return (soft(disc(35), "#5a2a0c", .4, 2) + flat(disc(33), tone(colour, -.1))
            + around(line("M0 0v4", tone(colour, -.32), 2.2), 20, 32) + line(disc(33), tone(colour, -.42), 2.5)
            + flat(disc(26), face) + mark)


picture("yellow_button.png", *BUTTON, lambda: dial(SUNNY, (
    solid(disc(20), CHINA, sheen, 1.5) + around(flat(disc(1.5), tone(SUNNY, -.4)), 12, 16)
    + line("M0 0L8 5", "#7a4a1c", 3.5) + line("M0 0V-13", "#e8384f", 3.5) + flat(disc(3), "#7a4a1c"))))
picture("blue_button.png", *BUTTON, lambda: dial(SKY, "".join(
    line(f"M{x} -14q-7 7 0 14t0 14", colour, width)
    for colour, width in ((tone(SKY, -.3), 7), ("#fff", 4)) for x in (-11, 0, 11))))

# Where the closed and the open door can be tapped; never shown.
picture("oven_door_dummy.png", 400, 320, lambda: flat(slab(400, 320), CORAL))
picture("oven_open_dummy.png", 460, 220, lambda: flat(slab(460, 220), CORAL))
