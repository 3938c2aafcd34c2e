"""Pieces shared by the screens: skylines, floors, windows, lamps, posters, the agency emblem."""
import math
import random
from palette import INK, shade
from svg import Pic, f, rrect_path

SKY_DUSK = [(0, "#2a1a6e"), (0.45, "#b42f86"), (0.75, "#ff7a3a"), (1, "#ffd05a")]
SKY_DAY = [(0, "#3a8cff"), (0.7, "#8fd4ff"), (1, "#d8f4ff")]
SKY_NIGHT = [(0, "#0f0b2e"), (0.6, "#2a1d63"), (1, "#5b2b8a")]


def skyline(p, x0, x1, base, hmin, hmax, col, win, seed, outline=2.5, winp=0.45, wmin=18, wmax=42, lit="#ffe36a"):
    rnd = random.Random(seed)
    x = x0 - rnd.uniform(0, 12)
    while x < x1:
        w = rnd.uniform(wmin, wmax)
        h = rnd.uniform(hmin, hmax)
        top = base - h
        p.rect(x, top, w, h + 4, col, INK, outline)
        kind = rnd.random()
        if kind < 0.2:
            p.line(x + w / 2, top, x + w / 2, top - rnd.uniform(8, 18), INK, 2)
            p.circle(x + w / 2, top - 16, 1.6, "#ff4a4a", None, 0)
        elif kind < 0.35:
            p.poly([(x, top), (x + w / 2, top - w * 0.45), (x + w, top)], col, INK, outline)
        elif kind < 0.45:
            p.rect(x + w * 0.2, top - 6, w * 0.6, 6, shade(col, -0.2), INK, 1.5)
        if win:
            wy = top + 6
            while wy < base - 6:
                wx = x + 4
                while wx < x + w - 7:
                    if rnd.random() < winp:
                        p.rect(wx, wy, 4, 5, lit, None, 0)
                    wx += 8
                wy += 10
        x += w + rnd.uniform(-3, 4)


def floor(p, y0, y1, c1, c2, vpx=180, vpy=180, lines=14, lcol=INK, lop=0.35, rows=6, sw=1.6):
    p.rect(0, y0, 360, y1 - y0, p.lin([(0, c1), (1, c2)]), None, 0)
    d = []
    for i in range(-lines, lines + 1):
        xb = 180 + i * 60
        # line from the vanishing point through (xb, y1)
        t0 = (y0 - vpy) / (y1 - vpy)
        xa = vpx + (xb - vpx) * t0
        d.append("M%s %s L%s %s" % (f(xa), f(y0), f(xb), f(y1)))
    for k in range(1, rows + 1):
        yy = y0 + (y1 - y0) * (k / rows) ** 1.6
        d.append("M0 %s H360" % f(yy))
    p.path(" ".join(d), "none", lcol, sw, lop)
    p.line(0, y0, 360, y0, INK, 4)


def window(p, x, y, w, h, sky, seed, frame="#f4f4f8", blinds=0, mull=True, skycol=None):
    p.rect(x - 5, y - 5, w + 10, h + 10, frame, INK, 3.5, r=3)
    p.rect(x, y, w, h, p.lin(sky), INK, 2.5)
    skyline(p, x + 2, x + w - 2, y + h, h * 0.25, h * 0.75, skycol or "#4a3a8a", True, seed, outline=1.8,
            wmin=w * 0.12, wmax=w * 0.3)
    p.rect(x, y, w, h, "none", INK, 3)
    if mull:
        p.line(x + w / 2, y, x + w / 2, y + h, frame, 4)
        p.line(x, y + h / 2, x + w, y + h / 2, frame, 4)
        p.rect(x + w / 2 - 2, y, 4, h, "none", INK, 1.2)
    p.path("M%s %s L%s %s L%s %s L%s %s Z" % (f(x + w * .15), f(y + h), f(x + w * .45), f(y), f(x + w * .58), f(y),
                                              f(x + w * .28), f(y + h)), "#ffffff", None, 0, 0.18)
    for i in range(blinds):
        yy = y + 3 + i * 7
        if yy > y + h * 0.45:
            break
        p.rect(x - 2, yy, w + 4, 5, "#e9e2cf", INK, 1.5)
    p.rect(x - 8, y + h + 4, w + 16, 6, shade(frame, -0.15), INK, 2.5, r=2)


