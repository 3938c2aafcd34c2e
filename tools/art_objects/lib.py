"""Small SVG building helpers for the object pictures (nanosvg-safe subset)."""
import math

INK = "#16121f"


def f(v):
    return ("%.2f" % v).rstrip("0").rstrip(".")


def pc(v):
    """Gradient coordinates as fractions of the shape's box (nanosvg needs percentages)."""
    return f(v * 100) + "%"


def pts(points):
    return " ".join("%s,%s" % (f(x), f(y)) for x, y in points)


class Pic:
    """One SVG document: gradients go in <defs>, shapes in the body."""

    def __init__(self, w, h):
        self.w, self.h = w, h
        self.defs = []
        self.body = []
        self.n = 0

    def _id(self, p):
        self.n += 1
        return "%s%d" % (p, self.n)

    def lin(self, stops, x1=0, y1=0, x2=0, y2=1):
        gid = self._id("l")
        s = "".join('<stop offset="%s" stop-color="%s"%s/>' % (
            f(o), c, (' stop-opacity="%s"' % f(a)) if a < 1 else "") for o, c, a in _stops(stops))
        self.defs.append('<linearGradient id="%s" x1="%s" y1="%s" x2="%s" y2="%s">%s</linearGradient>' % (
            gid, pc(x1), pc(y1), pc(x2), pc(y2), s))
        return "url(#%s)" % gid

    def rad(self, stops, cx=0.5, cy=0.5, r=0.5, fx=None, fy=None):
        gid = self._id("r")
        s = "".join('<stop offset="%s" stop-color="%s"%s/>' % (
            f(o), c, (' stop-opacity="%s"' % f(a)) if a < 1 else "") for o, c, a in _stops(stops))
        fxy = ""
        if fx is not None:
            fxy = ' fx="%s" fy="%s"' % (pc(fx), pc(fy))
        self.defs.append('<radialGradient id="%s" cx="%s" cy="%s" r="%s"%s>%s</radialGradient>' % (
            gid, pc(cx), pc(cy), pc(r), fxy, s))
        return "url(#%s)" % gid

    def add(self, s):
        self.body.append(s)

    def svg(self):
        d = ("<defs>%s</defs>" % "".join(self.defs)) if self.defs else ""
        return ('<svg xmlns="http://www.w3.org/2000/svg" width="%d" height="%d" viewBox="0 0 %d %d">%s\n%s\n</svg>\n'
                % (self.w, self.h, self.w, self.h, d, "\n".join(self.body)))

    # ---- shapes -------------------------------------------------------
    def path(self, d, fill="none", stroke=INK, sw=3, op=1, extra=""):
        a = ' stroke="%s" stroke-width="%s" stroke-linejoin="round" stroke-linecap="round"' % (stroke, f(sw)) if stroke and sw else ""
        o = ' opacity="%s"' % f(op) if op < 1 else ""
        self.add('<path d="%s" fill="%s"%s%s%s/>' % (d, fill, a, o, extra))

    def poly(self, p, fill="none", stroke=INK, sw=3, op=1, closed=True):
        d = "M" + " L".join("%s %s" % (f(x), f(y)) for x, y in p) + (" Z" if closed else "")
        self.path(d, fill, stroke, sw, op)

    def circle(self, cx, cy, r, fill="none", stroke=INK, sw=3, op=1):
        a = ' stroke="%s" stroke-width="%s"' % (stroke, f(sw)) if stroke and sw else ""
        o = ' opacity="%s"' % f(op) if op < 1 else ""
        self.add('<circle cx="%s" cy="%s" r="%s" fill="%s"%s%s/>' % (f(cx), f(cy), f(r), fill, a, o))

    def ellipse(self, cx, cy, rx, ry, fill="none", stroke=INK, sw=3, op=1, rot=0):
        a = ' stroke="%s" stroke-width="%s"' % (stroke, f(sw)) if stroke and sw else ""
        o = ' opacity="%s"' % f(op) if op < 1 else ""
        t = ' transform="rotate(%s %s %s)"' % (f(rot), f(cx), f(cy)) if rot else ""
        self.add('<ellipse cx="%s" cy="%s" rx="%s" ry="%s" fill="%s"%s%s%s/>' % (
            f(cx), f(cy), f(rx), f(ry), fill, a, o, t))

    def rect(self, x, y, w, h, fill="none", stroke=INK, sw=3, rx=0, op=1, rot=0):
        a = ' stroke="%s" stroke-width="%s" stroke-linejoin="round"' % (stroke, f(sw)) if stroke and sw else ""
        o = ' opacity="%s"' % f(op) if op < 1 else ""
        r = ' rx="%s"' % f(rx) if rx else ""
        t = ' transform="rotate(%s %s %s)"' % (f(rot), f(x + w / 2), f(y + h / 2)) if rot else ""
        self.add('<rect x="%s" y="%s" width="%s" height="%s"%s fill="%s"%s%s%s/>' % (
            f(x), f(y), f(w), f(h), r, fill, a, o, t))

    def line(self, x1, y1, x2, y2, stroke=INK, sw=3, op=1):
        self.path("M%s %s L%s %s" % (f(x1), f(y1), f(x2), f(y2)), "none", stroke, sw, op)

    def limb(self, p, w, color, ink=INK, out=3):
        """A thick rounded stroke with a black outline (limbs, pipes, letters)."""
        d = "M" + " L".join("%s %s" % (f(x), f(y)) for x, y in p)
        self.path(d, "none", ink, w + 2 * out)
        self.path(d, "none", color, w)

    def limbd(self, d, w, color, ink=INK, out=3):
        self.path(d, "none", ink, w + 2 * out)
        self.path(d, "none", color, w)

    def group(self, inner, tf):
        self.add('<g transform="%s">%s</g>' % (tf, inner))


