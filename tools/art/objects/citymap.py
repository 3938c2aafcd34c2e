"""The city map (frame 0) and the six zone overlays, plus zone_regions.txt."""
import math
import random

from palette import INK, shade
from svg import OBJECTS, Pic, badge, burst, f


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
    for t in tok:
        if t in "MLQZ":
            out.append(t)
            i = 0
        else:
            v = float(t)
            out.append(f(x + v * w) if i % 2 == 0 else f(y + v * h))
            i += 1
    return " ".join(out)


W, H = 340, 400

VT = [(172, 0), (160, 45), (182, 92), (168, 138)]
H1L = [(0, 146), (55, 132), (115, 150), (168, 138)]
H1R = [(168, 138), (225, 126), (285, 142), (340, 128)]
VM = [(168, 138), (158, 200), (184, 236), (176, 272)]
H2L = [(0, 262), (62, 280), (125, 258), (176, 272)]
H2R = [(176, 272), (235, 288), (296, 266), (340, 276)]
VB = [(176, 272), (164, 330), (184, 365), (172, 400)]


def rev(p):
    return list(reversed(p))


REGIONS = [
    [(0, 0)] + VT + rev(H1L)[1:],
    [(172, 0), (340, 0)] + rev(H1R) + [(182, 92), (160, 45)],
    H1L + VM[1:] + rev(H2L)[1:],
    H1R + [(340, 276)] + rev(H2R)[1:] + [(184, 236), (158, 200)],
    H2L + VB[1:] + [(0, 400)],
    H2R + [(340, 400)] + rev(VB)[:-1],
]
# where the letter badge of each overlay sits
BADGE = [(136, 26), (312, 28), (30, 172), (312, 160), (30, 300), (312, 308)]
TINT = ["#ff2d2d", "#ff8a1f", "#ffe03a", "#27d3ff", "#4d7bff", "#3fe35a"]
GROUND = ["#4b3046", "#8c7a66", "#a7adbd", "#9fb2bf", "#c9b98f", "#7fc25a"]


def inside(poly, x, y):
    c = False
    n = len(poly)
    for i in range(n):
        x1, y1 = poly[i]
        x2, y2 = poly[(i + 1) % n]
        if (y1 > y) != (y2 > y) and x < (x2 - x1) * (y - y1) / (y2 - y1) + x1:
            c = not c
    return c


def seg_dist(px, py, a, b):
    ax, ay = a
    bx, by = b
    dx, dy = bx - ax, by - ay
    t = max(0, min(1, ((px - ax) * dx + (py - ay) * dy) / (dx * dx + dy * dy)))
    return math.hypot(px - ax - t * dx, py - ay - t * dy)


def edge_dist(poly, x, y):
    return min(seg_dist(x, y, poly[i], poly[(i + 1) % len(poly)]) for i in range(len(poly)))


def fits(zone, x, y, w, h, margin=9, avoid=()):
    poly = REGIONS[zone]
    for cx, cy in ((x, y), (x + w, y), (x, y + h), (x + w, y + h), (x + w / 2, y + h / 2)):
        if not inside(poly, cx, cy):
            return False
        # the map's outer border is not a road: allow closer there
        if edge_dist(inner_edges(zone), cx, cy) < margin:
            return False
    for ax, ay, ar in avoid:
        if math.hypot(x + w / 2 - ax, y + h / 2 - ay) < ar + max(w, h) / 2:
            return False
    return True


_inner = {}


def inner_edges(zone):
    """The region's outline without the parts on the map border (kept as a poly list of points)."""
    if zone not in _inner:
        _inner[zone] = REGIONS[zone]
    return _inner[zone]


def building(p, x, y, w, h, roof, depth=4, sw=2):
    side = shade(roof, -0.4)
    p.poly([(x + w, y), (x + w + depth, y + depth), (x + w + depth, y + h + depth), (x + depth, y + h + depth),
            (x, y + h), (x + w, y + h)], side, INK, sw)
    g = p.lin([(0, shade(roof, 0.35)), (1, roof)], 0, 0, 1, 1)
    p.rect(x, y, w, h, g, INK, sw)


