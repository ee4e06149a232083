"""What holds food: bowls, plates, trays and pans, seen from above. Food is centred on each painter's origin."""
from .shading import blend, inner_edge, shadowed, sheen, soft, solid, tone
from .shapes import arc, around, box, disc, oval, slab
from .svg import at, blurred, clipped, flat, line, linear, radial

PLATE_RADIUS, PLATE_SQUASH = 288, .705

SKY = "#38b6e8"
ENAMEL = "#22b8b0"
STEEL = "#b4c2d2"
NON_STICK = "#66738a"
WELL = "#bdebe6"
CHINA = "#fffdf8"


def lit_rim(colour):
    """The paint of a rolled edge: bright towards the light, deeper away from it."""
    return linear((0, tone(colour, .42)), (.45, colour), (1, tone(colour, -.12)), start=(.15, 0), end=(.85, 1))


def rim(outer, inner, colour, edge=3):
    """A rolled, glazed ring."""
    middle, width = (outer + inner) / 2, outer - inner
    return (flat(disc(outer) + disc(inner), lit_rim(colour))
            + line(disc(outer), tone(colour, -.42), edge) + line(disc(inner), tone(colour, -.3), edge * .6)
            + line(arc(middle, 196, 244) + arc(middle, 249, 253), "#fff", width * .36, .9)
            + line(arc(middle, 24, 58), "#fff", width * .26, .45))


def _basin(r, floor, drop, colour, shade):
    """The inside of something deep: walls that fall to a floor, and the rim's shadow across them."""
    walls = radial((0, tone(colour, .5)), (.5, tone(colour, .3)), (.8, colour), (1, blend(colour, shade, .5)),
                   centre=(.52, .58), radius=.6)
    base = disc(floor, 0, drop)
    return flat(disc(r), walls) + clipped(disc(r), (
        blurred(line(base, shade, r * .05, .3) + at(0, drop, line(arc(floor * 1.06, 5, 125), "#fff", r * .03, .6)),
                r * .016)
        + soft(disc(r * 1.6) + disc(r * 1.02, r * .17, r * .27), shade, .42, r * .035)
        + blurred(line(arc(r * .85, 8, 62), "#fff", r * .09, .6), r * .02)
        + line(arc(r * .87, 18, 46) + arc(r * .87, 52, 55), "#fff", r * .032, .85)
    )) + inner_edge(disc(r), shade, r * .03, .5)


def bowl(r, colour, lining=None):
    """A deep bowl of outer radius r, tipped a little so that its spotted front shows. It reaches 1.08 r above its
    origin and 1.1 r below, shadow included; food may reach 0.84 r (0.8 r in a small one)."""
    lift, lip, edge = r * .07, 5 + r * .045, 2 + r / 140
    side = f"M{-r} {-lift}A{r} {r * 1.115} 0 0 0 {r} {-lift}Z"
    glaze = linear((0, tone(colour, -.1)), (.28, tone(colour, .12)), (.6, tone(colour, -.12)), (1, tone(colour, -.34)),
                   end=(1, 0))
    spots = at(0, -lift, around(flat(oval(0, 0, r * .036, r * .022), "#fff", .92), 30, r * 1.004), 0, (1, 1.06))
    under_rim = soft(disc(r, 0, r * .02 - lift), tone(colour, -.5), .5, r * .012)
    front = flat(side, glaze) + clipped(side, spots + under_rim) + line(side, tone(colour, -.45), edge)
    inside = _basin(r - lip, r * .46, r * .17, lining or tone(colour, .5), tone(colour, -.22))
    return (shadowed(flat(disc(r, 0, -lift), colour) + front, r * .012, r * .02, r * .014, .45)
            + at(0, -lift, inside + rim(r, r - lip, colour, edge)))


def _printed_well(r):
    """Tinted and patterned, so that where food is bitten away it reads as china and not as something on the food."""
    glaze = radial((0, tone(WELL, .5)), (.6, tone(WELL, .15)), (1, tone(WELL, -.08)), centre=(.53, .56), radius=.56)
    rings = "".join(around(flat(disc(r * .02), "#fff", .85), count, r * k, 180 / count)
                    for k, count in ((.5, 14), (.66, 18), (.82, 22)))
    return flat(disc(r), glaze) + rings


def plate():
    """The china plate that dishes are served on, tipped away. Its well has 0.76 of its radius."""
    r, colour, squash = PLATE_RADIUS, SKY, PLATE_SQUASH
    well, shade = disc(r * .76), blend(tone(colour, -.1), "#8a8fb8", .5)
    face = (flat(disc(r), lit_rim(tone(colour, .2)))
            + around(flat(disc(r * .02), "#fff", .95), 32, r * .905)
            + flat(disc(r * .825), CHINA) + line(disc(r * .825), tone(colour, -.12), 1.5)
            + _printed_well(r * .76)
            + inner_edge(well, shade, r * .03, .5, r * .012, r * .024)
            + line(arc(r * .76, 0, 130), "#fff", r * .012)
            + line(arc(r * .965, 198, 250) + arc(r * .965, 254, 258), "#fff", r * .016, .85)
            + line(disc(r), tone(colour, -.4), 3))
    underside = solid(oval(0, r * .028, r * .99, r * squash), tone(colour, -.14), sheen, 3)
    return shadowed(underside, 3, 6, 4) + at(0, 0, face, 0, (1, squash))


def hiding_print(food):
    """Food on a patch of plain plate, so that the face printed there does not peep through its gaps."""
    return clipped(oval(0, -4, 116, 84), at(0, 0, _printed_well(PLATE_RADIUS * .76), 0, (1, PLATE_SQUASH))) + food


