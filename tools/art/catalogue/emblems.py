"""Chest emblems of the heroes: a plate (its shape and colour) with a bold
glyph on it. Glyphs are drawn around (0, 0) within a radius of 1 and placed
with a transform, so each is one short list of shapes; they are filled in
one colour with the ink outline, and meant to read at the size of a list row."""
from palette import INK
from svg import f, path_d, polar, star_points


def plate(p, shape, x, y, r, fill, sw=2.2):
    if shape == "circle":
        p.circle(x, y, r, fill, INK, sw)
    elif shape == "diamond":
        p.poly([(x, y - r * 1.15), (x + r * 1.15, y), (x, y + r * 1.15), (x - r * 1.15, y)], fill, INK, sw)
    elif shape == "shield":
        p.path("M%s %s L%s %s L%s %s C%s %s %s %s %s %s C%s %s %s %s %s %s Z" % (
            f(x - r), f(y - r), f(x + r), f(y - r), f(x + r), f(y), f(x + r), f(y + r * 0.6), f(x + r * 0.35),
            f(y + r * 0.95), f(x), f(y + r * 1.15), f(x - r * 0.35), f(y + r * 0.95), f(x - r), f(y + r * 0.6), f(x - r),
            f(y)), fill, INK, sw)
    elif shape == "hexagon":
        p.poly([polar(x, y, r * 1.08, 30 + 60 * i) for i in range(6)], fill, INK, sw)
    elif shape == "star":
        p.poly(star_points(x, y, r * 1.35, r * 0.78, 8, rot=-90 + 22.5), fill, INK, sw)
    else:  # a rounded square
        p.rect(x - r, y - r, 2 * r, 2 * r, fill, INK, sw, r=r * 0.35)


def glyph(p, name, x, y, s, fill, sw=1.6):
    """Glyph `name` at (x, y), `s` pixels from its centre to its edge."""
    p.g("translate(%s %s) scale(%s)" % (f(x), f(y), f(s)))
    w = sw / s
    GLYPHS[name](p, fill, w)
    p.end()


def _p(p, d, fill, w):
    p.path(d, fill, INK, w)


def _poly(p, pts, fill, w):
    p.path(path_d(pts), fill, INK, w)


def _stroke(p, d, fill, w, width):
    p.path(d, "none", INK, width + 2 * w)
    p.path(d, "none", fill, width)


