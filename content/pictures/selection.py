"""The dish selection: a shop counter along which the dishes slide. Its two backdrops are stretched to the screen."""
from catalog import picture
from kit.shading import shadowed, tone
from kit.shapes import box
from kit.shop import awning
from kit.signs import CREAM, ORANGE, SUNNY, TEAL, headline, mirrored
from kit.svg import at, flat, line, linear
from pictures import room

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
    wall = flat(room.band(-384, 300), "#ffe9ec") + flat(stripes, "#ffd3dc") + room.tiles(-138, 4)
    table = room.planks(-60, [44, 54, 66, 80, 94, 108], room.HONEY, 9) + room.shade_below(-60, 36, .28)
    return wall + table + runner(10, 210) + room.daylight(room.HEIGHT)


def signpost():
    """Points both ways. It is drawn narrow, because most screens stretch it."""
    board = "M-250 -34H250V-52L320 0L250 52V34H-250V52L-320 0L-250 -52Z"
    cords = mirrored(line("M170 -110V-30", "#b98550", 3.5))
    chevrons = mirrored(line("M258 -14L276 0L258 14M280 -9L292 0L280 9", "#fff", 6))
    return (cords + line(board, "#fff", 17) + line(board, tone(ORANGE, -.3), 9)
            + flat(board, linear((0, SUNNY), (1, ORANGE))) + line(board, SUNNY, 3) + chevrons
            + at(0, 12, headline("Slide to pick a dish!", 42, tone(ORANGE, -.4))))


@picture("BG_selection1.png", room.WIDTH, 506)
def shop_window():
    return shadowed(at(0, -94, signpost(), 0, (.86, 1)), 2, 6, 4, .28) + awning(-253, 44, TEAL)
