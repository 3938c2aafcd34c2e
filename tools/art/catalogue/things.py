"""The things the primary materials name, each drawn on its tile's 64 x 64
panel (about x 11 to 53, y 11 to 53) in the catalogue's comic manner."""
import math

from catalogue.ink import W, box, disc, line, lit, oval, poly, shape, shine, spark, streak, stroke
from palette import INK, shade
from svg import clip_convex, f, polar, star_points

DRAW = {}


def thing(name):
    def put(fn):
        DRAW[name] = fn
        return fn
    return put


# ---------------------------------------------------------------- shared

STONE = [(15, 31), (22, 15), (39, 12), (50, 23), (49, 41), (35, 52), (18, 47)]


def stone(p, c, mark=None):
    poly(p, STONE, c)
    p.poly([(22, 15), (39, 12), (33, 24), (21, 27)], shade(c, 0.45), None, 0)
    line(p, "M33 24 L49 41 M21 27 L18 47 M33 24 L29 40 L35 52 M21 27 L33 24", 1.5)
    p.path("M15 31 L22 15 L39 12 L50 23 L49 41 L35 52 L18 47 Z", "none", INK, W)
    shine(p, 27, 18, 3.4, 1.6, rot=-12)
    if mark:
        mark(p)


def powder(p, c, glints="#ffffff"):
    shape(p, "M10 50 C14 36 23 25 32 25 C41 25 50 36 54 50 Z", c)
    for x, y in ((24, 38), (35, 33), (42, 43), (30, 45), (19, 46), (38, 40)):
        p.circle(x, y, 1.5, shade(c, 0.55), None, 0)
    line(p, "M9 50.5 L55 50.5", W)
    for x, y, r in ((18, 17, 4.5), (45, 14, 5.5), (52, 28, 3.5), (12, 30, 3)):
        spark(p, x, y, r, glints)


def vial(p, c, bubble="#ffe03a"):
    box(p, 26, 9, 12, 6, "#b07a4a", r=2)
    p.path("M27 15 L27 25 L15 45 C13 52 17 55 22 55 L42 55 C47 55 51 52 49 45 L37 25 L37 15 Z", "#eaf6ff", None, 0)
    shape(p, "M19.5 38 L44.5 38 L49 45.5 C51 52 47 54 42 54 L22 54 C17 54 13 52 15 45.5 Z", c, sw=0)
    p.path("M27 15 L27 25 L15 45 C13 52 17 55 22 55 L42 55 C47 55 51 52 49 45 L37 25 L37 15 Z", "none", INK, W)
    line(p, "M19.5 38 L44.5 38", 1.6)
    p.circle(27, 46, 2.4, shade(c, 0.6), None, 0)
    p.circle(36, 43, 1.5, shade(c, 0.6), None, 0)
    streak(p, "M31 18 L31 27")
    disc(p, 45, 20, 3.4, bubble, sw=1.5)


def blob(p, c, eyes=True):
    d = "M14 42 C8 30 18 16 28 20 C34 10 50 14 48 26 C58 30 54 46 44 48 C36 56 20 54 14 42 Z"
    lit(p, d, c, (32, 33, 44, 40))
    shine(p, 25, 26, 5, 2.8, rot=-30)
    if eyes:
        for x in (27, 38):
            p.circle(x, 36, 2.6, "#ffffff", INK, 1.3)
            p.circle(x + 0.6, 36.5, 1.1, INK, None, 0)


def ingot(p, c):
    poly(p, [(10, 44), (20, 27), (48, 27), (54, 44)], c)
    p.poly([(20, 27), (48, 27), (44, 20), (24, 20)], shade(c, 0.5), INK, 2)
    streak(p, "M15 39 L23 39")


def fang(p, tip, root, c="#fff8e8"):
    """A curved fang from its root (x, y, width) to its tip (x, y)."""
    (rx, ry, rw), (tx, ty) = root, tip
    d = "M%s %s Q%s %s %s %s Q%s %s %s %s Z" % (
        f(rx - rw / 2), f(ry), f(rx - rw * 0.3), f((ry + ty) / 2), f(tx), f(ty),
        f(rx + rw * 0.8), f((ry + ty) / 2), f(rx + rw / 2), f(ry))
    shape(p, d, c)


# ---------------------------------------------------------------- tier 1

@thing("Insect Leg")
def _(p):
    # thigh, shin and a clawed foot, jointed, with spines along the shin
    stroke(p, "M13 49 L23 24", "#8a4a22", 8)
    for t in (0.3, 0.55, 0.8):
        x, y = 23 + (45 - 23) * t, 24 + (37 - 24) * t
        p.poly([(x - 2, y - 1), (x + 1, y - 7), (x + 2, y)], "#5a2a10", INK, 1.4)
    stroke(p, "M23 24 L45 37", "#b0622e", 6.5)
    stroke(p, "M45 37 L49 47 L54 49", "#8a4a22", 4)
    line(p, "M49 47 L46 52", 2.4)
    for x, y in ((23, 24), (45, 37)):
        disc(p, x, y, 4.4, "#d88a48", sw=2)
    streak(p, "M16 43 L22 29", 1.8)
    streak(p, "M28 26 L40 33", 1.6, 0.7)


@thing("Mossy Rock")
def _(p):
    shape(p, "M11 48 C10 36 17 26 28 25 C38 21 51 28 53 40 C55 48 50 52 42 52 L18 52 C14 52 11 51 11 48 Z", "#9aa2b4")
    shape(p, "M16 33 C14 25 22 19 29 22 C33 15 44 16 46 23 C52 24 54 31 50 34 C44 30 38 34 32 31 C26 35 20 31 16 33 Z",
          "#5cc24a")
    for x, y in ((22, 42), (38, 45), (46, 41)):
        p.circle(x, y, 1.6, "#6a7488", None, 0)
    shine(p, 26, 23, 3.6, 1.6)


@thing("Hopper Head")
def _(p):
    line(p, "M27 20 C24 12 18 10 13 12 M37 20 C40 12 46 10 51 12", 2.2)
    shape(p, "M20 28 C20 16 44 16 44 28 L42 44 C40 52 24 52 22 44 Z", "#7ad23a")
    oval(p, 22, 28, 6, 8, "#2a7a20", rot=10)
    oval(p, 42, 28, 6, 8, "#2a7a20", rot=-10)
    shine(p, 20.5, 25, 2, 3, rot=10)
    shine(p, 40.5, 25, 2, 3, rot=-10)
    shape(p, "M26 44 L30 52 L32 47 L34 52 L38 44 Z", "#c8a03a", sw=2)
    line(p, "M26 37 Q32 40 38 37", 1.6)


@thing("Wiggling Worm")
def _(p):
    d = "M13 44 C17 30 27 30 30 38 C33 46 41 48 45 38 C47 32 50 28 53 30"
    stroke(p, d, "#ff8fb0", 10)
    p.path(d, "none", "#ffc4d6", 3.4, 0.9)
    for x, y in ((20, 35), (34, 44), (44, 39)):
        line(p, "M%s %s l-1 5" % (f(x), f(y)), 1.6)
    p.circle(51.5, 28.5, 1.5, INK, None, 0)
    line(p, "M10 30 L14 32 M10 52 L15 49 M55 42 L51 42", 1.8)


@thing("Black Carapace")
def _(p):
    lit(p, "M32 11 C46 11 52 24 52 36 C52 47 43 54 32 54 C21 54 12 47 12 36 C12 24 18 11 32 11 Z",
        "#2f2a48", (32, 32, 40, 43))
    line(p, "M32 12 L32 54", 2.4)
    line(p, "M18 20 Q32 26 46 20", 2)
    streak(p, "M20 30 C19 36 20 42 24 47", 2.6, 0.75)
    p.path("M40 28 C44 32 45 38 43 44", "none", "#6a7cff", 2.4, 0.8)
    shine(p, 24, 22, 3, 1.6, rot=-30)


@thing("Leech")
def _(p):
    # a fat segmented leech rearing up, its round sucker mouth open
    d = "M12 48 C10 40 16 36 24 38 C30 40 32 30 34 24 C36 16 46 12 51 18 C55 24 50 30 46 34 C42 40 40 50 30 52 C22 54 13 53 12 48 Z"
    lit(p, d, "#4a5a34", (32, 33, 44, 40))
    for t in ((18, 40, 20, 52), (26, 39, 27, 52), (34, 32, 38, 46), (38, 24, 45, 33)):
        line(p, "M%d %d Q%d %d %d %d" % (t[0], t[1], (t[0] + t[2]) / 2 + 2, (t[1] + t[3]) / 2, t[2], t[3]), 1.4,
             "#24301a")
    oval(p, 47, 18, 5, 4, "#c85a6a", rot=30, sw=1.8)
    oval(p, 47, 18, 2.4, 1.8, "#5a1020", rot=30, sw=0, shadow=False)
    p.path("M15 47 C20 44 26 46 32 44", "none", "#a8c070", 2.2, 0.8)
    shine(p, 36, 22, 3.4, 1.6, rot=-50)
    p.path("M44 44 C44 49 49 50 49 46 C49 44 47 42 47 39 C46 41 44 42 44 44 Z", "#e8262d", INK, 1.5)


@thing("Canine Tooth")
def _(p):
    d = "M18 18 C18 10 46 10 46 18 C46 26 42 32 40 40 C38 50 35 54 32 54 C29 54 26 50 24 40 C22 32 18 26 18 18 Z"
    lit(p, d, "#fff8ec", (32, 32, 28, 44))
    streak(p, "M24 17 C23 22 25 28 27 32")
    line(p, "M26 14 Q32 18 38 14", 1.4, "#c8b89a")


@thing("Snout")
def _(p):
    oval(p, 32, 33, 21, 16, "#ff9ab8")
    oval(p, 32, 33, 16, 11.5, "#ffb8cc", sw=2, shadow=False)
    for x in (25, 39):
        oval(p, x, 33, 3.6, 6, "#a83a60", sw=1.8, shadow=False)
    shine(p, 22, 24, 4, 2, rot=-20)


