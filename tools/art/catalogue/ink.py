"""The catalogue's drawing manner: flat comic colours in a bold dark outline,
each shape lit from the upper left (a darker band on its lower right), with a
white highlight. Every helper draws one outlined shape in that manner."""
import re

from palette import INK, shade
from svg import f, path_d, star_points

W = 2.5          # the outline at 64 pixels
SHADOW = -0.3    # how much darker the unlit side is


def _box(points):
    xs = [x for x, _ in points]
    ys = [y for _, y in points]
    return (min(xs) + max(xs)) / 2, (min(ys) + max(ys)) / 2, max(xs) - min(xs), max(ys) - min(ys)


def _d_points(d):
    nums = [float(v) for v in re.findall(r"-?\d+(?:\.\d+)?", d)]
    return list(zip(nums[0::2], nums[1::2]))


def lit(p, d, c, box, k=0.8, sw=W, shadow=True):
    """Fills path d with colour c: the unlit side darker, the rest shifted
    towards the light; then outlines it. box = (cx, cy, w, h)."""
    cx, cy, w, h = box
    if shadow:
        p.path(d, shade(c, SHADOW), None, 0)
        # the lit copy: shrunk towards the upper left, inside the outline
        dx, dy = -(1 - k) * w * 0.3, -(1 - k) * h * 0.3
        p.g("translate(%s %s) scale(%s) translate(%s %s)" % (f(cx + dx), f(cy + dy), f(k), f(-cx), f(-cy)))
        p.path(d, c, None, 0)
        p.end()
    else:
        p.path(d, c, None, 0)
    if sw:
        p.path(d, "none", INK, sw)


def shape(p, d, c, k=0.8, sw=W, shadow=True):
    """lit() with the box read from the path's own points (good enough for
    the shapes drawn here)."""
    lit(p, d, c, _box(_d_points(d)), k, sw, shadow)


def poly(p, points, c, k=0.8, sw=W, shadow=True):
    lit(p, path_d(points), c, _box(points), k, sw, shadow)


def disc(p, cx, cy, r, c, sw=W, shadow=True):
    if shadow:
        p.circle(cx, cy, r, shade(c, SHADOW), None, 0)
        p.circle(cx - r * 0.12, cy - r * 0.12, r * 0.84, c, None, 0)
    else:
        p.circle(cx, cy, r, c, None, 0)
    if sw:
        p.circle(cx, cy, r, "none", INK, sw)


def oval(p, cx, cy, rx, ry, c, rot=0, sw=W, shadow=True):
    if shadow:
        p.ellipse(cx, cy, rx, ry, shade(c, SHADOW), None, 0, 1, rot)
        p.ellipse(cx - rx * 0.1, cy - ry * 0.12, rx * 0.86, ry * 0.84, c, None, 0, 1, rot)
    else:
        p.ellipse(cx, cy, rx, ry, c, None, 0, 1, rot)
    if sw:
        p.ellipse(cx, cy, rx, ry, "none", INK, sw, 1, rot)


def box(p, x, y, w, h, c, r=0, sw=W, shadow=True):
    if shadow:
        p.rect(x, y, w, h, shade(c, SHADOW), None, 0, r=r)
        p.rect(x, y, w - max(2, w * 0.14), h - max(2, h * 0.14), c, None, 0, r=r)
    else:
        p.rect(x, y, w, h, c, None, 0, r=r)
    if sw:
        p.rect(x, y, w, h, "none", INK, sw, r=r)


def stroke(p, d, c, w, sw=W):
    """A thick outlined stroke: a tube, a stalk, a limb."""
    p.path(d, "none", INK, w + 2 * sw)
    p.path(d, "none", c, w)


def shine(p, cx, cy, rx, ry, rot=-35, op=0.9):
    p.ellipse(cx, cy, rx, ry, "#ffffff", None, 0, op, rot)


def streak(p, d, w=2.2, op=0.9):
    p.path(d, "none", "#ffffff", w, op)


def spark(p, x, y, r, c="#ffffff", sw=1.2):
    p.poly(star_points(x, y, r, r * 0.34, 4), c, INK, sw)


def line(p, d, sw=1.8, c=INK):
    p.path(d, "none", c, sw)
