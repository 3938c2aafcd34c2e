"""Metagen lab: chambers, the modify panel, slot, tube, light wheel, failure blob, machines."""
import math

from palette import INK, shade
from svg import OBJECTS, Pic, burst, f, star_points

LEVEL = {
    1: dict(metal="#9aa6b8", trim="#5b6b82", glow="#5ff0ff", light="#7dffb0"),
    2: dict(metal="#5d8ff0", trim="#2c4fb0", glow="#7ae8ff", light="#ffd23a"),
    3: dict(metal="#9a5cf0", trim="#4b1f9a", glow="#ff7ae0", light="#ffd23a"),
}


def metal(p, col):
    return p.lin([(0, shade(col, -0.25)), (0.35, shade(col, 0.45)), (0.6, col), (1, shade(col, -0.4))], 0, 0, 1, 0)


# a chamber a modification has failed in: the lights out, all of it grey
BURNT = dict(metal="#8c909c", trim="#5c606c", glow="#5a5c68", light="#70737e")


def chamber(level, open_, failed=False):
    L = BURNT if failed else LEVEL[level]
    p = Pic(100, 160, OBJECTS) if not failed else Pic(100, 160)
    gold = p.lin([(0, "#fff3a0"), (0.5, "#ffc21a"), (1, "#c87d00")], 0, 0, 1, 0)
    # base
    p.path("M8 136 L92 136 L96 156 L4 156 Z", metal(p, L["trim"]), INK, 3.5)
    p.rect(16, 128, 68, 10, metal(p, L["metal"]), INK, 3)
    for x in (28, 50, 72):
        p.circle(x, 146, 3, L["light"], INK, 1.8)
    # glass body: interior
    inner = p.rad([(0, "#ffffff"), (0.35, L["glow"]), (1, shade(L["glow"], -0.55))], cx=0.5, cy=0.55, r=0.7)
    if failed:
        inner = p.rad([(0, "#8a8c96"), (0.6, "#4a4c56"), (1, "#2a2a32")], cx=0.5, cy=0.7, r=0.7)
    p.rect(15, 26, 70, 104, inner if open_ else shade(L["glow"], -0.6), INK, 3.5, 8)
    if failed:
        # soot up the glass, cracks across it, the doors hanging loose
        p.path("M16 128 Q30 96 26 70 Q40 84 50 60 Q58 86 74 72 Q70 100 84 128 Z", "#2a2a32", None, 0, 0.55)
        for d in ("M24 36 L34 52 L28 60 L40 76", "M34 52 L46 48", "M78 40 L68 58 L74 66 L64 84 L70 92",
                  "M68 58 L58 54"):
            p.path(d, "none", INK, 3.2)
            p.path(d, "none", "#e6ebf3", 1.4)
        p.rect(4, 34, 12, 100, "#8c909c", INK, 3, 3, rot=-8)
        p.rect(84, 36, 12, 96, "#8c909c", INK, 3, 3, rot=10)
        p.rect(15, 26, 70, 104, "none", INK, 3.5, 8)
    elif open_:
        for i in range(7):
            a = math.radians(-90 + (i - 3) * 22)
            p.poly([(50, 92), (50 + 60 * math.cos(a - 0.09), 92 + 60 * math.sin(a - 0.09)),
                    (50 + 60 * math.cos(a + 0.09), 92 + 60 * math.sin(a + 0.09))], "#ffffff", None, 0, 0.35)
        p.ellipse(50, 124, 24, 5, "#ffffff", None, 0, 0.7)
        for x, y in ((30, 50), (68, 60), (40, 104), (62, 96)):
            p.poly(star_points(x, y, 4, 1.4, 4, 0), "#ffffff", None, 0, 0.9)
        # doors pulled apart into the sides
        p.rect(6, 28, 12, 100, metal(p, L["metal"]), INK, 3, 3)
        p.rect(82, 28, 12, 100, metal(p, L["metal"]), INK, 3, 3)
        p.rect(15, 26, 70, 104, "none", INK, 3.5, 8)
    else:
        for x0, x1 in ((15, 50), (50, 85)):
            p.rect(x0, 26, x1 - x0, 104, metal(p, L["metal"]), INK, 3, 4 if x0 == 15 else 4)
        p.rect(21, 44, 23, 30, shade(L["glow"], -0.35), INK, 2.5, 3)
        p.rect(56, 44, 23, 30, shade(L["glow"], -0.35), INK, 2.5, 3)
        p.path("M24 48 L30 48 L24 62 Z", "#ffffff", None, 0, 0.6)
        p.path("M59 48 L65 48 L59 62 Z", "#ffffff", None, 0, 0.6)
        for y in (88, 100, 112):
            p.line(21, y, 44, y, shade(L["metal"], -0.4), 2)
            p.line(56, y, 79, y, shade(L["metal"], -0.4), 2)
        p.rect(46, 80, 8, 18, L["light"], INK, 2, 2)
        p.line(50, 26, 50, 130, INK, 3)
    # top cap
    p.path("M10 30 L14 14 Q50 2 86 14 L90 30 Z", metal(p, L["trim"]), INK, 3.5)
    p.rect(8, 26, 84, 8, metal(p, L["metal"]), INK, 3, 2)
    p.circle(50, 15, 5, L["light"], INK, 2)
    if level >= 2:
        for x in (22, 78):
            p.circle(x, 20, 3.2, "#ff4a4a", INK, 1.6)
        p.rect(11, 74, 4, 12, L["light"], INK, 1.5) if not open_ else None
        p.rect(85, 74, 4, 12, L["light"], INK, 1.5) if not open_ else None
    if level == 3:
        if failed:
            gold = "#a4a8b2"
        # coils and antennas, gold trim
        for sx in (-1, 1):
            x = 50 + sx * 30
            p.path("M%s 14 L%s 2" % (f(x), f(x + sx * 4)), "none", INK, 5)
            p.path("M%s 14 L%s 2" % (f(x), f(x + sx * 4)), "none", "#ffc21a" if not failed else "#a4a8b2", 2)
            p.circle(x + sx * 4, 3, 3, "#fff36a" if not failed else "#70737e", INK, 1.8)
        p.path("M14 14 Q50 2 86 14", "none", gold, 3)
        p.rect(8, 26, 84, 8, gold, INK, 3, 2)
        p.poly(burst(50, 15, 8, 4, 6), "#fff36a" if not failed else "#70737e", INK, 1.5)
        for y in (60, 100):
            p.ellipse(50, y, 40, 6, "none", "#ff7ae0", 2, 0.7) if open_ and not failed else None
    # glass shine
    p.path("M22 34 L22 120", "none", "#ffffff", 3, 0.35 if not failed else 0.15)
    if failed:
        p.path("M30 14 L34 20 L40 16", "none", INK, 2.4)   # a dent in the cap
    return p


