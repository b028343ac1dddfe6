#!/usr/bin/python3
"""Derives a bold face that draws bold from a TrueType face whose outlines are
too thin for its weight.

    PogrubKroj.py SOURCE.ttf TARGET.ttf [SIDEWAYS_UNITS]

Every outline is thickened sideways by SIDEWAYS_UNITS font units in all (half
on each side of each stem; nothing grows upwards or downwards), while every
advance, the kerning and the names stay as they are, so that a text takes the
same width as in the source face. The embedded bitmaps were drawn for the
source's outlines, and a renderer that prefers them would never show the
thickened ones, so they are left out. The source's timestamps are kept, so
that deriving the same source twice gives the same bytes.
"""

import math
import sys

from fontTools.ttLib import TTFont

BITMAPS = ("EBDT", "EBLC", "EBSC", "BDF ")


def _unit(dx, dy):
    length = math.hypot(dx, dy)
    return (dx / length, dy / length, length) if length else None


def _shifts(points, half):
    """Sideways shifts of one closed contour's points. The outward normal of a
    TrueType outline (clockwise outer contours, counter-clockwise holes) is
    (-dy, dx) of its direction, so one rule widens stems and narrows holes.
    Each point moves along the bisector of its two edges' normals, far enough
    that both edges move by half sideways; a point at a very sharp turn does
    not move, and no shift exceeds the shorter of its two edges, so that short
    segments do not fold over."""
    n = len(points)
    shifts = [0.0] * n
    for i in range(n):
        x, y = points[i]
        # The nearest distinct neighbours: coincident points have no direction.
        j = (i - 1) % n
        while j != i and points[j] == (x, y):
            j = (j - 1) % n
        k = (i + 1) % n
        while k != i and points[k] == (x, y):
            k = (k + 1) % n
        into = _unit(x - points[j][0], y - points[j][1])
        out = _unit(points[k][0] - x, points[k][1] - y)
        if into is None or out is None:
            continue
        in_nx, in_ny = -into[1], into[0]
        out_nx, out_ny = -out[1], out[0]
        d = 1.0 + in_nx * out_nx + in_ny * out_ny
        if d < 0.06:  # a turn of more than about 160 degrees
            continue
        shift = half * (in_nx + out_nx) / d
        limit = min(into[2], out[2])
        shifts[i] = max(-limit, min(limit, shift))
    return shifts


def pogrub(source, target, sideways):
    # The source's own timestamps are kept (fontTools would stamp the time of
    # saving), so that the same source always gives the same bytes.
    font = TTFont(source, recalcTimestamp=False)
    glyf = font["glyf"]
    hmtx = font["hmtx"]
    half = sideways / 2.0
    for name in font.getGlyphOrder():
        glyph = glyf[name]
        if glyph.isComposite() or glyph.numberOfContours <= 0:
            continue
        coords = glyph.coordinates
        start = 0
        for end in glyph.endPtsOfContours:
            points = [tuple(coords[i]) for i in range(start, end + 1)]
            for offset, shift in enumerate(_shifts(points, half)):
                px, py = points[offset]
                coords[start + offset] = (round(px + shift), py)
            start = end + 1
    # Once every simple glyph has moved: a composite's bounds are its parts'.
    for name in font.getGlyphOrder():
        glyph = glyf[name]
        glyph.recalcBounds(glyf)
        advance, _ = hmtx[name]
        hmtx[name] = (advance, glyph.xMin if glyph.numberOfContours != 0 else 0)
    for tag in BITMAPS:
        if tag in font:
            del font[tag]
    font.save(target)


if __name__ == "__main__":
    if len(sys.argv) not in (3, 4):
        sys.exit(__doc__)
    pogrub(sys.argv[1], sys.argv[2], float(sys.argv[3]) if len(sys.argv) == 4 else 140.0)
