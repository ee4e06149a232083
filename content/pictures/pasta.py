"""The pasta: penne boiled and drained, the tomato sauce in the deep pan, and the heaped bowl."""
import random
from functools import partial

from catalog import picture
from kit import food, pieces, produce, vessels
from kit.dish_button import BUTTON_SIZE, dish_button
from kit.food import mottled, roughened, swoosh
from kit.pieces import cooked, garlic, herb, mixed, onion, pepper, sized, strewn, tomato
from kit.shading import blend, inner_edge, shadowed, solid, tone
from kit.shapes import arc, blob, disc, heap, oval, polar, splash
from kit.svg import at, blurred, clipped, faded, flat, line, linear, radial

DRY, BOILED, COATED, SIMMERED = "#ffb81f", "#ffcd3e", "#ffc53d", "#ffb933"
SAUCE, SOYA, PAPRIKA, SIFTER = "#ea3f16", "#5a260e", "#c42c0e", "#ff6f91"
SAUCE_SHADOW = "#8a1c04"

IN_PAN = (330, 330)
IN_SMALL_BOWL = (180, 180)


# Penne

TUBE = "M-22 -11Q4 -13 31 -11C36 -10 26 10 21 11Q-4 10 -31 11C-36 10 -27 -10 -22 -11Z"
RIDGES = "".join(f"M{-25 - y * .45} {y}Q0 {y - 1.2} {22 - y * .45} {y}" for y in (-5.5, 0, 5.5))


def penne(rng, colour=BOILED, sauce=0, plumpness=1):
    """A ridged tube with slanted ends. `sauce`, from 0 to 1, is how much of it clings.

    Every kind takes the same numbers from `rng`, so a heap keeps its order as it fades from one kind to the next."""
    turn, shade, seed = rng.uniform(-90, 90), rng.uniform(-.04, .14), rng.random()
    colour = tone(colour, shade)
    side = blend(colour, "#f58a14", .6)
    roundness = linear((0, colour), (.28, tone(colour, .42)), (.6, colour), (1, side))
    edge = "#c04a12" if sauce else "#cf7412"
    body = flat(TUBE, roundness) + (_clinging_sauce(random.Random(seed), sauce) if sauce else "")
    ridges = line(RIDGES, "#d9601a" if sauce else "#ee9416", 1.3, .7)
    mouth = (flat(oval(0, 0, 5.6, 12), tone(colour, .4)) + line(oval(0, 0, 5.6, 12), edge, 1.1)
             + flat(oval(0, 0, 3, 8.2), "#a5220c" if sauce else "#c4650e"))
    glint = line("M-17 -5.600Q-7 -6.4 3 -6.300M8 -6.200h3", "#fff", 1.9, .85 if plumpness == 1 else .35)
    tube = body + ridges + line(TUBE, edge, 1.4) + at(26, 0, mouth, 24) + glint
    return at(0, 0, tube, turn, ((1 + plumpness) / 2 * (1 if seed < .5 else -1), plumpness))


def _clinging_sauce(rng, amount):
    def smear(x, y, size):
        return at(x, y, flat(blob(size, rng.random(), .35, 7), SAUCE, .85), 0, (1.7, .9))

    film = flat(TUBE, linear((.5, SAUCE, 0), (1, SAUCE, .6 * amount)))
    smears = "".join(smear(rng.uniform(-28, 20), rng.choice((-11, 8, 10)), rng.uniform(4, 8) * amount)
                     for _ in range(3))
    flecks = "".join(flat(disc(rng.uniform(.6, 1.1), rng.uniform(-22, 18), rng.uniform(-8, 8)), "#54250f")
                     for _ in range(2))
    return film + clipped(TUBE, smears) + flecks


dry_penne = partial(penne, colour=DRY, plumpness=.76)


def tangle(piece, r, seed=1, shadow="#c45f08"):
    """Three layers of penne, each on its own shadow, within radius r."""
    layers = ((r - 32, 290), (r - 44, 480), (r - 72, 560))
    return "".join(shadowed(heap(sized(piece, 1.14), max(3, round(reach ** 2 / room)), reach, seed + i),
                            0, 0, 2.5, .7, shadow) for i, (reach, room) in enumerate(layers))