@thing("Marsupial Claw")
def _(p):
    shape(p, "M14 52 C12 40 16 28 28 26 C38 24 48 30 48 40 C48 48 40 52 34 52 Z", "#b07840")
    for x, y, a in ((22, 28, -16), (32, 25, 0), (42, 28, 16)):
        tip = polar(x, y, 15, -90 + a)
        p.path("M%s %s Q%s %s %s %s Q%s %s %s %s Z" % (
            f(x - 4), f(y + 2), f(x - 3), f(y - 10), f(tip[0]), f(tip[1]), f(x + 4), f(y - 6), f(x + 4), f(y + 2)),
            "#fff4dc", INK, 2)
    for x, y in ((22, 42), (30, 46), (38, 42)):
        p.path("M%d %d l3 -4" % (x, y), "none", shade("#b07840", -0.45), 1.6)
    shine(p, 20, 36, 3, 1.6, rot=-60)


@thing("Dragonfly Head")
def _(p):
    for sgn in (-1, 1):
        p.path("M%d 40 C%d 30 %d 26 %d 24 C%d 30 %d 38 %d 44 Z" % (
            32 + sgn * 6, 32 + sgn * 14, 32 + sgn * 22, 32 + sgn * 21, 32 + sgn * 22, 32 + sgn * 18, 32 + sgn * 8),
            "#dff6ff", INK, 1.6, 0.9)
    disc(p, 24, 30, 10, "#1fb5a8")
    disc(p, 40, 30, 10, "#1fb5a8")
    for x in (21, 37):
        p.halftone(x - 5, 25, 11, 10, 3.4, 0.9, "#0a5a54", 0.7)
        shine(p, x, 25, 3, 2, rot=-30)
    shape(p, "M25 40 C25 36 39 36 39 40 L37 50 C35 54 29 54 27 50 Z", "#3a8a4a")
    line(p, "M29 47 L35 47", 1.6)


@thing("Armor Plate")
def _(p):
    # three overlapping bands of an armadillo's shell, riveted
    for k, y in enumerate((40, 30, 20)):
        c = ("#8a94a6", "#a4aebf", "#bcc6d6")[k]
        shape(p, "M%d %d Q32 %d %d %d L%d %d Q32 %d %d %d Z" % (
            12 + k * 2, y + 12, y - 4, 52 - k * 2, y + 12, 50 - k * 2, y + 4, y - 10, 14 + k * 2, y + 4), c)
        for x in (20 + k * 2, 32, 44 - k * 2):
            p.circle(x, y + (5 if x != 32 else 1), 1.6, "#ffffff", INK, 1)
    shine(p, 24, 18, 4, 1.4, rot=-10)


@thing("Small Fangs")
def _(p):
    box(p, 13, 11, 38, 9, "#e25a7a", r=4.5)
    fang(p, (21, 48), (20, 19, 9))
    fang(p, (42, 48), (42, 19, 9))
    for x in (27.5, 34.5):
        fang(p, (x + 1, 30), (x, 19, 5))
    line(p, "M18 15 L46 15", 1.6, "#ff9ab2")


@thing("Pincer")
def _(p):
    shape(p, "M18 52 C12 46 12 36 18 30 C22 26 26 25 28 24 L30 14 C34 8 46 8 52 14 C46 14 40 18 40 26 "
             "C44 24 50 24 54 28 C50 36 42 40 36 40 C32 46 26 52 18 52 Z", "#e8402a")
    for x, y in ((22, 38), (28, 34), (24, 46)):
        p.circle(x, y, 1.6, "#ffb09a", None, 0)
    line(p, "M40 26 L36 40", 1.8)
    shine(p, 35, 15, 3.4, 1.6, rot=-30)


@thing("Jellyfish Sting")
def _(p):
    for x, wob in ((22, 1), (28, -1), (34, 1), (40, -1)):
        d = "M%d 30 C%d 38 %d 42 %d 48 C%d 52 %d 54 %d 56" % (x, x + 4 * wob, x - 4 * wob, x, x + 3 * wob, x, x - 2 * wob)
        stroke(p, d, "#ff9ad8", 2.6, 1.2)
    shape(p, "M12 32 C12 16 52 16 52 32 C46 30 44 34 38 32 C34 35 30 35 26 32 C20 34 18 30 12 32 Z", "#ff5cc0")
    p.path("M20 26 C22 20 28 18 32 18", "none", "#ffd0f0", 2.4)
    for x, y in ((36, 24), (43, 27), (26, 28)):
        p.circle(x, y, 1.8, "#ffd0f0", None, 0)
    spark(p, 50, 46, 4, "#fff27a")


@thing("Infected Scales")
def _(p):
    for r, y in enumerate((16, 26, 36)):
        for k in range(4 - r % 2):
            x = 16 + k * 11 + (5.5 if r % 2 else 0)
            d = "M%s %d C%s %d %s %d %s %d Z" % (f(x - 6), y, f(x - 6), y + 15, f(x + 6), y + 15, f(x + 6), y)
            shape(p, d, "#5aa03a", sw=2)
    for x, y, r in ((25, 30, 3.2), (41, 42, 3.8), (34, 21, 2.4), (19, 45, 2.6)):
        disc(p, x, y, r, "#c4e83a", sw=1.4)
        p.circle(x - 0.6, y - 0.6, r * 0.4, "#8a2ee0", None, 0)
    line(p, "M44 12 l2 -3 M48 15 l3 -2 M46 19 l4 0", 1.6, "#8a2ee0")


@thing("Sataed Feet")
def _(p):
    shape(p, "M24 54 C22 46 24 40 28 36 L36 36 C40 40 42 46 40 54 Z", "#7ad23a")
    for a in (-58, -28, 0, 28, 58):
        tip = polar(32, 38, 16, -90 + a)
        stroke(p, "M32 38 L%s %s" % (f(tip[0]), f(tip[1])), "#7ad23a", 4.5, 2)
        disc(p, tip[0], tip[1], 4, "#a8ec5a", sw=2)
    disc(p, 32, 38, 6, "#7ad23a", sw=0)
    shine(p, 27, 44, 1.6, 3, rot=10)


@thing("Blue Nudibranch")
def _(p):
    shape(p, "M10 44 C12 34 22 32 32 33 C42 32 52 34 54 42 C54 48 48 50 40 48 C32 52 20 52 12 50 Z", "#2a7cff")
    for k in range(6):
        x = 17 + k * 6
        y = 30 - (2 if k % 2 else 0)
        oval(p, x, y, 3, 6, "#ff9a2a", rot=-10 + k * 4, sw=1.8)
        p.circle(x, y - 4, 1.8, "#ffe0a0", None, 0)
    p.path("M14 44 C24 40 40 40 50 43", "none", "#9ad6ff", 2.6)
    line(p, "M14 38 L10 31 M19 36 L17 29", 2)


@thing("Shark Fin")
def _(p):
    shape(p, "M16 46 C22 34 28 20 40 12 C40 24 44 36 50 46 Z", "#7a8aa6")
    p.path("M40 12 C40 24 44 36 50 46 L42 46 C38 36 38 24 40 12 Z", "#5a6a86", None, 0)
    p.path("M16 46 C22 34 28 20 40 12 C40 24 44 36 50 46 Z", "none", INK, W)
    streak(p, "M22 40 C26 32 30 24 36 18")
    d = "M8 46 Q14 42 20 46 T32 46 T44 46 T56 46 L56 54 L8 54 Z"
    p.path(d, "#2e8ef0", INK, W)
    p.path("M10 50 Q14 48 18 50 M30 51 Q34 49 38 51", "none", "#bfeaff", 1.8)


@thing("Spotted Fur")
def _(p):
    d = ("M12 20 C16 16 20 20 24 16 C28 12 32 18 36 14 C40 10 44 16 48 14 C52 18 50 24 53 28 C56 34 50 38 52 44 "
         "C50 50 44 48 40 52 C36 56 30 50 26 53 C20 55 18 48 13 48 C9 44 14 38 11 34 C8 28 14 26 12 20 Z")
    lit(p, d, "#f2a02a", (32, 33, 44, 42))
    # leopard rosettes: a ring of dark dabs around a deeper centre
    for x, y in ((22, 24), (38, 21), (44, 36), (28, 38), (17, 42), (38, 47)):
        p.circle(x, y, 2.2, "#c8701a", None, 0)
        for a in range(0, 360, 72):
            q = polar(x, y, 3.6, a + x)
            p.circle(q[0], q[1], 1.5, "#3a2010", None, 0)
    for x in (16, 30, 46):
        line(p, "M%d 51 l-2 3 M%d 51 l1 3" % (x, x + 3), 1.4)
    streak(p, "M15 24 C18 20 22 21 26 19", 1.8, 0.8)


@thing("Small Wingspan")
def _(p):
    d = ("M32 20 C26 14 16 14 10 20 C12 26 10 32 12 36 C16 34 20 36 22 42 C25 38 29 40 32 46 "
         "C35 40 39 38 42 42 C44 36 48 34 52 36 C54 32 52 26 54 20 C48 14 38 14 32 20 Z")
    lit(p, d, "#6a3aa8", (32, 30, 44, 32))
    line(p, "M32 22 L22 42 M32 22 L12 36 M32 22 L42 42 M32 22 L52 36", 1.4, "#3a1a6a")
    disc(p, 32, 24, 5, "#4a2a7a", sw=2)
    p.poly([(28.5, 20), (29.5, 14), (31.5, 19.5)], "#4a2a7a", INK, 1.4)
    p.poly([(35.5, 20), (34.5, 14), (32.5, 19.5)], "#4a2a7a", INK, 1.4)
    p.circle(30.4, 24, 1, "#ffe03a", None, 0)
    p.circle(33.6, 24, 1, "#ffe03a", None, 0)