def ruin(p, x, y, w, h, rnd):
    side = "#3a3340"
    p.poly([(x + w, y + 3), (x + w + 4, y + 7), (x + w + 4, y + h + 4), (x + 4, y + h + 4), (x, y + h)], side, INK, 2)
    top = [(x, y + h), (x, y + rnd.uniform(0, h * 0.4))]
    k = 4
    for i in range(1, k + 1):
        top.append((x + w * i / k, y + rnd.uniform(0, h * 0.5) + (0 if i % 2 else h * 0.25)))
    top.append((x + w, y + h))
    p.poly(top, "#7a7080", INK, 2)
    for _ in range(3):
        p.circle(x + rnd.uniform(0, w), y + h + rnd.uniform(2, 6), rnd.uniform(1.2, 2.4), "#5d5563", INK, 1)


def flame(p, x, y, s):
    p.path("M%s %s Q%s %s %s %s Q%s %s %s %s Q%s %s %s %s Q%s %s %s %s Z" % (
        f(x - 5 * s), f(y), f(x - 7 * s), f(y - 7 * s), f(x - 2 * s), f(y - 10 * s), f(x - 1 * s), f(y - 5 * s),
        f(x + 1 * s), f(y - 14 * s), f(x + 6 * s), f(y - 8 * s), f(x + 7 * s), f(y - 3 * s), f(x + 6 * s), f(y),
        f(x), f(y)), "#ff7b1c", INK, 1.8)
    p.path("M%s %s Q%s %s %s %s Q%s %s %s %s Z" % (f(x - 2.5 * s), f(y - 0.5 * s), f(x - 3 * s), f(y - 5 * s),
                                                f(x + 0.5 * s), f(y - 8 * s), f(x + 4 * s), f(y - 3 * s),
                                                f(x + 3 * s), f(y - 0.5 * s)), "#ffe14a", None, 0)


def smoke(p, x, y, s, rnd, n=5, op=0.85):
    for i in range(n):
        t = i / max(1, n - 1)
        cx = x + t * 18 * s + rnd.uniform(-2, 2)
        cy = y - t * 30 * s
        r = (4 + t * 6) * s
        p.circle(cx, cy, r, "#6f6875" if i % 2 else "#837c88", INK, 1.6, op)


def tree(p, x, y, r, col="#3da944"):
    p.circle(x + 1.5, y + 2, r, "#1d4a22", None, 0, 0.5)
    g = p.rad([(0, shade(col, 0.4)), (1, col)], cx=0.35, cy=0.3, r=0.8)
    p.circle(x, y, r, g, INK, 1.8)


def house(p, x, y, w, h, roof):
    p.rect(x + 2, y + 2, w, h, "#00000055" if False else shade(roof, -0.55), None, 0, op=0.5)
    p.rect(x, y, w, h, roof, INK, 2)
    if w >= h:
        p.line(x, y + h / 2, x + w, y + h / 2, shade(roof, -0.35), 1.6)
    else:
        p.line(x + w / 2, y, x + w / 2, y + h, shade(roof, -0.35), 1.6)


