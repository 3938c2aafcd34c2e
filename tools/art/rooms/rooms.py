"""The five room interiors, three levels each (the shop one), and the splash pieces."""
import math
import random
from palette import INK, shade
from svg import Pic, f, rrect_path
from rooms.common import (skyline, floor, window, bulb, pendant, emblem, poster, hero_silhouette, plant, speckle, bricks,
                    top_band, SKY_DUSK, SKY_DAY, SKY_NIGHT)
from rooms import letters
from rooms import splash

WALL_Y = 360   # back wall meets the floor


def ceiling(p, col, lv):
    top_band(p, col)
    p.halftone(0, 0, 360, 60, 10, 1.8, INK, 0.25, "up")


def baseboard(p, col):
    p.rect(0, WALL_Y - 14, 360, 14, col, INK, 3)


# ---------------------------------------------------------------- recruitment
def recruitment(lv):
    p = Pic(360, 640)
    wall = ["#d9b98a", "#f3d9a4", "#fbe7bf"][lv - 1]
    low = ["#a98a62", "#2aa39a", "#8a1f3a"][lv - 1]
    p.rect(0, 0, 360, WALL_Y, wall, None, 0)
    p.halftone(0, 60, 360, WALL_Y - 60, 14, 2.6, shade(wall, -0.25), 0.5, "up")
    # wainscot
    p.rect(0, 250, 360, WALL_Y - 250, low, INK, 3)
    p.halftone(0, 250, 360, 110, 9, 1.8, shade(low, -0.35), 0.5, "down")
    for x in range(12, 360, 58):
        p.rect(x, 264, 44, 72, "none", shade(low, -0.4), 2.5, r=3)
    p.rect(0, 244, 360, 10, shade(low, 0.3), INK, 3)
    if lv == 1:
        window(p, 232, 110, 90, 90, SKY_DAY, 5, frame="#cfc6b0", blinds=4)
        # notice board with pinned papers
        p.rect(36, 112, 120, 90, "#c48a4a", INK, 3.5, r=2)
        p.rect(44, 120, 104, 74, "#b0743a", INK, 2)
        rnd = random.Random(4)
        for (x, y, w, h, c) in [(50, 126, 30, 36, "#fff8e0"), (86, 130, 26, 24, "#ffe03a"), (116, 124, 28, 40, "#ffffff"),
                                (60, 166, 36, 22, "#bfefff"), (104, 160, 34, 28, "#ffb3cf")]:
            p.rect(x, y, w, h, c, INK, 2, op=1)
            for k in range(3):
                p.line(x + 4, y + 8 + k * 6, x + w - 5, y + 8 + k * 6, INK, 1.2, 0.5)
            p.circle(x + w / 2, y + 3, 2.5, "#e8262d", INK, 1)
        # cracks and a peeling patch
        p.path("M200 90 L206 110 L200 124 L208 140", "none", INK, 2)
        p.path("M20 230 q10 -14 24 -6 q8 12 -6 18 q-14 4 -18 -12Z", shade(wall, 0.35), INK, 2)
        bulb(p, 205, 84, 0)
        # water cooler
        p.rect(300, 230, 34, 116, "#e6e6ee", INK, 3, r=4)
        p.rect(302, 196, 30, 40, "#8fd4ff", INK, 3, r=10)
        p.rect(308, 250, 8, 8, "#2450e0", INK, 1.5)
        p.rect(320, 250, 8, 8, "#e8262d", INK, 1.5)
        floor(p, WALL_Y, 640, "#a0764a", "#6e4a2a", lines=9, lop=0.45)
        speckle(p, 0, 370, 360, 260, 40, INK, 0.2, 7)
    elif lv == 2:
        window(p, 30, 100, 86, 110, SKY_DAY, 5, blinds=2)
        window(p, 244, 100, 86, 110, SKY_DAY, 9, blinds=2)
        emblem(p, 180, 150, 40)
        p.rect(128, 208, 104, 16, "#2450e0", INK, 3, r=3)
        p.star(146, 216, 5, 2.2, 5, -90, "#ffe03a", INK, 1); p.star(214, 216, 5, 2.2, 5, -90, "#ffe03a", INK, 1)
        pendant(p, 100, 86, "#2aa39a")
        pendant(p, 260, 86, "#2aa39a")
        plant(p, 22, 346, 0.9)
        plant(p, 338, 346, 0.9)
        floor(p, WALL_Y, 640, "#c98a4a", "#8a5a2b", lines=11, lop=0.4)
        p.ellipse(180, 470, 170, 70, "#2450e0", INK, 3, 0.85)
        p.ellipse(180, 470, 150, 56, "none", "#ffe03a", 3, 0.9)
    else:
        # panoramic window wall
        p.rect(14, 70, 332, 160, "#fbe7bf", None, 0)
        p.rect(20, 84, 320, 150, p.lin(SKY_DUSK), INK, 4)
        p.circle(250, 214, 40, p.rad([(0, "#fff6b0"), (1, "#ffb43a")]), None, 0)
        skyline(p, 22, 340, 234, 40, 120, "#5a2a8a", True, 31, outline=2, wmin=16, wmax=34)
        for x in (100, 180, 260):
            p.rect(x - 3, 84, 6, 150, "#f2c12e", INK, 2)
        p.rect(20, 84, 320, 150, "none", INK, 4)
        p.rect(10, 230, 340, 12, "#f2c12e", INK, 3)
        # gold emblem over the window
        p.circle(180, 118, 46, p.rad([(0, "#fff3b0", 0.8), (1, "#ffe03a", 0)]), None, 0)
        emblem(p, 180, 120, 32, rim="#f2c12e", body="#e8262d")
        # trophies on the wainscot shelf
        for x, c in ((40, "#f2c12e"), (320, "#f2c12e")):
            p.path("M%s 244 h16 l-3 -8 h-10 Z" % f(x - 8), c, INK, 2)
            p.path("M%s 236 q-12 -24 4 -30 h16 q16 6 4 30 Z" % f(x - 10), c, INK, 2.5)
            p.path("M%s 212 q-10 -2 -8 10 M%s 212 q10 -2 8 10" % (f(x - 12), f(x + 12)), "none", INK, 2)
            p.star(x, 222, 5, 2.3, 5, -90, "#ffffff", None, 0)
        pendant(p, 60, 90, "#f2c12e")
        pendant(p, 300, 90, "#f2c12e")
        floor(p, WALL_Y, 640, "#f4efe6", "#cfc6d8", lines=10, lop=0.3, lcol="#8a7a9a")
        speckle(p, 0, 370, 360, 260, 60, "#b8b0c8", 0.5, 9, 4)
        # red carpet
        p.poly([(130, WALL_Y), (230, WALL_Y), (300, 640), (60, 640)], "#d0142a", INK, 3)
        p.poly([(140, WALL_Y), (220, WALL_Y), (284, 640), (76, 640)], "none", "#f2c12e", 3)
        plant(p, 24, 346, 1.0, pot="#f2c12e")
        plant(p, 336, 346, 1.0, pot="#f2c12e")
    ceiling(p, ["#5a4030", "#1d5a6e", "#5c1f3a"][lv - 1], lv)
    return p