@thing("Venus Flytrap")
def _(p):
    stroke(p, "M32 54 C32 48 30 44 32 40", "#2a8a3a", 4)
    for sgn in (-1, 1):
        p.path("M32 48 C%d 44 %d 50 %d 52 C%d 52 %d 50 32 48 Z" % (32 + sgn * 10, 32 + sgn * 18, 32 + sgn * 16,
                                                               32 + sgn * 8, 32 + sgn * 4), "#4ac040", INK, 1.8)
    shape(p, "M14 28 C14 18 26 12 36 14 C44 16 50 22 50 30 C40 26 26 30 14 28 Z", "#5ad04a")
    shape(p, "M14 30 C26 32 40 30 50 32 C48 40 40 44 30 42 C22 41 15 37 14 30 Z", "#5ad04a")
    p.path("M17 29 C26 27 40 27 48 31 C40 33 26 33 17 31 Z", "#ff5a7a", INK, 1.6)
    for k in range(7):
        x = 16 + k * 5
        p.poly([(x, 27.5), (x + 1.4, 23.5), (x + 2.8, 27.5)], "#ffffff", INK, 1)
        p.poly([(x + 1, 32), (x + 2.4, 36), (x + 3.8, 32)], "#ffffff", INK, 1)
    shine(p, 24, 18, 3.6, 1.6, rot=-20)


@thing("Smelly Flower Petal")
def _(p):
    shape(p, "M18 50 C10 40 12 24 24 16 C32 12 42 14 46 22 C52 32 46 46 36 50 C30 53 24 53 18 50 Z", "#c02a5a")
    p.path("M24 48 C20 38 22 28 30 22", "none", "#ff7aa0", 2.6)
    line(p, "M30 46 C28 38 30 30 36 24", 1.4, "#7a1a3a")
    for x, y in ((24, 34), (36, 38), (32, 28)):
        p.circle(x, y, 1.6, "#ffe03a", None, 0)
    for x in (46, 52):
        p.path("M%d 40 C%d 36 %d 34 %d 30 C%d 26 %d 24 %d 20" % (x, x + 3, x - 3, x, x + 3, x - 3, x), "none",
               "#6ac03a", 2.4)


@thing("Bristles")
def _(p):
    box(p, 14, 30, 36, 10, "#c8803a", r=3)
    for k in range(9):
        x = 16 + k * 4
        p.path("M%d 40 L%d 54" % (x, x + (k - 4) * 0.6), "none", INK, 3.2)
        p.path("M%d 40.5 L%d 53" % (x, x + (k - 4) * 0.6), "none", "#f4e4c0", 1.6)
    stroke(p, "M32 30 L32 12", "#e8b050", 6)
    disc(p, 32, 12, 4, "#e8262d", sw=2)
    streak(p, "M17 33 L30 33", 1.8)


@thing("Eel Scale")
def _(p):
    for r, y in enumerate((18, 28, 38)):
        for k in range(4 - r % 2):
            x = 16 + k * 11 + (5.5 if r % 2 else 0)
            shape(p, "M%s %d C%s %d %s %d %s %d Z" % (f(x - 6), y, f(x - 6), y + 15, f(x + 6), y + 15, f(x + 6), y),
                  "#2ec4ff", sw=2)
            streak(p, "M%s %d q-2 4 0 8" % (f(x - 2.5), y + 2), 1.4, 0.7)
    p.poly([(38, 8), (29, 26), (35, 26), (27, 44), (43, 21), (37, 21), (44, 8)], "#ffe03a", INK, 2)


@thing("Mantis Claws")
def _(p):
    for sgn in (-1, 1):
        g = 32 + sgn * 9
        p.g("translate(%d 0) scale(%d 1) translate(%d 0)" % (g, sgn, -g))
        shape(p, "M%d 54 L%d 34 C%d 24 %d 14 %d 10 C%d 16 %d 26 %d 36 L%d 54 Z" % (
            g - 3, g - 5, g - 6, g + 2, g + 10, g + 6, g + 2, g + 3, g + 4), "#6ad040", sw=2.2)
        for k in range(4):
            y = 32 - k * 5
            p.poly([(g + 2 - k, y), (g + 6 - k * 0.6, y - 2), (g + 2 - k, y - 3)], "#ffffff", INK, 1)
        p.end()
    shine(p, 24, 36, 1.4, 5, rot=10)


@thing("Venomous Tail")
def _(p):
    # a scorpion's tail: segments curling up and over to the stinger
    segs = [(16, 48, 7), (24, 40, 6.6), (32, 32, 6.2), (40, 24, 5.8), (46, 16, 5)]
    for x, y, r in segs:
        disc(p, x, y, r, "#d8902a", sw=2.2)
    for x, y, r in segs:
        line(p, "M%s %s l%s %s" % (f(x - r * 0.5), f(y + r * 0.6), f(r * 0.9), f(-r * 1.1)), 1.4, "#8a4a10")
    shape(p, "M42 12 C38 8 30 8 26 12 C30 12 34 14 36 18 Z", "#3a2a20", sw=2)
    disc(p, 42, 13, 4.2, "#e8b040", sw=2)
    p.path("M27 16 C27 20 31 21 31 18 C31 16 29 15 29 12 C28 14 27 15 27 16 Z", "#7ae03a", INK, 1.4)
    shine(p, 14, 45, 1.8, 1.2)


@thing("Rodent Ears")
def _(p):
    stroke(p, "M12 52 C12 40 20 34 32 34 C44 34 52 40 52 52", "#e8262d", 4)
    for x in (18, 46):
        disc(p, x, 26, 12, "#a4aebf")
        p.circle(x, 27, 7, "#ffb0c8", INK, 1.8)
        shine(p, x - 6, 19, 2.4, 1.4)


@thing("Mongoose Glands")
def _(p):
    for x, y, rot in ((22, 36, -25), (40, 38, 20)):
        oval(p, x, y, 9, 13, "#c87a5a", rot=rot)
        shine(p, x - 3, y - 5, 2.4, 3.6, rot=rot)
    for x in (18, 30, 42):
        p.path("M%d 20 C%d 16 %d 14 %d 10" % (x, x + 3, x - 3, x), "none", "#6ac03a", 2.4)


@thing("Honeycomb")
def _(p):
    for r, y in enumerate((20, 31, 42)):
        for k in range(3 - (r % 2)):
            x = 19 + k * 12.6 + (6.3 if r % 2 else 0)
            pts = [polar(x, y, 7, 30 + 60 * j) for j in range(6)]
            poly(p, pts, "#ffc21a", sw=2)
            p.poly([polar(x, y, 3.6, 30 + 60 * j) for j in range(6)], "#c87a08", None, 0)
    shape(p, "M40 46 C40 52 44 55 46 52 C48 49 45 46 44 42 Z", "#ffa800", sw=1.6)
    shine(p, 16, 17, 2, 1.2)


@thing("Pulsing Clay")
def _(p):
    blob(p, "#d98a6a", eyes=False)
    for sgn in (-1, 1):
        x = 32 + sgn * 24
        line(p, "M%d 28 C%d 32 %d 38 %d 42" % (x, x + sgn * 4, x + sgn * 4, x), 2.2)
    p.path("M22 36 C26 32 30 40 34 36 C38 32 42 40 44 36", "none", "#a85a3a", 2.2)


@thing("Metal Tray")
def _(p):
    oval(p, 32, 36, 24, 12, "#b9c3d3")
    p.ellipse(32, 35, 17, 7.5, "#8a94a6", INK, 1.8)
    streak(p, "M20 31 C26 28 34 28 40 29", 1.8)
    for x in (8, 56):
        oval(p, x, 36, 3, 5, "#8a94a6", sw=1.8, shadow=False)


@thing("Kernel")
def _(p):
    d = "M20 20 C20 12 44 12 44 20 C44 34 38 48 32 52 C26 48 20 34 20 20 Z"
    lit(p, d, "#ffd23a", (32, 32, 24, 40))
    p.path("M24 18 C24 14 40 14 40 18 C40 22 24 22 24 18 Z", "#fff2a0", None, 0)
    p.path("M32 52 C30 46 28 40 29 34 L35 34 C36 40 34 46 32 52 Z", "#f0a818", INK, 1.6)
    streak(p, "M24 24 C24 30 26 36 28 40", 2.2)


@thing("Wild Stalk")
def _(p):
    stroke(p, "M26 54 C28 42 30 30 34 12", "#c89a3a", 2.6, 2)
    for k in range(5):
        y = 14 + k * 7
        x = 34 - k * 1.6
        for sgn in (-1, 1):
            oval(p, x + sgn * 5, y + 3, 3, 5.6, "#ffd25a", rot=sgn * 30, sw=1.8)
    p.path("M28 44 C20 40 16 34 14 28 C20 32 26 36 29 40", "#6ac03a", INK, 1.8)


@thing("Steroids")
def _(p):
    p.g("rotate(-40 32 32)")
    box(p, 25, 14, 14, 30, "#eaf6ff", r=2)
    p.rect(26.2, 26, 11.6, 16.8, "#5ad04a", None, 0)
    for y in (20, 26, 32, 38):
        line(p, "M25 %d L30 %d" % (y, y), 1.4)
    p.rect(25, 14, 14, 30, "none", INK, W, r=2)
    box(p, 22, 10, 20, 5, "#8a94a6", r=1.5)
    box(p, 29.5, 2, 5, 8, "#b9c3d3")
    box(p, 26, 0, 12, 3, "#8a94a6", r=1)
    p.path("M32 44 L32 58", "none", INK, 3.6)
    p.path("M32 44 L32 57", "none", "#e6ebf3", 1.6)
    p.end()
    spark(p, 48, 44, 4)


@thing("Boombox")
def _(p):
    stroke(p, "M20 22 C20 12 44 12 44 22", "#4c566e", 3)
    box(p, 9, 22, 46, 28, "#e8402a", r=4)
    for x in (20, 44):
        disc(p, x, 37, 8, "#2c2838", sw=2)
        disc(p, x, 37, 3.6, "#8a94a6", sw=1.6, shadow=False)
    box(p, 27, 27, 10, 7, "#bfefff", r=1.5)
    for x in (27, 31, 35):
        p.rect(x, 40, 3, 4, "#ffe03a", INK, 1.2)
    shine(p, 14, 26, 3, 1.2, rot=0)


@thing("Fish Head")
def _(p):
    shape(p, "M40 14 C52 20 54 44 40 50 C30 54 18 50 12 40 L22 32 L12 24 C18 14 30 10 40 14 Z", "#7ab0d8")
    p.path("M12 24 L22 32 L12 40 C16 36 16 28 12 24 Z", "#c85a5a", INK, 1.6)
    line(p, "M40 15 C34 24 34 40 40 49", 2)
    disc(p, 30, 24, 5, "#ffffff", sw=1.8, shadow=False)
    line(p, "M28 22 L32 26 M32 22 L28 26", 1.6)
    for y in (32, 38, 44):
        line(p, "M44 %d L52 %d" % (y - 8, y - 8), 1.2, "#ffffff")
    p.path("M46 22 L54 20 M48 32 L56 32 M46 42 L54 44", "none", "#e6ebf3", 2)


