"""Whole vegetables, a berry, a wedge of cheese and a block of butter, up to 100 points across: for garnish, and to
name their pieces."""
from .pieces import BUTTER, CHEESE, GREEN_PEPPER, HERB, POTATO_SKIN, RED_PEPPER, TOMATO, pile
from .shading import blend, gloss, shadowed, sheen, solid, tone
from .shapes import disc, oval, polygon, polyline, star
from .svg import at, clipped, flat, line, linear


def _stalk(d, width=6):
    return line(d, tone(HERB, -.45), width + 3) + line(d, HERB, width)


def tomato():
    body = "M0 -31C22 -44 45 -26 44 2C43 26 24 38 0 38S-43 26 -44 2C-45 -26 -22 -44 0 -31Z"
    calyx = at(0, -26, solid(star(25, .3, 6), HERB, edge=2), 0, (1, .6))
    return solid(body, TOMATO, edge=2.2) + at(0, 4, gloss(33, 4.5), -26) + calyx + _stalk("M0 -27q-1 -10 6 -15", 4)


def onion():
    skin = "#b543a8"
    body = "M-5 -50L0 -44L7 -51C6 -28 41 -26 41 5C41 28 20 38 0 38S-41 28 -41 5C-41 -26 -7 -28 -5 -50Z"
    veins = "".join(f"M{x * .06} -38C{x * .4} -20 {x} -16 {x} 6Q{x} 28 {x * .2} 37" for x in (-28, -11, 11, 28))
    roots = "M0 36v11M-4 36l-6 9M4 36l6 9"
    return (line(roots, "#a8804e", 4.5) + line(roots, "#fbe9c4", 2.2) + solid(body, skin, edge=2.2)
            + line(veins, tone(skin, .55), 1.6, .8) + line("M-33 2Q-31 -11 -20 -18", "#fff", 4, .75))


def garlic():
    colour = "#fff8ea"
    cloves = ("M-4 -30C-14 -16 -42 -18 -42 10C-42 32 -18 38 0 34S42 32 42 10C42 -18 14 -16 4 -30Z",
              "M-3 -30C-8 -14 -28 -10 -28 14C-28 32 -12 38 0 35S28 32 28 14C28 -10 8 -14 3 -30Z",
              "M-6 -46L0 -43L6 -47C2 -20 13 -8 13 16C13 32 6 38 0 38S-13 32 -13 16C-13 -8 -2 -20 -6 -46Z")
    blush = "M-35 8q0 14 8 20M-20 8q-2 12 3 20M35 8q0 14 -8 20M20 8q2 12 -3 20M0 6v22"
    return ("".join(flat(d, sheen(colour)) + line(d, "#b08c64", 2) for d in cloves) + line(blush, "#cf9cc9", 2, .6))


def bell_pepper():
    sides = "M0 -28C-16 -42 -41 -36 -39 -10S-34 38 -20 40Q-8 42 0 32Q8 42 20 40C34 38 37 16 39 -10S16 -42 0 -28Z"
    front = "M0 -27C-14 -30 -21 -20 -19 0C-17 24 -14 45 0 45S17 24 19 0C21 -20 14 -30 0 -27Z"
    return (solid(sides, RED_PEPPER, edge=2.2) + solid(front, RED_PEPPER, edge=1.6)
            + line("M-31 -18q-1 12 1 22M-10 -14q-1 12 1 22", "#fff", 4, .75)
            + solid(oval(0, -30, 13, 6), GREEN_PEPPER, edge=2) + _stalk("M0 -31q-1 -12 9 -15"))


def potato():
    body = "M-50 4C-52 -20 -28 -34 -6 -30C10 -27 20 -35 34 -28C56 -17 56 16 34 27C14 37 -46 40 -50 4Z"
    eyes = oval(-27, 9, 3.4, 2.2) + oval(8, -12, 3, 2) + oval(28, 12, 3.6, 2.4)
    freckles = "".join(disc(1.2, x, y) for x, y in ((-38, 14), (-12, 22), (-6, 6), (34, -8), (39, -3), (10, 20)))
    return (solid(body, tone(POTATO_SKIN, .08), edge=2.2) + flat(eyes, tone(POTATO_SKIN, -.35))
            + flat(freckles, tone(POTATO_SKIN, -.3)) + line("M-40 -6Q-34 -21 -16 -22", "#fff", 4, .45))


def zucchini():
    skin = "#379a36"
    body = "M-46 -11C-20 -13 6 -21 32 -20C58 -19 58 20 32 20C6 21 -20 13 -46 11Q-54 0 -46 -11Z"
    stripes = "M-42 -5Q0 -8 40 -11M-42 1Q0 1 46 0M-42 6Q0 10 40 11"
    return (line("M-48 0h-9", tone(skin, -.4), 13) + line("M-48 0h-9", "#a4c85c", 9.5) + solid(body, skin, edge=2.2)
            + line(stripes, "#b5df72", 2, .7, "14 3 5 3") + line("M-10 -10Q12 -15 30 -15", "#fff", 3, .7))