# ---------------------------------------------------------------- lab
def tank(p, x, y, w, h, liquid, glow=True, seed=1, specimen=False):
    if glow:
        p.ellipse(x + w / 2, y + h / 2, w * 1.2, h * 0.7, p.rad([(0, liquid, 0.6), (1, liquid, 0)]), None, 0)
    p.rect(x - 4, y + h - 4, w + 8, 16, "#5b6478", INK, 3, r=3)
    p.rect(x - 4, y - 12, w + 8, 16, "#5b6478", INK, 3, r=3)
    p.rect(x, y, w, h, p.lin([(0, shade(liquid, 0.45)), (1, shade(liquid, -0.3))]), INK, 3)
    if specimen:
        p.ellipse(x + w / 2, y + h * 0.45, w * 0.22, h * 0.2, shade(liquid, -0.5), INK, 2, 0.7)
    rnd = random.Random(seed)
    for _ in range(5):
        p.circle(x + rnd.uniform(6, w - 6), y + rnd.uniform(8, h - 10), rnd.uniform(1.5, 4), "#ffffff", INK, 1, 0.8)
    p.rect(x + 4, y + 6, 5, h - 12, "#ffffff", None, 0, op=0.45)


def pipes(p, col, ys, op=1):
    for y in ys:
        p.rect(-5, y, 370, 12, col, INK, 3)
        for x in range(30, 360, 90):
            p.rect(x, y - 3, 10, 18, shade(col, -0.2), INK, 2.5, r=2)