def recruit_slot():
    p = Pic(90, 110, OBJECTS)
    p.rect(4, 4, 82, 102, metal(p, "#8c98ad"), INK, 3.5, 14)
    p.rect(13, 13, 64, 84, p.rad([(0, "#3a5c8a"), (1, "#162238")], cx=0.5, cy=0.45, r=0.7), INK, 3, 10)
    p.rect(13, 13, 64, 84, "none", "#5ff0ff", 1.5, 10, 0.6)
    p.path("M20 22 L20 60", "none", "#ffffff", 3, 0.3)
    p.path("M26 20 L34 20", "none", "#ffffff", 2.5, 0.3)
    for x, y in ((10, 10), (80, 10), (10, 100), (80, 100)):
        p.circle(x, y, 2.2, "#dde3ec", INK, 1.4)
    p.rect(35, 99, 20, 5, "#5ff0ff", INK, 1.5, 2)
    return p


def material_tube():
    p = Pic(70, 110, OBJECTS)
    cap = metal(p, "#8c98ad")
    p.rect(14, 18, 42, 76, p.lin([(0, "#bfefff", 0.35), (0.5, "#e8fbff", 0.15), (1, "#6fbfdf", 0.45)], 0, 0, 1, 0), INK, 3, 6)
    p.path("M21 24 L21 86", "none", "#ffffff", 4, 0.55)
    p.path("M47 28 L47 50", "none", "#ffffff", 2, 0.4)
    p.ellipse(35, 88, 18, 4, "#bfefff", None, 0, 0.5)
    p.rect(8, 4, 54, 16, cap, INK, 3, 4)
    p.rect(8, 92, 54, 14, cap, INK, 3, 4)
    p.rect(29, 96, 12, 5, "#7dffb0", INK, 1.5, 2)
    for x in (16, 54):
        p.circle(x, 12, 2, "#dde3ec", INK, 1.2)
    return p


