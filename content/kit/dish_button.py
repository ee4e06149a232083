"""A dish's button on the selection strip: Nibble presents it, over its name and its place among the seven."""
from .mascot import nibble
from .shading import SHADOW, shadowed, soft, solid, tone
from .shapes import disc, oval, slab
from .signs import GREEN, ORANGE, PINK, RED, TEAL, VIOLET, banner
from .svg import at, flat, line
from .vessels import plate

# Any taller, and the button would take the taps meant for the banner below it.
BUTTON_SIZE = 848, 438

RIBBONS = (PINK, "#b8703c", RED, ORANGE, GREEN, VIOLET, TEAL)


def _place_in_strip(number):
    def dot(n, colour):
        return solid(disc(9), colour, edge=2.2) if n == number else flat(disc(5.5), tone(colour, .5))

    dots = "".join(at(28 * (n - 4), 0, dot(n, colour)) for n, colour in enumerate(RIBBONS, 1))
    return flat(slab(208, 26, 13), "#fff") + line(slab(208, 26, 13), "#c9a06a", 1.5) + dots


def on_plate(food):
    """Food on the tasting scene's plate."""
    return plate() + food


def dish_button(number, name, plated):
    """`plated` is the dish in its plate or bowl, without the napkin, as drawn for the tasting scene's 620 x 460."""
    cook = soft(oval(5, -1, 80, 12), SHADOW, .38, 4) + nibble()
    return (at(-301, 124, cook, 0, .76) + at(60, -18, plated, 0, .87)
            + shadowed(at(60, 152, banner(name, max(300, 23 * len(name) + 50), 42, RIBBONS[number - 1]))
                       + at(60, 199, _place_in_strip(number)), 1, 2.5, 1.6))