def monitor(p, x, y, w, h, scr="#0b3a4a", kind="wave", col="#39f0a0"):
    p.rect(x - 5, y - 5, w + 10, h + 10, "#3a4258", INK, 3, r=4)
    p.rect(x, y, w, h, scr, INK, 2)
    if kind == "wave":
        d = "M%s %s" % (f(x + 3), f(y + h / 2))
        for i in range(1, 17):
            d += " L%s %s" % (f(x + 3 + (w - 6) * i / 16), f(y + h / 2 + (h * 0.3) * math.sin(i * 1.3) * (1 if i % 3 else -1)))
        p.path(d, "none", col, 2)
    elif kind == "helix":
        for i in range(10):
            t = i / 9.0
            yy = y + 4 + (h - 8) * t
            a = math.sin(t * 6.28 * 1.2) * (w * 0.3)
            p.line(x + w / 2 - a, yy, x + w / 2 + a, yy, col, 1.6)
            p.circle(x + w / 2 - a, yy, 2, "#ff78b8", None, 0)
            p.circle(x + w / 2 + a, yy, 2, "#45a6ff", None, 0)
    elif kind == "bars":
        for i in range(5):
            bh = (h - 8) * (0.3 + 0.14 * ((i * 7) % 5))
            p.rect(x + 4 + i * (w - 8) / 5, y + h - 4 - bh, (w - 8) / 5 - 3, bh, col, None, 0)
    elif kind == "radar":
        cx, cy, r = x + w / 2, y + h / 2, min(w, h) / 2 - 3
        p.circle(cx, cy, r, "none", col, 1.5)
        p.circle(cx, cy, r * 0.55, "none", col, 1.2)
        p.path("M%s %s L%s %s A%s %s 0 0 1 %s %s Z" % (f(cx), f(cy), f(cx + r), f(cy), f(r), f(r), f(cx), f(cy + r)),
               col, None, 0, 0.35)
        p.circle(cx + r * 0.3, cy - r * 0.4, 2, "#ff4a4a", None, 0)
    elif kind == "map":
        p.path("M%s %s l%s %s l%s %s l%s %s Z" % (f(x + w * .2), f(y + h * .3), f(w * .3), f(-h * .1), f(w * .3), f(h * .4),
                                                  f(-w * .45), f(h * .3)), shade(col, -0.3), col, 1.5)
        p.circle(x + w * .6, y + h * .5, 3, "#ff4a4a", INK, 1)
    p.rect(x + 3, y + 3, w * 0.35, 3, "#ffffff", None, 0, op=0.35)