# Boiling and draining

def ripples(r):
    rings = ((.16, 200), (.34, 20), (.52, 170), (.68, 320), (.8, 80))
    return "".join(flat(swoosh(r * k + 3, start, 130, 8, 5), "#5ccfff", .9)
                   + flat(swoosh(r * k, start, 130, 3.5, 5), "#fff", .95) for k, start in rings)


def bubble(rng):
    r = rng.uniform(5, 10)
    return (flat(disc(r), radial((.5, "#fff", .35), (1, "#b5ecff", .95))) + line(disc(r), "#35aef5", 1.3)
            + line(arc(r * .6, 190, 270), "#fff", r * .25))


def water(r, seed):
    """Blue mostly at its edge and in its ripples: a thicker veil would turn the pasta beneath it green."""
    d = blob(r * 1.01, seed, .012, 18)
    depth = radial((0, "#c4f0ff", .06), (.7, "#a8e8ff", .1), (.88, "#6fd6ff", .66), (1, "#2fa9f8", .92))
    foam = "".join(at(*polar(r * .87, a), food.bubbles(4, 13, "#b5e4ff", seed + a, 4.6)) for a in range(10, 360, 40))
    return (flat(d, depth) + ripples(r) + line(d, "#2389d6", 2.2, .9) + at(0, 0, line(d, "#fff", 1.8, .7), 0, .975)
            + flat(swoosh(r * .9, 195, 55, 8), "#fff", .85) + foam + heap(bubble, 11, r * .76, seed, 12))


# The steam rises from a fixed point of the water's picture and of the oil's, so their canvases are tight.
picture("pa1_water_bottom.png", 316, 316, lambda: water(153, 3))
picture("pa1_water_up.png", *IN_PAN, lambda: water(148, 8))
picture("pa1_bowl_pasta.png", *IN_SMALL_BOWL, lambda: at(0, 0, tangle(dry_penne, 122, 4), 0, .7))
picture("pa1_pasta_uncooked.png", *IN_PAN, lambda: tangle(dry_penne, 134))
picture("pa1_pasta_cooked.png", *IN_PAN, lambda: tangle(penne, 134))


def bead(r):
    return flat(disc(r), food.OIL) + line(disc(r), "#d9930f", 1.3) + flat(disc(r * .28, -r * .3, -r * .3), "#fff", .9)


@picture("pa1_olive_oil.png", 250, 244)
def olive_oil():
    beads = ((20, 8), (38, 4), (128, 7), (205, 5), (290, 8), (308, 4))  # angle and radius
    return food.oil(100, 5) + "".join(at(*polar(112, angle), bead(r)) for angle, r in beads)


@picture("pa2_sifter.png", 470, 390)
def sifter():
    """A colander whose handles rest on the bowl. The water in the bowl shows through its holes."""
    rings = ((0, 1, 6), (24, 6, 6), (47, 12, 6), (70, 18, 6), (106, 24, 5.5), (125, 24, 5), (142, 24, 4))
    holes = "".join(disc(size, *polar(r, (i + ring / 2) * 360 / count))
                    for ring, (r, count, size) in enumerate(rings) for i in range(count))
    wall = radial((0, tone(SIFTER, .55)), (.55, tone(SIFTER, .4)), (1, tone(SIFTER, -.04)),
                  centre=(.56, .6), radius=.62)
    loop = "M160 -46C200 -50 216 -38 216 -16V16C216 38 200 50 160 46"
    handle = (line(loop, tone(SIFTER, -.42), 20) + line(loop, SIFTER, 14.5)
              + at(-1, -2, line("M186 -45Q215 -42 215 -14", "#fff", 3.5, .75)))
    frame = handle + at(0, 0, handle, 0, (-1, 1)) + vessels.rim(172, 157, SIFTER)
    return at(0, -6, flat(disc(160) + holes, wall) + flat(holes, "#1f7fc4", .4)
              + at(.8, 1.2, line(holes, "#fff", 1.4, .7)) + line(holes, tone(SIFTER, -.35), 1.5)
              + blurred(line(disc(88), tone(SIFTER, -.2), 5, .5) + line(arc(93, 0, 120), "#fff", 4, .8), 1.6)
              + inner_edge(disc(158), tone(SIFTER, -.4), 14, .35, 9, 15) + shadowed(frame, 2, 5, 3, .4))


