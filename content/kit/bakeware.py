"""Tins and pans as the oven scene shows them: from the front and a little above, so that they rest on its rack."""
from dataclasses import dataclass

from .shading import SHADOW, inner_edge, soft, tone
from .shapes import hull, polar, polygon, polyline
from .svg import at, clipped, flat, line, linear
from .vessels import lit_rim

IN_OVEN = 400, 260
SQUASH = .5  # how much of its depth anything level keeps
GROUND = 38  # where the middle of a tin's underside lies in the picture
EYE_DISTANCE = 1000


def seen(x, y, rise=0):
    """Where a point appears that is x to the right of a tin's middle, y nearer, and `rise` above the rack."""
    nearness = EYE_DISTANCE / (EYE_DISTANCE - y)
    return x * nearness, GROUND + (y * SQUASH - rise) * nearness


def stood(x, y, rise, svg, scale=1):
    """Puts a drawing at such a point, as large as it looks from there."""
    return at(*seen(x, y, rise), svg, 0, scale * seen(1, y)[0])


def level(svg):
    """Lays down what was drawn from straight above."""
    return at(0, 0, svg, 0, (1, SQUASH))


def proud(piece, height=.8):
    """A piece that keeps the share `height` of its height when what it lies on is laid `level`."""
    return lambda rng: at(0, 0, piece(rng), 0, (1, height / SQUASH))


@dataclass(frozen=True)
class Tin:
    """Its plan is a rectangle with rounded corners, or a circle if they meet. Its walls lean out by `flare`."""
    width: float
    depth: float
    height: float
    corner: float
    colour: str
    lip: float = 10
    flare: float = 10

    def ring(self, inset, rise):
        """The points of its plan, drawn in by `inset`, clockwise from the right side."""
        r = max(self.corner - inset, 8)
        x, y = self.width / 2 - inset - r, self.depth / 2 - inset - r
        return [seen(sx * x + dx, sy * y + dy, rise)
                for quarter, (sx, sy) in enumerate(((1, 1), (-1, 1), (-1, -1), (1, -1)))
                for dx, dy in (polar(r, 90 * quarter + a) for a in range(0, 91, 6))]

    def outline(self, inset, rise):
        return polygon(self.ring(inset, rise))

    def around(self, *rings):
        """The outline of a body that has these rings, each an inset and a height."""
        return polygon(hull([point for ring in rings for point in self.ring(*ring)]))

    def in_middle(self, svg, rise):
        """Centres a drawing within the tin's outline at that height."""
        far, near = (seen(0, side * (self.depth / 2 - self.lip), rise)[1] for side in (-1, 1))
        return at(0, (far + near) / 2, svg)

    def closed(self):
        """Shadow, walls and an unbroken top."""
        colour, top = self.colour, self.outline(0, self.height)
        wall = self.around((3, self.height), (self.flare + 3, 0))
        lip = self.around((0, self.height), (0, self.height - 6))
        glaze = linear((0, tone(colour, -.14)), (.22, tone(colour, .18)), (.6, tone(colour, -.08)),
                       (1, tone(colour, -.3)), end=(1, 0))
        edge = tone(colour, -.45)
        return (at(3, 3, soft(self.outline(self.flare - 3, 0), tone(SHADOW, -.3), .55, 3))
                + flat(wall, glaze) + clipped(wall, at(0, 5, flat(lip, edge, .3))) + line(wall, edge, 2.6)
                + flat(lip, tone(colour, -.1)) + line(lip, edge, 2.6) + flat(top, lit_rim(tone(colour, .12)))
                + line(polyline(self.ring(1.5, self.height)[9:30]), "#fff", 2, .7))

    def holding(self, contents="", lining=None):
        """Open, with `contents` that its near wall hides where they lie below the rim."""
        lining, mouth = lining or self.colour, self.ring(self.lip, self.height)
        opening, floor = polygon(mouth), self.outline(self.lip + self.flare, 3)
        inside = (flat(opening, linear((0, tone(lining, -.32)), (1, tone(lining, -.04)), end=(1, .3)))
                  + clipped(opening, flat(floor, linear((0, lining), (1, tone(lining, .35))))))
        in_view = polygon(hull(mouth + [(-200, -400), (200, -400)]))
        return (self.closed() + inside + inner_edge(opening, tone(lining, -.6), 3, .35, 2, 3)
                + line(opening, tone(self.colour, -.35), 1.8) + clipped(in_view, contents))
