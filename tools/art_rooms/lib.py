"""SVG helpers for the room and interface pictures (only what nanosvg draws)."""
import math
import random

INK = "#16121f"


def f(v):
    return ("%.2f" % v).rstrip("0").rstrip(".")


def pct(v):
    return f(v * 100) + "%"


def shade(c, k):
    """Lighten (k>0) or darken (k<0) a #rrggbb colour."""
    r, g, b = int(c[1:3], 16), int(c[3:5], 16), int(c[5:7], 16)
    if k >= 0:
        r, g, b = [int(v + (255 - v) * k) for v in (r, g, b)]
    else:
        r, g, b = [int(v * (1 + k)) for v in (r, g, b)]
    return "#%02x%02x%02x" % (r, g, b)


class Pic:
    def __init__(self, w, h):
        self.w, self.h = w, h
        self.defs, self.body, self.n = [], [], 0
        self.stack = []

    def _stops(self, stops):
        out = []
        for s in stops:
            o, c = s[0], s[1]
            a = s[2] if len(s) > 2 else 1
            out.append('<stop offset="%s" stop-color="%s"%s/>' % (
                f(o), c, (' stop-opacity="%s"' % f(a)) if a < 1 else ""))
        return "".join(out)

    def lin(self, stops, x1=0, y1=0, x2=0, y2=1):
        self.n += 1
        gid = "g%d" % self.n
        self.defs.append('<linearGradient id="%s" x1="%s" y1="%s" x2="%s" y2="%s">%s</linearGradient>' % (
            gid, pct(x1), pct(y1), pct(x2), pct(y2), self._stops(stops)))
        return "url(#%s)" % gid

    def rad(self, stops, cx=0.5, cy=0.5, r=0.5):
        self.n += 1
        gid = "g%d" % self.n
        self.defs.append('<radialGradient id="%s" cx="%s" cy="%s" r="%s">%s</radialGradient>' % (
            gid, pct(cx), pct(cy), pct(r), self._stops(stops)))
        return "url(#%s)" % gid

    def add(self, s):
        self.body.append(s)

    def g(self, transform="", op=1):
        o = ' opacity="%s"' % f(op) if op < 1 else ""
        t = ' transform="%s"' % transform if transform else ""
        self.add("<g%s%s>" % (t, o))

    def end(self):
        self.add("</g>")

    def svg(self):
        d = ("<defs>%s</defs>" % "".join(self.defs)) if self.defs else ""
        return ('<svg xmlns="http://www.w3.org/2000/svg" width="%d" height="%d" viewBox="0 0 %d %d">%s\n%s\n</svg>\n'
                % (self.w, self.h, self.w, self.h, d, "\n".join(self.body)))

    @staticmethod
    def _st(stroke, sw, op, extra=""):
        a = ""
        if stroke and sw:
            a = ' stroke="%s" stroke-width="%s" stroke-linejoin="round" stroke-linecap="round"' % (stroke, f(sw))
        if op < 1:
            a += ' opacity="%s"' % f(op)
        return a + extra

    def path(self, d, fill="none", stroke=INK, sw=3, op=1, evenodd=False):
        e = ' fill-rule="evenodd"' if evenodd else ""
        self.add('<path d="%s" fill="%s"%s/>' % (d, fill, self._st(stroke, sw, op, e)))

    def poly(self, p, fill="none", stroke=INK, sw=3, op=1, closed=True):
        d = "M" + " L".join("%s %s" % (f(x), f(y)) for x, y in p) + (" Z" if closed else "")
        self.path(d, fill, stroke, sw, op)

    def rect(self, x, y, w, h, fill="none", stroke=INK, sw=3, r=0, op=1):
        rr = ' rx="%s" ry="%s"' % (f(r), f(r)) if r else ""
        self.add('<rect x="%s" y="%s" width="%s" height="%s"%s fill="%s"%s/>' % (
            f(x), f(y), f(w), f(h), rr, fill, self._st(stroke, sw, op)))

    def circle(self, cx, cy, r, fill="none", stroke=INK, sw=3, op=1):
        self.add('<circle cx="%s" cy="%s" r="%s" fill="%s"%s/>' % (f(cx), f(cy), f(r), fill, self._st(stroke, sw, op)))

    def ellipse(self, cx, cy, rx, ry, fill="none", stroke=INK, sw=3, op=1, rot=0):
        t = ' transform="rotate(%s %s %s)"' % (f(rot), f(cx), f(cy)) if rot else ""
        self.add('<ellipse cx="%s" cy="%s" rx="%s" ry="%s" fill="%s"%s%s/>' % (
            f(cx), f(cy), f(rx), f(ry), fill, self._st(stroke, sw, op), t))

    def line(self, x1, y1, x2, y2, stroke=INK, sw=3, op=1):
        self.path("M%s %s L%s %s" % (f(x1), f(y1), f(x2), f(y2)), "none", stroke, sw, op)

    def limb(self, pts_, col, w, ink=INK, ow=3):
        """A rounded, outlined limb along a polyline."""
        d = "M" + " L".join("%s %s" % (f(x), f(y)) for x, y in pts_)
        self.path(d, "none", ink, w + 2 * ow)
        self.path(d, "none", col, w)

    # ---- comic helpers -------------------------------------------------
    def star(self, cx, cy, ro, ri, n=5, rot=-90, fill="#ffe03a", stroke=INK, sw=3, op=1, jitter=0, seed=1):
        rnd = random.Random(seed)
        p = []
        for i in range(2 * n):
            a = math.radians(rot + i * 180.0 / n)
            r = ro if i % 2 == 0 else ri
            if jitter:
                r *= 1 + rnd.uniform(-jitter, jitter)
            p.append((cx + r * math.cos(a), cy + r * math.sin(a)))
        self.poly(p, fill, stroke, sw, op)

    def rays(self, cx, cy, r, n, fill, op=1, rot=0, width=0.5, clip=None):
        """Alternating sunburst wedges (one path), optionally clipped to a box (x0, y0, x1, y1)."""
        d = []
        step = 360.0 / n
        for i in range(n):
            a0 = math.radians(rot + i * step)
            a1 = math.radians(rot + (i + width) * step)
            tri = [(cx, cy), (cx + r * math.cos(a0), cy + r * math.sin(a0)), (cx + r * math.cos(a1), cy + r * math.sin(a1))]
            if clip:
                tri = clip_box(tri, clip)
            if len(tri) >= 3:
                d.append("M" + " L".join("%s %s" % (f(x), f(y)) for x, y in tri) + " Z")
        if d:
            self.path(" ".join(d), fill, None, 0, op)

    def halftone(self, x0, y0, w, h, step, rmax, col, op=1, fade="none", rmin=0.4):
        """A grid of dots; fade: 'down', 'up', 'right', 'left', 'radial' shrinks them."""
        d = []
        j = 0
        y = y0 + step / 2
        while y < y0 + h:
            off = (step / 2) if j % 2 else 0
            x = x0 + step / 2 + off
            while x < x0 + w:
                u = (x - x0) / w
                v = (y - y0) / h
                k = {"none": 1, "down": 1 - v, "up": v, "right": 1 - u, "left": u,
                     "radial": max(0, 1 - 2 * math.hypot(u - 0.5, v - 0.5))}[fade]
                r = rmin + (rmax - rmin) * k
                if r > 0.35:
                    d.append("M%s %sa%s %s 0 1 0 %s 0a%s %s 0 1 0 %s 0Z" % (
                        f(x - r), f(y), f(r), f(r), f(2 * r), f(r), f(r), f(-2 * r)))
                x += step
            y += step
            j += 1
        if d:
            self.path("".join(d), col, None, 0, op)

    def shine(self, x, y, w, h, op=0.35):
        self.rect(x, y, w, h, "#ffffff", None, 0, r=min(w, h) / 2, op=op)


