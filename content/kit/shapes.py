"""Outlines, as SVG path data, and ways to spread pieces. The same seed always gives the same result."""
import math
import random

from .svg import at

GOLDEN_ANGLE = math.pi * (3 - math.sqrt(5))


def polar(r, degrees):
    return r * math.cos(math.radians(degrees)), r * math.sin(math.radians(degrees))


def oval(x, y, rx, ry):
    return f"M{x - rx:.2f} {y:.2f}a{rx:.2f} {ry:.2f} 0 1 0 {2 * rx:.2f} 0a{rx:.2f} {ry:.2f} 0 1 0 {-2 * rx:.2f} 0Z"


def disc(r, x=0, y=0):
    return oval(x, y, r, r)


def box(x, y, w, h, r=0):
    """A rectangle from its upper left corner, with corners of radius r."""
    corner = f"a{r} {r} 0 0 1"
    return (f"M{x + r} {y}h{w - 2 * r}{corner} {r} {r}v{h - 2 * r}{corner} {-r} {r}"
            f"h{2 * r - w}{corner} {-r} {-r}v{2 * r - h}{corner} {r} {-r}Z")


def slab(w, h, r=0):
    """A rectangle around the origin."""
    return box(-w / 2, -h / 2, w, h, r)


def arc(r, start, end):
    """A piece of a circle, clockwise; 0 degrees is to the right and 270 is up."""
    (x1, y1), (x2, y2) = polar(r, start), polar(r, end)
    return f"M{x1:.2f} {y1:.2f}A{r} {r} 0 {int(end - start > 180)} 1 {x2:.2f} {y2:.2f}"


def polyline(points):
    return "M" + "L".join(f"{x:.2f} {y:.2f}" for x, y in points)


def polygon(points):
    return polyline(points) + "Z"


def rounded(points):
    """A smooth closed curve that the points pull on."""
    def middle(a, b):
        return f"{(a[0] + b[0]) / 2:.2f} {(a[1] + b[1]) / 2:.2f}"
    curves = (f"Q{a[0]:.2f} {a[1]:.2f} {middle(a, b)}" for a, b in zip(points, points[1:] + points[:1]))
    return "M" + middle(points[-1], points[0]) + "".join(curves) + "Z"


def hull(points):
    """The smallest convex outline around the points."""
    def half(ordered):
        kept = []
        for x, y in ordered:
            while len(kept) > 1:
                (ax, ay), (bx, by) = kept[-2:]
                if (bx - ax) * (y - ay) > (by - ay) * (x - ax):
                    break
                kept.pop()
            kept.append((x, y))
        return kept[:-1]
    return half(sorted(points)) + half(sorted(points, reverse=True))


def blob(r, seed, rough=.08, lobes=11):
    """A closed organic outline."""
    rng = random.Random(seed)
    return rounded([polar(r * (1 + rng.uniform(-rough, rough)), i * 360 / lobes) for i in range(lobes)])


def splash(r, seed, reach=.3, tongues=4):
    """The outline of a liquid that has spread where it landed: lopsided, with a few broad tongues of uneven length
    that reach up to `reach` r beyond it."""
    rng = random.Random(seed)
    bumps = [(rng.uniform(0, 360), rng.uniform(14, 30), reach * rng.uniform(.35, 1)) for _ in range(tongues)]

    def radius(angle):
        near = (((angle - centre + 180) % 360 - 180) / width for centre, width, _ in bumps)
        return r * (1 + sum(height * math.exp(-d * d) for d, (_, _, height) in zip(near, bumps)))
    return rounded([polar(radius(a) * rng.uniform(.98, 1.02), a) for a in range(0, 360, 10)])


def spiral(inner, outer, turns, start=0):
    steps = max(8, round(abs(turns) * 48))
    return polyline(polar(inner + (outer - inner) * i / steps, start + 360 * turns * i / steps)
                    for i in range(steps + 1))


def star(r, inner=.5, tips=5):
    return polygon([polar(r * inner if i % 2 else r, i * 180 / tips - 90) for i in range(2 * tips)])


def heap(piece, count, r, seed, jitter=4):
    """`piece(rng)` spread evenly over a disc, the outer ones first, so that they pile up in the middle."""
    rng = random.Random(seed)
    phase = rng.uniform(0, 360)
    spots = (polar(r * math.sqrt((i + .5) / count), phase + math.degrees(i * GOLDEN_ANGLE))
             for i in reversed(range(count)))
    return "".join(at(x + rng.uniform(-jitter, jitter), y + rng.uniform(-jitter, jitter), piece(rng),
                      0, rng.uniform(.88, 1.1)) for x, y in spots)


def around(svg, count, r, start=0):
    """Copies on a circle, each turned so that its top points outwards."""
    return "".join(at(0, 0, at(0, -r, svg), start + i * 360 / count) for i in range(count))