def modify_panel(level):
    L = LEVEL[level]
    p = Pic(340, 420, OBJECTS)
    p.rect(6, 8, 330, 408, INK, None, 0, 22, 0.45)
    p.rect(3, 3, 330, 408, p.lin([(0, shade(L["metal"], 0.15)), (1, shade(L["metal"], -0.35))]), INK, 4, 20)
    p.rect(13, 13, 310, 388, "none", shade(L["metal"], 0.45), 2, 14, 0.8)
    # halftone corner
    for r in range(6):
        for c in range(6 - r):
            p.circle(300 - c * 9, 30 + r * 9, 2.6 - 0.35 * (r + c), "#ffffff", None, 0, 0.25)
    for x, y in ((22, 22), (314, 22), (22, 392), (314, 392)):
        p.circle(x, y, 4, "#dde3ec", INK, 2)
    # recruit bay around (170, 110)
    p.rect(106, 38, 128, 144, shade(L["trim"], -0.2), INK, 3.5, 18)
    p.rect(114, 46, 112, 128, p.rad([(0, shade(L["glow"], -0.2)), (1, shade(L["trim"], -0.5))]), INK, 3, 14)
    p.path("M120 120 L220 120", "none", L["glow"], 2, 0.3)
    for sx in (-1, 1):
        for k in range(3):
            p.circle(170 + sx * 56, 66 + k * 22, 3, L["light"], INK, 1.5)
    # sockets and pipes to them
    xs = {1: [170], 2: [110, 230], 3: [70, 170, 270]}[level]
    for x in xs:
        d = "M170 182 L170 196 Q170 204 %s 204 L%s 202" % (f((170 + x) / 2), f(x)) if x != 170 else "M170 182 L170 202"
        d = "M170 182 L170 196 L%s 196 L%s 204" % (f(x), f(x))
        p.limbd(d, metal(p, "#b9c2d2") if False else "#b9c2d2", 8, INK, 2.5)
    for x in xs:
        p.rect(x - 46, 200, 92, 122, shade(L["trim"], -0.2), INK, 3.5, 14)
        p.rect(x - 40, 206, 80, 110, p.lin([(0, shade(L["trim"], -0.55)), (1, shade(L["trim"], -0.2))]), INK, 2.5, 10)
        p.ellipse(x, 318, 34, 6, L["glow"], INK, 2, 0.8)
        p.ellipse(x, 318, 20, 3, "#ffffff", None, 0, 0.7)
    # hazard stripe and readout strip at the bottom
    p.rect(24, 338, 292, 58, shade(L["trim"], -0.45), INK, 3, 10)
    p.rect(32, 346, 276, 42, p.lin([(0, "#0f2a33"), (1, "#163c48")]), INK, 2.5, 6)
    for i in range(14):
        x = 34 + i * 20
        p.poly([(x, 336), (x + 10, 336), (x + 4, 328), (x - 6, 328)], "#ffd23a" if i % 2 == 0 else INK, None, 0)
    p.rect(24, 327, 292, 10, "none", INK, 2)
    if level == 3:
        for x in (30, 310):
            p.poly(burst(x, 190, 9, 4, 6), "#fff36a", INK, 1.5)
    return p


def light_wheel():
    p = Pic(300, 300, OBJECTS)
    c = 150
    p.circle(c, c, 148, p.rad([(0, "#ffffff", 0.95), (0.25, "#fff6a0", 0.7), (0.7, "#ffd23a", 0.35), (1, "#ffd23a", 0)]), None, 0)
    n = 18
    for i in range(n):
        a = math.radians(i * 360 / n)
        w = math.radians(360 / n * 0.28)
        pts = [(c + 14 * math.cos(a - w * 0.4), c + 14 * math.sin(a - w * 0.4)),
               (c + 146 * math.cos(a - w), c + 146 * math.sin(a - w)),
               (c + 146 * math.cos(a + w), c + 146 * math.sin(a + w)),
               (c + 14 * math.cos(a + w * 0.4), c + 14 * math.sin(a + w * 0.4))]
        p.poly(pts, p.rad([(0, "#ffffff", 0.95), (0.6, "#fff6a0", 0.55), (1, "#ffd23a", 0)], cx=0.5, cy=0.5, r=0.5)
               if False else ("#fff7c0" if i % 2 == 0 else "#ffd23a"), None, 0, 0.7 if i % 2 == 0 else 0.55)
    p.circle(c, c, 40, p.rad([(0, "#ffffff", 0.9), (1, "#ffffff", 0)]), None, 0)
    return p