def city():
    """The map and its six zone overlays, as SVG texts."""
    frames = []
    rnd = random.Random(7)
    p = Pic(W, H, OBJECTS)
    # ---- ground ----------------------------------------------------------
    for z, poly in enumerate(REGIONS):
        g = p.lin([(0, shade(GROUND[z], 0.18)), (1, shade(GROUND[z], -0.08))], 0, 0, 1, 1)
        p.poly(poly, g, None, 0)
    # scorched cracks in A, glow of the rift
    p.circle(70, 62, 62, p.rad([(0, "#d65cff", 0.85), (0.45, "#8b2bd6", 0.45), (1, "#4b3046", 0)]), None, 0)
    for d in ("M10 120 L30 104 L26 90 L44 78", "M120 130 L132 110 L150 104", "M150 20 L138 36 L146 52",
              "M20 20 L34 30 L30 42"):
        p.path(d, "none", "#241520", 2)
    # sea at the east of D (harbour)
    sea = [(305, 150), (340, 142), (340, 262), (300, 258), (296, 230), (306, 205), (298, 178)]
    p.poly(sea, p.lin([(0, "#4fc3ff"), (1, "#1e7fd8")], 0, 0, 1, 0), INK, 2.5)
    for y in (168, 196, 224, 248):
        p.path("M314 %d q4 -3 8 0 q4 3 8 0" % y, "none", "#bfeaff", 1.5)
    # park lawns and pond in F
    p.path("M200 300 Q250 292 300 300 Q330 330 320 390 L196 392 Q188 340 200 300 Z", "#93d46a", None, 0, 0.7)
    p.ellipse(262, 346, 34, 20, p.rad([(0, "#8fe3ff"), (1, "#2f9be0")]), INK, 2.5)
    p.ellipse(254, 340, 12, 5, "#ffffff", None, 0, 0.5)
    p.circle(262, 346, 5, "#e8fbff", INK, 1.5)
    p.path("M206 312 Q240 330 228 372 Q236 392 300 392", "none", "#e8d9a8", 4)
    p.path("M206 312 Q240 330 228 372 Q236 392 300 392", "none", INK, 0.8, 0.4)

    # ---- river along the C/D and E/F border ------------------------------
    river = "M-10 258 C30 256 40 284 62 280 C90 276 100 252 125 258 C150 264 160 276 176 272 " \
            "C200 268 215 292 235 288 C260 284 272 262 296 266 C320 270 330 278 350 276"
    p.path(river, "none", INK, 27)
    p.path(river, "none", "#2e8ef0", 21)
    p.path(river, "none", "#7fd0ff", 5, 0.7, ' stroke-dasharray="10 14"')
    # ---- roads on the other borders --------------------------------------
    roads = [VT, H1L, H1R, VM, VB]
    for r in roads:
        d = "M" + " L".join("%s %s" % (f(x), f(y)) for x, y in r)
        p.path(d, "none", INK, 15)
    for r in roads:
        d = "M" + " L".join("%s %s" % (f(x), f(y)) for x, y in r)
        p.path(d, "none", "#d9d3c7", 10)
        p.path(d, "none", "#ffd23a", 1.6, 1, ' stroke-dasharray="5 5"')
    # bridges
    for bx, by, ang in ((176, 272, -5), (62, 280, -3), (296, 266, 8)):
        p.add('<g transform="rotate(%s %s %s)">' % (ang, bx, by))
        p.rect(bx - 8, by - 20, 16, 40, "#c9c1b3", INK, 2.5, 2)
        p.line(bx - 5, by - 19, bx - 5, by + 19, "#8d8478", 1.5)
        p.line(bx + 5, by - 19, bx + 5, by + 19, "#8d8478", 1.5)
        for k in (-12, 0, 12):
            p.rect(bx - 10, by + k - 2, 20, 4, "#a1968a", INK, 1.2, 1)
        p.add('</g>')

    # ---- Zone A: ruins, fires, the rift, monsters -----------------------
    avoidA = [(70, 62, 34), (122, 92, 18)]
    for _ in range(90):
        w, h = rnd.uniform(12, 20), rnd.uniform(10, 18)
        x, y = rnd.uniform(4, 160), rnd.uniform(4, 130)
        if fits(0, x, y, w + 4, h + 4, 8, avoidA):
            ruin(p, x, y, w, h, rnd)
            avoidA.append((x + w / 2, y + h / 2, max(w, h) / 2 + 2))
    # rift: jagged crack with a glowing core
    crack = [(44, 44), (58, 50), (62, 36), (72, 48), (86, 40), (84, 56), (100, 62), (84, 70), (88, 86),
             (72, 76), (60, 90), (58, 74), (40, 80), (50, 64), (34, 58)]
    p.poly(crack, p.rad([(0, "#fff0ff"), (0.35, "#e58bff"), (0.8, "#9d2ee6"), (1, "#5b0ea8")]), INK, 3)
    p.poly([(56, 56), (66, 52), (74, 58), (82, 58), (76, 66), (68, 72), (58, 68)], "#ffffff", None, 0, 0.75)
    for d in ("M60 44 q-6 -14 -18 -14", "M92 66 q14 4 18 -8", "M64 86 q-2 12 -14 16"):
        p.limbd(d, "#7a1fc9", 4, INK, 1.5)
    # kaiju silhouette
    k = "M108 112 L110 96 Q104 90 108 82 L104 74 L112 76 Q116 66 124 68 L128 60 L130 70 Q138 74 136 84 " \
        "L146 92 L140 94 L136 90 Q136 100 132 104 L134 114 L126 114 L124 104 L118 104 L118 114 Z"
    p.path(k, "#1b0f24", INK, 2)
    p.circle(119, 75, 1.8, "#fff36a", None, 0)
    p.circle(125, 74, 1.8, "#fff36a", None, 0)
    p.path("M108 98 L98 92 M134 96 L142 102", "none", "#1b0f24", 3)
    # flyers near the rift
    for fx, fy, s in ((26, 26, 1.0), (112, 30, 0.8), (96, 14, 0.6)):
        p.path("M%s %s q%s %s %s %s q%s %s %s %s q%s %s %s %s q%s %s %s %s Z" % (
            f(fx), f(fy), f(-6 * s), f(-6 * s), f(-12 * s), f(-2 * s), f(4 * s), f(0), f(6 * s), f(6 * s),
            f(2 * s), f(-4 * s), f(6 * s), f(-4 * s), f(0), f(4 * s), f(6 * s), f(4 * s)), "#1b0f24", INK, 1.2)
        p.circle(fx + 0.2, fy - 0.5, 0.9, "#ff4a4a", None, 0)
    for fx, fy, s in ((30, 118, 1.0), (140, 50, 0.9), (16, 72, 0.8), (100, 124, 0.8), (150, 124, 0.7)):
        smoke(p, fx + 2, fy - 4, s, rnd, 5)
        flame(p, fx, fy, s)

    # ---- Zone B: factories, chimneys, a fire ----------------------------
    avoidB = [(300, 96, 16)]
    for x, y, w, h in ((196, 16, 44, 26), (256, 20, 34, 22), (200, 64, 30, 30), (244, 60, 46, 24),
                       (210, 104, 36, 16), (262, 100, 26, 20), (304, 56, 26, 22)):
        if fits(1, x, y, w + 4, h + 4, 8):
            building(p, x, y, w, h, "#b8906a")
            for i in range(int(w // 9)):
                p.path("M%s %s l4.5 -4 l4.5 4" % (f(x + 1 + i * 9), f(y + h - 3)), "none", shade("#b8906a", -0.45), 1.4)
    for cx, cy in ((226, 26), (272, 70), (214, 72)):
        p.rect(cx - 3, cy - 14, 6, 16, "#7b6a5c", INK, 1.8)
        p.rect(cx - 3, cy - 14, 6, 3, "#e23b3b", None, 0)
        smoke(p, cx, cy - 18, 0.6, rnd, 4, 0.8)
    for bx, by in ((300, 92), (308, 100), (294, 102)):
        p.ellipse(bx, by, 4, 4, "#ffd22b", INK, 1.5)
        p.circle(bx, by, 1.3, INK, None, 0)
    smoke(p, 318, 110, 0.8, rnd, 4)
    flame(p, 318, 112, 0.9)
    p.path("M200 40 L214 48 L208 56", "none", "#3b2f28", 1.8)

    # ---- Zone C: downtown skyscrapers and the agency tower --------------
    avoidC = [(90, 205, 20)]
    cols = ["#5c8dff", "#7aa9ff", "#9a7cff", "#5fc5ff"]
    for _ in range(500):
        w, h = rnd.choice((12, 14, 16, 18, 22)), rnd.choice((12, 14, 16, 20))
        x, y = rnd.uniform(2, 170), rnd.uniform(140, 265)
        if fits(2, x, y, w + 5, h + 5, 10, avoidC):
            building(p, x, y, w, h, rnd.choice(cols), 5)
            for i in range(1, 3):
                p.line(x + 3, y + h * i / 3, x + w - 3, y + h * i / 3, "#ffffff", 1, 0.45)
            avoidC.append((x + w / 2, y + h / 2, max(w, h) / 2 + 1))
    # agency tower: round roof with a star helipad
    p.circle(93, 209, 17, "#2a3b7a", None, 0, 0.6)
    p.circle(90, 205, 17, p.rad([(0, "#ffe774"), (1, "#f0a91c")], cx=0.4, cy=0.35), INK, 3)
    p.poly(burst(90, 205, 11, 5, 5, -90), "#e3262e", INK, 2)

    # ---- Zone D: harbour, containers, cranes ----------------------------
    avoidD = [(304, 200, 12)]
    for x, y, w, h, c in ((200, 150, 26, 20, "#45b0c9"), (236, 148, 22, 26, "#6ad0b0"), (198, 186, 24, 22, "#4fa3d1"),
                          (232, 188, 26, 18, "#7ccf8a"), (212, 222, 24, 18, "#5cb6e0"), (250, 222, 18, 22, "#45b0c9")):
        if fits(3, x, y, w + 4, h + 4, 8):
            building(p, x, y, w, h, c)
    for i, (x, y) in enumerate(((272, 156), (272, 172), (272, 188), (272, 204), (272, 220), (286, 164), (286, 180), (286, 196))):
        p.rect(x, y, 12, 7, ["#e8473c", "#ffb820", "#2fa3ff", "#44c455"][i % 4], INK, 1.5, 1)
    p.rect(296, 150, 8, 112, "#cfc6b5", INK, 2)  # quay
    for cx, cy in ((300, 170), (300, 224)):
        p.path("M%d %d L%d %d" % (cx - 18, cy, cx + 22, cy), "none", INK, 6)
        p.path("M%d %d L%d %d" % (cx - 18, cy, cx + 22, cy), "none", "#ffc21c", 3)
        p.rect(cx - 4, cy - 4, 8, 8, "#ffc21c", INK, 1.5)
    p.path("M318 236 l10 -4 l6 4 l-6 4 Z", "#f2f2f2", INK, 1.5)

    # ---- Zone E: houses with red roofs, small streets -------------------
    for y in (300, 336, 372):
        p.path("M4 %d L160 %d" % (y + 9, y + 9), "none", "#e9e1cf", 4)
    avoidE = []
    roofs = ["#e4553a", "#f07f2b", "#d6453f", "#f0a13a"]
    for row, y in enumerate((292, 318, 328, 354, 364, 390)):
        for x in range(6, 166, 18):
            xx = x + rnd.uniform(-2, 2)
            w, h = rnd.choice(((12, 10), (10, 12), (13, 11)))
            if rnd.random() < 0.15:
                if fits(4, xx, y - 6, 8, 8, 5):
                    tree(p, xx + 4, y - 2, 5)
                continue
            if fits(4, xx, y - 8, w, h, 10):
                house(p, xx, y - 8, w, h, rnd.choice(roofs))

    # ---- Zone F: park, trees, suburbs ------------------------------------
    for _ in range(160):
        x, y = rnd.uniform(186, 336), rnd.uniform(280, 398)
        r = rnd.uniform(4, 7)
        if fits(5, x - r, y - r, 2 * r, 2 * r, 12, [(262, 346, 38), (216, 360, 9)]) and not (200 < x < 250 and 300 < y < 330 and rnd.random() < 0.5):
            tree(p, x, y, r, rnd.choice(("#3da944", "#56c04a", "#2e9a58")))
    for x, y in ((302, 296), (318, 296), (322, 378), (196, 386)):
        if fits(5, x, y, 11, 10, 5):
            house(p, x, y, 11, 10, "#5aa6ff")
    # bandstand
    p.circle(216, 360, 7, "#ffffff", INK, 2)
    p.poly(burst(216, 360, 5, 2.5, 5), "#ff5ca8", None, 0)

    # ---- frame -------------------------------------------------------------
    p.rect(2, 2, W - 4, H - 4, "none", INK, 4, 8)
    frames.append(p.svg())

    # ---- overlays ----------------------------------------------------------
    for z in range(6):
        o = Pic(W, H, OBJECTS)
        poly = REGIONS[z]
        o.poly(poly, TINT[z], None, 0, 0.26)
        o.poly(poly, "none", INK, 6)
        o.poly(poly, "none", shade(TINT[z], 0.25), 3)
        bx, by = BADGE[z]
        badge(o, bx, by, 21, TINT[z] if z != 2 else "#ffc21a")
        o.path(letter_d("ABCDEF"[z], bx - 8, by - 10, 16, 20), "none", INK, 9.5)
        o.path(letter_d("ABCDEF"[z], bx - 8, by - 10, 16, 20), "none", "#ffffff", 4.5)
        frames.append(o.svg())
    return frames


def regions_text():
    lines = ["// Tappable zone regions of the city map picture (city_map, 340 x 400 picture pixels).",
             "// Written by tools/art/objects/citymap.py together with the map frames; index 0..5 = Zone A..F.",
             "// The regions share their borders and together cover the whole map."]
    for z, poly in enumerate(REGIONS):
        lines.append("region %d %s" % (z, " ".join("%s,%s" % (f(x), f(y)) for x, y in poly)))
    return "\n".join(lines) + "\n"
