"""A tiny SVG writer limited to what the game's rasteriser draws well:
paths, circles, ellipses, rects, polygons, linear/radial gradients,
opacity and transforms."""
import math

INK = "#17131f"


def f(v):
    return ("%.2f" % v).rstrip("0").rstrip(".") if isinstance(v, float) else str(v)


def pts(points):
    return " ".join("%s,%s" % (f(float(x)), f(float(y))) for x, y in points)


def mix(a, b, t):
    """Blends two #rrggbb colours; t=0 gives a, t=1 gives b."""
    a, b = a.lstrip("#"), b.lstrip("#")
    ca = [int(a[i:i + 2], 16) for i in (0, 2, 4)]
    cb = [int(b[i:i + 2], 16) for i in (0, 2, 4)]
    return "#%02x%02x%02x" % tuple(round(x + (y - x) * t) for x, y in zip(ca, cb))


def light(c, t=0.45):
    return mix(c, "#ffffff", t)


def dark(c, t=0.4):
    return mix(c, "#000000", t)


def polar(cx, cy, r, deg):
    a = math.radians(deg)
    return cx + r * math.cos(a), cy + r * math.sin(a)


def star_points(cx, cy, r_out, r_in, n, rot=-90):
    out = []
    for i in range(2 * n):
        r = r_out if i % 2 == 0 else r_in
        out.append(polar(cx, cy, r, rot + i * 180.0 / n))
    return out


class Svg:
    def __init__(self, w, h):
        self.w, self.h = w, h
        self.defs, self.body = [], []
        self.n = 0

    def _stops(self, stops):
        out = []
        for i, s in enumerate(stops):
            if isinstance(s, str):
                s = (i / max(1, len(stops) - 1), s, 1)
            elif len(s) == 2:
                s = (s[0], s[1], 1)
            o, c, a = s
            op = ' stop-opacity="%s"' % f(float(a)) if a < 1 else ""
            out.append('<stop offset="%s" stop-color="%s"%s/>' % (f(float(o)), c, op))
        return "".join(out)

    def lin(self, stops, x1=0, y1=0, x2=0, y2=1):
        self.n += 1
        gid = "g%d" % self.n
        self.defs.append('<linearGradient id="%s" x1="%s" y1="%s" x2="%s" y2="%s">%s</linearGradient>'
                         % (gid, f(float(x1)), f(float(y1)), f(float(x2)), f(float(y2)), self._stops(stops)))
        return "url(#%s)" % gid

    def rad(self, stops, cx=0.5, cy=0.5, r=0.5, fx=None, fy=None):
        self.n += 1
        gid = "g%d" % self.n
        fxy = ' fx="%s" fy="%s"' % (f(float(fx)), f(float(fy))) if fx is not None else ""
        self.defs.append('<radialGradient id="%s" cx="%s" cy="%s" r="%s"%s>%s</radialGradient>'
                         % (gid, f(float(cx)), f(float(cy)), f(float(r)), fxy, self._stops(stops)))
        return "url(#%s)" % gid

    @staticmethod
    def _paint(fill, stroke, sw, op):
        s = ' fill="%s"' % (fill or "none")
        if stroke and sw:
            s += ' stroke="%s" stroke-width="%s" stroke-linejoin="round" stroke-linecap="round"' % (stroke, f(float(sw)))
        if op < 1:
            s += ' opacity="%s"' % f(float(op))
        return s

    def path(self, d, fill=None, stroke=INK, sw=2.5, op=1):
        self.body.append('<path d="%s"%s/>' % (d, self._paint(fill, stroke, sw, op)))

    def poly(self, points, fill=None, stroke=INK, sw=2.5, op=1):
        self.body.append('<polygon points="%s"%s/>' % (pts(points), self._paint(fill, stroke, sw, op)))

    def line(self, points, stroke=INK, sw=2.5, op=1):
        self.body.append('<polyline points="%s"%s/>' % (pts(points), self._paint(None, stroke, sw, op)))

    def circle(self, cx, cy, r, fill=None, stroke=INK, sw=2.5, op=1):
        self.body.append('<circle cx="%s" cy="%s" r="%s"%s/>' % (f(float(cx)), f(float(cy)), f(float(r)),
                                                                 self._paint(fill, stroke, sw, op)))

    def ellipse(self, cx, cy, rx, ry, fill=None, stroke=INK, sw=2.5, op=1, rot=0):
        t = ' transform="rotate(%s %s %s)"' % (f(float(rot)), f(float(cx)), f(float(cy))) if rot else ""
        self.body.append('<ellipse cx="%s" cy="%s" rx="%s" ry="%s"%s%s/>' % (
            f(float(cx)), f(float(cy)), f(float(rx)), f(float(ry)), self._paint(fill, stroke, sw, op), t))

    def rect(self, x, y, w, h, rx=0, fill=None, stroke=INK, sw=2.5, op=1):
        r = ' rx="%s"' % f(float(rx)) if rx else ""
        self.body.append('<rect x="%s" y="%s" width="%s" height="%s"%s%s/>' % (
            f(float(x)), f(float(y)), f(float(w)), f(float(h)), r, self._paint(fill, stroke, sw, op)))

    def group(self, transform):
        self.body.append('<g transform="%s">' % transform)

    def end(self):
        self.body.append("</g>")

    def text(self):
        d = "<defs>%s</defs>\n" % "\n".join(self.defs) if self.defs else ""
        return ('<svg xmlns="http://www.w3.org/2000/svg" width="%d" height="%d" viewBox="0 0 %d %d">\n%s%s\n</svg>\n'
                % (self.w, self.h, self.w, self.h, d, "\n".join(self.body)))