def rrect_path(x, y, w, h, r):
    return ("M%s %s H%s Q%s %s %s %s V%s Q%s %s %s %s H%s Q%s %s %s %s V%s Q%s %s %s %sZ" % (
        f(x + r), f(y), f(x + w - r), f(x + w), f(y), f(x + w), f(y + r), f(y + h - r), f(x + w), f(y + h),
        f(x + w - r), f(y + h), f(x + r), f(x), f(y + h), f(x), f(y + h - r), f(y + r), f(x), f(y), f(x + r), f(y)))


def clip_box(poly, box):
    """Sutherland-Hodgman clipping of a polygon to an axis-aligned box."""
    x0, y0, x1, y1 = box
    edges = [(lambda p: p[0] >= x0, lambda a, b: _ix(a, b, 0, x0)), (lambda p: p[0] <= x1, lambda a, b: _ix(a, b, 0, x1)),
             (lambda p: p[1] >= y0, lambda a, b: _ix(a, b, 1, y0)), (lambda p: p[1] <= y1, lambda a, b: _ix(a, b, 1, y1))]
    out = poly
    for inside, cut in edges:
        src, out = out, []
        for i in range(len(src)):
            a, b = src[i - 1], src[i]
            if inside(b):
                if not inside(a):
                    out.append(cut(a, b))
                out.append(b)
            elif inside(a):
                out.append(cut(a, b))
        if not out:
            break
    return out


def _ix(a, b, k, v):
    t = (v - a[k]) / (b[k] - a[k])
    return (a[0] + (b[0] - a[0]) * t, a[1] + (b[1] - a[1]) * t)
