"""Shop items: four glowing boosts, twelve artefacts on plinths (the plinth
tells the price: bronze, silver, gold; the aura tells what they raise:
energy yellow, earnings green, health red, power blue), and ten crates of
secondary material with their crystal on the front."""
from catalogue import crystals
from palette import INK, TIER_RIMS, dark, light
from svg import Pic, polar, star_points

ENERGY, EARNINGS, HEALTH, POWER = "#ffd23a", "#3ad65a", "#ff3b4a", "#3a7cff"


def aura(s, c, rays=12, rot=0):
    s.circle(40, 40, 37, fill=s.rad([(0, light(c, 0.75)), (0.55, c, 0.55), (1, c, 0)]), stroke=None)
    for i in range(rays):
        a = rot + i * 360.0 / rays
        p0, p1 = polar(40, 40, 37, a), polar(40, 40, 37, a + 360.0 / rays / 2.4)
        s.poly([(40, 40), p0, p1], fill=light(c, 0.5), stroke=None, op=0.45)


def cube(s, cx, cy, r, c):
    top = [(cx, cy - r), (cx + r * 0.87, cy - r / 2), (cx, cy), (cx - r * 0.87, cy - r / 2)]
    left = [(cx - r * 0.87, cy - r / 2), (cx, cy), (cx, cy + r), (cx - r * 0.87, cy + r / 2)]
    right = [(cx + r * 0.87, cy - r / 2), (cx, cy), (cx, cy + r), (cx + r * 0.87, cy + r / 2)]
    s.poly(top, fill=light(c, 0.55), sw=2.3)
    s.poly(left, fill=c, sw=2.3)
    s.poly(right, fill=dark(c, 0.3), sw=2.3)


def plinth(s, price_tier):
    hi, mid, lo = TIER_RIMS[price_tier]
    s.path("M16,66 L64,66 L60,74 L20,74 Z", fill=s.lin([hi, mid, lo]), sw=2.3)
    s.ellipse(40, 66, 24, 5, fill=s.lin([hi, mid], 0, 0, 1, 0), sw=2.3)
    for k in range(price_tier):
        s.poly(star_points(40 + (k - (price_tier - 1) / 2) * 9, 71, 3.2, 1.3, 5), fill="#ffffff", sw=0.9)


def figure(s, c, arms="down"):
    fill = s.lin([light(c, 0.55), c, dark(c, 0.35)], 0, 0, 1, 1)
    s.path("M30,64 C30,52 32,40 34,34 L46,34 C48,40 50,52 50,64 Z", fill=fill, sw=2.3)
    s.circle(40, 26, 7.5, fill=fill, sw=2.3)
    if arms == "up":
        s.path("M35,38 L26,24 M45,38 L54,24", stroke=INK, sw=5)
        s.path("M35,38 L26,24 M45,38 L54,24", stroke=c, sw=2.6)
    else:
        s.path("M35,38 L30,52 M45,38 L50,52", stroke=INK, sw=5)
        s.path("M35,38 L30,52 M45,38 L50,52", stroke=c, sw=2.6)


def wings(s, c):
    for sgn in (-1, 1):
        x = 40 + sgn * 6
        s.path("M%d,40 C%d,28 %d,20 %d,16 C%d,26 %d,36 %d,48 Z" % (
            x, x + sgn * 10, x + sgn * 22, x + sgn * 28, x + sgn * 26, x + sgn * 20, x + sgn * 4),
            fill=s.lin(["#ffffff", light(c, 0.4)]), sw=2)
        for k in (1, 2):
            s.path("M%d,%d L%d,%d" % (x + sgn * 4, 40 - k * 2, x + sgn * (10 + k * 6), 26 + k * 4), sw=1.2)