def pasta_bowl():
    """Its opening is 480 x 300, 25 above the centre."""
    blue, shade = tone(SKY, .1), "#5d9cc9"
    body = "M-262 10C-246 130 -140 200 0 200S246 130 262 10Z"
    glaze = linear((0, tone(SKY, -.08)), (.28, tone(SKY, .2)), (.62, tone(SKY, -.08)), (1, tone(SKY, -.32)), end=(1, 0))
    foot = solid(oval(0, 172, 128, 38), tone(SKY, -.22), sheen, 3)
    side = (flat(body, glaze) + line(body, tone(SKY, -.45), 3)
            + clipped(body, line("M-252 44C-214 138 -120 182 0 182S214 138 252 44", "#fff", 6, .9)
                      + soft(oval(0, -14, 276, 178), tone(SKY, -.5), .5, 4)))
    opening = disc(240)
    top = (flat(disc(278), lit_rim(blue)) + around(flat(disc(6), "#fff", .95), 36, 258)
           + _printed_well(240)
           + inner_edge(opening, shade, 16, .5, 10, 26)
           + line(opening, tone(SKY, -.25), 2.5) + line(disc(278), tone(SKY, -.42), 4)
           + line(arc(271, 198, 250) + arc(271, 254, 258), "#fff", 4.5, .85))
    return soft(oval(10, 128, 236, 84), "#5a2a0c", .36, 6) + foot + side + at(0, -25, top, 0, (1, .625))


def baking_tray(width, height, colour=STEEL, lip=16):
    """A metal tray with a rolled edge; its floor is `lip` + 8 in from each side. Its shadow needs 12 more points."""
    outside, inside = slab(width, height, lip + 14), slab(width - 2 * lip, height - 2 * lip, 16)
    floor = slab(width - 2 * lip - 16, height - 2 * lip - 16, 12)
    left, top = (lip - width) / 2, (lip - height) / 2
    glint = f"M{left} {top + height * .4}V{top + 24}q0 -24 24 -24h{width * .35}m14 0h12"
    return (shadowed(flat(outside, lit_rim(colour)) + line(outside, tone(colour, -.45), 3), 3, 5, 3)
            + flat(inside, linear((0, tone(colour, -.3)), (1, tone(colour, .3)), end=(.7, 1)))
            + flat(floor, sheen(tone(colour, -.06))) + inner_edge(inside, tone(colour, -.6), 5, .4, 3, 5)
            + line(inside, tone(colour, -.35), 2) + line(glint, "#fff", lip * .28, .8))


def _spun(r, colour):
    """The fine rings and the two fans of light on a turned metal floor."""
    rings = "".join(line(disc(ring), colour, 1, .13) for ring in range(14, int(r), 9))
    fans = f"M0 0L{arc(r, 212, 240)[1:]}ZM0 0L{arc(r, 32, 60)[1:]}Z"
    return rings + soft(fans, colour, .2, 9)


def _pan_inside(r, floor, drop, metal):
    wall = linear((0, tone(metal, -.42)), (.5, tone(metal, -.12)), (1, tone(metal, .32)), start=(.2, 0), end=(.8, 1))
    return (flat(disc(r), wall)
            + at(0, drop, flat(disc(floor), radial((0, tone(metal, .16)), (.85, metal), (1, tone(metal, -.12))))
                 + _spun(floor, "#fff") + line(arc(floor, -10, 130), "#fff", 2, .35))
            + clipped(disc(r), soft(disc(r * 1.5) + disc(r, 13, 16 + drop), tone(metal, -.7), .3, 6))
            + line(arc((r + floor + drop) / 2, 14, 50), "#fff", 4, .5))


def pan_handle():
    """It reaches to the right, from the wall of a pan of radius 165 around the origin."""
    wood = "#c9803f"
    grip = "M196 -17C236 -19 274 -26 306 -25a25 25 0 0 1 0 50C274 26 236 19 196 17Z" + disc(8, 307)
    round_wood = linear((0, tone(wood, -.22)), (.7, tone(wood, .25)), (1, wood))
    return (solid("M150 -32Q174 -15 204 -14V14Q174 15 150 32Z", STEEL, sheen, 2.5)
            + flat(grip, round_wood) + line(grip, tone(wood, -.5), 3)
            + line("M214 -6Q250 -12 284 -10M226 2Q256 0 288 3", tone(wood, -.3), 1.2, .5)
            + line("M216 9Q250 12 284 16", "#fff", 4, .5) + solid(box(190, -20, 14, 40, 5), STEEL, sheen, 2.5))


def frying_pan(colour=ENAMEL):
    """A non-stick pan of radius 165 (food may reach 148), whose handle reaches to (-260, 222) at the lower left."""
    return (shadowed(at(0, 0, pan_handle(), 140) + flat(disc(165), colour), 2, 5, 2.5, .45)
            + _pan_inside(153, 128, 3, NON_STICK) + rim(165, 153, colour))


def deep_pan(colour=ENAMEL):
    """An enamelled pot of radius 172 (food may reach 154), steel inside, with two loop handles that reach to 209."""
    loop = "M158 -52C190 -54 200 -40 200 -20V20C200 40 190 54 158 52"
    handle = (line(loop, tone(colour, -.45), 19) + line(loop, colour, 13.5)
              + at(-1, -2, line("M176 -50Q199 -45 199 -16", "#fff", 3.5, .7)))
    side = solid(oval(0, 7, 170, 171), tone(colour, -.16), sheen, 3)
    rivets = "".join(solid(oval(x, y, 3, 5), STEEL, edge=1.2) for x in (-146, 146) for y in (-36, 36))
    return (shadowed(handle + at(0, 0, handle, 0, (-1, 1)) + side, 2, 3, 2.4, .5)
            + _pan_inside(159, 120, 13, STEEL) + rivets + rim(172, 159, colour))
