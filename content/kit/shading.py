"""Light and colour. Light comes from the upper left; outlines are an object's own darker colour, never black."""
import colorsys

from .shapes import arc
from .svg import at, blurred, clipped, filtered, flat, line, linear, radial

SHADOW = "#5a2a0c"
_UNDERNEATH = '<feMerge><feMergeNode/><feMergeNode in="SourceGraphic"/></feMerge>'


def channels(colour):
    """Red, green and blue, from 0 to 1, of "#rgb" or "#rrggbb"."""
    digits = len(colour) // 3
    return [int(colour[1 + i * digits:1 + (i + 1) * digits], 16) / (16 ** digits - 1) for i in range(3)]


def _colour(values):
    return "#" + "".join(f"{round(255 * value):02x}" for value in values)


def tone(colour, light):
    """Lighter (+) or darker (-). Warm colours darken towards brown, so that food never turns grey or green."""
    h, l, s = colorsys.rgb_to_hls(*channels(colour))
    l = l + (1 - l) * light if light > 0 else l * (1 + light)
    if light < 0:
        warm = .02 < h < .2
        h, s = (h + light * .06, s * (1 + light * .55)) if warm else (h, s * (1 + light * .4))
    return _colour(colorsys.hls_to_rgb(h % 1, l, s))


def blend(a, b, share):
    """The colour `share` of the way from a to b."""
    return _colour(x + (y - x) * share for x, y in zip(channels(a), channels(b)))


def dome(c):
    return radial((0, tone(c, .45)), (.55, c), (1, tone(c, -.16)), centre=(.38, .3), radius=.8)


def hollow(c):
    return radial((0, tone(c, .5)), (.68, c), (1, tone(c, -.22)), centre=(.56, .6), radius=.62)


def barrel(c):
    return linear((0, tone(c, -.06)), (.25, tone(c, .4)), (.6, c), (1, tone(c, -.2)), end=(1, 0))


def sheen(c):
    """A flat face."""
    return linear((0, tone(c, .22)), (1, tone(c, -.08)), end=(.6, 1))


def solid(d, colour, shade=dome, edge=3.5):
    """Every object: a shaded fill and an outline."""
    return flat(d, shade(colour)) + line(d, tone(colour, -.42), edge)


def soft(d, fill, alpha, blur=6):
    return blurred(flat(d, fill, alpha), blur)


def tint(colour, gain, offset=0):
    """The filter primitive that paints everything in one colour, with `gain` times its opacity plus `offset`."""
    red, green, blue = channels(colour)
    return f'<feColorMatrix values="0 0 0 0 {red:.3f} 0 0 0 0 {green:.3f} 0 0 0 0 {blue:.3f} 0 0 0 {gain} {offset}"/>'


def shadowed(svg, dx=5, dy=8, blur=4, alpha=.34, colour=SHADOW):
    """Anything, over its own soft shadow. The shadow needs about dx + 2 * blur of room on the canvas."""
    return filtered(svg, tint(colour, alpha) + f'<feGaussianBlur stdDeviation="{blur}"/><feOffset dx="{dx}" dy="{dy}"/>'
                    + _UNDERNEATH)


def ringed(svg, width, colour):
    """Anything, inside a crisp border of about that width."""
    return filtered(svg, f'<feGaussianBlur stdDeviation="{width * .7:.2f}"/>' + tint(colour, 18, -.8) + _UNDERNEATH)


def inner_edge(d, colour, width, alpha, dx=0, dy=0):
    """A soft band just inside an outline. Pushed to the lower right it is a cast shadow, as in a bowl; pushed to
    the upper left, the shaded side of something plump."""
    return clipped(d, blurred(at(dx, dy, line(d, colour, 2 * width, alpha)), width / 2))


def gloss(r, width, alpha=.8):
    """The highlight of something round and shiny: a stroke and a dot."""
    return line(arc(r, 198, 246), "#fff", width, alpha) + line(arc(r, 254, 259), "#fff", width, alpha)