def _stops(stops):
    out = []
    for s in stops:
        if len(s) == 2:
            out.append((s[0], s[1], 1))
        else:
            out.append(s)
    return out


def star(cx, cy, r1, r2, n=5, rot=-90):
    p = []
    for i in range(2 * n):
        r = r1 if i % 2 == 0 else r2
        a = math.radians(rot + i * 180.0 / n)
        p.append((cx + r * math.cos(a), cy + r * math.sin(a)))
    return p


def burst(cx, cy, r1, r2, n=12, rot=0, jitter=None):
    p = []
    for i in range(2 * n):
        r = r1 if i % 2 == 0 else r2
        if jitter and i % 2 == 0:
            r *= jitter[(i // 2) % len(jitter)]
        a = math.radians(rot + i * 180.0 / n)
        p.append((cx + r * math.cos(a), cy + r * math.sin(a)))
    return p


def shade(c, k):
    """Lighten (k>0) or darken (k<0) a #rrggbb colour."""
    c = c.lstrip("#")
    r, g, b = int(c[0:2], 16), int(c[2:4], 16), int(c[4:6], 16)
    if k >= 0:
        r, g, b = [int(v + (255 - v) * k) for v in (r, g, b)]
    else:
        r, g, b = [int(v * (1 + k)) for v in (r, g, b)]
    return "#%02x%02x%02x" % (r, g, b)


def halftone(pic, x0, y0, x1, y1, step, rmax, color, op=0.35, fade="x"):
    """Comic halftone dots fading along one axis."""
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


# Block letters as centre lines in a unit box (drawn as outlined thick strokes).
LETTERS = {
    "A": "M0 1 L0.5 0 L1 1 M0.24 0.62 L0.76 0.62",
    "B": "M0 0.5 L0 0 L0.55 0 Q0.92 0 0.92 0.25 Q0.92 0.5 0.55 0.5 L0 0.5 L0 1 L0.6 1 Q1 1 1 0.75 Q1 0.5 0.6 0.5",
    "C": "M0.95 0.18 Q0.8 0 0.52 0 Q0 0 0 0.5 Q0 1 0.52 1 Q0.8 1 0.95 0.82",
    "D": "M0 0 L0 1 L0.42 1 Q1 1 1 0.5 Q1 0 0.42 0 Z",
    "E": "M0.92 0 L0 0 L0 1 L0.92 1 M0 0.5 L0.72 0.5",
    "F": "M0.95 0 L0 0 L0 1 M0 0.5 L0.72 0.5",
}


def letter_d(ch, x, y, w, h):
    out = []
    tok = LETTERS[ch].replace("M", " M ").replace("L", " L ").replace("Q", " Q ").replace("Z", " Z ").split()
    i = 0
    cmd = None
    nums = []
    for t in tok:
        if t in "MLQZ":
            out.append(t)
            cmd = t
            i = 0
        else:
            v = float(t)
            out.append(f(x + v * w) if i % 2 == 0 else f(y + v * h))
            i += 1
    return " ".join(out)
