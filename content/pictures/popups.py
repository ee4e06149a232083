"""What is laid over a screen: the popups' cards, the posters, the tasting sign and the photograph's frame."""
from catalog import picture
from kit.mascot import nibble, nibble_head, paw, whisk, whisk_head
from kit.shading import SHADOW, inner_edge, shadowed, sheen, solid, tone
from kit.shapes import around, box, disc, polar, polygon, rounded, slab
from kit.signs import COCOA, CREAM, ORANGE, PINK, SKY, SUNNY, TEAL, VIOLET, banner, plump_star, twinkle
from kit.svg import at, clipped, faded, flat, line, linear, local, radial, words
from pictures.hands import hand, tap_ring

CARD = 500, 390


def panel(left, top, width, height, colour):
    """Striped cream paper in a stitched, coloured border."""
    outside, inside = box(left, top, width, height, 44), box(left + 16, top + 16, width - 32, height - 32, 30)
    stripes = "".join(box(x, top, 18, height) for x in range(left + 8, left + width, 36))
    return (solid(outside, colour, sheen, 3)
            + line(box(left + 8, top + 8, width - 16, height - 16, 37), "#fff", 2, .85, "7 7")
            + flat(inside, CREAM) + clipped(inside, flat(stripes, "#ffeec8", .6))
            + inner_edge(inside, "#d9a868", 5, .5, 1, 3) + line(inside, tone(colour, -.3), 2))


def caption(text, x, y):
    """For grown-ups, at a point of the card."""
    return at(*local(*CARD, x, y), words(text, 17, COCOA))


def card(colour, heading):
    return shadowed(panel(-242, -172, 484, 356, colour) + shadowed(heading, 1, 3, 2, .25), 0, 4, 2, .5)


def question(text, colour, left_answer, right_answer):
    """The two cooks look out over a question; the answers' buttons go at (165, 104) and (335, 104)."""
    cooks = at(-66, -82, nibble_head(), -6, .66) + at(98, -98, whisk_head(), 9, .72)
    paws = at(-130, -38, paw(), -16, .85) + at(-4, -40, paw(), 14, .85)
    ribbon = at(0, -2, banner(text, 356, 36, PINK))
    return (card(colour, clipped(box(-250, -195, 500, 195), cooks) + ribbon + paws)
            + caption(left_answer, 165, 35) + caption(right_answer, 335, 35))


picture("Alert_Exit.png", *CARD, lambda: question("Leave this dish?", TEAL, "Leave", "Rate us"))
picture("Alert_Exit2.png", *CARD, lambda: question("All done cooking?", VIOLET, "Goodbye", "Keep playing"))


@picture("social_media_alert.png", *CARD)
def links():
    cooks = at(-44, -124, nibble_head(), -6, .42) + at(56, -134, whisk_head(), 9, .48)
    return card(SKY, cooks + at(0, -68, banner("For grown-ups", 310, 32, PINK))) + caption("Privacy", 322, 70)


def rays(r, count, colour):
    step = 360 / count
    return flat("".join(polygon([(0, 0), polar(r, i * step), polar(r, (i + .5) * step)]) for i in range(count)), colour)


def poster(width, height):
    """Shown only until a downloaded poster takes its place."""
    inside = slab(width - 48, height - 48, 30)
    foot = height * .36
    return (panel(8 - width // 2, 8 - height // 2, width - 16, height - 16, VIOLET)
            + clipped(inside, flat(inside, radial((0, "#fffbd8"), (1, "#ffd76e"), radius=.7))
                      + faded(rays(700, 20, "#fff"), .3))
            + shadowed(at(-130, foot, nibble()) + at(170, foot, whisk())
                       + at(0, 130 - height / 2, banner("More games to play!", 500, 46, PINK))))


picture("web_poster1.png", 920, 690, lambda: poster(920, 690))
picture("web_posterPortrait.png", 690, 920, lambda: poster(690, 920))


@picture("tap_to_eat.png", 320, 320)
def tasting_sign():
    rosette = rounded([polar(150 if i % 2 else 130, i * 9) for i in range(40)])
    face = (line(rosette, "#fff", 10) + solid(rosette, ORANGE, sheen, 2.5)
            + flat(disc(122), radial((0, "#fffbe0"), (1, "#ffe27a"))) + line(disc(122), "#fff", 4))
    paws = at(-66, 28, paw(), -14, .9) + at(66, 28, paw(), 14, .9)
    invitation = at(0, -22, nibble_head(), 0, .72) + at(0, 72, banner("Tap to eat!", 236, 40, PINK)) + paws
    tap = at(34, 114, tap_ring(13) + at(0, 0, hand(), -62, .66))
    return at(0, 0, shadowed(face + shadowed(invitation + tap, 1, 3, 2, .25), 1, 6, 4), 0, .82)


@picture("tap_to_eat1.png", 410, 410)
def tasting_rays():
    """Turns behind the sign."""
    glow = radial((.55, "#fff", .95), (.8, "#fffbd8", .55), (1, "#fffbd8", 0))
    return rays(200, 14, glow) + around(plump_star(15), 7, 172) + around(twinkle(12), 7, 164, 180 / 7)


@picture("whiteFrame.png", 1024, 768)
def photo_frame():
    """The photograph lies behind it and is just as large, so the border is opaque right into its corners.

    It is stretched to the screen, and so is trimmed only with stripes and stitches.
    """
    outside, mount, window = slab(1024, 768), box(-499, -367, 998, 734, 10), box(-478, -344, 956, 642, 14)
    edge = "M-512 -384H512V384H-512ZM-497 -365V365H497V-365Z"  # The hole is wound the other way, for the clip.
    colours = (PINK, SUNNY, TEAL, VIOLET)
    candy = "".join(flat(f"M{x} -384h26l-600 768h-26Z", colours[i % len(colours)])
                    for i, x in enumerate(range(-520, 1130, 44)))
    ribbons = "".join(line(f"M{side * 262} {y}H{side * end}", colour, 6)
                      for side in (-1, 1) for y, end, colour in ((320, 440, PINK), (333, 464, SUNNY), (346, 440, TEAL)))
    return (flat(outside + mount, "#fff") + clipped(edge, candy) + inner_edge(window, SHADOW, 5, .4, 2, 4)
            + flat(mount + window, linear((0, "#fff"), (1, "#fff3de"), end=(.6, 1)))
            + line(window + mount, "#e6cda4", 2) + line(outside, "#d9b580", 4) + ribbons)