@thing("Bucket Rotator")
def _(p):
    stroke(p, "M17 24 C17 10 47 10 47 24", "#8a94a6", 2.4, 2)
    shape(p, "M14 24 L50 24 L45 52 L19 52 Z", "#45a6ff")
    p.ellipse(32, 24, 18, 4.6, "#2c6ab0", INK, W)
    line(p, "M17 36 L47 36", 1.6, "#1d4a8a")
    for a0 in (200, 20):
        a, b = polar(32, 38, 26, a0), polar(32, 38, 26, a0 + 50)
        p.path("M%s %s A26 26 0 0 1 %s %s" % (f(a[0]), f(a[1]), f(b[0]), f(b[1])), "none", INK, 5)
        p.path("M%s %s A26 26 0 0 1 %s %s" % (f(a[0]), f(a[1]), f(b[0]), f(b[1])), "none", "#ffe03a", 2.4)
        tip = polar(32, 38, 26, a0 + 56)
        p.poly([tip, polar(32, 38, 21, a0 + 46), polar(32, 38, 31, a0 + 46)], "#ffe03a", INK, 1.4)
    streak(p, "M19 30 L21 46", 2)


@thing("Necronomiconus")
def _(p):
    box(p, 14, 12, 36, 42, "#5a2a3a", r=3)
    p.rect(14, 12, 6, 42, "#3a1424", INK, 2)
    p.path("M50 15 L54 17 L54 55 L18 55 L17 54", "none", INK, 2)
    p.path("M51 16 L53 17 L53 54", "none", "#f4e8c8", 2)
    disc(p, 35, 30, 9, "#ece0c8", sw=2)
    for x in (31.5, 38.5):
        p.circle(x, 29, 2.4, INK, None, 0)
    p.path("M30 36 L40 36 L40 41 L30 41 Z M33 36 L33 41 M37 36 L37 41", "#ece0c8", INK, 1.4)
    p.circle(35, 32.5, 0.9, INK, None, 0)
    line(p, "M24 47 L46 47", 2, "#c8a03a")


@thing("Sliced Potato")
def _(p):
    for k, x in enumerate((20, 25, 30, 35, 40, 44)):
        y = 10 + (k % 3) * 4
        box(p, x - 2.5, y, 5, 28, "#ffd23a", sw=1.8, shadow=False)
        p.rect(x + 0.8, y, 1.6, 28, "#f0a818", None, 0)
    shape(p, "M14 30 L50 30 L45 54 L19 54 Z", "#e8262d")
    shape(p, "M22 36 C26 40 38 40 42 36 C40 46 24 46 22 36 Z", "#ffe03a", sw=1.6)
    streak(p, "M18 34 L21 50", 2)


@thing("Magical Horn")
def _(p):
    d = "M20 54 C22 40 30 24 44 10 C42 26 40 42 34 54 Z"
    lit(p, d, "#ffe4f4", (32, 32, 24, 44))
    for k in range(5):
        y = 50 - k * 8
        line(p, "M%s %d Q%s %d %s %d" % (f(21 + k * 4.6), y, f(28 + k * 3), y - 6, f(35 + k * 2.2), y - 3), 1.6,
             "#c060c0")
    for x, y, r, c in ((14, 22, 4, "#ffe03a"), (50, 30, 3.4, "#7ae0ff"), (48, 48, 3, "#ff9ad8"), (16, 40, 2.6, "#ffffff")):
        spark(p, x, y, r, c)
    disc(p, 27, 55, 5, "#b660f2", sw=2)


# ---------------------------------------------------------------- tier 2

@thing("Glittering Dust")
def _(p):
    powder(p, "#ff8ad0")


@thing("Stormstone")
def _(p):
    stone(p, "#6a8cff", lambda p: p.poly([(44, 4), (35, 19), (41, 19), (34, 31), (50, 14), (44, 14), (51, 4)],
                                         "#ffe03a", INK, 1.8))


@thing("SSHDD")
def _(p):
    box(p, 12, 11, 40, 42, "#8a94a6", r=4)
    p.rect(15, 14, 32, 36, "#c9d2e0", INK, 1.8, r=2)
    disc(p, 30, 30, 12, "#e6ebf3", sw=2)
    p.circle(30, 30, 7, "none", "#a4aebf", 1.4)
    disc(p, 30, 30, 2.4, "#4c566e", sw=1.4, shadow=False)
    stroke(p, "M46 46 L36 34", "#4c566e", 3, 1.6)
    disc(p, 46, 46, 3, "#2c2838", sw=1.4)
    for x in (16, 20, 24):
        p.rect(x, 48.5, 2.4, 3, "#ffc21a", None, 0)
    shine(p, 25, 24, 3, 1.4)


@thing("Grey Matter")
def _(p):
    d = "M13 34 C11 22 22 14 32 16 C42 13 54 20 52 32 C55 40 48 50 38 48 C32 52 24 51 20 46 C14 46 11 40 13 34 Z"
    lit(p, d, "#f0a0b8", (32, 32, 44, 38))
    line(p, "M32 17 C30 24 34 30 31 36 C29 42 33 46 32 49", 2, "#a85a78")
    for d2 in ("M18 26 C22 24 24 30 28 28", "M16 36 C20 34 22 40 26 38", "M38 24 C42 22 44 28 48 26",
               "M36 36 C40 34 42 40 47 38", "M22 44 C24 42 27 44 28 42", "M40 44 C42 42 44 45 46 43"):
        line(p, d2, 1.6, "#a85a78")
    shine(p, 22, 20, 3.4, 1.6, rot=-20)


@thing("Emberstone")
def _(p):
    stone(p, "#ff6a1f", lambda p: p.path(
        "M22 16 C18 8 24 4 26 2 C26 8 32 8 30 14 C34 10 36 6 36 4 C42 10 40 16 38 18 Z", "#ffd23a", INK, 1.8))


@thing("Shuriken")
def _(p):
    poly(p, star_points(32, 32, 22, 6.5, 4, rot=-70), "#b9c3d3")
    for k in range(4):
        a, b = polar(32, 32, 6, -70 + 90 * k + 45), polar(32, 32, 21, -70 + 90 * k)
        line(p, "M%s %s L%s %s" % (f(a[0]), f(a[1]), f(b[0]), f(b[1])), 1.2, "#6a7488")
    disc(p, 32, 32, 4.4, "#2c2838", sw=1.8)
    shine(p, 26, 20, 1.6, 3.4, rot=20)
    for x, y in ((50, 14), (14, 48)):
        line(p, "M%d %d l6 -3 M%d %d l6 0" % (x - 3, y, x - 4, y + 4), 1.6)


@thing("Isotope M90")
def _(p):
    vial(p, "#7dff3a")
    p.circle(32, 47, 4.6, "none", INK, 1.4)
    for a in (0, 120, 240):
        q = polar(32, 47, 3.2, a - 90)
        p.circle(q[0], q[1], 1.5, INK, None, 0)


@thing("Feathers")
def _(p):
    for x0, rot, c in ((26, -22, "#ffffff"), (38, 14, "#8ad8ff")):
        p.g("rotate(%d %d 34)" % (rot, x0))
        shape(p, "M%d 10 C%d 18 %d 34 %d 48 C%d 34 %d 18 %d 10 Z" % (
            x0, x0 + 10, x0 + 9, x0, x0 - 9, x0 - 10, x0), c)
        line(p, "M%d 12 L%d 56" % (x0, x0), 1.8)
        for k in range(4):
            y = 18 + k * 7
            line(p, "M%d %d l-6 4 M%d %d l6 4" % (x0, y, x0, y), 1.2, "#6a7488")
        p.end()


@thing("Torn Wings")
def _(p):
    d = ("M14 20 C24 12 38 12 50 16 C48 22 52 26 46 28 C50 32 46 36 42 36 C44 40 40 44 34 42 "
         "L30 48 L28 40 L22 46 L20 38 C16 36 14 30 14 20 Z")
    lit(p, d, "#f4f0ff", (32, 30, 38, 34))
    for d2 in ("M18 24 C26 22 36 22 44 22", "M20 30 C26 29 32 30 38 30", "M22 36 C26 36 28 37 30 38"):
        line(p, d2, 1.6, "#a4aebf")
    line(p, "M34 42 L36 48 M30 48 L26 52", 1.6, "#6a7488")
    shine(p, 22, 18, 4, 1.4, rot=-10)


@thing("Thermvoid")
def _(p):
    def mark(p):
        p.path("M39 12 L50 23 L49 41 L35 52 Z", "#14102a", None, 0, 0.85)
        for a in (0, 60, 120):
            q, r = polar(25, 34, 7, a), polar(25, 34, 7, a + 180)
            line(p, "M%s %s L%s %s" % (f(q[0]), f(q[1]), f(r[0]), f(r[1])), 2, "#ffffff")
        p.path("M15 31 L22 15 L39 12 L50 23 L49 41 L35 52 L18 47 Z", "none", INK, W)
    stone(p, "#3ad8ff", mark)


@thing("Chromantium")
def _(p):
    ingot(p, "#c9d4ea")
    spark(p, 44, 35, 4.5)


@thing("Demonic Heart")
def _(p):
    d = "M32 52 C20 44 10 36 12 24 C14 14 26 12 32 20 C38 12 50 14 52 24 C54 36 44 44 32 52 Z"
    lit(p, d, "#d81a3a", (32, 33, 42, 40))
    for sgn in (-1, 1):
        p.path("M%d 16 C%d 10 %d 8 %d 4 C%d 10 %d 14 %d 18 Z" % (32 + sgn * 8, 32 + sgn * 10, 32 + sgn * 14,
                                                               32 + sgn * 13, 32 + sgn * 16, 32 + sgn * 15, 32 + sgn * 12),
               "#2c2838", INK, 1.6)
    line(p, "M32 22 C30 30 34 36 30 44 M24 26 C22 32 26 36 24 40 M40 26 C42 30 38 34 40 38", 1.6, "#5a0818")
    shine(p, 20, 22, 3.4, 2, rot=-30)