def modify_failed(k):
    """What a failed modification leaves: a grey, sorry lump in the cracked
    chamber and smoke pouring out of its top, in three slow frames. Drawn
    centred on the chamber; the smoke rises above it."""
    p = Pic(160, 240)
    rise = k * 6
    for i, (x, y, r) in enumerate(((70, 52, 11), (58, 36, 13), (78, 24, 14), (98, 34, 12), (112, 18, 10),
                                    (88, 8, 9), (50, 16, 8))):
        yy = y - rise + (i % 2) * k
        grey = ("#9a9aa6", "#8a8a96", "#b0b0ba")[(i + k) % 3]
        p.circle(x + (k - 1) * (2 if i % 2 else -2), yy, r + k * 0.6, grey, INK, 2.5, 0.92)
    p.path("M50 %d q4 -6 10 -2" % (44 - rise), "none", "#ffffff", 2, 0.45)
    p.ellipse(80, 178, 36, 6, INK, None, 0, 0.35)
    lump = "M46 176 Q42 160 56 154 Q58 140 74 140 Q86 132 98 142 Q112 144 112 158 Q122 166 116 176 Z"
    p.path(lump, "#7a7a86", INK, 3.5)
    p.path("M56 156 Q62 148 70 148", "none", "#c8c8d0", 3, 0.6)
    for cx in (70, 94):
        for d in ((-6, -6, 6, 6), (6, -6, -6, 6)):
            p.path("M%s %s L%s %s" % (f(cx + d[0]), f(158 + d[1]), f(cx + d[2]), f(158 + d[3])), "none", INK, 3.6)
    p.path("M74 172 Q82 166 90 172", "none", INK, 3)
    return p


def machine(kind):
    p = Pic(80, 140, OBJECTS)
    p.ellipse(40, 134, 36, 5, INK, None, 0, 0.35)
    if kind == 1:
        # tesla generator: base, coil column, orb with sparks
        p.rect(8, 104, 64, 30, metal(p, "#5b6b82"), INK, 3.5, 4)
        p.rect(16, 112, 20, 12, "#0f2a33", INK, 2, 2)
        p.path("M18 118 L22 114 L26 120 L30 115 L34 118", "none", "#7dffb0", 1.8)
        p.circle(56, 118, 6, "#ff4a4a", INK, 2)
        p.rect(28, 48, 24, 58, metal(p, "#b87333"), INK, 3, 3)
        for y in range(54, 104, 7):
            p.line(28, y, 52, y, "#6b3a12", 2)
        p.rect(22, 42, 36, 8, metal(p, "#9aa6b8"), INK, 3, 2)
        p.circle(40, 26, 17, p.rad([(0, "#ffffff"), (0.4, "#a8f6ff"), (1, "#2fa3ff")], cx=0.4, cy=0.35), INK, 3.5)
        for d in ("M24 20 L14 14 L18 8 L8 2", "M56 22 L66 16 L62 10 L74 6", "M30 12 L28 2"):
            p.path(d, "none", INK, 4.5)
            p.path(d, "none", "#fff36a", 2)
        p.path("M32 20 Q36 14 42 14", "none", "#ffffff", 3, 0.8)
    else:
        # console with screen, tanks and dials
        p.rect(6, 30, 68, 104, metal(p, "#5d8ff0"), INK, 3.5, 6)
        p.rect(13, 38, 54, 36, "#0f2a33", INK, 2.5, 4)
        p.path("M17 62 Q25 44 32 58 T48 52 T64 46", "none", "#7dffb0", 2.2)
        p.line(17, 66, 63, 66, "#2f6f7a", 1.2)
        for i, c in enumerate(("#ff4a4a", "#ffd23a", "#7dffb0")):
            p.circle(20 + i * 13, 84, 4.5, c, INK, 2)
        p.circle(62, 86, 7, "#e8ecf2", INK, 2)
        p.line(62, 86, 66, 82, INK, 2)
        for x in (18, 42):
            p.rect(x, 96, 20, 32, p.lin([(0, "#ff7ae0"), (1, "#9a1fc9")], 0, 0, 1, 0), INK, 2.5, 5)
            p.path("M%d 100 L%d 122" % (x + 5, x + 5), "none", "#ffffff", 2, 0.55)
            p.circle(x + 12, 108, 2, "#ffffff", None, 0, 0.8)
        p.path("M20 30 L14 6 M60 30 L66 10", "none", INK, 5)
        p.path("M20 30 L14 6 M60 30 L66 10", "none", "#9aa6b8", 2.2)
        p.circle(14, 6, 4, "#ff4a4a", INK, 2)
        p.circle(66, 10, 4, "#ffd23a", INK, 2)
    return p


PICTURES = {
    "chamber": (100, 160, [lambda l=l, o=o: chamber(l, o) for l in (1, 2, 3) for o in (False, True)]),
    "modify_panel": (340, 420, [lambda l=l: modify_panel(l) for l in (1, 2, 3)]),
    "recruit_slot": (90, 110, [recruit_slot]),
    "material_tube": (70, 110, [material_tube]),
    "light_wheel": (300, 300, [light_wheel]),
    "modify_failed": (160, 240, [lambda k=k: modify_failed(k) for k in range(3)]),
    "chamber_failed": (100, 160, [lambda l=l: chamber(l, True, failed=True) for l in (1, 2, 3)]),
    "machine_1": (80, 140, [lambda: machine(1)]),
    "machine_2": (80, 140, [lambda: machine(2)]),
}
