"""The round buttons. Each is an icon that a child can read without a word."""
from catalog import picture
from kit.shading import tone
from kit.shapes import arc, box, disc
from kit.signs import (GREEN, ORANGE, PINK, RED, SKY, SUNNY, TEAL, VIOLET, glyph, heart, plump_star, round_button,
                       twinkle)
from kit.svg import at, flat, line

SLATE = "#8f9bb8"
HOUSE = "M0 -21L22 -1H16V18H6V5Q0 -2 -6 5V18H-16V-1H-22Z"
CROSS = "M-13 -13L13 13M13 -13L-13 13"
SPEAKER = "M-22 -7H-14L-2 -17V17L-14 7H-22Z"
SHIELD = "M0 -22Q9 -16 18 -16C19 4 13 16 0 23C-13 16 -19 4 -18 -16Q-9 -16 0 -22Z"


def button(name, colour, fill="", stroke="", width=7, detail="", size=96):
    """Enters a button whose white icon is `fill` and `stroke`, with `detail` painted over it."""
    picture(name, size, size, lambda: round_button(colour, glyph(colour, fill, stroke, width) + detail, size))


def game_pad():
    return (line("M-18 -2h11M-12.5 -7.5v11", tone(VIOLET, -.15), 3.8) + flat(disc(3.4, 9, 1), PINK)
            + flat(disc(3.4, 16, -5), ORANGE))


def lens():
    return (flat(disc(11, 0, 2), tone(GREEN, -.4)) + flat(disc(7.5, 0, 2), SKY) + flat(disc(2.4, -2.5, -.5), "#fff")
            + flat(disc(2.4, 16, -6), ORANGE))


THUMB = ("M-21 -3H-12V19H-21Z"
         "M-9 -3H-4L2 -15Q4 -23 10 -22Q15 -21 13 -13L11 -5H20Q25 -5 25 0Q25 3 22 5Q25 7 24 10Q23 13 21 13"
         "Q22 16 20 18Q18 20 15 20H-9Z")


def five_stars():
    """The row of stars that a score is given in."""
    return "".join(at(x, -.008 * x * x, plump_star(6.8), x * .6) for x in (-24, -12, 0, 12, 24))


def thumb_up(colour):
    """A thumb up over five stars: this game gets top marks."""
    knuckles = line("M13 5H22M13 12H21", tone(colour, -.3), 2)
    return at(1, -10, glyph(colour, THUMB) + knuckles, 0, .74) + at(0, 21, five_stars())


def keyhole(colour):
    return flat(disc(5.5, 0, -4), colour) + flat("M-2 -2H2L4.5 10H-4.5Z", colour)


button("BT_Menu.png", PINK, stroke="M-16 -13H16M-16 0H16M-16 13H16", width=6.5)
button("BT_Home.png", ORANGE, HOUSE)
button("BT_Sound.png", SKY, SPEAKER, arc(11, -42, 42) + arc(21, -44, 44), 4.5)
button("BT_Mute.png", SLATE, SPEAKER, detail=line("M8 -7l14 14m0 -14l-14 14", "#fff", 9)
       + line("M8 -7l14 14m0 -14l-14 14", RED, 4.5))
button("BT_Level_MoreApps.png", VIOLET, "M-13 -14H13C23 -14 27 4 26 12C24 21 15 18 10 10H-10C-15 18 -24 21 -26 12"
       "C-27 4 -23 -14 -13 -14Z", detail=game_pad())
button("BT_Level_Next.png", GREEN, "M-19 -7H1V-18L22 0L1 18V7H-19Z")
button("BT_camera.png", GREEN, "M-17 -12H-11L-7 -18H7L11 -12H17Q22 -12 22 -7V11Q22 16 17 16H-17Q-22 16 -22 11V-7"
       "Q-22 -12 -17 -12Z", detail=lens())
button("BT_info.png", TEAL, disc(4, 0, -17), "M-5 -3H0V16M-7 17H7", 7.5)
button("BT_Share.png", SKY, "M3 -19L23 -3L3 13V4Q-12 3 -21 17Q-21 -9 3 -10Z")
button("BT_Splash_Rateus.png", SKY, detail=thumb_up(SKY))
button("BT_Rate.png", PINK, detail=thumb_up(PINK))

button("BT_close.png", RED, stroke=CROSS, width=9, size=76)
button("web_close.png", VIOLET, stroke=CROSS, width=9, size=72)
button("BT_yes.png", GREEN, stroke="M-17 1L-5 14L18 -13", width=10, size=114)
button("BT_no.png", RED, stroke=CROSS, width=10, size=114)
button("BT_Exit_No_now.png", ORANGE, "M-19 -21H3V21H-19Z", "M0 0H24M16 -8L24 0L16 8", 5.5, size=114,
       detail=flat("M-16 -18L-3 -13V23L-16 18Z", "#b4611c") + flat(disc(1.7, -6, 4), SUNNY))
button("BT_Exit_Rateus.png", VIOLET, size=114, detail=thumb_up(VIOLET))

button("BT_facebook.png", PINK, heart(21), size=104)
button("BT_twitter.png", ORANGE, "M-12 -17H12Q22 -17 22 -7V2Q22 12 12 12H0L-12 21V12Q-22 12 -22 2V-7Q-22 -17 -12 -17Z",
       size=104, detail=flat("".join(disc(3.2, x, -2.5) for x in (-10, 0, 10)), tone(ORANGE, -.15)))
button("BT_youtube.png", VIOLET, box(-21, -3, 29, 21, 4) + "M12 5L22 -1V16L12 10Z" + disc(7, -14, -13)
       + disc(7, 2, -13), size=104, detail=flat(disc(2.8, -14, -13) + disc(2.8, 2, -13), VIOLET))
button("privacy.png", TEAL, SHIELD, size=88, detail=keyhole(tone(TEAL, -.2)))


@picture("privacy1.png", 88, 88)
def privacy_glint():
    """Blinks over the privacy button, so it is small."""
    return at(15, -16, twinkle(9, SUNNY) + twinkle(4)) + at(-17, 13, twinkle(5, SUNNY))