@thing("Isotope X01")
def _(p):
    vial(p, "#c45cff", "#7dff3a")
    p.path("M28 44 L36 50 M36 44 L28 50", "none", INK, 2)


@thing("Alien Brain")
def _(p):
    p.path("M14 34 C14 18 50 18 50 34 Z", "#dff6ff", INK, 2, 0.7)
    d = "M17 34 C15 26 22 20 32 21 C42 20 49 26 47 34 C48 40 42 44 32 43 C22 44 16 40 17 34 Z"
    lit(p, d, "#7ae04a", (32, 32, 32, 24))
    for d2 in ("M32 22 L32 43", "M21 28 C24 26 26 31 29 29", "M35 29 C38 26 41 31 44 29", "M22 37 C25 35 27 39 30 37",
               "M35 37 C38 35 40 39 43 37"):
        line(p, d2, 1.5, "#2a8a20")
    box(p, 12, 42, 40, 8, "#8a94a6", r=3)
    for x in (20, 32, 44):
        p.circle(x, 46, 1.8, "#ff4fd8", INK, 1)
    streak(p, "M20 24 C22 20 26 19 30 19", 2, 0.8)
    stroke(p, "M46 24 L52 14", "#8a94a6", 1.8, 1.6)
    disc(p, 52, 13, 2.6, "#ff4fd8", sw=1.4)


@thing("Terrarium")
def _(p):
    p.path("M16 22 C16 10 48 10 48 22 L48 46 L16 46 Z", "#dff4ff", None, 0, 0.85)
    shape(p, "M16 40 L48 40 L48 48 C48 53 44 55 40 55 L24 55 C20 55 16 53 16 48 Z", "#8a5a2b")
    stroke(p, "M32 42 C32 36 30 30 32 24", "#2fb84a", 2.4, 1.8)
    for sgn, y in ((-1, 30), (1, 26), (-1, 36)):
        p.path("M32 %d C%d %d %d %d %d %d C%d %d %d %d 32 %d Z" % (
            y, 32 + sgn * 4, y - 6, 32 + sgn * 10, y - 6, 32 + sgn * 12, y - 2, 32 + sgn * 8, y + 2, 32 + sgn * 4,
            y + 2, y), "#5ad04a", INK, 1.4)
    p.path("M16 22 C16 10 48 10 48 22 L48 48 C48 53 44 55 40 55 L24 55 C20 55 16 53 16 48 Z", "none", INK, W)
    streak(p, "M21 16 L21 36", 2.4)


@thing("Vibracium")
def _(p):
    def mark(p):
        line(p, "M11 24 C8 29 8 35 11 40 M53 24 C56 29 56 35 53 40", 2.2)
        line(p, "M41 30 L44 34 L41 38 M23 30 L20 34 L23 38", 1.6, "#ffffff")
    stone(p, "#ff3ab8", mark)


@thing("Flash Powder")
def _(p):
    powder(p, "#ffe84a", "#ffffff")
    p.poly([(30, 12), (25, 22), (29, 22), (26, 30), (35, 19), (31, 19), (35, 12)], "#ffffff", INK, 1.4)


@thing("Mind Gem")
def _(p):
    shape(p, "M20 54 L24 46 L40 46 L44 54 Z", "#c8a03a")
    disc(p, 32, 30, 17, "#9a5cff")
    p.circle(32, 30, 11, "#c8a0ff", None, 0, 0.6)
    oval(p, 32, 30, 6, 4, "#ffffff", sw=1.6, shadow=False)
    p.circle(32, 30, 2.4, "#2c2838", None, 0)
    shine(p, 24, 21, 4, 2.4, rot=-35)
    spark(p, 48, 14, 4)


@thing("Starplasm")
def _(p):
    blob(p, "#6a4cff", eyes=False)
    for x, y, r in ((36, 36, 4.2), (24, 42, 3.4), (42, 26, 3.2), (28, 30, 2.4)):
        p.poly(star_points(x, y, r, r * 0.4, 5), "#fff6a0", INK, 1)


@thing("Tentacle")
def _(p):
    d = "M14 54 C12 40 20 34 30 34 C40 34 46 30 46 22 C46 16 40 14 36 18 C34 22 38 26 40 24"
    p.path(d, "none", INK, 15)
    p.path(d, "none", "#b04ac0", 10)
    p.path("M16 52 C16 42 22 38 30 38", "none", "#d88ae0", 3)
    for x, y, r in ((20, 46, 2.4), (28, 40, 2.3), (36, 38, 2.1), (43, 32, 1.9), (46, 24, 1.6)):
        p.circle(x, y, r, "#ffd0f0", INK, 1.1)


@thing("Diamond Shard")
def _(p):
    poly(p, [(20, 18), (44, 18), (54, 28), (32, 54), (10, 28)], "#5ae0ff")
    p.poly([(20, 18), (26, 28), (10, 28)], "#c8f6ff", INK, 1.4)
    p.poly([(26, 28), (38, 28), (32, 54)], "#8aeaff", INK, 1.4)
    p.poly([(44, 18), (38, 28), (54, 28)], "#2ab0d8", INK, 1.4)
    line(p, "M20 18 L26 28 L32 18 L38 28 L44 18 M10 28 L54 28", 1.4)
    spark(p, 48, 12, 4.4)
    spark(p, 14, 44, 3.4)


@thing("G String")
def _(p):
    shape(p, "M10 22 C22 26 42 26 54 22 L54 27 C44 30 38 36 34 48 L30 48 C26 36 20 30 10 27 Z", "#ff3a6a")
    line(p, "M11 24.5 C22 28 42 28 53 24.5", 1.4, "#ffd0dc")
    disc(p, 32, 30, 3, "#ffe03a", sw=1.4)
    for x, y in ((16, 36), (48, 38)):
        spark(p, x, y, 3.4, "#ffd0dc")


@thing("Mysterious Shard")
def _(p):
    def mark(p):
        p.path("M27 30 C27 24 37 24 37 30 C37 34 32 34 32 39", "none", INK, 5)
        p.path("M27 30 C27 24 37 24 37 30 C37 34 32 34 32 39", "none", "#ffffff", 2.6)
        disc(p, 32, 45, 2.2, "#ffffff", sw=1.4)
    stone(p, "#1fc8a8", mark)


@thing("Momentium")
def _(p):
    ingot(p, "#ffb020")
    for y in (49, 54):
        line(p, "M14 %d L44 %d" % (y, y), 2.2)
    line(p, "M6 34 L12 34 M4 40 L10 40", 2)


@thing("Red Squeaky Nose")
def _(p):
    disc(p, 32, 34, 17, "#ff2a2a")
    shine(p, 25, 27, 5, 3.2, rot=-30)
    line(p, "M48 18 C50 16 54 18 56 22 M50 12 C54 10 58 14 60 18", 2)


@thing("Yellow Sponge")
def _(p):
    # a kitchen sponge: a yellow block under a green scrubbing layer
    poly(p, [(10, 30), (44, 24), (54, 34), (20, 42)], "#3ab04a")
    poly(p, [(10, 30), (20, 42), (20, 54), (10, 42)], "#ffd21a")
    poly(p, [(20, 42), (54, 34), (54, 46), (20, 54)], "#ffe03a")
    for x, y, r in ((26, 47, 1.8), (34, 44, 1.4), (42, 44, 2), (48, 41, 1.4), (14, 42, 1.4), (30, 50, 1.2)):
        p.circle(x, y, r, "#c89a10", None, 0)
    for x, y in ((20, 31), (30, 29), (40, 30), (26, 35), (36, 34)):
        line(p, "M%d %d l3 -1" % (x, y), 1.2, "#1f7a3a")
    shine(p, 20, 28, 3, 1.2, rot=-10)


@thing("Spectrum Stone")
def _(p):
    for k, c in enumerate(("#ff3b3b", "#ff9a1f", "#ffe23a", "#4fdc4a", "#2ad0f0", "#9a4cff")):
        y0 = 6 + k * 8
        band = clip_convex([(4, y0 + 6), (60, y0 - 8), (60, y0 + 1), (4, y0 + 15)], STONE)
        if len(band) >= 3:
            p.poly(band, c, None, 0)
    line(p, "M33 24 L49 41 M21 27 L18 47 M33 24 L29 40 L35 52 M21 27 L33 24", 1.5)
    p.poly(STONE, "none", INK, W)
    shine(p, 27, 18, 3.4, 1.6, rot=-12)


@thing("Blood Soaked Cloth")
def _(p):
    shape(p, "M12 16 C22 12 42 20 52 14 L50 46 C40 52 24 44 14 50 Z", "#f2ece0")
    p.path("M22 22 C30 18 40 26 38 34 C44 38 36 46 28 42 C20 44 16 34 22 30 Z", "#c8102e", INK, 1.6)
    p.circle(44, 24, 3, "#c8102e", None, 0)
    p.circle(30, 50, 2.6, "#c8102e", None, 0)
    p.path("M44 28 C45 32 44 36 43 38", "none", "#c8102e", 2.4)
    line(p, "M14 22 C20 20 24 22 28 20", 1.4, "#c8bca8")


@thing("Slimy Skin")
def _(p):
    blob(p, "#7ee05a", eyes=False)
    for x in (20, 30, 42):
        p.path("M%d 46 C%d 50 %d 52 %d 56 C%d 58 %d 56 %d 52 Z" % (x, x - 1, x - 1, x, x + 2, x + 2, x + 1), "#7ee05a",
               INK, 1.6)
    for x, y in ((34, 30), (24, 36), (40, 40)):
        p.circle(x, y, 1.8, "#c8ffa8", None, 0)