# The sauce

def capsicum(rng, cooked=False):
    """Mostly green, which shows best among tomatoes."""
    return pepper(rng, cooked, pieces.GREEN_PEPPER if rng.random() < .65 else pieces.YELLOW_PEPPER)


def sizzling(rng):
    """A clove of garlic in the oil that it has pushed aside."""
    return food.bubbles(7, 22, food.OIL, rng.random(), 3) + sized(garlic, 1.55)(rng)


for name, whole, piece in (("garlic", produce.garlic, sized(garlic, 1.4)), ("onion", produce.onion, sized(onion, 1.2)),
                           ("pepper", produce.bell_pepper, sized(capsicum, 1.2)),
                           ("tomato", produce.tomato, sized(tomato, 1.2))):
    picture(f"pa3_bowl_{name}.png", *IN_SMALL_BOWL, partial(produce.with_pieces, whole(), piece, 18))
picture("pa3_bowl_cooked_pasta.png", *IN_SMALL_BOWL, lambda: at(0, 0, tangle(penne, 116, 7), 0, .72))

picture("pa3_garlic.png", *IN_PAN, lambda: strewn(sizzling, 11, 84, 2))
picture("pa3_onion.png", *IN_PAN, lambda: strewn(sized(onion, 1.6), 24, 116, 3))
picture("pa3_pepper.png", *IN_PAN, lambda: strewn(sized(capsicum, 1.6), 13, 114, 6))
picture("pa3_tomato.png", *IN_PAN, lambda: strewn(sized(tomato, 1.6), 14, 116, 9))
picture("pa3_salt.png", *IN_PAN, lambda: at(14, -14, food.salt(96, 3)))
picture("pa3_black_pepper.png", *IN_PAN, lambda: at(6, -6, food.black_pepper(112, 4)))
picture("pa3_paprika.png", *IN_PAN,
        lambda: at(26, -22, food.sprinkle(420, 74, (PAPRIKA,), 5, 1.6) + food.mound(30, PAPRIKA, 5)))
picture("pa3_cooked_pasta.png", *IN_PAN, lambda: tangle(penne, 146, 11))


@picture("pa3_soya_sauce.png", *IN_SMALL_BOWL)
def soya_sauce():
    """It lies in its little bowl, and then on the vegetables: a splash of a thin liquid, nearly black where it is
    deep and clear red where it runs thin, with a darker line where its edge dries. It lies flat and shines."""
    rng = random.Random(7)
    d = splash(56, 7, .25, 5)
    drops = [(*polar(rng.uniform(72, 78), a), rng.uniform(2.5, 5)) for a in (30, 110, 165, 235, 300)]
    beads = "".join(disc(r, x, y) for x, y, r in drops)
    glints = "".join(flat(disc(r * .4, x - r * .3, y - r * .3), "#fff", .9) for x, y, r in drops)
    ripples = "".join(line(arc(k, a, a + 120), "#8a3414", 1.8, .6) for k, a in ((14, 150), (26, 330), (36, 120)))
    shine = "M-40 -6L-8 -40H4L-28 -6ZM-22 4L14 -34H20L-16 4Z"
    return (flat(d + beads, "#c8461a", .6) + at(0, 0, flat(d, "#2a0c04", .86), 0, .91)
            + flat(beads, "#3a1206", .9) + ripples
            + line(d, "#4a1204", 2.4, .9) + line(beads, "#4a1204", 1.3, .85)
            + at(0, 0, clipped(d, flat(shine, "#fff", .55)), 0, .91) + flat(swoosh(44, 200, 50, 5), "#fff", .9)
            + flat(swoosh(46, 20, 60, 3), "#ffb07a", .8) + glints)