def bulb(p, x, y, length, col="#ffe96a", glow=True):
    p.line(x, 0, x, y, INK, 2.5)
    if glow:
        p.circle(x, y + 10, 46, p.rad([(0, col, 0.55), (1, col, 0)]), None, 0)
    p.rect(x - 5, y - 2, 10, 7, "#6a6a78", INK, 2)
    p.circle(x, y + 11, 8, col, INK, 2.5)
    p.circle(x - 2.5, y + 8.5, 2.2, "#ffffff", None, 0)


def pendant(p, x, y, col="#ffb020", glow="#fff0a0"):
    p.line(x, 0, x, y, INK, 2.5)
    p.circle(x, y + 16, 60, p.rad([(0, glow, 0.5), (1, glow, 0)]), None, 0)
    p.path("M%s %s L%s %s Q%s %s %s %s Z" % (f(x - 7), f(y), f(x + 7), f(y), f(x + 22), f(y + 16), f(x), f(y + 16)),
           col, None, 0)
    p.path("M%s %s L%s %s L%s %s L%s %s Z" % (f(x - 7), f(y), f(x + 7), f(y), f(x + 20), f(y + 16), f(x - 20), f(y + 16)),
           col, INK, 3)
    p.ellipse(x, y + 16, 20, 4, glow, INK, 2.5)


def emblem(p, cx, cy, s, rim="#ffe03a", body="#e8262d", star="#ffffff"):
    """The agency shield: a shield with a star and a cape swoosh."""
    def sh(k):
        return [(cx - k, cy - k * 0.95), (cx, cy - k * 1.15), (cx + k, cy - k * 0.95), (cx + k * 0.92, cy + k * 0.25),
                (cx, cy + k * 1.15), (cx - k * 0.92, cy + k * 0.25)]
    p.poly(sh(s * 1.08), INK, INK, 5)
    p.poly(sh(s), rim, INK, 2.5)
    p.poly(sh(s * 0.78), body, INK, 2.5)
    p.path("M%s %s Q%s %s %s %s Q%s %s %s %s Z" % (f(cx - s * .78), f(cy - s * .74), f(cx - s * .2), f(cy - s * .2),
                                                f(cx + s * .7), f(cy - s * .8), f(cx + s * .1), f(cy + s * .1),
                                                f(cx - s * .72), f(cy + s * .2)), shade(body, -0.35), None, 0, 0.7)
    p.star(cx, cy - s * 0.05, s * 0.5, s * 0.22, 5, -90, star, INK, 2.2)


def poster(p, x, y, w, h, bg, fig, rot=0, seed=1):
    """A comic hero poster: burst background, a caped hero silhouette, a title band."""
    p.g("rotate(%s %s %s)" % (f(rot), f(x + w / 2), f(y + h / 2)))
    p.rect(x + 3, y + 3, w, h, INK, None, 0, op=0.5)
    p.rect(x, y, w, h, bg, INK, 3)
    p.rays(x + w / 2, y + h * 0.45, max(w, h) * 0.6, 12, "#ffffff", 0.25, clip=(x, y, x + w, y + h))
    p.rect(x, y, w, h, "none", INK, 3)
    hero_silhouette(p, x + w / 2, y + h * 0.78, h * 0.62, fig)
    p.rect(x + 3, y + h - h * 0.18, w - 6, h * 0.15, "#ffe03a", INK, 2)
    for k in range(3):
        p.rect(x + 7 + k * (w - 14) / 3, y + h - h * 0.13, (w - 14) / 3 - 4, h * 0.05, INK, None, 0)
    p.circle(x + w / 2, y + 4, 2.5, "#e8262d", INK, 1.5)
    p.end()


