"""The front of the little shop in which the menus are set. It is stretched to the screen, so it is all stripes."""
from .shading import shadowed, tone
from .shapes import box
from .signs import CREAM
from .svg import flat, line, linear

STRIPE = 51.2


def awning(top, depth, colour):
    """Striped canvas right across the screen, ending in a scalloped valance about 40 below `depth`."""
    fold, cloth = top + depth, ""
    for i in range(-11, 11):
        x, paint = i * STRIPE, CREAM if i % 2 else colour
        slope = f"M{x * .94:.1f} {top - 2}h{STRIPE * .94:.1f}L{x + STRIPE:.1f} {fold}H{x:.1f}Z"
        flap = f"M{x:.1f} {fold}h{STRIPE}v14a{STRIPE / 2} 27 0 0 1 {-STRIPE} 0Z"
        cloth += (flat(slope, linear((0, tone(paint, -.1)), (1, tone(paint, .22))))
                  + flat(flap, linear((0, tone(paint, -.07)), (1, paint))) + line(flap, tone(colour, -.22), 1.6, .8)
                  + line(f"M{x + 6:.1f} {fold + 14}a{STRIPE / 2 - 6} 21 0 0 0 {STRIPE - 12} 0",
                         colour if i % 2 else "#fff", 1.5, .7, "4 5"))
    return shadowed(cloth, 0, 12, 6, .26) + flat(box(-512, fold - 2, 1024, 3), "#fff", .75)
