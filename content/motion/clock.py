"""The twin-bell alarm clock that runs while food rests or cooks: its picture, its atlas and its skeleton."""
import json
import math

from catalog import picture, text_file
from kit.shading import barrel, gloss, inner_edge, shadowed, solid, tone
from kit.shapes import arc, box, disc, oval, polar
from kit.svg import at, clipped, flat, line, radial, words

CASE, BRASS, STEEL, DIAL, INK, BLUSH = "#ff5470", "#ffc92e", "#cfd9e4", "#fffaf0", "#53365c", "#ff9db4"
SHEET = 440, 240
RUNNING, RINGING = 4, 3


def both_sides(svg):
    return svg + at(0, 0, svg, 0, (-1, 1))


def body():
    foot = at(52, 78, solid(box(-8, -10, 16, 32, 7), STEEL, barrel, 3) + solid(oval(0, 21, 14, 9), BRASS, edge=3), -30)
    dots = "".join(flat(disc(3.6, *polar(60, hour * 30 - 90)), ("#38b6e8", "#4cc94f")[hour % 3 - 1])
                   for hour in range(12) if hour % 3)
    numerals = "".join(at(x, y + 6.5, words(text, 19, "#8a5be0", font="Cherry Bomb"))
                       for text, x, y in (("12", 0, -57), ("3", 60, 0), ("6", 0, 58), ("9", -60, 0)))
    return shadowed(both_sides(foot) + solid(disc(93), CASE, edge=4) + inner_edge(disc(91), "#a81440", 7, .4, -4, -5)
                    + gloss(85, 5.5) + solid(disc(77), BRASS, edge=2.5) + flat(disc(72), DIAL)
                    + inner_edge(disc(72), "#d9a05e", 5, .45, 2, 3) + line(disc(72), tone(BRASS, -.35), 2)
                    + dots + numerals, 0, 4, 3)


def cheeks():
    return both_sides(flat(oval(34, 11, 12, 9), radial((.4, BLUSH, .9), (1, BLUSH, 0))))


def waiting_face():
    """Opaque, because it hides the laughing face until the bells ring."""
    eye = flat(oval(0, 0, 8, 11), INK) + flat(disc(3.4, -2.4, -4), "#fff") + flat(disc(1.6, 3, 4), "#fff")
    return (flat(disc(48), DIAL) + cheeks() + at(-23, -16, eye) + at(23, -16, eye)
            + line("M-16 21Q0 37 16 21", INK, 4))


def laughing_face():
    mouth = "M-18 17Q0 21 18 17C18 46 -18 46 -18 17Z"
    return (cheeks() + both_sides(line("M14 -12Q23 -28 32 -12", INK, 4.6)) + flat(mouth, "#8f2443")
            + clipped(mouth, flat(oval(0, 39, 12, 9), BLUSH)) + line(mouth, INK, 2.6))


def bell():
    return (solid(box(-5, 8, 10, 28, 3), STEEL, barrel, 2.5) + solid(disc(7, 0, -27), BRASS, edge=2.6)
            + solid("M-37 12C-37 -36 37 -36 37 12Z", BRASS, edge=3.2) + solid(box(-41, 8, 82, 10, 5), BRASS, barrel, 3)
            + line("M-26 0Q-23 -13 -10 -16", "#fff", 4.5, .85))


def hammer():
    return solid(box(-3, -16, 6, 44, 2), STEEL, barrel, 2) + solid(box(-12, -27, 24, 14, 6), STEEL, edge=2.4)


def hand(length, colour):
    """Upright around its own middle."""
    tip = -length / 2
    return solid(f"M0 {tip}L7 {tip + 14}L3 {tip + 13}V{-tip}H-3V{tip + 13}L-7 {tip + 14}Z", colour, barrel, 1.8)


def nose():
    return solid(disc(7.5), CASE, edge=2) + flat(disc(2.2, -2.4, -2.4), "#fff", .9)


def chime():
    return at(0, 30, "".join(line(arc(r, 242, 298), colour, 5) for r, colour in ((26, "#fff"), (39, "#ffe14d"))))


