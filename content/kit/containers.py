"""Glass, labels and caps: what bottles, jugs and shakers have in common. They are seen from the front."""
from .shading import barrel, inner_edge, shadowed, solid, tone
from .shapes import box, oval
from .svg import at, clipped, flat, line, linear, words

GLASS_EDGE = "#4f9db8"
PAPER = "#fffaf0"


def standing(svg):
    """A container over a shadow that is short enough to look right when it is tipped."""
    return shadowed(svg, 3, 4, 2.4, .36)


def glass(outline, contents="", edge=GLASS_EDGE):
    """A clear vessel with thick walls. `contents` is cut to its inside."""
    tint = linear((0, "#ffffff", .9), (.3, "#e6ffff", .86), (.75, "#d2f8ff", .85), (1, "#b5e8fc", .94), end=(1, 0))
    return flat(outline, tint) + clipped(outline, contents) + glass_wall(outline, edge)


def glass_wall(outline, edge=GLASS_EDGE):
    return clipped(outline, line(outline, "#f2fcff", 9, .72)) + line(outline, edge, 3)


def glint(d, width=6, alpha=.8, length=40):
    """A highlight along `d`: a long stroke and a dot."""
    return line(d, "#fff", width, alpha, f"{length} {width * 1.8} 1 999")


def opaque(outline, colour, decoration="", shade=barrel, depth=9):
    """An opaque container. Its `decoration` is printed on it, so it shares the shading."""
    return (flat(outline, shade(colour)) + clipped(outline, decoration)
            + inner_edge(outline, tone(colour, -.45), depth, .3, -depth * .6, -depth * .3)
            + line(outline, tone(colour, -.48), 3))


def label(outline, colour):
    """Paper with a coloured border."""
    paper = linear((0, "#ffffff"), (.6, PAPER), (1, "#f7e7cb"), end=(1, .6))
    return (at(1, 2, line(outline, tone(colour, -.6), 6, .22)) + line(outline, tone(colour, -.35), 7)
            + flat(outline, paper) + line(outline, colour, 4))


def ribbon(text, width, size, colour):
    """A word on a banner with forked ends, around the origin."""
    x, y = width / 2, size * .62
    tail = solid(f"M{x - 10} {6 - y}h21l-6 {y - 1}l6 {y - 1}h-21Z", tone(colour, -.15), edge=2)
    band = f"M{-x} {-y}Q0 {-y - 7} {x} {-y}V{y}Q0 {y - 7} {-x} {y}Z"
    return (tail + at(0, 0, tail, 0, (-1, 1)) + solid(band, colour, barrel, 2.2)
            + at(0, size * .35 - 3, words(text, size, "#fff", tone(colour, -.4), "Cherry Bomb", size / 6)))


def screw_cap(width, height, colour):
    """A ribbed cap, hanging from the origin."""
    ribs = "".join(f"M{x} 7V{height - 8}" for x in range(int(-width / 2) + 6, int(width / 2) - 3, 5))
    return (solid(box(-width / 2, 0, width, height, 5), colour, barrel, 2.6) + line(ribs, tone(colour, -.3), 1.5, .6)
            + solid(box(-width / 2 - 2, height - 6, width + 4, 7, 3), colour, barrel, 2.4))


def open_neck(width, colour, edge):
    """The threaded lip of an open bottle, its mouth at the origin."""
    x = width / 2
    threads = "".join(f"M{-x - 1} {y + 2}Q0 {y + 4} {x + 1} {y}" for y in (9, 16))
    return (line(threads, edge, 5) + line(threads, tone(colour, .4), 2)
            + flat(oval(0, 0, x + 2, 4), tone(colour, .3)) + line(oval(0, 0, x + 2, 4), edge, 2.2)
            + flat(oval(0, 0, x - 3, 1.8), tone(edge, -.2)))


def droplet(r):
    """The outline of a drop whose round part, of radius r, lies around the origin."""
    return (f"M0 {-1.9 * r}C{.3 * r} {-1.2 * r} {r} {-.7 * r} {r} 0A{r} {r} 0 0 1 {-r} 0"
            f"C{-r} {-.7 * r} {-.3 * r} {-1.2 * r} 0 {-1.9 * r}Z")


def drop(r, colour):
    shine = f"M{-.5 * r} {.2 * r}Q{-.6 * r} {-.3 * r} {-.25 * r} {-.7 * r}"
    return solid(droplet(r), colour, edge=max(1.4, r / 8)) + line(shine, "#fff", r / 4.5, .85)