def lab(lv):
    p = Pic(360, 640)
    if lv == 1:
        p.rect(0, 0, 360, WALL_Y, "#cfe8e0", None, 0)
        d = " ".join("M0 %d H360" % y for y in range(80, WALL_Y, 24)) + " " + \
            " ".join("M%d 60 V%d" % (x, WALL_Y) for x in range(0, 361, 24))
        p.path(d, "none", "#8fb8ae", 1.6)
        pipes(p, "#8a94a6", [106])
        tank(p, 22, 150, 50, 120, "#5fe35a", seed=3)
        p.rect(250, 210, 100, 14, "#8a5a2b", INK, 3)
        for x, c, hh in ((262, "#ff5a5a", 22), (284, "#45a6ff", 30), (308, "#ffe03a", 18), (328, "#b660f2", 26)):
            p.path("M%s 210 l-5 -%s h10 Z" % (f(x + 5), f(hh)), c, INK, 2)
            p.rect(x + 2, 210 - hh - 8, 6, 8, "#e6e6ee", INK, 1.5)
        monitor(p, 130, 120, 70, 48, kind="wave")
        p.rect(14, 90, 140, 8, "#f4f4f8", INK, 2.5)   # tube lamp
        p.rect(18, 98, 132, 3, "#fffbd0", None, 0)
        p.path("M14 100 L-22 300 L190 300 L154 76 Z", "#fffbd0", None, 0, 0.18)
        floor(p, WALL_Y, 640, "#b9c3d3", "#6c7890", lines=10, lop=0.35)
        p.rect(0, 300, 360, 46, "#e8f2ee", INK, 2.5)
        p.rect(0, 300, 360, 46, "none", INK, 3)
    elif lv == 2:
        p.rect(0, 0, 360, WALL_Y, "#3a6e78", None, 0)
        for x in range(0, 360, 60):
            p.rect(x + 2, 64, 56, WALL_Y - 66, "#4a8290", INK, 2.5, r=3)
            p.circle(x + 8, 72, 2, "#9fc8d0", None, 0); p.circle(x + 52, 72, 2, "#9fc8d0", None, 0)
        p.halftone(0, 60, 360, 300, 12, 2.2, "#1f4a56", 0.6, "up")
        pipes(p, "#b9c3d3", [92])
        tank(p, 8, 130, 52, 150, "#39f0a0", seed=4, specimen=True)
        tank(p, 300, 130, 52, 150, "#ff6ad0", seed=5, specimen=True)
        monitor(p, 78, 110, 56, 60, kind="helix")
        monitor(p, 150, 110, 56, 60, kind="bars", col="#ffe03a")
        p.rect(104, 190, 152, 20, "#ffe03a", INK, 3)
        p.path(" ".join("M%d 190 l14 20 h10 l-14 -20 Z" % x for x in range(104, 250, 24)), INK, None, 0)
        p.rect(104, 190, 152, 20, "none", INK, 3)
        floor(p, WALL_Y, 640, "#8a94a6", "#3a4258", lines=10, lop=0.45, lcol="#1b2030")
        p.rect(0, 298, 360, 48, "#2a4a56", INK, 3)
        p.rect(0, 318, 360, 4, "#39f0a0", None, 0, op=0.8)
    else:
        p.rect(0, 0, 360, WALL_Y, p.lin([(0, "#120a3a"), (1, "#23106a")]), None, 0)
        # hex panels
        d = []
        for j, y in enumerate(range(70, WALL_Y, 34)):
            for x in range(-20 + (20 if j % 2 else 0), 380, 40):
                pts = [(x + 18 * math.cos(math.radians(a)), y + 18 * math.sin(math.radians(a))) for a in range(30, 390, 60)]
                d.append("M" + " L".join("%s %s" % (f(a), f(b)) for a, b in pts) + "Z")
        p.path(" ".join(d), "none", "#4a3aa8", 1.6, 0.7)
        # glowing core with DNA hologram
        p.circle(180, 170, 120, p.rad([(0, "#39f0ff", 0.55), (1, "#39f0ff", 0)]), None, 0)
        p.path("M130 280 L160 80 L200 80 L230 280 Z", "#39f0ff", None, 0, 0.15)
        for i in range(16):
            t = i / 15.0
            yy = 96 + 170 * t
            a = math.sin(t * 6.28 * 1.5) * 30
            p.line(180 - a, yy, 180 + a, yy, "#bff8ff", 2.5, 0.9)
            p.circle(180 - a, yy, 4, "#ff4fd8", INK, 1.5)
            p.circle(180 + a, yy, 4, "#39f0ff", INK, 1.5)
        p.ellipse(180, 288, 64, 14, "#2ad0f0", INK, 3)
        p.ellipse(180, 286, 48, 8, "#bff8ff", None, 0, 0.8)
        p.ellipse(180, 80, 30, 7, "#5b6478", INK, 3)
        tank(p, 6, 110, 54, 170, "#39f0a0", seed=6, specimen=True)
        tank(p, 300, 110, 54, 170, "#ff4fd8", seed=7, specimen=True)
        monitor(p, 82, 96, 46, 34, kind="radar", col="#39f0ff")
        monitor(p, 82, 142, 46, 34, kind="helix", col="#ffe03a")
        floor(p, WALL_Y, 640, "#2a2270", "#0d0830", lines=12, lop=0.6, lcol="#39f0ff", sw=1.4)
        p.rect(0, 298, 360, 48, "#1b1450", INK, 3)
        for x in range(10, 360, 30):
            p.rect(x, 314, 16, 6, "#39f0ff", INK, 1.5)
        p.ellipse(180, 430, 150, 40, p.rad([(0, "#39f0ff", 0.35), (1, "#39f0ff", 0)]), None, 0)
    ceiling(p, ["#4a6a66", "#1f3a44", "#0b0626"][lv - 1], lv)
    return p