@thing("Writhing Wood")
def _(p):
    d = "M12 40 C14 30 24 26 34 28 C42 24 50 26 52 34 C54 42 48 48 40 46 C30 50 18 50 12 40 Z"
    lit(p, d, "#a8703a", (32, 37, 42, 24))
    oval(p, 46, 37, 5, 7, "#e8c08a", rot=-15, sw=2)
    p.ellipse(46, 37, 2.4, 3.6, "none", "#a8703a", 1.4, 1, -15)
    for d2 in ("M16 38 C22 36 28 40 34 38", "M18 44 C24 42 30 46 36 44"):
        line(p, d2, 1.6, "#6a3a14")
    for x, y in ((14, 28), (30, 20), (52, 22)):
        stroke(p, "M%d %d C%d %d %d %d %d %d" % (x, y + 8, x - 3, y + 4, x + 3, y, x, y - 4), "#6ac03a", 2, 1.4)
    for x in (24, 32):
        p.circle(x, 33, 1.8, "#ffffff", INK, 1)
        p.circle(x, 33.3, 0.8, INK, None, 0)


@thing("Voidcium")
def _(p):
    p.ellipse(32, 32, 27, 9, "none", INK, 6, 1, -20)
    p.ellipse(32, 32, 27, 9, "none", "#b660f2", 3, 1, -20)
    disc(p, 32, 32, 15, "#1a0830")
    p.circle(32, 32, 9, "#000000", None, 0)
    p.path("M9 38 C20 36 44 30 55 25", "none", INK, 6)
    p.path("M9 38 C20 36 44 30 55 25", "none", "#e0b0ff", 3)
    shine(p, 26, 25, 2.6, 1.4)


@thing("Demistone")
def _(p):
    stone(p, "#c8102e", lambda p: p.path(
        "M22 16 C18 10 18 6 20 2 C22 8 26 10 28 13 Z M42 13 C44 8 48 6 50 4 C50 10 48 14 46 18 Z", "#ffffff", INK,
        1.8))


@thing("Black Hair")
def _(p):
    # a thick lock of black hair, curling at the tip
    d = ("M24 10 C14 16 12 30 18 40 C22 48 30 54 40 52 C48 50 52 42 46 38 C42 35 36 40 40 44 "
         "C30 44 26 34 28 26 C30 18 34 14 38 12 Z")
    lit(p, d, "#2e2a40", (32, 32, 40, 44))
    for d2 in ("M26 14 C20 22 20 32 24 40", "M30 14 C26 22 26 32 30 40"):
        p.path(d2, "none", "#8a84a8", 1.6)
    box(p, 22, 8, 18, 5, "#e8262d", r=2.5, sw=1.8)


@thing("Depressium")
def _(p):
    def mark(p):
        p.path("M20 10 C18 4 26 2 28 6 C30 0 40 2 40 8 C46 8 46 14 40 14 L22 14 C16 14 16 10 20 10 Z", "#c8d0e0", INK,
               1.8)
        for x in (24, 31, 38):
            line(p, "M%d 17 l-1.5 4" % x, 2, "#45a6ff")
        line(p, "M26 38 Q32 34 38 38", 2)
        p.circle(27, 31, 1.6, INK, None, 0)
        p.circle(37, 31, 1.6, INK, None, 0)
    stone(p, "#7a88a8", mark)


@thing("Tomato")
def _(p):
    oval(p, 32, 36, 20, 17, "#ff3a2a")
    line(p, "M24 24 C22 32 22 42 26 50 M40 24 C42 32 42 42 38 50", 1.4, "#b81a10")
    p.poly(star_points(32, 21, 11, 4, 5, rot=-90), "#3ab03a", INK, 1.8)
    stroke(p, "M32 20 L33 12", "#2a8a2a", 2.4, 1.6)
    shine(p, 22, 28, 4, 2.6, rot=-35)


@thing("Potato")
def _(p):
    d = "M12 36 C10 24 22 16 34 18 C46 18 54 26 52 36 C50 46 40 52 30 50 C18 50 13 44 12 36 Z"
    lit(p, d, "#d9a55b", (32, 34, 42, 34))
    for x, y in ((22, 28), (38, 26), (44, 38), (28, 42), (34, 34)):
        p.path("M%d %d q2 -2 4 0" % (x - 2, y), "none", "#8a5a2b", 1.8)
    shine(p, 22, 23, 4, 1.8, rot=-20)


@thing("Thermometer")
def _(p):
    p.g("rotate(20 32 32)")
    box(p, 27, 8, 10, 38, "#f4f8ff", r=5)
    p.rect(30, 20, 4, 28, "#ff2a2a", None, 0)
    disc(p, 32, 48, 7.5, "#ff2a2a")
    p.rect(27, 8, 10, 38, "none", INK, W, r=5)
    for y in (14, 20, 26, 32, 38):
        line(p, "M37 %d l-3 0" % y, 1.4)
    shine(p, 29.5, 17, 0.9, 4, rot=0)
    p.end()


@thing("Cable")
def _(p):
    d = "M8 50 C20 54 24 40 18 34 C10 26 20 16 30 22 C40 28 34 40 44 40 C50 40 50 30 48 24"
    p.path(d, "none", INK, 7.5)
    p.path(d, "none", "#ff7a1a", 3.6)
    box(p, 42, 12, 12, 12, "#2c2838", r=2)
    box(p, 44, 5, 2.6, 7, "#f2c12e", sw=1.2, shadow=False)
    box(p, 49.4, 5, 2.6, 7, "#f2c12e", sw=1.2, shadow=False)
    spark(p, 20, 50, 3.6, "#ffe03a")


@thing("Omnispark")
def _(p):
    p.circle(32, 32, 20, "none", "#ffe03a", 2, 0.8)
    poly(p, [(36, 8), (18, 34), (30, 34), (24, 56), (46, 26), (34, 26), (42, 8)], "#ffe03a")
    for a in (30, 120, 210, 300):
        q, r = polar(32, 32, 21, a), polar(32, 32, 27, a)
        line(p, "M%s %s L%s %s" % (f(q[0]), f(q[1]), f(r[0]), f(r[1])), 2.2)
    shine(p, 34, 16, 1.4, 3, rot=30)


@thing("Shadow Stone")
def _(p):
    stone(p, "#4a2a6a", lambda p: p.path("M20 12 C16 6 24 4 20 -2 M32 10 C28 4 36 2 32 -4 M44 12 C40 6 48 4 44 -2",
                                         "none", "#b08aef", 2.4))


# ---------------------------------------------------------------- tier 3

@thing("Long Fang")
def _(p):
    box(p, 20, 8, 24, 8, "#8a5a2b", r=3)
    fang(p, (24, 56), (32, 15, 15), "#fff4dc")
    streak(p, "M28 20 C28 30 27 40 26 46", 1.8)


@thing("Demonic Eye")
def _(p):
    oval(p, 32, 32, 21, 15, "#fff4f0")
    for d2 in ("M12 30 C16 30 18 28 20 30", "M44 24 C48 26 50 24 52 26", "M46 40 C48 38 50 40 52 38"):
        line(p, d2, 1.4, "#e8262d")
    disc(p, 32, 32, 10, "#ff6a00", sw=2)
    p.ellipse(32, 32, 2.6, 8, INK, None, 0)
    shine(p, 27, 27, 2.6, 1.6)
    for k in range(5):
        x = 16 + k * 8
        p.poly([(x, 18 + abs(k - 2)), (x + 2, 10 + abs(k - 2) * 2), (x + 4, 18 + abs(k - 2))], "#2c2838", INK, 1.2)


@thing("Doomstone")
def _(p):
    def mark(p):
        for x in (27, 39):
            disc(p, x, 32, 3.6, "#ff3a1a", sw=1.4)
        line(p, "M26 42 L29 40 L32 42 L35 40 L38 42", 1.8, "#ff3a1a")
    stone(p, "#5a1a1a", mark)


@thing("Copier Powder")
def _(p):
    powder(p, "#4a4a5e", "#9aa0b8")
    box(p, 36, 8, 14, 11, "#ffffff", r=1, sw=1.6)
    box(p, 40, 12, 14, 11, "#ffffff", r=1, sw=1.6)
    line(p, "M43 16 L51 16 M43 19 L49 19", 1.2, "#8a94a6")


@thing("Imbued Raindrop")
def _(p):
    p.circle(32, 36, 20, "#7ad0ff", None, 0, 0.35)
    shape(p, "M32 10 C36 20 46 30 46 40 C46 48 40 54 32 54 C24 54 18 48 18 40 C18 30 28 20 32 10 Z", "#2a8cff")
    shine(p, 25, 40, 2.4, 5, rot=10)
    for x, y, r in ((48, 16, 4.4), (14, 22, 3.4), (50, 48, 3)):
        spark(p, x, y, r, "#fff27a")


@thing("Shadow Essence")
def _(p):
    vial(p, "#4a1a7a", "#b660f2")
    for x in (26, 32, 38):
        p.path("M%d 10 C%d 6 %d 4 %d 0" % (x, x - 3, x + 3, x), "none", "#8a5acf", 2.2)


@thing("Metal Figure")
def _(p):
    box(p, 16, 49, 32, 7, "#4c566e", r=2)
    shape(p, "M26 50 L28 38 L22 38 L18 26 C20 22 24 20 28 20 L36 20 C40 20 44 22 46 26 L42 38 L36 38 L38 50 Z",
          "#c9d2e0")
    disc(p, 32, 13, 7, "#c9d2e0")
    p.poly(star_points(32, 29, 4.5, 1.8, 5), "#ffe03a", INK, 1)
    shine(p, 29, 10, 2, 1.2)


@thing("Magic Mushroom")
def _(p):
    shape(p, "M26 34 L38 34 C38 42 40 48 42 54 L22 54 C24 48 26 42 26 34 Z", "#fff2dc")
    shape(p, "M10 34 C10 20 20 12 32 12 C44 12 54 20 54 34 C46 38 18 38 10 34 Z", "#e8262d")
    for x, y, r in ((22, 22, 3.6), (36, 18, 3), (44, 28, 3.4), (28, 30, 2.4), (16, 30, 2)):
        p.circle(x, y, r, "#ffffff", INK, 1.2)
    spark(p, 52, 12, 3.6, "#fff27a")
    spark(p, 12, 46, 3, "#ff9ad8")


