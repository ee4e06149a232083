"""Kitchen cloth."""
from .shapes import polygon
from .svg import flat


def gingham(width, height, check, colour, taper=0):
    """A checked cloth around the origin. Lying on a table, its far edge is narrower by the share `taper`."""
    def patch(x, y, w, h):
        corners = ((x, y), (x + w, y), (x + w, y + h), (x, y + h))
        return polygon(((u - width / 2) * (1 - taper * (1 - v / height)), v - height / 2) for u, v in corners)

    columns = "".join(patch(x, 0, check, height) for x in range(0, width, 2 * check))
    rows = "".join(patch(0, y, width, check) for y in range(0, height, 2 * check))
    return flat(patch(0, 0, width, height), "#fffaf0") + flat(columns, colour, .42) + flat(rows, colour, .42)
