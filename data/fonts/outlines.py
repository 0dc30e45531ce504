"""Turns pen strokes and filled shapes into the closed contours a TrueType glyph holds.

Shapely (GEOS) merges the overlapping pieces. It stays exact where pen traces nearly
coincide, as the doubled lines of Hershey's Duplex do, where font editors' overlap
removal gives up.
"""

import math

from shapely.geometry import LineString, Point, Polygon
from shapely.geometry.polygon import orient
from shapely.ops import unary_union

# Chords per quarter circle: on the largest circles drawn here they stay within half a
# font unit of the true curve.
QUARTER = 24
# Points closer than this to the line through their neighbours add nothing a renderer
# shows, and rounding them to whole units may twist a contour across itself.
NEEDLESS = 0.25


def pen_trace(points, width):
    """What a round pen of the given width covers when drawn through the points."""
    return LineString(points).buffer(width / 2, resolution=QUARTER)


def polygon(points):
    return Polygon(points)


def disc(centre, radius):
    return Point(centre).buffer(radius, resolution=QUARTER)


def arc(centre, radius, start_degrees, end_degrees):
    """Points along a circle, anticlockwise from start to end."""
    steps = max(1, math.ceil(abs(end_degrees - start_degrees) / (90 / QUARTER)))
    points = []
    for step in range(steps + 1):
        angle = math.radians(start_degrees + (end_degrees - start_degrees) * step / steps)
        points.append((centre[0] + radius * math.cos(angle),
                       centre[1] + radius * math.sin(angle)))
    return points


def merge(shapes):
    return unary_union(shapes)


def without_pinholes(shape, pen_width):
    """The shape with every hole filled that a pen of the given width could not pass
    through: such holes are gaps between strokes drawn side by side, never a counter."""
    parts = shape.geoms if shape.geom_type == "MultiPolygon" else [shape]
    return merge([Polygon(part.exterior,
                          [ring for ring in part.interiors
                           if not Polygon(ring).buffer(-pen_width / 2).is_empty])
                  for part in parts if not part.is_empty])


def outline(shape, width):
    """The edge of a shape drawn with a round pen, as a shape of its own."""
    return shape.boundary.buffer(width / 2, resolution=QUARTER)


def contours(shape):
    """The shape as contours on the integer grid of font units, outer contours
    clockwise and holes anticlockwise, as TrueType fills them."""
    if shape.is_empty:
        return []
    if not shape.is_valid or shape.geom_type not in ("Polygon", "MultiPolygon"):
        raise ValueError(f"not a fillable shape: {shape.geom_type}")
    shape = shape.simplify(NEEDLESS, preserve_topology=True)
    parts = shape.geoms if shape.geom_type == "MultiPolygon" else [shape]
    result = []
    for part in parts:
        part = orient(part, sign=-1.0)
        for ring in (part.exterior, *part.interiors):
            points = []
            for x, y in ring.coords[:-1]:
                point = (round(x), round(y))
                if not points or points[-1] != point:
                    points.append(point)
            if points[0] == points[-1]:
                points.pop()
            if len(points) < 3:
                continue
            if not Polygon(points).is_valid:
                raise ValueError(f"contour near {points[0]} crosses itself on whole units")
            result.append(points)
    return result