@thing("Serpent Tail")
def _(p):
    d = "M12 52 C10 40 22 36 30 40 C38 44 48 40 48 30 C48 20 38 16 30 20 C26 22 26 28 30 28"
    p.path(d, "none", INK, 13)
    p.path(d, "none", "#3ab04a", 8)
    p.path("M14 50 C14 42 22 40 30 43 C38 46 46 42 46 34", "none", "#ffe08a", 2.6)
    for x, y in ((20, 42), (32, 42), (42, 38), (47, 28), (40, 20)):
        p.path("M%d %d l3 -2 l3 2" % (x - 3, y), "none", "#1a6a2a", 1.4)


@thing("Book of Puns")
def _(p):
    box(p, 14, 12, 36, 42, "#ff8a1a", r=3)
    p.rect(14, 12, 6, 42, "#c85a08", INK, 2)
    p.path("M51 16 L53 17 L53 54", "none", "#fff4dc", 2)
    disc(p, 35, 31, 10, "#ffe03a", sw=2)
    line(p, "M30 28 Q31.5 26 33 28 M37 28 Q38.5 26 40 28", 1.6)
    p.path("M29 33 Q35 41 41 33 Z", "#ffffff", INK, 1.6)
    for x, y in ((22, 46), (44, 47)):
        line(p, "M%d %d l2 -2 l2 2" % (x, y), 1.4)


@thing("Cardboard Cylinder")
def _(p):
    p.g("rotate(-20 32 32)")
    shape(p, "M20 16 L20 48 C20 54 44 54 44 48 L44 16 Z", "#d8a050")
    p.ellipse(32, 16, 12, 4.5, "#a8702a", INK, W)
    p.ellipse(32, 16, 8, 2.8, "#6a4420", None, 0)
    line(p, "M20 24 C28 28 36 20 44 26 M20 36 C28 40 36 32 44 38", 1.4, "#8a5a2b")
    streak(p, "M24 22 L24 46", 2)
    p.end()


@thing("Conspicuous Mark")
def _(p):
    disc(p, 32, 33, 20, "#ffffff")
    p.circle(32, 33, 13, "none", "#e8262d", 4)
    p.circle(32, 33, 5, "#e8262d", None, 0)
    p.path("M16 17 L48 49 M48 17 L16 49", "none", INK, 10)
    p.path("M16 17 L48 49 M48 17 L16 49", "none", "#ff3a2a", 5.5)


@thing("Fake Beard")
def _(p):
    shape(p, "M12 18 C16 24 22 24 32 22 C42 24 48 24 52 18 C54 36 46 54 32 56 C18 54 10 36 12 18 Z", "#8a5a2b")
    p.path("M22 28 C26 34 38 34 42 28 C38 30 26 30 22 28 Z", "#3a2410", INK, 1.4)
    line(p, "M24 40 L26 48 M32 40 L32 50 M40 40 L38 48", 1.5, "#d8a060")
    line(p, "M8 14 L14 22 M56 14 L50 22", 2.2, "#6a7488")


@thing("Funnel")
def _(p):
    shape(p, "M10 14 L54 14 L36 36 L36 56 L28 56 L28 36 Z", "#c9d2e0")
    p.ellipse(32, 14, 22, 5, "#8a94a6", INK, 2.3)
    p.path("M30 22 C26 30 34 30 30 40", "none", "#45a6ff", 2.5)
    streak(p, "M16 18 L29 34", 2)


@thing("Unidentified Glob")
def _(p):
    blob(p, "#e8e040", eyes=False)
    p.path("M27 31 C27 25 37 25 37 31 C37 35 32 35 32 40", "none", INK, 4)
    p.circle(32, 45, 2, INK, None, 0)


@thing("Blades")
def _(p):
    for rot in (-35, 35):
        p.g("rotate(%d 32 32)" % rot)
        shape(p, "M29 8 C33 8 36 12 36 18 L36 38 L28 38 L28 12 Z", "#dfe6f0")
        streak(p, "M30 12 L30 35", 1.6)
        box(p, 25, 38, 14, 4, "#4c566e", r=1.5)
        box(p, 29, 42, 6, 14, "#8a4a22", r=2)
        p.end()


@thing("Pawn")
def _(p):
    shape(p, "M16 54 L48 54 L46 46 L18 46 Z", "#2c2838")
    shape(p, "M22 46 C24 38 28 32 28 28 L36 28 C36 32 40 38 42 46 Z", "#3a3450")
    box(p, 22, 25, 20, 5, "#3a3450", r=2)
    disc(p, 32, 18, 8, "#3a3450")
    shine(p, 29, 15, 2.4, 1.4)
    streak(p, "M27 44 C28 38 30 34 30 31", 1.6, 0.6)


@thing("Troll")
def _(p):
    p.path("M18 24 C12 12 22 4 26 14 C26 4 38 4 38 14 C42 4 54 12 46 24 Z", "#ff4fb8", INK, 2)
    oval(p, 32, 38, 15, 16, "#8ad06a")
    for sgn in (-1, 1):
        p.poly([(32 + sgn * 14, 34), (32 + sgn * 22, 28), (32 + sgn * 15, 42)], "#8ad06a", INK, 2)
    for x in (26, 38):
        p.circle(x, 34, 3, "#ffffff", INK, 1.4)
        p.circle(x, 34.5, 1.3, INK, None, 0)
    oval(p, 32, 41, 4, 3, "#6ab04a", sw=1.6)
    p.path("M25 47 Q32 52 39 47", "none", INK, 1.8)


@thing("Jester Hat")
def _(p):
    shape(p, "M14 46 C12 30 18 18 8 10 C24 12 28 26 32 36 C34 22 30 12 32 4 C40 14 38 26 36 36 "
             "C40 24 46 14 58 12 C48 20 52 32 50 46 Z", "#b660f2")
    p.path("M32 36 C34 22 30 12 32 4 C40 14 38 26 36 36 Z", "#2fb84a", INK, 2)
    box(p, 12, 44, 40, 9, "#ffe03a", r=4)
    for x, y in ((8, 10), (32, 4), (58, 12)):
        disc(p, x, y, 3.8, "#ffe03a", sw=1.8)


@thing("Bundle of Pens")
def _(p):
    for rot, c in ((-18, "#2450e0"), (0, "#e8262d"), (18, "#2fb84a")):
        p.g("rotate(%d 32 44)" % rot)
        box(p, 29, 12, 6, 34, c, r=1.5)
        p.poly([(29, 46), (35, 46), (32, 54)], "#f3e7c4", INK, 1.6)
        p.poly([(31, 51), (33, 51), (32, 54)], INK, None, 0)
        p.end()
    box(p, 22, 30, 20, 6, "#ffc21a", r=2)


@thing("Tusk")
def _(p):
    shape(p, "M10 50 C10 34 22 16 50 10 C36 22 28 34 24 52 Z", "#fff4dc")
    p.path("M10 50 L24 52 L22 46 L11 44 Z", "#8a5a2b", INK, 2)
    streak(p, "M20 36 C24 28 32 20 42 15", 1.6)


@thing("Egg Shell")
def _(p):
    shape(p, "M12 40 C12 54 52 54 52 40 L46 34 L40 40 L34 33 L28 40 L22 33 L16 40 Z", "#fbf4e6")
    shape(p, "M18 28 C18 12 30 6 36 8 C44 10 48 20 46 28 L42 24 L36 30 L30 23 L24 30 Z", "#fbf4e6")
    p.circle(24, 46, 2, "#e0c8a0", None, 0)
    p.circle(40, 18, 2, "#e0c8a0", None, 0)
    shine(p, 26, 14, 2.4, 1.4)


@thing("Pungent Fishnet")
def _(p):
    p.path("M10 14 L54 14 L48 52 L16 52 Z", "#c8e8f0", None, 0, 0.9)
    for k in range(1, 5):
        x = 10 + k * 8.8
        line(p, "M%s 14 L%s 52" % (f(x), f(16 + k * 6.4)), 1.5)
        line(p, "M%s %s L%s %s" % (f(10 + k * 1.2), f(14 + k * 7.6), f(54 - k * 1.2), f(14 + k * 7.6)), 1.5)
    p.path("M10 14 L54 14 L48 52 L16 52 Z", "none", INK, W)
    shape(p, "M22 36 C26 30 34 30 38 36 C34 42 26 42 22 36 Z", "#ff7a1a", sw=1.8)
    p.poly([(38, 36), (44, 32), (44, 40)], "#ff7a1a", INK, 1.8)
    for x in (18, 30, 42):
        p.path("M%d 10 C%d 6 %d 4 %d 0" % (x, x - 4, x + 4, x), "none", "#5a9a2a", 2.2)


@thing("Movie Script")
def _(p):
    box(p, 14, 24, 34, 30, "#fffaf0", r=1)
    p.rect(18, 20, 34, 30, "#fffaf0", INK, 2, r=1)
    for y in (26, 31, 36, 41, 46):
        line(p, "M22 %d L%d %d" % (y, 46 if y % 2 else 40, y), 1.4, "#8a94a6")
    p.g("rotate(-14 14 16)")
    box(p, 10, 12, 30, 8, "#2c2838")
    for k in range(4):
        p.poly([(13 + k * 7, 12), (17 + k * 7, 12), (14 + k * 7, 20), (10 + k * 7, 20)], "#ffffff", None, 0)
    p.rect(10, 12, 30, 8, "none", INK, 2)
    p.end()


@thing("Saddle")
def _(p):
    # a riding saddle from the side: high back, horn in front, a stirrup below
    shape(p, "M10 34 C10 26 14 20 18 22 C24 30 36 32 44 26 C46 20 50 16 54 18 C54 24 52 30 48 36 "
             "C44 42 34 44 24 44 C16 44 10 40 10 34 Z", "#a85a22")
    p.path("M16 36 C24 40 38 40 46 34", "none", "#f2c12e", 2)
    disc(p, 53, 17, 3, "#c87a3a", sw=1.8)
    p.path("M28 44 L26 54 M34 44 L36 54", "none", INK, 2.4)
    p.path("M23 54 C23 50 39 50 39 54 L39 57 L23 57 Z", "#b9c3d3", INK, 2)
    shine(p, 20, 27, 2.4, 1.4, rot=-40)