GLYPHS = {
    "bolt": lambda p, c, w: _poly(p, [(0.2, -1), (-0.55, 0.1), (-0.05, 0.1), (-0.25, 1), (0.55, -0.15), (0.05, -0.15),
                                      (0.35, -1)], c, w),
    "flame": lambda p, c, w: _p(p, "M0 1 C-0.7 1 -0.8 0.3 -0.5 -0.1 C-0.4 0.2 -0.2 0.2 -0.2 0 C-0.3 -0.5 0 -0.8 0.1 -1 "
                                   "C0.2 -0.6 0.7 -0.4 0.7 0.3 C0.7 0.8 0.4 1 0 1 Z", c, w),
    "leaf": lambda p, c, w: (_p(p, "M-0.8 0.8 C-0.9 -0.3 -0.2 -0.9 0.9 -0.9 C0.9 0.2 0.3 0.9 -0.8 0.8 Z", c, w),
                             p.path("M-0.8 0.8 L0.4 -0.4", "none", INK, w)),
    "drop": lambda p, c, w: _p(p, "M0 -1 C0.3 -0.4 0.7 0 0.7 0.35 C0.7 0.75 0.35 1 0 1 C-0.35 1 -0.7 0.75 -0.7 0.35 "
                                  "C-0.7 0 -0.3 -0.4 0 -1 Z", c, w),
    "star": lambda p, c, w: _poly(p, star_points(0, 0.05, 1, 0.42, 5), c, w),
    "heart": lambda p, c, w: _p(p, "M0 0.95 C-0.6 0.5 -1 0.1 -0.95 -0.35 C-0.9 -0.85 -0.25 -0.95 0 -0.45 "
                                   "C0.25 -0.95 0.9 -0.85 0.95 -0.35 C1 0.1 0.6 0.5 0 0.95 Z", c, w),
    "skull": lambda p, c, w: (_p(p, "M-0.8 -0.1 C-0.8 -0.7 -0.4 -0.95 0 -0.95 C0.4 -0.95 0.8 -0.7 0.8 -0.1 "
                                    "C0.8 0.2 0.6 0.35 0.45 0.4 L0.45 0.85 L-0.45 0.85 L-0.45 0.4 C-0.6 0.35 -0.8 0.2 "
                                    "-0.8 -0.1 Z", c, w),
                              p.circle(-0.32, -0.1, 0.22, INK, None, 0), p.circle(0.32, -0.1, 0.22, INK, None, 0),
                              p.path("M-0.15 0.55 L-0.15 0.85 M0.15 0.55 L0.15 0.85", "none", INK, w)),
    "eye": lambda p, c, w: (_p(p, "M-1 0 C-0.5 -0.7 0.5 -0.7 1 0 C0.5 0.7 -0.5 0.7 -1 0 Z", c, w),
                            p.circle(0, 0, 0.38, INK, None, 0), p.circle(-0.12, -0.12, 0.12, "#ffffff", None, 0)),
    "wing": lambda p, c, w: _p(p, "M-0.9 0.6 C-0.9 -0.2 -0.3 -0.8 0.9 -0.9 C0.6 -0.6 0.8 -0.5 0.5 -0.3 C0.7 -0.2 0.6 0 "
                                  "0.3 0.1 C0.5 0.2 0.3 0.4 0 0.45 C0.1 0.6 -0.3 0.7 -0.9 0.6 Z", c, w),
    "claws": lambda p, c, w: [_stroke(p, "M%s -0.9 Q%s 0 %s 0.9" % (f(x), f(x + 0.25), f(x - 0.15)), c, w, 0.28)
                              for x in (-0.5, 0, 0.5)],
    "fang": lambda p, c, w: (_p(p, "M-0.95 -0.85 C-0.3 -0.55 0.3 -0.55 0.95 -0.85 L0.95 -0.45 C0.3 -0.2 -0.3 -0.2 "
                                   "-0.95 -0.45 Z", c, w),
                             _p(p, "M-0.75 -0.4 C-0.7 0.2 -0.45 0.7 -0.2 0.95 C-0.25 0.4 -0.15 -0.05 -0.05 -0.3 Z",
                                "#ffffff", w),
                             _p(p, "M0.75 -0.4 C0.7 0.2 0.45 0.7 0.2 0.95 C0.25 0.4 0.15 -0.05 0.05 -0.3 Z", "#ffffff",
                                w)),
    "bug": lambda p, c, w: (p.path("M-0.3 -0.6 L-0.6 -1 M0.3 -0.6 L0.6 -1 M-0.5 0 L-1 -0.1 M0.5 0 L1 -0.1 "
                                   "M-0.5 0.4 L-0.95 0.65 M0.5 0.4 L0.95 0.65", "none", INK, w * 1.6),
                            p.ellipse(0, 0.15, 0.55, 0.8, c, INK, w), p.circle(0, -0.55, 0.32, c, INK, w),
                            p.path("M0 -0.2 L0 0.95", "none", INK, w)),
    "wave": lambda p, c, w: _p(p, "M-1 0.8 C-1 0 -0.5 -0.9 0.3 -0.9 C0.9 -0.9 1 -0.3 0.6 -0.1 C0.4 -0.4 0 -0.4 -0.1 0 "
                                  "C-0.2 0.4 0.2 0.5 1 0.5 L1 0.8 Z", c, w),
    "flake": lambda p, c, w: [_stroke(p, "M%s %s L%s %s" % (f(a[0]), f(a[1]), f(b[0]), f(b[1])), c, w, 0.24)
                              for a, b in [(polar(0, 0, 1, t), polar(0, 0, 1, t + 180)) for t in (90, 30, 150)]],
    "atom": lambda p, c, w: ([p.ellipse(0, 0, 1, 0.38, "none", INK, w * 3.4, 1, r) for r in (0, 60, 120)] +
                             [p.ellipse(0, 0, 1, 0.38, "none", c, w * 1.4, 1, r) for r in (0, 60, 120)] +
                             [p.circle(0, 0, 0.26, c, INK, w)]),
    "gear": lambda p, c, w: (_poly(p, [polar(0, 0, 1 if i % 4 < 2 else 0.72, i * 22.5 - 11.25) for i in range(16)], c,
                                   w), p.circle(0, 0, 0.32, INK, None, 0)),
    "note": lambda p, c, w: (_p(p, "M-0.35 -0.8 L0.75 -1 L0.75 0.5 L0.5 0.5 L0.5 -0.55 L-0.1 -0.45 L-0.1 0.7 "
                                   "L-0.35 0.7 Z", c, w),
                             p.ellipse(-0.5, 0.7, 0.38, 0.28, c, INK, w), p.ellipse(0.35, 0.5, 0.38, 0.28, c, INK, w)),
    "gem": lambda p, c, w: (_poly(p, [(-0.55, -0.7), (0.55, -0.7), (1, -0.2), (0, 0.95), (-1, -0.2)], c, w),
                            p.path("M-1 -0.2 L1 -0.2 M-0.55 -0.7 L-0.25 -0.2 L0 0.95 L0.25 -0.2 L0.55 -0.7", "none",
                                   INK, w * 0.8)),
    "moon": lambda p, c, w: _p(p, "M0.3 -0.95 C-0.5 -0.9 -0.95 -0.3 -0.9 0.2 C-0.85 0.75 -0.3 1 0.25 0.95 "
                                  "C0.6 0.9 0.85 0.7 0.95 0.45 C0.2 0.6 -0.35 0.1 -0.2 -0.4 C-0.1 -0.7 0.1 -0.85 0.3 "
                                  "-0.95 Z", c, w),
    "sun": lambda p, c, w: (_poly(p, star_points(0, 0, 1, 0.62, 10), c, w), p.circle(0, 0, 0.42, c, INK, w)),
    "spiral": lambda p, c, w: _stroke(p, "M0.05 0 C0.05 -0.2 -0.25 -0.2 -0.25 0.05 C-0.25 0.35 0.3 0.4 0.42 0 "
                                         "C0.55 -0.45 0 -0.75 -0.45 -0.5 C-0.9 -0.25 -0.9 0.5 -0.4 0.78 "
                                         "C0.1 1 0.75 0.75 0.9 0.25", c, w, 0.24),
    "plus": lambda p, c, w: _poly(p, [(-0.3, -0.9), (0.3, -0.9), (0.3, -0.3), (0.9, -0.3), (0.9, 0.3), (0.3, 0.3),
                                      (0.3, 0.9), (-0.3, 0.9), (-0.3, 0.3), (-0.9, 0.3), (-0.9, -0.3), (-0.3, -0.3)],
                                  c, w),
    "bone": lambda p, c, w: _p(p, "M-0.55 -0.25 L0.55 -0.25 C0.6 -0.7 1.05 -0.6 0.95 -0.25 C1.15 -0.1 1.15 0.15 0.95 0.25 "
                                  "C1.05 0.6 0.6 0.7 0.55 0.25 L-0.55 0.25 C-0.6 0.7 -1.05 0.6 -0.95 0.25 "
                                  "C-1.15 0.15 -1.15 -0.1 -0.95 -0.25 C-1.05 -0.6 -0.6 -0.7 -0.55 -0.25 Z", c, w),
    "fist": lambda p, c, w: (_p(p, "M-0.7 -0.45 C-0.7 -0.75 0.65 -0.75 0.7 -0.45 L0.75 0.35 C0.75 0.8 0.3 0.95 -0.1 0.95 "
                                   "C-0.55 0.95 -0.75 0.7 -0.75 0.3 Z", c, w),
                             p.path("M-0.35 -0.7 L-0.35 -0.15 M0 -0.72 L0 -0.15 M0.35 -0.7 L0.35 -0.15 "
                                    "M-0.75 0.1 C-0.4 0 -0.1 0.1 0.1 0.35", "none", INK, w)),
    "crown": lambda p, c, w: _poly(p, [(-0.9, 0.7), (-1, -0.6), (-0.45, -0.05), (0, -0.85), (0.45, -0.05), (1, -0.6),
                                       (0.9, 0.7)], c, w),
    "horns": lambda p, c, w: (_p(p, "M-0.2 0.2 C-0.8 0.1 -1 -0.4 -0.85 -1 C-0.6 -0.55 -0.3 -0.4 0 -0.35 Z", c, w),
                              _p(p, "M0.2 0.2 C0.8 0.1 1 -0.4 0.85 -1 C0.6 -0.55 0.3 -0.4 0 -0.35 Z", c, w),
                              p.circle(0, 0.35, 0.5, c, INK, w)),
    "paw": lambda p, c, w: ([p.ellipse(x, y, 0.24, 0.3, c, INK, w) for x, y in ((-0.7, -0.25), (-0.25, -0.75),
                                                                                 (0.25, -0.75), (0.7, -0.25))] +
                            [_p(p, "M0 0.05 C0.5 0.05 0.75 0.55 0.55 0.8 C0.35 1 0.15 0.85 0 0.85 C-0.15 0.85 -0.35 1 "
                                   "-0.55 0.8 C-0.75 0.55 -0.5 0.05 0 0.05 Z", c, w)]),
    "web": lambda p, c, w: ([p.path("M%s %s L%s %s" % (f(polar(0, 0, 1, t)[0]), f(polar(0, 0, 1, t)[1]),
                                                        f(polar(0, 0, 1, t + 180)[0]), f(polar(0, 0, 1, t + 180)[1])),
                                    "none", c, w * 1.8) for t in (0, 45, 90, 135)] +
                            [p.path(path_d([polar(0, 0, r, t) for t in range(0, 360, 45)]), "none", c, w * 1.6)
                             for r in (0.45, 0.85)]),
    "shroom": lambda p, c, w: (_p(p, "M-0.25 0 L0.25 0 L0.3 0.9 L-0.3 0.9 Z", "#ffffff", w),
                               _p(p, "M-1 0.1 C-1 -0.6 -0.5 -0.95 0 -0.95 C0.5 -0.95 1 -0.6 1 0.1 Z", c, w),
                               p.circle(-0.4, -0.35, 0.16, "#ffffff", None, 0),
                               p.circle(0.35, -0.5, 0.14, "#ffffff", None, 0)),
    "fish": lambda p, c, w: (_p(p, "M-0.6 0 C-0.2 -0.6 0.5 -0.6 0.9 0 C0.5 0.6 -0.2 0.6 -0.6 0 L-1 -0.45 L-1 0.45 Z", c,
                                w), p.circle(0.45, -0.08, 0.11, INK, None, 0)),
    "feather": lambda p, c, w: (_p(p, "M0.8 -0.95 C1 -0.2 0.3 0.6 -0.5 0.6 C-0.5 -0.2 0.1 -0.8 0.8 -0.95 Z", c, w),
                                p.path("M-0.85 0.95 L0.6 -0.7", "none", INK, w)),
    "hash": lambda p, c, w: [_stroke(p, d, c, w, 0.26) for d in ("M-0.3 -0.9 L-0.45 0.9", "M0.4 -0.9 L0.25 0.9",
                                                                  "M-0.85 -0.35 L0.9 -0.35", "M-0.9 0.35 L0.85 0.35")],
    "thumb": lambda p, c, w: (_p(p, "M-0.35 -0.1 C-0.1 -0.4 0 -0.7 0 -0.95 C0.35 -0.95 0.4 -0.55 0.3 -0.15 L0.8 -0.15 "
                                    "C1 -0.15 1 0.15 0.85 0.2 C1 0.3 0.95 0.5 0.8 0.55 C0.9 0.7 0.8 0.9 0.6 0.9 "
                                    "L-0.35 0.9 Z", c, w),
                              _p(p, "M-0.95 -0.15 L-0.45 -0.15 L-0.45 0.9 L-0.95 0.9 Z", c, w)),
    "laugh": lambda p, c, w: (p.circle(0, 0, 0.95, c, INK, w),
                              p.path("M-0.55 -0.25 Q-0.35 -0.5 -0.15 -0.25 M0.15 -0.25 Q0.35 -0.5 0.55 -0.25", "none",
                                     INK, w),
                              _p(p, "M-0.55 0.1 L0.55 0.1 C0.5 0.6 -0.5 0.6 -0.55 0.1 Z", "#ffffff", w)),
    "target": lambda p, c, w: (p.circle(0, 0, 0.95, c, INK, w), p.circle(0, 0, 0.6, "#ffffff", INK, w),
                               p.circle(0, 0, 0.28, c, INK, w)),
    "arrow": lambda p, c, w: _poly(p, [(0, -1), (0.85, -0.1), (0.3, -0.1), (0.3, 0.95), (-0.3, 0.95), (-0.3, -0.1),
                                       (-0.85, -0.1)], c, w),
    "hourglass": lambda p, c, w: (_poly(p, [(-0.7, -0.95), (0.7, -0.95), (0.1, 0), (0.7, 0.95), (-0.7, 0.95),
                                            (-0.1, 0)], c, w), p.path("M-0.8 -0.95 L0.8 -0.95 M-0.8 0.95 L0.8 0.95",
                                                                      "none", INK, w * 1.8)),
    "cloud": lambda p, c, w: _p(p, "M-0.6 0.6 C-1.05 0.6 -1.1 0 -0.65 -0.1 C-0.7 -0.6 -0.1 -0.8 0.1 -0.4 "
                                   "C0.35 -0.75 0.95 -0.55 0.8 -0.05 C1.15 0.05 1.1 0.6 0.7 0.6 Z", c, w),
    "trident": lambda p, c, w: _poly(p, [(-0.12, 0.95), (-0.12, -0.2), (-0.6, -0.2), (-0.75, -0.95), (-0.45, -0.55),
                                         (-0.12, -0.5), (0, -1), (0.12, -0.5), (0.45, -0.55), (0.75, -0.95),
                                         (0.6, -0.2), (0.12, -0.2), (0.12, 0.95)], c, w),
    "key": lambda p, c, w: (p.circle(-0.45, -0.45, 0.45, c, INK, w), p.circle(-0.45, -0.45, 0.16, INK, None, 0),
                            _poly(p, [(-0.2, -0.2), (0.9, 0.9), (0.65, 1), (0.5, 0.85), (0.35, 0.95), (0.25, 0.7),
                                      (-0.4, 0.05)], c, w)),
    "tooth": lambda p, c, w: _p(p, "M-0.75 -0.55 C-0.75 -1.05 0.75 -1.05 0.75 -0.55 C0.75 -0.1 0.5 0.1 0.4 0.95 "
                                   "L0.15 0.95 L0 0.3 L-0.15 0.95 L-0.4 0.95 C-0.5 0.1 -0.75 -0.1 -0.75 -0.55 Z", c, w),
    "cross": lambda p, c, w: [_stroke(p, d, c, w, 0.36) for d in ("M-0.75 -0.75 L0.75 0.75", "M0.75 -0.75 L-0.75 0.75")],
    "clover": lambda p, c, w: ([p.circle(x, y, 0.42, c, INK, w) for x, y in ((0, -0.45), (-0.45, 0.05), (0.45, 0.05))] +
                               [p.path("M0 0.1 L0.2 0.95", "none", INK, w * 1.8)]),
    "wifi": lambda p, c, w: ([p.circle(0, 0.75, 0.22, c, INK, w)] +
                             [_stroke(p, "M%s %s Q0 %s %s %s" % (f(-r), f(0.75 - r * 0.55), f(0.75 - r * 1.45), f(r),
                                                                  f(0.75 - r * 0.55)), c, w, 0.22)
                              for r in (0.55, 1.05)]),
    "ring": lambda p, c, w: (p.circle(0, 0.15, 0.75, "none", INK, 0.55), p.circle(0, 0.15, 0.75, "none", c, 0.3),
                             _poly(p, [(-0.3, -0.55), (0, -0.95), (0.3, -0.55)], "#ffffff", w)),
}
