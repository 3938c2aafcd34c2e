"""The one SVG writer behind every picture of the game.

It writes only what the game's rasteriser (nanosvg, inside SDL_image) draws
well: paths, circles, ellipses, rectangles, linear and radial gradients,
opacity, groups with transforms. Gradient coordinates are fractions of the
shape's box and are written as percentages, the only form nanosvg reads as
such; a bare number there is a distance in pixels.

A `Pic` is one SVG document. Shapes take their colours positionally or by
keyword: fill, stroke, stroke width `sw`, opacity `op`; a stroke of None or
a width of 0 draws no outline. The default outline is the ink colour.
"""
import math
import random

from palette import INK, shade


def f(v):
    """A number as the shortest text that keeps two decimals."""
    return ("%.2f" % v).rstrip("0").rstrip(".")


def pct(v):
    return f(v * 100) + "%"


def polar(cx, cy, r, deg):
    a = math.radians(deg)
    return cx + r * math.cos(a), cy + r * math.sin(a)


def star_points(cx, cy, r_out, r_in, n=5, rot=-90):
    """The corners of an n-pointed star, the first point at angle `rot`."""
    out = []
    for i in range(2 * n):
        r = r_out if i % 2 == 0 else r_in
        out.append(polar(cx, cy, r, rot + i * 180.0 / n))
    return out


