"""SVG as strings: documents, paints, transforms and the few elements that everything is made of."""
import hashlib
import re
from html import escape

FONTS = {"Quicksand": "fonts-quicksand", "Cherry Bomb": "fonts-cherrybomb"}

_definitions = {}


def define(tag, attributes, body=""):
    """A gradient, filter, clip or mask, named after its content; returns the url() that refers to it."""
    name = "d" + hashlib.sha1(f"{tag}{attributes}{body}".encode()).hexdigest()[:10]
    _definitions[name] = f'<{tag} id="{name}" {attributes}>{body}</{tag}>'
    return f"url(#{name})"


def document(width, height, body):
    """A whole picture, with its origin at the centre and only the definitions that it uses."""
    used, pending = set(), [body]
    while pending:
        found = set(re.findall(r"url\(#(\w+)\)", pending.pop())) - used
        used |= found
        pending += [_definitions[name] for name in found]
    return (f'<svg xmlns="http://www.w3.org/2000/svg" width="{width}" height="{height}" '
            f'viewBox="{-width / 2} {-height / 2} {width} {height}">'
            f'<defs>{"".join(_definitions[name] for name in sorted(used))}</defs>{body}</svg>')


def local(width, height, x, y):
    """A point as the scenes give it (from the picture's lower left, y up), as the painters need it."""
    return x - width / 2, height / 2 - y


def _stops(stops):
    return "".join(f'<stop offset="{offset}" stop-color="{colour}" stop-opacity="{alpha[0] if alpha else 1}"/>'
                   for offset, colour, *alpha in stops)


def linear(*stops, start=(0, 0), end=(0, 1)):
    """A gradient across a shape's box, top to bottom unless said. A stop is (offset, colour[, alpha])."""
    return define("linearGradient", f'x1="{start[0]}" y1="{start[1]}" x2="{end[0]}" y2="{end[1]}"', _stops(stops))


def radial(*stops, centre=(.5, .5), radius=.5):
    return define("radialGradient", f'cx="{centre[0]}" cy="{centre[1]}" r="{radius}"', _stops(stops))


def at(x, y, svg, turn=0, scale=1):
    """Moves, turns (degrees, clockwise) and scales; `scale` is a number or a pair."""
    sx, sy = scale if isinstance(scale, tuple) else (scale, scale)
    return f'<g transform="translate({x:.2f} {y:.2f}) rotate({turn:.2f}) scale({sx:.3f} {sy:.3f})">{svg}</g>'


def flat(d, fill, alpha=1):
    return f'<path d="{d}" fill="{fill}" fill-opacity="{alpha}" fill-rule="evenodd"/>'


def line(d, colour, width, alpha=1, dash=None):
    dashes = f' stroke-dasharray="{dash}"' if dash else ""
    return (f'<path d="{d}" fill="none" stroke="{colour}" stroke-width="{width}" stroke-opacity="{alpha}" '
            f'stroke-linecap="round" stroke-linejoin="round"{dashes}/>')


def faded(svg, alpha):
    return f'<g opacity="{alpha}">{svg}</g>'


def clipped(d, svg):
    clip = define("clipPath", "", f'<path d="{d}"/>')
    return f'<g clip-path="{clip}">{svg}</g>'


def filtered(svg, primitives):
    """Applies filter primitives. A filter is slow: put many pieces under one, not one on each piece."""
    region = ('filterUnits="userSpaceOnUse" x="-700" y="-700" width="1400" height="1400" '
              'color-interpolation-filters="sRGB"')
    return f'<g filter="{define("filter", region, primitives)}">{svg}</g>'


def blurred(svg, blur):
    return filtered(svg, f'<feGaussianBlur stdDeviation="{blur}"/>')


def words(text, size, fill, edge=None, font="Quicksand", edge_width=None):
    """A line of text, centred on x = 0, standing on y = 0."""
    ring = (f' stroke="{edge}" stroke-width="{edge_width or size / 4}" stroke-linejoin="round" paint-order="stroke"'
            if edge else "")
    weight = 700 if font == "Quicksand" else 400
    return (f'<text text-anchor="middle" font-family="{font}" font-weight="{weight}" font-size="{size}" '
            f'fill="{fill}"{ring}>{escape(text)}</text>')