@thing("Sabre")
def _(p):
    p.path("M14 52 C22 36 34 22 52 10 C40 24 30 38 22 54 Z", "#e6ebf3", INK, W)
    streak(p, "M20 46 C28 34 36 24 46 16", 1.6)
    p.path("M10 44 C14 40 20 44 24 50 C20 54 14 52 10 44 Z", "#f2c12e", INK, 2)
    stroke(p, "M14 52 L8 58", "#8a4a22", 4, 2)


@thing("Ladle")
def _(p):
    stroke(p, "M44 10 C40 20 36 28 32 34", "#b9c3d3", 4)
    disc(p, 46, 9, 3, "#8a94a6", sw=1.6)
    shape(p, "M14 36 C14 30 50 30 50 36 C50 48 42 54 32 54 C22 54 14 48 14 36 Z", "#c9d2e0")
    p.ellipse(32, 35, 18, 4.4, "#ffb020", INK, 2)
    p.path("M20 35 C24 33 30 33 34 34", "none", "#ffe08a", 1.8)
    streak(p, "M18 40 C19 46 23 50 28 51", 2)


@thing("Banana Skin")
def _(p):
    shape(p, "M30 22 C22 30 14 40 10 50 C18 46 24 40 30 34 Z", "#ffe03a")
    shape(p, "M34 22 C42 30 50 40 54 50 C46 46 40 40 34 34 Z", "#ffe03a")
    shape(p, "M30 20 C28 32 28 44 32 54 C36 44 36 32 34 20 Z", "#ffd23a")
    shape(p, "M28 22 C28 16 36 16 36 22 Z", "#fff6b0")
    stroke(p, "M32 16 L32 10", "#8a5a2b", 3, 1.6)
    for x, y in ((20, 42), (44, 42)):
        p.circle(x, y, 1.3, "#8a5a2b", None, 0)


@thing("Broken Chips")
def _(p):
    shape(p, "M12 14 L30 14 L26 26 L32 36 L26 50 L12 50 Z", "#1f7a3a")
    shape(p, "M36 12 L52 12 L52 48 L34 48 L40 34 L34 24 Z", "#1f7a3a")
    box(p, 16, 22, 8, 8, "#2c2838", sw=1.4)
    box(p, 40, 20, 8, 8, "#2c2838", sw=1.4)
    for y in (18, 34, 44):
        line(p, "M12 %d L22 %d" % (y, y), 1.6, "#f2c12e")
        line(p, "M42 %d L52 %d" % (y - 2, y - 2), 1.6, "#f2c12e")
    spark(p, 32, 54, 5, "#ffe03a")


@thing("Demon Mask")
def _(p):
    for sgn in (-1, 1):
        p.path("M%d 22 C%d 14 %d 8 %d 4 C%d 12 %d 18 %d 26 Z" % (32 + sgn * 10, 32 + sgn * 12, 32 + sgn * 18,
                                                               32 + sgn * 20, 32 + sgn * 22, 32 + sgn * 20, 32 + sgn * 16),
               "#fff4dc", INK, 1.8)
    shape(p, "M12 28 C12 16 52 16 52 28 C52 42 44 54 32 54 C20 54 12 42 12 28 Z", "#e8262d")
    for sgn in (-1, 1):
        p.path("M%d 30 L%d 26 L%d 34 Z" % (32 + sgn * 4, 32 + sgn * 14, 32 + sgn * 12), "#ffe03a", INK, 1.6)
        line(p, "M%d 24 L%d 21" % (32 + sgn * 3, 32 + sgn * 14), 2.4)
    p.path("M20 42 Q32 50 44 42 L42 46 Q32 54 22 46 Z", "#2c2838", INK, 1.6)
    p.poly([(24, 43.5), (26, 48), (28, 45)], "#ffffff", None, 0)
    p.poly([(40, 43.5), (38, 48), (36, 45)], "#ffffff", None, 0)


@thing("Beer")
def _(p):
    p.path("M42 24 C52 24 52 42 42 42", "none", INK, 8)
    p.path("M42 24 C52 24 52 42 42 42", "none", "#dff4ff", 3.6)
    box(p, 14, 20, 30, 34, "#ffb020", r=3)
    for x in (20, 28, 36):
        p.circle(x, 34 + (x % 3) * 4, 1.6, "#ffe08a", None, 0)
    p.path("M12 22 C10 14 18 10 22 14 C24 8 34 8 36 14 C42 10 48 16 44 22 C44 26 12 26 12 22 Z", "#ffffff", INK, 2)
    streak(p, "M18 28 L18 48", 2.2)


@thing("Tiny Oval Egg")
def _(p):
    shape(p, "M10 44 C14 52 50 52 54 44 C50 50 14 50 10 44 Z", "#c89a5a")
    for k in range(6):
        line(p, "M%d %d l8 -3" % (12 + k * 6, 46 + (k % 2) * 2), 1.6, "#8a5a2b")
    oval(p, 32, 34, 10, 13, "#f8f0e0")
    for x, y in ((28, 30), (35, 36), (31, 41), (36, 27)):
        p.circle(x, y, 1.3, "#c8a070", None, 0)
    shine(p, 28, 27, 2, 3.4, rot=10)


@thing("Bag of Wind")
def _(p):
    shape(p, "M20 24 C8 34 10 56 32 56 C54 56 56 34 44 24 Z", "#d8b070")
    p.path("M22 24 L42 24 L46 14 C40 18 36 12 32 16 C28 12 24 18 18 14 Z", "#c8a060", INK, 2.2)
    box(p, 21, 21, 22, 5, "#8a2ee0", r=2, sw=1.8)
    for d2 in ("M24 40 C22 34 30 32 32 36 C34 40 28 42 28 38", "M36 46 C36 42 42 42 42 46"):
        line(p, d2, 2, "#ffffff")
    line(p, "M48 12 C52 10 56 12 58 16 M50 18 C54 18 56 20 57 24", 2)


@thing("Adapter")
def _(p):
    box(p, 16, 24, 32, 24, "#f4f4f8", r=5)
    for x in (24, 40):
        box(p, x - 2, 12, 4, 12, "#f2c12e", sw=1.6, shadow=False)
    for x in (26, 38):
        p.rect(x - 1.5, 33, 3, 7, INK, None, 0)
    stroke(p, "M32 48 C32 54 40 56 46 54", "#2c2838", 3, 1.6)
    shine(p, 21, 28, 2.6, 1.4, rot=0)


@thing("Empty Stapler")
def _(p):
    shape(p, "M8 46 L52 46 L54 52 L8 52 Z", "#2c2838")
    shape(p, "M10 42 C10 30 20 26 32 26 L54 26 C58 26 58 34 54 36 L20 42 Z", "#e8262d")
    p.path("M20 40 L52 36 L52 40 L20 46 Z", "#b9c3d3", INK, 1.6)
    disc(p, 14, 44, 3, "#8a94a6", sw=1.6)
    streak(p, "M18 32 C24 29 36 28 48 28", 2)


@thing("Cocoa Bean")
def _(p):
    oval(p, 26, 34, 12, 17, "#7a4a2a", rot=-25)
    oval(p, 40, 36, 11, 15, "#8a5a34", rot=20)
    line(p, "M20 24 C26 30 28 38 32 46 M36 26 C40 32 42 40 42 48", 1.6, "#3a2010")
    shine(p, 21, 26, 2, 3.6, rot=-25)
    shine(p, 37, 28, 1.8, 3, rot=20)


@thing("Router")
def _(p):
    for x in (20, 44):
        stroke(p, "M%d 34 L%d 14" % (x, x + (x - 32) * 0.2), "#2c2838", 3, 1.6)
        disc(p, x + (x - 32) * 0.2, 13, 2.6, "#2c2838", sw=1.4)
    box(p, 10, 34, 44, 16, "#4c566e", r=4)
    for k in range(4):
        p.circle(18 + k * 6, 42, 1.6, ("#7dff3a", "#7dff3a", "#ffe03a", "#7dff3a")[k], INK, 1)
    for r in (6, 11):
        a, b = polar(32, 26, r, 220), polar(32, 26, r, 320)
        p.path("M%s %s A%d %d 0 0 1 %s %s" % (f(a[0]), f(a[1]), r, r, f(b[0]), f(b[1])), "none", INK, 4.4)
        p.path("M%s %s A%d %d 0 0 1 %s %s" % (f(a[0]), f(a[1]), r, r, f(b[0]), f(b[1])), "none", "#2ad0f0", 2)
    disc(p, 32, 27, 2, "#2ad0f0", sw=1.4)


@thing("Berry Seed")
def _(p):
    for x, y in ((24, 38), (40, 38), (32, 26), (32, 44)):
        disc(p, x, y, 9, "#4a5ae0")
        p.poly(star_points(x, y - 5, 3, 1.2, 5), "#2a2a8a", None, 0)
        shine(p, x - 3, y - 2, 1.6, 2.4, rot=-20)
    p.path("M32 18 C30 12 36 8 40 10 C38 14 36 16 32 18 Z", "#3ab04a", INK, 1.6)


@thing("Vacuum Part")
def _(p):
    d = "M12 18 C20 12 30 16 30 24 C30 32 40 36 48 32"
    p.path(d, "none", INK, 11)
    p.path(d, "none", "#8a94a6", 6)
    for t in (16, 22, 28):
        line(p, "M%d %d l3 5" % (t, 15 + (t - 16) * 0.6), 1.4)
    shape(p, "M44 28 L56 38 L46 54 L36 44 Z", "#e8262d")
    p.path("M38 46 L54 40", "none", INK, 2)
    for r in (4, 8):
        p.circle(20, 44, r, "none", "#2ad0f0", 2.2)
    p.path("M16 44 C16 38 24 38 24 44", "none", "#2ad0f0", 2.2)


@thing("Special Fruit")
def _(p):
    d = "M32 20 C20 12 8 24 12 38 C16 52 28 54 32 50 C36 54 48 52 52 38 C56 24 44 12 32 20 Z"
    lit(p, d, "#ff9a6a", (32, 35, 44, 38))
    line(p, "M32 22 C28 30 28 40 32 50", 1.8, "#d86a4a")
    p.path("M32 20 C30 12 36 6 44 8 C42 14 38 18 32 20 Z", "#3ab04a", INK, 1.8)
    shine(p, 20, 28, 3.4, 2.2, rot=-40)
    spark(p, 50, 14, 4.4, "#fff27a")