def burst(cx, cy, r1, r2, n=12, rot=0, jitter=None):
    """A comic burst: a star whose outer points can vary in length."""
    p = []
    for i in range(2 * n):
        r = r1 if i % 2 == 0 else r2
        if jitter and i % 2 == 0:
            r *= jitter[(i // 2) % len(jitter)]
        a = math.radians(rot + i * 180.0 / n)
        p.append((cx + r * math.cos(a), cy + r * math.sin(a)))
    return p


def path_d(points, closed=True):
    return "M" + " L".join("%s %s" % (f(x), f(y)) for x, y in points) + (" Z" if closed else "")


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


def clip_convex(poly, clip):
    """Clips a polygon to a convex polygon given clockwise on screen
    (nanosvg draws no clip paths, so shapes are cut before they are written)."""
    out = poly
    for i in range(len(clip)):
        a, b = clip[i - 1], clip[i]

        def inside(q):
            return (b[0] - a[0]) * (q[1] - a[1]) - (b[1] - a[1]) * (q[0] - a[0]) >= 0

        def cut(q, r):
            dx, dy = r[0] - q[0], r[1] - q[1]
            ex, ey = b[0] - a[0], b[1] - a[1]
            t = (ex * (a[1] - q[1]) - ey * (a[0] - q[0])) / (ex * dy - ey * dx)
            return (q[0] + dx * t, q[1] + dy * t)

        src, out = out, []
        for j in range(len(src)):
            q, r = src[j - 1], src[j]
            if inside(r):
                if not inside(q):
                    out.append(cut(q, r))
                out.append(r)
            elif inside(q):
                out.append(cut(q, r))
        if not out:
            break
    return out


def _ix(a, b, k, v):
    t = (v - a[k]) / (b[k] - a[k])
    return (a[0] + (b[0] - a[0]) * t, a[1] + (b[1] - a[1]) * t)


class Spelling:
    """How a family of pictures is written down. The shapes are the same;
    only the text of the file differs. New pictures use HOUSE; OBJECTS is
    how the object pictures were first written, kept so that regenerating
    them changes no byte."""

    def __init__(self, ids, round_shapes, rect_caps, rect_ry):
        self.ids = ids                    # id prefixes of linear and radial gradients
        self.round_shapes = round_shapes  # circles and ellipses carry the round joins
        self.rect_caps = rect_caps        # rectangles carry round caps as well as joins
        self.rect_ry = rect_ry            # rounded rectangles name both radii


HOUSE = Spelling(("g", "g"), True, True, True)
OBJECTS = Spelling(("l", "r"), False, False, False)


class Pic:
    def __init__(self, w, h, spelling=HOUSE):
        self.w, self.h = w, h
        self.sp = spelling
        self.defs, self.body, self.n = [], [], 0
        self.view = (0, 0, w, h)

    def crop(self, x, y, w, h):
        """Keeps only this part of the picture, drawn in the same coordinates:
        the file is w by h and shows the picture from (x, y). Its mapping
        puts the origin where the whole picture's was (see Sheet.picture)."""
        self.view = (x, y, w, h)
        return self

    # ---- paints --------------------------------------------------------
    def _stops(self, stops):
        out = []
        for i, s in enumerate(stops):
            if isinstance(s, str):
                s = (i / max(1, len(stops) - 1), s)
            o, c = s[0], s[1]
            a = s[2] if len(s) > 2 else 1
            out.append('<stop offset="%s" stop-color="%s"%s/>' % (
                f(o), c, (' stop-opacity="%s"' % f(a)) if a < 1 else ""))
        return "".join(out)

    def _coord(self, v):
        return pct(v)

    def _id(self, kind):
        self.n += 1
        return "%s%d" % (self.sp.ids[kind], self.n)

    def lin(self, stops, x1=0, y1=0, x2=0, y2=1):
        """A linear gradient; stops are colours, (offset, colour) or (offset, colour, opacity)."""
        gid = self._id(0)
        c = self._coord
        self.defs.append('<linearGradient id="%s" x1="%s" y1="%s" x2="%s" y2="%s">%s</linearGradient>' % (
            gid, c(x1), c(y1), c(x2), c(y2), self._stops(stops)))
        return "url(#%s)" % gid

    def rad(self, stops, cx=0.5, cy=0.5, r=0.5, fx=None, fy=None):
        gid = self._id(1)
        c = self._coord
        fxy = ' fx="%s" fy="%s"' % (c(fx), c(fy)) if fx is not None else ""
        self.defs.append('<radialGradient id="%s" cx="%s" cy="%s" r="%s"%s>%s</radialGradient>' % (
            gid, c(cx), c(cy), c(r), fxy, self._stops(stops)))
        return "url(#%s)" % gid

    # ---- the document --------------------------------------------------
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
        x, y, w, h = self.view
        return ('<svg xmlns="http://www.w3.org/2000/svg" width="%d" height="%d" viewBox="%d %d %d %d">%s\n%s\n</svg>\n'
                % (w, h, x, y, w, h, d, "\n".join(self.body)))

    # ---- shapes --------------------------------------------------------
    def _st(self, stroke, sw, op, joins=True, caps=True):
        a = ""
        if stroke and sw:
            a = ' stroke="%s" stroke-width="%s"' % (stroke, f(sw))
            if joins:
                a += ' stroke-linejoin="round"'
                if caps:
                    a += ' stroke-linecap="round"'
        if op < 1:
            a += ' opacity="%s"' % f(op)
        return a

    @staticmethod
    def _w(sw):
        return 3 if sw is None else sw

    def path(self, d, fill="none", stroke=INK, sw=None, op=1, extra="", evenodd=False):
        """`extra` is more attributes as written (a dash pattern)."""
        e = (' fill-rule="evenodd"' if evenodd else "") + extra
        self.add('<path d="%s" fill="%s"%s%s/>' % (d, fill or "none", self._st(stroke, self._w(sw), op), e))

    def poly(self, p, fill="none", stroke=INK, sw=None, op=1, closed=True):
        self.path(path_d(p, closed), fill, stroke, sw, op)

    def polyline(self, p, stroke=INK, sw=None, op=1):
        self.poly(p, "none", stroke, sw, op, closed=False)

    def line(self, x1, y1, x2, y2, stroke=INK, sw=None, op=1):
        self.path("M%s %s L%s %s" % (f(x1), f(y1), f(x2), f(y2)), "none", stroke, sw, op)

    def circle(self, cx, cy, r, fill="none", stroke=INK, sw=None, op=1):
        self.add('<circle cx="%s" cy="%s" r="%s" fill="%s"%s/>' % (
            f(cx), f(cy), f(r), fill or "none", self._st(stroke, self._w(sw), op, self.sp.round_shapes)))

    def ellipse(self, cx, cy, rx, ry, fill="none", stroke=INK, sw=None, op=1, rot=0):
        t = ' transform="rotate(%s %s %s)"' % (f(rot), f(cx), f(cy)) if rot else ""
        self.add('<ellipse cx="%s" cy="%s" rx="%s" ry="%s" fill="%s"%s%s/>' % (
            f(cx), f(cy), f(rx), f(ry), fill or "none", self._st(stroke, self._w(sw), op, self.sp.round_shapes), t))

    def rect(self, x, y, w, h, fill="none", stroke=INK, sw=None, r=0, op=1, rot=0):
        rr = (' rx="%s" ry="%s"' % (f(r), f(r)) if self.sp.rect_ry else ' rx="%s"' % f(r)) if r else ""
        t = ' transform="rotate(%s %s %s)"' % (f(rot), f(x + w / 2), f(y + h / 2)) if rot else ""
        self.add('<rect x="%s" y="%s" width="%s" height="%s"%s fill="%s"%s%s/>' % (
            f(x), f(y), f(w), f(h), rr, fill or "none", self._st(stroke, self._w(sw), op, True, self.sp.rect_caps), t))

    def limb(self, pts_, col, w, ink=INK, ow=3):
        """A rounded, outlined limb along a polyline (arms, legs, pipes)."""
        self.limbd(path_d(pts_, False), col, w, ink, ow)

    def limbd(self, d, col, w, ink=INK, ow=3):
        """The same along any path."""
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
                d.append(path_d(tri))
        if d:
            self.path(" ".join(d), fill, None, 0, op)

    def halftone(self, x0, y0, w, h, step, rmax, col, op=1, fade="none", rmin=0.4):
        """A grid of dots in one path; fade: 'down', 'up', 'right', 'left', 'radial' shrinks them."""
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


def dots(pic, x0, y0, x1, y1, step, rmax, color, op=0.35, fade="x"):
    """Halftone dots as single circles, shrinking along x or y."""
    y = y0
    row = 0
    while y <= y1:
        x = x0 + (step / 2 if row % 2 else 0)
        while x <= x1:
            t = (x - x0) / max(1, (x1 - x0)) if fade == "x" else (y - y0) / max(1, (y1 - y0))
            r = rmax * (1 - t)
            if r > 0.4:
                pic.circle(x, y, r, color, None, 0, op)
            x += step
        y += step * 0.87
        row += 1


def badge(pic, cx, cy, r, base, sw=3.5):
    """A round comic badge: coloured disc, darker rim, soft highlight."""
    g = pic.rad([(0, shade(base, 0.5)), (0.55, base), (1, shade(base, -0.2))], cx=0.4, cy=0.34, r=0.7)
    pic.circle(cx + 1.5, cy + 2, r, INK, None, 0, 0.5)
    pic.circle(cx, cy, r, g, INK, sw)
    pic.circle(cx, cy, r - sw * 1.3, "none", shade(base, -0.35), 1.6, 0.8)
    pic.path("M%s %s A%s %s 0 0 1 %s %s" % (f(cx - r * 0.62), f(cy - r * 0.35), f(r * 0.72), f(r * 0.72),
                                             f(cx + r * 0.1), f(cy - r * 0.7)), "none", "#ffffff", r * 0.12, 0.55)