def item(row):
    s = Pic(80, 80)
    if row < 4:
        c = (ENERGY, EARNINGS, HEALTH, POWER)[row]
        aura(s, c, 14, row * 9)
        s.circle(40, 40, 35, fill=None, stroke=c, sw=2, op=0.8)
        if row == 0:
            cube(s, 40, 40, 22, c)
            s.poly([(44, 26), (32, 44), (40, 44), (35, 58), (49, 38), (41, 38), (47, 26)], fill="#ffffff", sw=1.8)
        elif row == 1:
            s.circle(40, 40, 14, fill=s.rad([(0, "#ffffff"), (0.4, light(c, 0.3)), (1, dark(c, 0.2))], 0.4, 0.35, 0.7), sw=2.5)
            for rot in (0, 60, 120):
                s.ellipse(40, 40, 28, 9, fill=None, stroke=INK, sw=4, rot=rot)
                s.ellipse(40, 40, 28, 9, fill=None, stroke=light(c, 0.5), sw=1.8, rot=rot)
            s.circle(40, 40, 5, fill="#ffffff", sw=1.8)
        elif row == 2:
            s.poly([(40, 12), (62, 50), (40, 66), (18, 50)], fill=c, sw=2.5)
            s.poly([(40, 12), (40, 66), (18, 50)], fill=light(c, 0.35), sw=2)
            s.poly([(40, 12), (62, 50), (40, 66)], fill=dark(c, 0.25), sw=2)
            s.path("M29,42 L33,42 L33,38 L37,38 L37,42 L41,42 L41,46 L37,46 L37,50 L33,50 L33,46 L29,46 Z",
                   fill="#ffffff", sw=1.4)
        else:
            s.poly([(40, 10), (66, 60), (40, 68), (14, 60)], fill=c, sw=2.5)
            s.poly([(40, 10), (40, 68), (14, 60)], fill=light(c, 0.35), sw=2)
            s.poly([(40, 10), (66, 60), (40, 68)], fill=dark(c, 0.3), sw=2)
            s.poly([(30, 50), (36, 40), (42, 50), (36, 46)], fill="#ffffff", sw=1.4)
        s.poly(star_points(62, 16, 6, 2, 4), fill="#ffffff", sw=1.2)
        return s.svg()
    if row < 16:
        k = row - 4
        c = (ENERGY, EARNINGS, HEALTH, POWER)[k // 3]
        price = k % 3 + 1
        aura(s, c, 10, k * 13)
        plinth(s, price)
        if row == 4:  # Horus Capacitor
            s.rect(28, 22, 24, 40, r=6, fill=s.lin([light(c, 0.5), c, dark(c, 0.3)], 0, 0, 1, 0), sw=2.5)
            s.rect(28, 30, 24, 6, fill="#2c2838", sw=1.6)
            s.rect(34, 14, 4, 9, fill="#b9c3d3", sw=1.6)
            s.rect(42, 14, 4, 9, fill="#b9c3d3", sw=1.6)
            # the eye of Horus on its front
            s.path("M31,48 C34,43 46,43 49,48 C46,53 34,53 31,48 Z", fill="#ffffff", sw=1.8)
            s.circle(40, 48, 3.2, fill="#2c6ab0", sw=1.4)
            s.path("M30,44 C34,41 46,41 50,44", sw=2)
            s.path("M37,52 L35,58 L38,57 M43,52 C45,56 48,57 50,55", sw=1.8)
        elif row == 5:  # Hyperion Fluctuator
            s.circle(40, 38, 14, fill=s.rad([(0, "#ffffff"), (0.5, c), (1, "#ff9a1f")]), sw=2.5)
            s.path("M14,38 C20,28 26,48 32,38 C38,28 42,48 48,38 C54,28 60,48 66,38", stroke=INK, sw=4.5)
            s.path("M14,38 C20,28 26,48 32,38 C38,28 42,48 48,38 C54,28 60,48 66,38", stroke="#ffffff", sw=2)
            s.rect(37, 52, 6, 12, fill="#b9c3d3", sw=1.8)
        elif row == 6:  # Helios Tesseract
            cube(s, 40, 38, 24, dark(c, 0.1))
            cube(s, 40, 38, 12, "#ff7a1a")
            s.circle(40, 38, 3.5, fill="#ffffff", sw=1.4)
        elif row == 7:  # Midas Tetracube
            cube(s, 32, 48, 10, "#ffd23a")
            cube(s, 48, 48, 10, "#ffd23a")
            cube(s, 40, 36, 10, "#ffd23a")
            cube(s, 40, 22, 10, "#ffe77a")
        elif row == 8:  # Lakshmi Hypercube
            cube(s, 40, 40, 22, c)
            # a lotus on its lid
            for rot in (-50, -25, 25, 50, 0):
                s.g("rotate(%d 40 26)" % rot)
                s.path("M40,26 C36,20 36,14 40,9 C44,14 44,20 40,26 Z", fill="#ff8ac8" if rot else "#ffb8e0", sw=1.6)
                s.end()
            s.ellipse(40, 26, 9, 2.6, fill="#3ab04a", sw=1.6)
        elif row == 9:  # Caishen Octachoron
            s.poly([(40, 8), (62, 36), (40, 64), (18, 36)], fill=c, sw=2.5)
            s.poly([(40, 8), (34, 36), (18, 36)], fill=light(c, 0.5), sw=1.4)
            s.poly([(40, 8), (34, 36), (40, 64)], fill=light(c, 0.25), sw=1.4)
            s.poly([(34, 36), (62, 36), (40, 64)], fill=dark(c, 0.3), sw=1.4)
            s.circle(40, 36, 7, fill="#ffd23a", sw=2)
            s.rect(37.5, 33.5, 5, 5, fill="#b07a10", sw=1)
        elif row == 10:  # Artemis Effigy
            figure(s, "#e8e0d0")
            s.path("M52,10 C42,14 42,30 52,34 C46,28 46,16 52,10 Z", fill="#ffffff", sw=2)
            s.path("M24,20 L24,56", stroke="#8a5a2b", sw=2.5)
            s.path("M20,22 C28,30 28,46 20,54", stroke=INK, sw=2)
        elif row == 11:  # Isis Idol
            wings(s, c)
            figure(s, "#ffd23a", "up")
            s.circle(40, 14, 4, fill=c, sw=1.6)
        elif row == 12:  # Hebe Figurine
            figure(s, "#ffb3cf")
            s.path("M50,22 L62,22 C62,30 58,33 56,33 C54,33 50,30 50,22 Z M56,33 L56,40 M52,40 L60,40",
                   fill="#ffd23a", sw=2)
            s.path("M24,30 C22,22 30,16 34,20", stroke="#2fb84a", sw=2.5)
        elif row == 13:  # Ares Accelerator
            s.ellipse(40, 40, 26, 14, fill=None, stroke=INK, sw=7)
            s.ellipse(40, 40, 26, 14, fill=None, stroke=light(c, 0.4), sw=3.5)
            s.path("M18,60 L58,16", stroke=INK, sw=5)
            s.path("M18,60 L58,16", stroke="#c8a060", sw=2.5)
            s.poly([(58, 16), (54, 26), (50, 22), (62, 12)], fill="#b9c3d3", sw=2)
            s.circle(40, 40, 4, fill="#ffffff", sw=1.6)
        elif row == 14:  # Phobos Ioniser
            s.circle(40, 38, 16, fill=s.rad([(0, "#c8d4e8"), (0.6, "#8a94a6"), (1, "#4c566e")], 0.4, 0.35, 0.7), sw=2.5)
            for x, y, r in ((34, 34, 3.5), (46, 42, 2.5), (44, 30, 2)):
                s.circle(x, y, r, fill="#6a7488", sw=1.2)
            for a in (200, 250, 330, 20):
                p, q = polar(40, 38, 19, a), polar(40, 38, 27, a + 8)
                s.polyline([p, q], stroke=c, sw=2.5)
                s.circle(q[0], q[1], 2.4, fill="#ffffff", sw=1.2)
        else:  # Nike Box
            wings(s, c)
            cube(s, 40, 42, 16, dark(c, 0.1))
            s.path("M34,40 L40,46 L50,34", stroke="#ffffff", sw=2.5)
        return s.svg()
    i = row - 16
    c = crystals.SECONDARY[i][1]
    crystals.glow(s, i, 40, 40, 38)
    s.path("M12,40 L40,30 L68,40 L68,66 L40,76 L12,66 Z", fill="#8a5a2b", sw=2.5)
    s.path("M12,40 L40,50 L68,40 M40,50 L40,76", stroke=INK, sw=2.2)
    s.poly([(12, 40), (40, 50), (40, 76), (12, 66)], fill="#b07a3a", sw=2.2)
    s.poly([(68, 40), (40, 50), (40, 76), (68, 66)], fill="#7a4a1a", sw=2.2)
    s.polyline([(14, 52), (38, 60)], stroke="#6a3a14", sw=1.6)
    s.polyline([(42, 60), (66, 52)], stroke="#4a2a0a", sw=1.6)
    s.poly([(18, 48), (34, 54), (34, 66), (18, 60)], fill=c, sw=1.6)
    s.g("translate(16 2) scale(0.75)")
    crystals.crystal(s, i)
    s.end()
    return s.svg()


NAMES = ["Energy Cube", "Atomic Sphere", "Health Prism", "Assault Pyramid", "Horus Capacitor",
         "Hyperion Fluctuator", "Helios Tesseract", "Midas Tetracube", "Lakshmi Hypercube", "Caishen Octachoron",
         "Artemis Effigy", "Isis Idol", "Hebe Figurine", "Ares Accelerator", "Phobos Ioniser", "Nike Box"] + \
        ["%s Pack" % n for n, _, _ in crystals.SECONDARY]


def build():
    out = []
    for row, name in enumerate(NAMES):
        out.append((row, name, item(row)))
    return out
