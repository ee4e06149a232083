"""What the menus are made of: sugary lettering, round buttons, banners and small ornaments."""
from .shading import channels, inner_edge, shadowed, sheen, solid, tone
from .shapes import arc, disc, oval, star
from .svg import at, filtered, flat, line, linear, radial, words

PINK, SKY, SUNNY, VIOLET, GREEN = "#ff6f91", "#38b6e8", "#ffd23e", "#9a6cf0", "#4cc94f"
ORANGE, RED, TEAL, CREAM, COCOA = "#ff9a2e", "#f5505a", "#22b8b0", "#fffaf0", "#7a3b1c"


def mirrored(svg):
    return svg + at(0, 0, svg, 0, (-1, 1))


def _rim_light(name, dx, dy, blur, colour, alpha):
    red, green, blue = channels(colour)
    return (f'<feGaussianBlur in="SourceAlpha" stdDeviation="{blur:.2f}"/><feOffset dx="{dx:.2f}" dy="{dy:.2f}"/>'
            f'<feComposite in="SourceAlpha" operator="out"/><feColorMatrix result="{name}" '
            f'values="0 0 0 0 {red:.3f} 0 0 0 0 {green:.3f} 0 0 0 0 {blue:.3f} 0 0 0 {alpha} 0"/>')


def puffed(svg, depth, shade):
    """Gives anything flat, lettering above all, the rounded edges of icing."""
    return filtered(svg, _rim_light("shade", -depth * .5, -depth * 1.1, depth * .6, shade, .7)
                    + _rim_light("light", depth * .5, depth * .8, depth * .3, "#fff", .8)
                    + '<feMerge><feMergeNode in="SourceGraphic"/><feMergeNode in="shade"/>'
                      '<feMergeNode in="light"/></feMerge>')


def display(text, size, fill, edge=None, edge_width=None):
    return words(text, size, fill, edge, "Cherry Bomb", edge_width)


def headline(text, size, edge, fill="#fff"):
    """Pale letters that stand proud of a thick coloured edge."""
    return at(0, size * .06, display(text, size, edge, edge, size * .2)) + display(text, size, fill, edge, size * .2)


def heart(r):
    return (f"M0 {r * .92}C{-r * 1.7} {-r * .2} {-r * .6} {-r * 1.4} 0 {-r * .45}"
            f"C{r * .6} {-r * 1.4} {r * 1.7} {-r * .2} 0 {r * .92}Z")


def twinkle(r, colour="#fff"):
    k = r * .14
    return flat(f"M0 {-r}Q{k} {-k} {r} 0Q{k} {k} 0 {r}Q{-k} {k} {-r} 0Q{-k} {-k} 0 {-r}Z", colour)


def plump_star(r, colour=SUNNY):
    d = star(r * .85, .52)
    return (line(d, tone(colour, -.4), r * .3 + 4) + puffed(line(d, colour, r * .3) + flat(d, colour), r * .12,
                                                            tone(colour, -.22)))


def glyph(colour, fill="", stroke="", width=7):
    """A white icon, raised from a button of the given colour: a filled outline, strokes, or both."""
    def layer(paint, grow):
        return flat(fill, paint) + line(fill, paint, 2.5 + grow) + line(stroke, paint, width + grow)
    dark = tone(colour, -.36)
    return at(.5, 2, layer(dark, 3.5)) + layer(dark, 3.5) + layer("#fff", 0)


def sweet(colour):
    """The paint of a boiled sweet, which glows where the light leaves it."""
    return radial((0, tone(colour, .3)), (.55, colour), (1, tone(colour, -.14)), centre=(.55, .8), radius=.8)


def round_button(colour, icon, size=96):
    """A sweet in a cream collar. With its shadow it fills a canvas of `size`; icons are drawn for 96."""
    collar = flat(disc(43), linear((0, "#fff"), (.6, CREAM), (1, "#f0d6ae"))) + line(disc(43), "#c08a52", 1.8)
    face = (flat(disc(36.5), sweet(colour)) + inner_edge(disc(36.5), tone(colour, -.35), 2.5, .5)
            + flat(oval(-3, -17, 25, 16), linear((0, "#fff", .6), (1, "#fff", .04)))
            + line(disc(36.5), tone(colour, -.36), 2) + line(arc(31.5, 205, 238), "#fff", 3, .85))
    return at(0, 0, at(0, -1.5, shadowed(collar, .4, 2.4, 1.4, .5) + face + icon), 0, size / 96)


def banner(text, width, size, colour):
    """A name on a stitched ribbon, around the origin. Its tails reach 1.1 `size` beyond `width` on each side."""
    x, y, tail, bow = width / 2, size * .72, size * 1.1, size * .4
    end = (solid(f"M{x - 22} {14 - y}h{22 + tail}l{-tail * .4} {y - 2}l{tail * .4} {y - 2}H{x - 22}Z",
                 tone(colour, -.1), sheen, 2.5) + flat(f"M{x - 22} {y + 10}V{y - 6}L{x} {y}Z", tone(colour, -.45)))
    band = f"M{-x} {-y}Q0 {-y - bow} {x} {-y}V{y}Q0 {y - bow} {-x} {y}Z"
    stitches = "".join(f"M{8 - x} {v}Q0 {v - bow} {x - 8} {v}" for v in (5 - y, y - 6))
    return (mirrored(end) + solid(band, colour, sheen, 2.5) + line(stitches, "#fff", 1.6, .7, "6 6")
            + at(0, size * .3 - bow * .45, headline(text, size, tone(colour, -.42))))
