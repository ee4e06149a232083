"""The dish selection: a shop counter along which the dishes slide. Its two backdrops are stretched to the screen."""
from catalog import picture
from kit.shading import shadowed, tone
from kit.shapes import box
from kit.shop import awning
from kit.signs import CREAM, ORANGE, SUNNY, TEAL, headline, mirrored
from kit.svg import at, flat, line, linear
from pictures import room
from pictures.hands import hand

RUNNER = "#ffe9a8"


def runner(top, height):
    """A cloth along the counter, whose chevrons point to the dishes still to come."""
    middle, bottom = top + height / 2, top + height
    chevrons = "".join(f"M{x} {top}h44l46 {middle - top}l-46 {middle - top}h-44l46 {top - middle}Z"
                       for x in range(-580, 520, 96))
    hems = "".join(flat(room.band(y, 14), TEAL) + line(f"M-512 {y + 7}H512", "#fff", 2, .9, "7 7")
                   for y in (top - 7, bottom - 7))
    return shadowed(flat(room.band(top, height), CREAM) + flat(chevrons, RUNNER) + hems, 0, 4, 3, .3)


@picture("BG_selection.png", room.WIDTH, room.HEIGHT)
def counter():
    """Also the end screen's background."""
    stripes = "".join(box(x, -384, 24, 300) for x in range(-500, 512, 48))
    wall = flat(room.band(-384, 300), "#ffe9ec") + flat(stripes, "#ffd3dc") + room.tiles(-210, 3)
    table = room.planks(-150, [44, 54, 64, 74, 86, 100, 114], room.HONEY, 9) + room.shade_below(-150, 36, .28)
    return wall + table + runner(-50, 270) + room.daylight(room.HEIGHT)


def signpost():
    """Points both ways, with a hand that slides along it."""
    board = "M-200 -32H200V-50L262 0L200 50V32H-200V50L-262 0L-200 -50Z"
    cords = mirrored(line("M140 -110V-30", "#b98550", 3.5))
    chevrons = mirrored(line("M212 -15L230 0L212 15", "#fff", 6))
    trail = flat("M84 -25L192 -15L84 -3a10 11 0 0 1 0 -22Z", linear((0, "#fff"), (1, "#fff", .25), end=(1, 0)))
    swipe = trail + at(92, -16, hand(), -14, .6)
    return (cords + line(board, "#fff", 17) + line(board, tone(ORANGE, -.3), 9)
            + flat(board, linear((0, SUNNY), (1, ORANGE))) + line(board, SUNNY, 3) + chevrons
            + at(-42, 12, headline("Pick a dish!", 43, tone(ORANGE, -.4))) + swipe)


@picture("BG_selection1.png", room.WIDTH, 506)
def shop_window():
    return shadowed(at(0, -102, room.unstretched(signpost())), 2, 6, 4, .28) + awning(-253, 44, TEAL)