raw_vegetable = mixed(tomato, tomato, tomato, capsicum, capsicum, onion, garlic)
soft_vegetable = mixed(*map(cooked, (tomato, tomato, tomato, capsicum, capsicum, onion, garlic)))


def seasoning(r, seed):
    return food.sprinkle(round(r * .7), r, ("#33241d", "#6b2a12", "#a8260c"), seed, 1.5)


def tomato_sauce(r, colour, seed=1):
    """Pulpy, with a ring of golden oil at its edge."""
    d = blob(r, seed, .035, 23)
    whirl = [(r * (.16 + .14 * i), i * 222) for i in range(6)]
    folds = "".join(flat(swoosh(k + 9, start, 190, 12, 16), tone(colour, -.3), .6)
                    + flat(swoosh(k, start, 190, 12, 16), tone(colour, .3), .6) for k, start in whirl)
    return (line(d, "#ffb02e", 7, .85) + flat(d, colour) + mottled(d, tone(colour, -.25), 7, .55, .4, seed)
            + mottled(d, "#ff8a3c", 4, .5, .25, seed + 1) + clipped(d, blurred(folds, 2.5))
            + inner_edge(d, tone(colour, -.3), 6, .6) + line(d, tone(colour, -.3), 1.6))


def simmering(count, r, seed):
    """Bubbles and wet glints on a sauce."""
    glint = line("M-5 1Q0 -3 5 0", "#fff", 2, .7)
    glints = heap(lambda rng: at(0, 0, glint, rng.uniform(0, 360)), 2 * count, r, seed, 9)
    return glints + food.bubbles(count, r, "#f2602a", seed + 1, 6)


@picture("pa3_ani1.png", *IN_PAN)
def vegetables_tossed():
    juices = flat(blob(144, 2, .04, 15), "#ffab2e", .95) + mottled(blob(140, 2, .04, 15), "#b8480e", 18, .7, .45, 3)
    return (roughened(juices, 4, 20) + strewn(sized(raw_vegetable, 1.4), 30, 116, 5)
            + strewn(sized(raw_vegetable, 1.45), 18, 104, 8) + seasoning(130, 2))


@picture("pa3_ani2.png", *IN_PAN)
def vegetables_softened():
    return (tomato_sauce(141, "#f55a1c", 2) + faded(heap(sized(soft_vegetable, 1.2), 20, 116, 5, 9), .45)
            + strewn(sized(soft_vegetable, 1.25), 22, 112, 8) + seasoning(130, 2) + simmering(7, 120, 3))


@picture("pa3_ani3.png", *IN_PAN)
def sauce_done():
    return (tomato_sauce(146, SAUCE, 4) + faded(heap(soft_vegetable, 16, 120, 5, 9), .3)
            + strewn(soft_vegetable, 15, 114, 8) + seasoning(134, 2) + simmering(12, 124, 6))


def in_sauce(colour, sauce):
    return (tomato_sauce(148, SAUCE, 4) + tangle(partial(penne, colour=colour, sauce=sauce), 146, 11, SAUCE_SHADOW)
            + strewn(sized(soft_vegetable, .9), 11, 116, 12))


picture("pa3_ani4.png", *IN_PAN, lambda: in_sauce(COATED, .7))


@picture("pa3_ani5.png", *IN_PAN)
def pasta_done():
    """Turned as far as the last stir leaves the picture that it replaces."""
    return at(0, 0, in_sauce(SIMMERED, 1.15), 40) + strewn(sized(herb, .85), 22, 122, 3) + simmering(5, 130, 2)


# In the bowl

def heaped(piece, count, rx, ry, seed):
    """Pieces over an oval, from the back to the front."""
    rng = random.Random(seed)
    spots = [polar(((i + .5) / count) ** .5, i * 137.508 + seed * 50) for i in range(count)]
    return "".join(at(x * rx + rng.uniform(-5, 5), y * ry + rng.uniform(-4, 4), piece(rng))
                   for x, y in sorted(spots, key=lambda spot: spot[1]))