# ---------------------------------------------------------------- control room
def console(p, y, col, lv):
    p.poly([(0, y), (360, y), (360, y + 80), (0, y + 80)], col, INK, 4)
    p.rect(0, y - 14, 360, 18, shade(col, 0.25), INK, 3.5)
    rnd = random.Random(lv)
    for x in range(14, 350, 22):
        c = rnd.choice(["#ff4a4a", "#39f0a0", "#ffe03a", "#2ad0f0"])
        p.rect(x, y - 9, 12, 6, c, INK, 1.2)
    p.halftone(0, y + 6, 360, 74, 10, 2, shade(col, -0.4), 0.6, "down")


def control(grade):
    p = Pic(360, 640)
    wall = ["#5a6478", "#233a7a", "#140c40"][grade - 1]
    p.rect(0, 0, 360, WALL_Y + 40, wall, None, 0)
    p.halftone(0, 60, 360, 340, 13, 2.6, shade(wall, -0.4), 0.6, "up")
    if grade == 1:
        for x in (20, 130, 240):
            monitor(p, x, 90, 100, 70, scr="#1a3020", kind=["radar", "map", "wave"][x // 110], col="#6aff7a")
        for x in (20, 250):
            monitor(p, x, 190, 90, 60, scr="#1a3020", kind="bars", col="#6aff7a")
        p.rect(130, 190, 100, 120, "#3a4258", INK, 3, r=3)  # a plain cork map
        p.rect(138, 198, 84, 104, "#d9a55b", INK, 2)
        for (x, y) in ((150, 220), (190, 240), (170, 280), (205, 210)):
            p.circle(x, y, 3.5, "#e8262d", INK, 1.5)
        p.path("M150 220 L190 240 L170 280 M190 240 L205 210", "none", "#e8262d", 1.2)
    elif grade == 2:
        p.rect(14, 76, 332, 250, "#0d1430", INK, 4, r=6)
        for i in range(4):
            for j in range(3):
                monitor(p, 26 + i * 80, 88 + j * 78, 68, 62, scr="#0b2a5a",
                        kind=["radar", "map", "wave", "bars"][(i + j) % 4], col="#2ad0f0")
        p.rect(0, 330, 360, 8, "#2ad0f0", INK, 2, op=0.9)
    else:
        p.circle(180, 200, 200, p.rad([(0, "#ff4fd8", 0.35), (1, "#ff4fd8", 0)]), None, 0)
        # curved video wall
        p.path("M8 76 Q180 56 352 76 L346 330 Q180 312 14 330 Z", "#070a24", INK, 5)
        p.path("M20 88 Q180 70 340 88 L336 318 Q180 302 24 318 Z", p.lin([(0, "#1b2a8a"), (1, "#0b1040")]), INK, 2.5)
        p.path(" ".join("M%d 80 L%d 322" % (x, x) for x in (100, 180, 260)), "none", "#39f0ff", 1.5, 0.6)
        skyline(p, 24, 336, 300, 40, 130, "#2a3aa8", True, 41, outline=1.5, winp=0.5, wmin=14, wmax=28, lit="#39f0ff")
        p.circle(180, 170, 50, "none", "#39f0ff", 2.5, 0.9)
        p.circle(180, 170, 30, "none", "#ff4fd8", 2, 0.9)
        p.path("M180 110 V230 M120 170 H240", "none", "#39f0ff", 1.5, 0.7)
        for x, y in ((60, 120), (300, 130), (250, 240), (90, 250)):
            p.star(x, y, 9, 4, 4, -90, "#ffe03a", INK, 1.5)
        for x in (30, 330):
            p.path("M%d 60 L%d 360 L%d 360 Z" % (x, x - 40, x + 40), "#39f0ff", None, 0, 0.12)
        p.rect(0, 330, 360, 8, "#ff4fd8", INK, 2)
    floor(p, 400, 640, ["#6c7890", "#2a3a6a", "#1b1050"][grade - 1], ["#3a4258", "#101a3a", "#070420"][grade - 1],
          vpy=250, lines=10, lop=0.5, lcol=["#1b2030", "#2ad0f0", "#ff4fd8"][grade - 1], sw=1.4)
    console(p, 500, ["#8a94a6", "#3a5aa8", "#3a1f8a"][grade - 1], grade)
    ceiling(p, ["#3a4258", "#101a3a", "#070420"][grade - 1], grade)
    return p


# ---------------------------------------------------------------- training
def punching_bag(p, x, y, h, col="#e8262d"):
    p.line(x, 60 if x > 200 else 88, x, y, INK, 3)
    if x <= 200:
        p.rect(x - 8, 84, 16, 6, "#4c566e", INK, 2)
    p.rect(x - 16, y, 32, h, col, INK, 3.5, r=12)
    p.rect(x - 16, y + 12, 32, 8, shade(col, -0.35), INK, 2)
    p.rect(x - 16, y + h - 22, 32, 8, shade(col, -0.35), INK, 2)
    p.rect(x - 10, y + 24, 5, h - 52, "#ffffff", None, 0, op=0.35)


def weight_rack(p, x, y):
    p.rect(x, y, 90, 10, "#4c566e", INK, 3)
    p.rect(x + 4, y + 10, 8, 60, "#4c566e", INK, 2.5)
    p.rect(x + 78, y + 10, 8, 60, "#4c566e", INK, 2.5)
    p.rect(x, y + 40, 90, 8, "#4c566e", INK, 2.5)
    for i, c in enumerate(("#e8262d", "#2450e0", "#ffe03a", "#2fb84a")):
        cx = x + 14 + i * 21
        p.rect(cx - 2, y - 10, 4, 10, "#b9c3d3", INK, 1.5)
        p.circle(cx, y - 12, 7, c, INK, 2.5)
        p.circle(cx, y + 32, 6, c, INK, 2.5)


def dumbbell_pair(p, x, y):
    for dx in (0, 34):
        p.rect(x + dx, y - 3, 24, 6, "#b9c3d3", INK, 2)
        p.rect(x + dx - 4, y - 9, 8, 18, INK, INK, 1, r=2)
        p.rect(x + dx + 20, y - 9, 8, 18, INK, INK, 1, r=2)


def training(lv):
    p = Pic(360, 640)
    if lv == 1:
        p.rect(0, 0, 360, WALL_Y, "#a8a29a", None, 0)
        bricks(p, 0, 120, 170, 140, "#b0563a", "#7a3a2a", op=1, seed=5)
        p.path("M0 120 L40 112 L90 124 L130 110 L170 124 L176 200 L160 262 L0 262 Z", "none", INK, 0)
        p.rect(0, 118, 172, 144, "none", INK, 2.5)
        speckle(p, 0, 60, 360, 300, 70, "#6e6a62", 0.5, 3)
        bulb(p, 150, 84, 0)
        punching_bag(p, 300, 156, 110)
        # old tyre and a bench
        p.ellipse(56, 326, 36, 14, "#2c2838", INK, 3)
        p.ellipse(56, 322, 18, 6, "#6e6a62", INK, 2)
        poster(p, 192, 162, 56, 74, "#2fb84a", "#1d2a7a", rot=4, seed=2)
        p.rect(190, 300, 80, 10, "#8a5a2b", INK, 3, r=2)
        p.rect(198, 310, 8, 20, "#4c566e", INK, 2)
        p.rect(254, 310, 8, 20, "#4c566e", INK, 2)
        floor(p, WALL_Y, 640, "#8a8478", "#5a554c", lines=8, lop=0.4)
        speckle(p, 0, 370, 360, 260, 50, INK, 0.2, 8)
        p.rect(0, 330, 360, 16, "#6e6a62", INK, 3)
        dumbbell_pair(p, 120, 372)
    elif lv == 2:
        p.rect(0, 0, 360, WALL_Y, "#ffcf5a", None, 0)
        p.halftone(0, 60, 360, 300, 14, 3, "#ff9a2a", 0.55, "up")
        p.rect(0, 200, 360, 146, "#2450e0", INK, 3)
        p.rect(0, 196, 360, 10, "#f4f4f8", INK, 3)
        # mirror
        p.rect(80, 90, 128, 100, p.lin([(0, "#dff6ff"), (1, "#8fc8e8")], 0, 0, 1, 1), INK, 4, r=3)
        p.path("M98 180 L138 100 L154 100 L114 180 Z M146 180 L176 120 L184 120 L154 180Z", "#ffffff", None, 0, 0.6)
        punching_bag(p, 50, 130, 110)
        weight_rack(p, 250, 260)
        floor(p, WALL_Y, 640, "#d9a55b", "#a06a30", lines=12, lop=0.4)
        p.rect(0, 330, 360, 16, "#1d2a7a", INK, 3)
        dumbbell_pair(p, 40, 374)
        dumbbell_pair(p, 262, 374)
        p.ellipse(180, 470, 120, 40, "none", "#ffffff", 3, 0.35)
    else:
        p.rect(0, 0, 360, WALL_Y, p.lin([(0, "#2a0f3a"), (1, "#6e1424")]), None, 0)
        p.rays(180, 60, 420, 18, "#ff4a4a", 0.15, rot=20)
        # spotlights
        for x, a in ((40, 1), (320, -1)):
            p.path("M%d 96 L%d 360 L%d 360 Z" % (x, 180 - a * 20, 180 + a * 90), "#fff3b0", None, 0, 0.14)
            p.rect(x - 12, 88, 24, 16, "#4c566e", INK, 3, r=3)
        # big banner with the agency emblem
        p.path("M92 80 H212 V230 L152 206 L92 230 Z", "#e8262d", INK, 4)
        p.path("M100 88 H204 V218 L152 196 L100 218 Z", "none", "#f2c12e", 3)
        emblem(p, 152, 140, 32)
        punching_bag(p, 50, 120, 120, "#2450e0")
        punching_bag(p, 310, 120, 120, "#2450e0")
        # ring ropes across the back
        for y, c in ((268, "#e8262d"), (290, "#f4f4f8"), (312, "#2450e0")):
            p.rect(0, y, 360, 7, c, INK, 2.5, r=3)
        for x in (8, 352):
            p.rect(x - 7, 250, 14, 100, "#f2c12e", INK, 3, r=3)
        floor(p, WALL_Y, 640, "#3a6cff", "#1d2a7a", lines=10, lop=0.3, lcol="#ffffff")
        p.ellipse(180, 460, 150, 60, p.rad([(0, "#fff3b0", 0.45), (1, "#fff3b0", 0)]), None, 0)
        p.ellipse(180, 460, 70, 26, "none", "#ffffff", 4, 0.7)
        p.rect(0, 330, 360, 16, "#f2c12e", INK, 3)
    ceiling(p, ["#5a554c", "#1d2a7a", "#1b0a24"][lv - 1], lv)
    return p


# ---------------------------------------------------------------- shop
def graffiti(p):
    p.star(100, 250, 26, 11, 5, -80, "none", "#39f0a0", 4, 0.8)
    p.path("M84 300 q14 -18 28 0 q14 18 28 0", "none", "#ffe03a", 4, 0.7)
    p.path("M236 206 L236 262 M226 216 Q236 206 246 214 Q250 226 236 232 Q222 238 228 250 Q236 260 248 252", "none",
           "#ff7a1a", 4.5, 0.8)
    # a torn wanted poster
    p.g("rotate(-5 240 300)")
    p.rect(212, 272, 52, 64, "#f3e7c4", INK, 2.5)
    p.circle(238, 298, 12, "#2c2838", None, 0)
    p.path("M226 300 h24", "none", "#e8262d", 4)
    p.rect(218, 318, 40, 6, "#8a5a2b", None, 0, op=0.6)
    p.path("M212 336 l8 -6 l6 6 l8 -5 l6 5 l8 -6 l8 6 l8 -4", "#2c2838", None, 0, 0.0)
    p.end()


def shop():
    p = Pic(360, 640)
    p.rect(0, 0, 360, 640, p.lin(SKY_NIGHT), None, 0)
    # back wall of the alley
    bricks(p, 60, 60, 240, 320, "#6a2a4a", "#3a1230", seed=11, vary=0.15)
    p.rect(60, 60, 240, 320, "none", INK, 3)
    # side walls in perspective
    p.poly([(0, 0), (60, 60), (60, 380), (0, 470)], "#4a1a3a", INK, 3.5)
    p.poly([(360, 0), (300, 60), (300, 380), (360, 470)], "#4a1a3a", INK, 3.5)
    for k in range(1, 10):
        t = k / 10.0
        p.line(60 * (1 - t) * 0 + 0, 0 + (470 - 0) * t * 0 + 0, 0, 0, INK, 0)
    p.halftone(0, 0, 60, 470, 10, 2.6, "#2a0a20", 0.7, "right")
    p.halftone(300, 0, 60, 470, 10, 2.6, "#2a0a20", 0.7, "left")
    # neon SHADY sign
    ps, _ = letters.word_paths("SHADY", 164, 96, 34, skew=-0.1)
    p.rect(152, 88, 166, 52, "#1b0a24", INK, 3.5, r=6)
    for d, _ in ps:
        p.path(d, "none", "#ff4fd8", 9, 0.35)
    for d, _ in ps:
        p.path(d, "#ffd0f4", "#ff4fd8", 2.5, evenodd=True)
    p.path("M174 88 L166 62 M294 88 L302 62", "none", INK, 2.5)
    graffiti(p)
    # fire escape right
    p.poly([(300, 170), (340, 150), (340, 160), (300, 180)], "#2c2838", INK, 2.5)
    for x in range(304, 340, 8):
        p.line(x, 168 - (x - 300) * 0.5, x, 150 - (x - 300) * 0.5, INK, 2)
    # string lights
    p.path("M60 150 Q180 200 300 150", "none", INK, 2)
    for i in range(1, 12):
        t = i / 12.0
        x = 60 + 240 * t
        y = (1 - t) ** 2 * 150 + 2 * (1 - t) * t * 200 + t * t * 150
        c = ["#ffe03a", "#ff4fd8", "#39f0ff"][i % 3]
        p.circle(x, y + 5, 7, c, None, 0, 0.3)
        p.circle(x, y + 5, 3.5, c, INK, 1.5)
    # ground
    p.poly([(0, 470), (60, 380), (300, 380), (360, 470), (360, 640), (0, 640)], p.lin([(0, "#3a2a4a"), (1, "#150c20")]),
           INK, 3)
    p.path("M60 380 L0 470 M300 380 L360 470", "none", INK, 4)
    p.ellipse(110, 520, 50, 10, "#ff4fd8", None, 0, 0.25)
    p.ellipse(270, 470, 40, 8, "#39f0ff", None, 0, 0.2)
    # dumpster left, crates right
    p.poly([(6, 440), (70, 430), (74, 360), (2, 368)], "#2fb84a", INK, 3.5)
    p.poly([(0, 362), (78, 352), (80, 362), (0, 372)], "#1f7a3a", INK, 3)
    p.rect(14, 390, 40, 6, "#1f7a3a", INK, 2)
    for (x, y, s) in ((290, 400, 50), (300, 356, 40)):
        p.rect(x, y, s, s * 0.9, "#b0743a", INK, 3)
        p.path("M%s %s L%s %s M%s %s L%s %s" % (f(x), f(y), f(x + s), f(y + s * 0.9), f(x + s), f(y), f(x), f(y + s * 0.9)),
               "none", "#6e3f1c", 3)
        p.rect(x, y, s, s * 0.9, "none", INK, 3)
    # steam from a grate
    p.rect(150, 500, 60, 10, "#4c566e", INK, 2.5)
    for k in range(3):
        p.path("M%d 498 q-10 -20 4 -36 q12 -18 0 -40" % (164 + k * 16), "none", "#d8d0e8", 5, 0.35)
    # a lurking cat with glowing eyes on the dumpster
    p.path("M30 352 q-4 -14 6 -20 l2 -8 l5 6 l6 0 l5 -6 l2 8 q8 8 2 20 Z", INK, INK, 1)
    p.circle(38, 336, 1.6, "#ffe03a", None, 0)
    p.circle(46, 336, 1.6, "#ffe03a", None, 0)
    top_band(p, "#1b0a24")
    return p


def jobs():
    J = [("splash_background", 360, 640, None, [("splash", splash.splash)]),
         ("game_logo", 300, 150, None, [("logo", splash.logo)])]
    J.append(("bg_recruitment", 360, 640, None, [("recruit_%d" % i, (lambda i=i: recruitment(i))) for i in (1, 2, 3)]))
    J.append(("bg_lab", 360, 640, None, [("lab_%d" % i, (lambda i=i: lab(i))) for i in (1, 2, 3)]))
    J.append(("bg_control", 360, 640, None, [("control_%d" % i, (lambda i=i: control(i))) for i in (1, 2, 3)]))
    J.append(("bg_training", 360, 640, None, [("training_%d" % i, (lambda i=i: training(i))) for i in (1, 2, 3)]))
    J.append(("bg_shop", 360, 640, None, [("shop", shop)]))
    return J