def strawberry():
    berry = "M0 -22C16 -32 32 -20 28 -2C25 14 10 30 0 32C-10 30 -25 14 -28 -2C-32 -20 -16 -32 0 -22Z"
    rows = {-8: (-19, -7, 7, 19), 3: (-14, 0, 14), 13: (-7, 7), 23: (0,)}
    pips = "".join(oval(x, y, 1.3, 2.1) for y, row in rows.items() for x in row)
    leaf = solid("M0 0Q9 7 0 19Q-9 7 0 0Z", HERB, edge=1.3)
    leaves = "".join(at(0, -23, leaf, turn) for turn in (100, -100, 50, -50, 0))
    return (solid(berry, "#f5303f", edge=2) + at(.5, 1, flat(pips, "#a81424")) + flat(pips, "#ffe58a")
            + line("M-22 -9Q-23 0 -19 8", "#fff", 3, .75) + leaves + line("M0 -23q0 -7 4 -11", "#2f8a2c", 4))


def cheese():
    top, front = polygon([(-46, 0), (20, -34), (36, -24), (46, -8)]), polygon([(-46, 0), (46, -8), (46, 28), (-46, 34)])
    holes = disc(7, -26, 18) + disc(9, 8, 10) + disc(5, 33, 17) + disc(6, -6, 33) + disc(4, 36, -1)
    hole = tone(CHEESE, -.2)
    return (line(top + front, tone(CHEESE, -.42), 5) + flat(top, tone(CHEESE, .45)) + flat(front, sheen(CHEESE))
            + clipped(front, at(.8, 1.4, flat(holes, tone(CHEESE, .6))) + flat(holes, hole))
            + flat(oval(16, -18, 8, 3.6) + oval(-10, -9, 5, 2.4), hole, .7) + line("M-40 0L42 -7", "#fff", 1.8, .7))


BUTTER_TOP, BUTTER_EDGE = "#fff4b8", "#d9a22c"


def _slab_of_butter(width, height, depth, cut=None):
    """A rounded block seen from above and in front; its right end is smooth where the knife went through."""
    dx, dy = depth * .8, -depth
    left, right, top, bottom = -width / 2, width / 2, -height / 2, height / 2
    up = polygon([(left, top), (right, top), (right + dx, top + dy), (left + dx, top + dy)])
    front = polygon([(left, top), (right, top), (right, bottom), (left, bottom)])
    end = polygon([(right, top), (right + dx, top + dy), (right + dx, bottom + dy), (right, bottom)])
    side = blend(BUTTER, "#ffd04a", .35)
    cut_face = linear((0, "#fff8cc"), (.6, tone(BUTTER, .3)), (1, BUTTER), end=(1, 1))
    return (line(up + front + end, BUTTER_EDGE, 7) + flat(up, linear((0, "#fffbe0"), (1, BUTTER_TOP)))
            + flat(front, linear((0, BUTTER), (1, side))) + flat(end, cut or cut_face)
            + line(up + front + end, tone(BUTTER, .15), 3.2, .9)
            + line(polyline([(left + 3, top), (right, top), (right + dx - 2, top + dy + 2)]), "#fff", 2.4, .9))


def butter_curl():
    """A shaving rolled up by a curler: ridged, with the spiral of its end showing."""
    roll = "M-17 -7C-8 -10 8 -10 17 -7C21 -3 21 4 17 7C8 10 -8 10 -17 7Z"
    ridges = "".join(f"M{x} -8.500Q{x + 2} 0 {x} 8.500" for x in (-11, -5, 1, 7, 13))
    return (solid(roll, "#fff0a4", sheen, 1.8) + line(ridges, "#e8b93e", 1.3, .8)
            + solid(oval(-17, 0, 5.6, 7.6), "#ffe27a", edge=1.6) + line("M-17 0m-2.5 0a2.5 3.5 0 1 1 2.5 3.5", BUTTER_EDGE, 1.2)
            + line("M-9 -6Q3 -8 14 -5", "#fff", 1.8, .9))


def butter():
    """A block with a pat cut from its end, and curls: it is never cheese."""
    pat = at(34, 27, _slab_of_butter(30, 7, 24), 14)
    knife = line("M-36 -3q10 -3 22 -1M-8 -4h5", "#fff", 2, .6)
    return (at(-10, -4, _slab_of_butter(70, 30, 24) + knife) + pat + at(-14, -28, butter_curl(), -10)
            + at(10, -34, butter_curl(), 20, .8))


def with_pieces(whole, piece, count, seed=1):
    """What a small bowl holds: a heap of pieces, and the thing that they were cut from."""
    return pile(piece, count, 58, seed) + shadowed(at(-14, -22, whole, -14, .92), 1, 3, 2.5, .6)