def basil():
    blade = "M0 0C-19 -6 -20 -32 0 -50C20 -32 19 -6 0 0Z"
    veins = "M0 -1V-40" + "".join(f"M-9 {y - 8}Q-3 {y - 5} 0 {y}Q3 {y - 5} 9 {y - 8}" for y in (-9, -18, -27))
    leaf = (solid(blade, pieces.HERB, edge=1.6) + line(veins, tone(pieces.HERB, .5), 1.1, .85)
            + line("M-10 -24Q-9 -32 -4 -39", "#fff", 1.8, .7))
    return "".join(at(0, 0, leaf, turn, size) for turn, size in ((-14, .95), (-80, 1.1), (58, 1.15)))


def ladleful():
    """Chunky sauce that runs down between the penne, under a sprig of basil."""
    d = ("M-84 -8C-88 -34 -56 -40 -38 -48C-14 -58 22 -56 42 -46C66 -42 88 -30 86 -8C86 6 104 14 102 30"
         "C100 44 82 42 76 32C70 24 58 28 56 42C54 54 60 68 46 72C30 74 32 56 26 48C20 40 6 42 2 52"
         "C-2 64 2 84 -14 86C-30 86 -26 64 -32 52C-38 40 -52 36 -60 44C-68 54 -78 60 -88 52"
         "C-98 42 -82 30 -86 18C-88 10 -84 2 -84 -8Z")
    pulp = mottled(d, "#c4260a", 6, .5, .3, 2) + mottled(d, "#ff8a3c", 3.5, .55, .22, 3)
    glints = "M-74 -12Q-70 -28 -50 -33M-82 42q0 -6 3 -12M-21 60q0 10 3 17M38 52q1 8 4 12M84 20q2 8 7 13M-46 30q8 1 13 7"
    sauce = (flat(d, radial((0, "#ff6a2e"), (.6, SAUCE), (1, "#d92e0e"), centre=(.42, .3), radius=.7)) + pulp
             + inner_edge(d, "#b01e08", 4, .6, -2, -3) + line(d, "#b0240c", 1.6) + line(glints, "#fff", 2.6, .8))
    chunks = heaped(sized(soft_vegetable, .85), 6, 70, 34, 4)
    return (shadowed(sauce, 1, 4, 3, .6, SAUCE_SHADOW) + shadowed(chunks, 1, 2, 1.5, .6, SAUCE_SHADOW)
            + shadowed(at(4, -14, basil()), 1.5, 3, 2, .45))


def served():
    """A heap of penne in tomato sauce, which rises above the bowl's far rim and sinks behind its near one."""
    piece = sized(partial(penne, colour=COATED, sauce=.9), 1.32)
    bed = at(0, 0, tomato_sauce(238, SAUCE, 5), 0, (1, .58))
    tiers = ((62, 204, 114, -14), (46, 186, 112, -48), (28, 138, 88, -84))  # count, half width, half height, y
    mound = "".join(shadowed(at(0, y, heaped(piece, count, rx, ry, seed)), 2, 6, 4, .7, SAUCE_SHADOW)
                    for seed, (count, rx, ry, y) in enumerate(tiers, 1))
    vegetables = at(0, -32, heaped(sized(soft_vegetable, 1.15), 14, 192, 116, 9) + heaped(herb, 9, 188, 116, 5))
    behind_near_rim = "M-310 -230H310V-25H240A240 150 0 0 1 -240 -25H-310Z"
    return clipped(behind_near_rim, bed + mound + shadowed(vegetables, 1, 3, 2, .55, SAUCE_SHADOW)
                   + at(0, -112, ladleful(), 0, 1.05))


picture("eat_bowl_food7.png", 620, 460, served)
picture("BT_selection7.png", *BUTTON_SIZE, lambda: dish_button(7, "Pasta", vessels.pasta_bowl() + served()))