def hero_silhouette(p, cx, feet, h, col, cape="#e8262d"):
    s = h / 100.0
    def P(x, y):
        return "%s %s" % (f(cx + x * s), f(feet - y * s))
    p.path("M%s L%s Q%s %s L%s Z" % (P(-8, 84), P(-30, 6), P(-10, 14), P(8, 4), P(10, 84)), cape, INK, 2)
    p.path("M%s L%s L%s L%s L%s L%s L%s L%s L%s L%s L%s Z" % (P(-12, 82), P(12, 82), P(24, 96), P(28, 92), P(16, 70),
                                                          P(10, 44), P(12, 0), P(2, 0), P(0, 36), P(-4, 0), P(-14, 0)),
           col, INK, 2)
    p.path("M%s L%s L%s L%s Z" % (P(-12, 82), P(-24, 96), P(-28, 92), P(-14, 68)), col, INK, 2)
    p.circle(cx, feet - 92 * s, 9 * s, col, INK, 2)


def plant(p, x, base, s=1.0, pot="#e0662a"):
    p.path("M%s %s L%s %s L%s %s L%s %s Z" % (f(x - 14 * s), f(base - 26 * s), f(x + 14 * s), f(base - 26 * s),
                                              f(x + 10 * s), f(base), f(x - 10 * s), f(base)), pot, INK, 3)
    p.rect(x - 16 * s, base - 30 * s, 32 * s, 7 * s, shade(pot, -0.15), INK, 2.5, r=2)
    for a, l in [(-60, 38), (-95, 48), (-125, 40), (-30, 30), (-150, 30), (-80, 56)]:
        r = math.radians(a)
        ex, ey = x + math.cos(r) * l * s, base - 30 * s + math.sin(r) * l * s
        mx, my = x + math.cos(r + 0.35) * l * 0.55 * s, base - 30 * s + math.sin(r + 0.35) * l * 0.55 * s
        p.path("M%s %s Q%s %s %s %s Q%s %s %s %s Z" % (
            f(x), f(base - 30 * s), f(mx - 8 * s), f(my), f(ex), f(ey), f(mx + 8 * s), f(my + 6 * s), f(x), f(base - 30 * s)),
            "#2fb84a", INK, 2)


def speckle(p, x0, y0, w, h, n, col, op, seed, rmax=2.5):
    rnd = random.Random(seed)
    d = []
    for _ in range(n):
        x, y, r = rnd.uniform(x0, x0 + w), rnd.uniform(y0, y0 + h), rnd.uniform(0.8, rmax)
        d.append("M%s %sa%s %s 0 1 0 %s 0a%s %s 0 1 0 %s 0Z" % (f(x - r), f(y), f(r), f(r), f(2 * r), f(r), f(r), f(-2 * r)))
    p.path("".join(d), col, None, 0, op)


def bricks(p, x0, y0, w, h, col, mortar, bw=28, bh=13, op=1, seed=3, vary=0.12):
    rnd = random.Random(seed)
    p.rect(x0, y0, w, h, mortar, None, 0, op=op)
    row = 0
    y = y0
    while y < y0 + h:
        x = x0 - (bw / 2 if row % 2 else 0)
        while x < x0 + w:
            c = shade(col, rnd.uniform(-vary, vary))
            xa, xb = max(x, x0), min(x + bw - 2, x0 + w)
            ya, yb = y, min(y + bh - 2, y0 + h)
            if xb > xa and yb > ya:
                p.rect(xa, ya, xb - xa, yb - ya, c, None, 0, op=op)
            x += bw
        y += bh
        row += 1


def top_band(p, col):
    """The calm strip under the currency bar, and a dark cornice under it that carries the screen title."""
    p.rect(0, 0, 360, 62, col, None, 0)
    p.rect(0, 60, 360, 26, p.lin([(0, shade(col, 0.12)), (1, shade(col, -0.2))]), None, 0)
    p.rect(0, 80, 360, 4, shade(col, 0.3), None, 0, op=0.8)
    p.line(0, 86, 360, 86, INK, 3.5)
    p.line(0, 60, 360, 60, INK, 3)