REGIONS = {
    "body": (body, [0, 0, 220, 240]),
    "waitingFace": (waiting_face, [222, 0, 100, 100]),
    "laughingFace": (laughing_face, [324, 0, 100, 100]),
    "bell": (bell, [222, 102, 92, 80]),
    "hammer": (hammer, [316, 102, 32, 64]),
    "minuteHand": (lambda: hand(56, "#38b6e8"), [350, 102, 20, 64]),
    "hourHand": (lambda: hand(42, "#9a6cf0"), [372, 102, 20, 64]),
    "nose": (nose, [394, 102, 22, 22]),
    "chime": (chime, [222, 184, 52, 32]),
}


@picture("clock_animation.png", *SHEET)
def sheet():
    return "".join(at(x + (w - SHEET[0]) / 2, y + (h - SHEET[1]) / 2, paint())
                   for paint, (x, y, w, h) in REGIONS.values())


def atlas():
    return {"picture": "clock_animation.png", "regions": {name: place for name, (_, place) in REGIONS.items()}}


def swing(seconds, beats, reach, middle=0, settle=.4):
    """Keyframes that swing `beats` times a second about `middle`, and die down over the last `settle` seconds."""
    steps = round(seconds * beats * 8)
    times = (seconds * step / steps for step in range(steps + 1))
    return [[round(t, 3), round(middle + reach * min(1, (seconds - t) / settle) * math.sin(math.tau * beats * t), 3)]
            for t in times]


def held(value):
    return [[0, value], [RINGING, value]]


def running():
    """An hour goes by while the clock sways to its own ticking. The hands arrive just before the end."""
    arrival = RUNNING - .3
    return {
        "stand": {"rotation": swing(RUNNING, 1, 3), "scale": [[0, 1], [.12, 1.06], [.3, 1]]},
        "minute": {"rotation": [[0, 0], [arrival, 360]]},
        "hour": {"rotation": [[0, 0], [arrival, 30]]},
    }


def ringing():
    hops = [[time, abs(height)] for time, height in swing(RINGING, 1.5, 16)]
    sounding = {"y": [[0, 0], [.12, 118], [RINGING - .3, 118], [RINGING, 0]], "scale": swing(RINGING, 4, .25, 1.1)}
    return {
        "stand": {"rotation": swing(RINGING, 5, 7), "y": hops,
                  "scale": [[0, 1], [.12, 1.14], [2.6, 1.1], [RINGING, 1]]},
        "hour": {"rotation": held(30)},
        "waitingFace": {"scale": held(0)},
        "hammer": {"rotation": swing(RINGING, 9, 24)},
        "leftBell": {"rotation": swing(RINGING, 9, -7)},
        "rightBell": {"rotation": swing(RINGING, 9, 7)},
        "leftChime": sounding,
        "rightChime": sounding,
    }


def skeleton():
    bones = [
        {"name": "stand", "x": 130, "y": 8},
        {"name": "body", "parent": "stand", "y": 106},
        {"name": "hammer", "parent": "body", "y": 80},
        {"name": "waitingFace", "parent": "body"},
        {"name": "hour", "parent": "body", "rotation": 90},
        {"name": "minute", "parent": "body"},
    ]
    for side, turn in (("left", -35), ("right", 35)):
        # The chimes wait behind the body and slide out along their arms.
        bones += [{"name": f"{side}Arm", "parent": "body", "rotation": turn},
                  {"name": f"{side}Bell", "parent": f"{side}Arm", "y": 86},
                  {"name": f"{side}Chime", "parent": f"{side}Arm", "y": 44}]
    pictures = [("chime", "leftChime", 0), ("chime", "rightChime", 0), ("hammer", "hammer", 22),
                ("bell", "leftBell", 28), ("bell", "rightBell", 28), ("body", "body", 0), ("laughingFace", "body", 0),
                ("waitingFace", "waitingFace", 0), ("hourHand", "hour", 21), ("minuteHand", "minute", 28),
                ("nose", "body", 0)]
    return {"size": [260, 260], "bones": bones,
            "pictures": [{"region": region, "bone": bone, "y": y} for region, bone, y in pictures],
            "animations": {"clock_1": running(), "clock_2": ringing()}}


text_file("clock_animation.atlas", lambda: json.dumps(atlas()))
text_file("clock_animation.json", lambda: json.dumps(skeleton()))
