"""The twelve training animations (160 x 160, 4 frames each): a hero silhouette at work."""
import math

from palette import INK, shade
from svg import OBJECTS, Pic, burst, dots, f, star_points

BODY = "#262a52"
BODY_BACK = "#181a38"
CAPE = "#e8312f"
PANEL = ["#5cc8ff", "#ff9d3a", "#b46cff"]


def panel(p, tier, col=None):
    col = col or PANEL[tier]
    p.rect(3, 3, 154, 154, p.rad([(0, shade(col, 0.5)), (1, col)], cx=0.5, cy=0.45, r=0.75), None, 0, 0)
    dots(p, 10, 10, 150, 70, 9, 2.6, "#ffffff", 0.25, "y")


def frame_border(p):
    p.rect(3, 3, 154, 154, "none", INK, 4, 0)


def hero(p, j, cape=True):
    """j: dict of joints: head, neck, hip, fe/fh (front elbow, hand), be/bh, fk/ff (front knee, foot), bk/bf."""
    w = 7
    p.limb([j["neck"], j["be"], j["bh"]], BODY_BACK, w, INK, 2.5)
    p.limb([j["hip"], j["bk"], j["bf"]], BODY_BACK, w + 2, INK, 2.5)
    if cape:
        nx, ny = j["neck"]
        hx, hy = j["hip"]
        cx = j.get("cape", (hx - 16, hy + 6))
        p.path("M%s %s Q%s %s %s %s L%s %s Z" % (f(nx - 4), f(ny - 1), f((nx + cx[0]) / 2 - 8), f((ny + cx[1]) / 2),
                                               f(cx[0]), f(cx[1]), f(nx + 4), f(ny + 2)), CAPE, INK, 2.5)
    p.limb([j["neck"], j["hip"]], BODY, 15, INK, 2.5)
    p.limb([j["hip"], j["fk"], j["ff"]], BODY, w + 2, INK, 2.5)
    hx, hy = j["head"]
    p.circle(hx, hy, 9, BODY, INK, 2.8)
    p.path("M%s %s L%s %s" % (f(hx - 4), f(hy - 1), f(hx + 6), f(hy - 1)), "none", "#ffffff", 2.4)
    p.limb([j["neck"], j["fe"], j["fh"]], BODY, w, INK, 2.5)
    p.circle(j["fh"][0], j["fh"][1], 4.2, BODY, INK, 2)
    # rim light
    p.path("M%s %s L%s %s" % (f(j["neck"][0] + 4), f(j["neck"][1] + 2), f(j["hip"][0] + 4), f(j["hip"][1] - 2)),
           "none", "#7f8cff", 2, 0.7)


def run_pose(t, x, ground, lean=8, stride=1.0):
    a = t * math.pi / 2
    hip = (x, ground - 40 - 3 * abs(math.cos(a)))
    neck = (x + lean, hip[1] - 28)
    head = (neck[0] + 3, neck[1] - 12)

    def leg(ph):
        th = math.radians(35 * stride * math.sin(ph))
        knee = (hip[0] + 20 * math.sin(th), hip[1] + 20 * math.cos(th))
        bend = math.radians(10 + 55 * max(0, -math.cos(ph)))
        sh = th - bend
        foot = (knee[0] + 20 * math.sin(sh), knee[1] + 20 * math.cos(sh))
        return knee, foot

    def arm(ph):
        th = math.radians(-40 * math.sin(ph))
        el = (neck[0] + 14 * math.sin(th), neck[1] + 3 + 14 * math.cos(th))
        hand = (el[0] + 12 * math.sin(th + 1.6), el[1] + 12 * math.cos(th + 1.6))
        return el, hand
    fk, ff = leg(a)
    bk, bf = leg(a + math.pi)
    fe, fh = arm(a + math.pi)
    be, bh = arm(a)
    return dict(head=head, neck=neck, hip=hip, fk=fk, ff=ff, bk=bk, bf=bf, fe=fe, fh=fh, be=be, bh=bh,
                cape=(hip[0] - 26, hip[1] - 4 + 4 * math.sin(a * 2)))


def stand_pose(x, ground, fe, fh, be, bh, lean=0, crouch=0):
    hip = (x, ground - 42 + crouch)
    neck = (x + lean, hip[1] - 28)
    return dict(head=(neck[0] + 1, neck[1] - 12), neck=neck, hip=hip, fk=(x + 8, hip[1] + 20 - crouch / 2),
                ff=(x + 10, ground), bk=(x - 8, hip[1] + 20 - crouch / 2), bf=(x - 12, ground),
                fe=(neck[0] + fe[0], neck[1] + fe[1]), fh=(neck[0] + fh[0], neck[1] + fh[1]),
                be=(neck[0] + be[0], neck[1] + be[1]), bh=(neck[0] + bh[0], neck[1] + bh[1]))


def pow_burst(p, x, y, r, col="#ffe14a"):
    p.poly(burst(x, y, r, r * 0.55, 10, 8), col, INK, 3)
    p.poly(burst(x, y, r * 0.5, r * 0.28, 8), "#ffffff", None, 0)


def speed_lines(p, t, y0, y1, x0=10, x1=150, n=5):
    for i in range(n):
        y = y0 + (y1 - y0) * i / max(1, n - 1)
        x = x1 - ((t * 30 + i * 37) % (x1 - x0))
        p.line(x, y, x + 22, y, "#ffffff", 3, 0.8)


def ground_band(p, y, col):
    p.rect(3, y, 154, 157 - y, col, None, 0)
    p.line(3, y, 157, y, INK, 3)


# ---- column 0: fame --------------------------------------------------------
def fame(tier, t):
    p = Pic(160, 160, OBJECTS)
    panel(p, tier)
    if tier == 0:
        # giant comic cover, camera flashes
        p.rect(70, 14, 76, 104, "#ffffff", INK, 3, 2, rot=6)
        p.rect(76, 20, 64, 20, "#e8312f", INK, 2.5, 0, rot=6)
        p.poly(burst(108, 74, 26, 16, 10), "#ffe14a", INK, 2.5)
        dots(p, 80, 46, 138, 110, 7, 2, "#2f7bf0", 0.5, "y")
        ground_band(p, 130, "#7a5cd6")
        for i, (x, y) in enumerate(((26, 26), (140, 132), (24, 110), (132, 24))):
            if i == t:
                p.poly(burst(x, y, 18, 6, 8), "#ffffff", INK, 2)
        arm_up = t % 2 == 0
        j = stand_pose(60, 130, (10, 4) if arm_up else (12, 10), (14, -14) if arm_up else (4, 22),
                       (-10, 8), (-4, 22))
        hero(p, j)
    elif tier == 1:
        # phone on a tripod recording, play badge, hearts rising
        ground_band(p, 130, "#2f7bf0")
        p.path("M118 130 L124 96 L130 130 M124 96 L124 130", "none", INK, 3)
        p.rect(108, 66, 32, 32, "#15151f", INK, 3, 5)
        p.rect(112, 70, 24, 24, "#7ae8ff", INK, 1.5, 3)
        p.poly([(120, 76), (131, 82), (120, 88)], "#ffffff", INK, 1.5)
        if t % 2 == 0:
            p.circle(136, 62, 5, "#ff2d2d", INK, 2)
        for i in range(3):
            y = 60 - ((t * 10 + i * 18) % 50)
            x = 92 + i * 12
            p.path("M%s %s c-4 -5 -10 0 0 8 c10 -8 4 -13 0 -8 Z" % (f(x), f(y)), "#ff4fa0", INK, 1.8)
        wave = [(12, -8), (16, -26)] if t % 2 == 0 else [(16, -4), (24, -20)]
        j = stand_pose(56, 130, wave[0], wave[1], (-10, 8), (-6, 24))
        hero(p, j)
    else:
        # flying pose under crossing spotlights, film camera, clapper
        for k, sx in enumerate((20, 140)):
            a = math.radians((-20 if k == 0 else 200) + (t - 1.5) * 6 * (1 if k == 0 else -1))
            ex, ey = sx + 180 * math.cos(a + math.radians(60 if k == 0 else -60)), 156 + 180 * math.sin(a + math.radians(60 if k == 0 else -60))
        for k, (sx, tx) in enumerate(((18, 70 + t * 10), (142, 90 - t * 10))):
            p.poly([(sx, 150), (tx - 22, 10), (tx + 22, 10)], "#fff6a0", None, 0, 0.45)
        ground_band(p, 136, "#3a2a5a")
        p.rect(8, 100, 30, 22, "#3a3f55", INK, 2.5, 3)
        p.circle(15, 96, 6, "#3a3f55", INK, 2)
        p.circle(30, 96, 6, "#3a3f55", INK, 2)
        p.poly([(38, 106), (48, 102), (48, 120), (38, 116)], "#3a3f55", INK, 2)
        p.path("M22 122 L14 136 M22 122 L30 136", "none", INK, 3)
        ang = -12 if t in (0, 2) else 0
        p.rect(116, 112, 30, 18, "#15151f", INK, 2.5, 1)
        p.add('<g transform="rotate(%d 116 112)">' % ang)
        p.rect(116, 104, 30, 8, "#ffffff", INK, 2.5, 1)
        for i in range(3):
            p.poly([(120 + i * 9, 104), (125 + i * 9, 104), (121 + i * 9, 112), (116 + i * 9, 112)], INK, None, 0)
        p.add('</g>')
        y = 60 + 4 * math.sin(t * math.pi / 2)
        speed_lines(p, t, 44, 84, 10, 70, 4)
        j = dict(head=(118, y - 6), neck=(106, y), hip=(80, y + 4), fe=(118, y - 8), fh=(130, y - 16),
                 be=(104, y + 10), bh=(112, y + 14), fk=(62, y + 6), ff=(44, y + 6), bk=(62, y + 12), bf=(46, y + 16),
                 cape=(56, y - 10 + 5 * math.sin(t * math.pi / 2)))
        hero(p, j)
        p.poly(star_points(130, y - 18, 6, 2.5, 4, 0), "#ffffff", INK, 1.5)
    frame_border(p)
    return p


# ---- column 1: energy (running) ---------------------------------------------
def energy(tier, t):
    p = Pic(160, 160, OBJECTS)
    if tier == 0:
        panel(p, tier)
        ground_band(p, 138, "#c9ced8")
        # treadmill
        p.path("M112 124 L124 70 L134 70", "none", INK, 7)
        p.path("M112 124 L124 70 L134 70", "none", "#9aa6b8", 3)
        p.rect(118, 62, 22, 10, "#3a3f55", INK, 2.5, 2)
        p.circle(124, 67, 2, "#7dffb0" if t % 2 else "#ffd23a", None, 0)
        p.rect(24, 124, 102, 12, "#3a3f55", INK, 3, 6)
        for i in range(6):
            x = 30 + ((i * 18 - t * 6) % 92)
            p.line(x, 127, x + 8, 127, "#9aa6b8", 2)
        j = run_pose(t, 72, 126, 6, 0.9)
        hero(p, j)
        for i in range(2):
            p.path("M%s %s q-3 5 0 7 q3 -2 0 -7 Z" % (f(96 + i * 6), f(36 + ((t + i) % 2) * 6)), "#8fe3ff", INK, 1.4)
    elif tier == 1:
        panel(p, tier)
        p.path("M3 104 Q40 80 80 98 Q120 80 157 96 L157 112 L3 112 Z", "#ffc36a", INK, 2.5)
        p.rect(3, 112, 154, 45, "#8a8f9e", None, 0)
        p.line(3, 112, 157, 112, INK, 3)
        for i in range(5):
            x = 157 - ((t * 12 + i * 36) % 170)
            p.rect(x, 136, 18, 4, "#ffffff", None, 0)
        # finish ribbon posts drifting in
        j = run_pose(t, 74, 138, 7, 1.0)
        hero(p, j)
        p.rect(j["neck"][0] - 6, j["neck"][1] + 8, 12, 10, "#ffffff", INK, 1.8, 1)
        p.circle(j["neck"][0], j["neck"][1] + 13, 2, "#e8312f", None, 0)
        p.path("M%s %s q-4 6 0 8 q4 -2 0 -8 Z" % (f(j["head"][0] + 12), f(j["head"][1] - 4 + (t % 2) * 4)), "#8fe3ff", INK, 1.4)
    else:
        panel(p, tier, "#7ad0ff")
        for k, (x0, col) in enumerate(((0, "#5cc85a"), (60, "#3fa844"))):
            off = -(t * (10 + k * 10)) % 80
            d = "M3 %d" % (100 + k * 12)
            for i in range(-1, 4):
                bx = off + i * 80 - 40
                d += " Q%s %s %s %s" % (f(bx + 20), f(80 + k * 12), f(bx + 40), f(100 + k * 12))
            d += " L157 157 L3 157 Z"
            p.path(d, col, INK, 2.5)
        p.rect(3, 134, 154, 23, "#8a5a2a", None, 0)
        p.line(3, 134, 157, 134, INK, 3)
        for i in range(3):
            x = 157 - ((t * 24 + i * 52) % 170)
            p.circle(x, 84 + (i % 2) * 6, 9, "#2e9a58", INK, 2)
            p.rect(x - 2, 92 + (i % 2) * 6, 4, 10, "#6b3a12", INK, 1.4)
        speed_lines(p, t * 2, 50, 110, 10, 60, 5)
        j = run_pose(t, 84, 134, 12, 1.3)
        hero(p, j)
        for i in range(3):
            p.circle(j["bf"][0] - 8 - i * 7, 132 - i * 4 - (t % 2) * 3, 3 - i * 0.6, "#6b3a12", INK, 1.4)
    frame_border(p)
    return p


# ---- column 2: health (eating) ---------------------------------------------
def health(tier, t):
    p = Pic(160, 160, OBJECTS)
    panel(p, tier)
    ground_band(p, 132, ["#ffd9a0", "#c98a4a", "#5a3a7a"][tier])
    up = t in (1, 2)
    mouth_open = t == 2
    if tier == 0:
        j = stand_pose(62, 132, (12, 12), (14, -6) if up else (20, 16), (14, 8), (26, 10))
        hero(p, j, cape=True)
        # chip bag in the back hand
        p.path("M80 38 L100 36 L98 62 L82 64 Z", "#ffd23a", INK, 2.5)
        p.poly(star_points(90, 50, 6, 2.6), "#e8312f", INK, 1.4)
        fx, fy = j["fh"]
        p.ellipse(fx + 3, fy - 2, 5, 3.5, "#f5c04a", INK, 1.6)
        for i in range(3):
            p.circle(70 + i * 8, 108 + ((t + i) % 3) * 6, 1.8, "#f5c04a", INK, 1)
    elif tier == 1:
        p.rect(70, 100, 84, 10, "#a0522d", INK, 3, 2)
        p.rect(78, 110, 6, 22, "#7a3b12", INK, 2)
        p.rect(140, 110, 6, 22, "#7a3b12", INK, 2)
        p.ellipse(118, 94, 26, 7, "#ffffff", INK, 2.5)
        p.path("M100 92 Q104 70 122 72 Q140 74 136 92 Z", "#c8702a", INK, 2.5)
        p.path("M108 82 Q116 76 126 78", "none", "#ffd08a", 2.5, 0.8)
        p.ellipse(86, 96, 8, 4, "#3fcf5a", INK, 1.8)
        j = stand_pose(52, 132, (12, 12), (12, -6) if up else (20, 14), (10, 12), (22, 20))
        hero(p, j)
        fx, fy = j["fh"]
        p.path("M%s %s l8 -6" % (f(fx), f(fy)), "none", INK, 7)
        p.path("M%s %s l8 -6" % (f(fx), f(fy)), "none", "#fff3cf", 3)
        p.ellipse(fx + 10 - (3 if mouth_open else 0), fy - 8, 7, 5.5, "#c8702a", INK, 2)
    else:
        # stack of hot dogs shrinking, stopwatch
        p.rect(92, 108, 62, 8, "#c9ced8", INK, 2.5, 2)
        left = 5 - t
        for i in range(left):
            y = 100 - i * 9
            p.rect(98, y, 44, 8, "#ffd08a", INK, 2, 4)
            p.rect(102, y + 2, 36, 4, "#d9482a", INK, 1.2, 2)
            p.path("M104 %s q6 -2 12 0 q6 2 12 0" % f(y + 4), "none", "#ffd23a", 1.2)
        p.circle(130, 28, 14, "#ffffff", INK, 3)
        p.rect(126, 10, 8, 6, "#e8312f", INK, 2)
        a = math.radians(-90 + t * 90)
        p.line(130, 28, 130 + 10 * math.cos(a), 28 + 10 * math.sin(a), "#e8312f", 2.5)
        j = stand_pose(52, 132, (12, 14), (16, -4) if t % 2 == 0 else (20, 6), (16, 8), (22, -2) if t % 2 else (26, 12))
        hero(p, j)
        fx, fy = j["fh"]
        p.rect(fx - 2, fy - 6, 16, 7, "#ffd08a", INK, 1.8, 3)
        if t % 2 == 0:
            p.poly(burst(j["head"][0] + 14, j["head"][1] - 10, 9, 4, 7), "#ffe14a", INK, 1.8)
    frame_border(p)
    return p


# ---- column 3: power (fighting) ---------------------------------------------
def power(tier, t):
    p = Pic(160, 160, OBJECTS)
    hit = t in (1, 3)
    if tier == 0:
        panel(p, tier)
        ground_band(p, 134, "#3a7ad0")
        swing = [0, 14, 6, 14][t]
        p.line(116, 4, 116 + swing * 0.4, 30, INK, 3)
        p.rect(104 + swing, 30, 26, 58, "#e8312f", INK, 3, 10, rot=swing * 0.6)
        p.rect(104 + swing, 40, 26, 8, "#ffd23a", INK, 2, 0, rot=swing * 0.6)
        j = stand_pose(62, 134, (16, 4), (36, 2) if hit else (12, 14), (10, 10), (20, 4), lean=6, crouch=4)
        hero(p, j)
        if hit:
            pow_burst(p, 100, j["fh"][1], 13)
    elif tier == 1:
        panel(p, tier, "#d9744a")
        for r in range(7):
            for c in range(7):
                x = 3 + c * 24 - (12 if r % 2 else 0)
                p.rect(max(3, x), 8 + r * 16, 22 if x >= 3 else 22 + x - 3, 14, "#b8502a", INK, 1.5, 1)
        ground_band(p, 126, "#5a5a6a")
        # thug
        knock = 6 if hit else 0
        tx = 116 + knock
        p.limb([(tx, 86), (tx + 6, 106), (tx + 8, 126)], "#3f6b3a", 9, INK, 2.5)
        p.limb([(tx, 86), (tx - 4, 106), (tx - 6, 126)], "#3f6b3a", 9, INK, 2.5)
        p.limb([(tx - 2, 58), (tx + 2, 86)], "#6b8f5a", 18, INK, 2.5)
        p.limb([(tx - 4, 62), (tx - 14 + knock, 72), (tx - 20, 64)], "#6b8f5a", 7, INK, 2.5)
        p.circle(tx - 2 + knock * 0.5, 46, 10, "#6b8f5a", INK, 2.8)
        p.path("M%s 44 l6 0" % f(tx - 8 + knock * 0.5), "none", INK, 2.5)
        p.rect(tx - 12, 36, 20, 5, INK, None, 0)
        j = stand_pose(56, 126, (16, 4), (40, 0) if hit else (10, 14), (12, 8), (22, 0), lean=8, crouch=4)
        hero(p, j)
        if hit:
            pow_burst(p, 104, j["fh"][1] - 4, 15, "#ffe14a")
            for i in range(3):
                p.poly(star_points(130 + i * 8, 28 + (i % 2) * 6, 4, 1.6, 4, 0), "#ffffff", INK, 1.2)
    else:
        panel(p, tier, "#8a2be2")
        # arena wall, torches
        p.rect(3, 86, 154, 34, "#5a3a7a", None, 0)
        for x in range(3, 157, 22):
            p.rect(x, 86, 22, 34, "none", INK, 1.5)
        ground_band(p, 120, "#d9b36a")
        for x in (18, 142):
            p.rect(x - 3, 62, 6, 24, "#6b3a12", INK, 2)
            s = 1.1 if t % 2 else 0.9
            p.path("M%s 64 Q%s %s %s %s Q%s %s %s 64 Z" % (f(x - 7 * s), f(x - 8 * s), f(54), f(x), f(64 - 22 * s),
                                                          f(x + 8 * s), f(54), f(x + 7 * s)), "#ff7b1c", INK, 2)
            p.path("M%s 63 Q%s 56 %s %s Q%s 56 %s 63 Z" % (f(x - 3), f(x - 3), f(x), f(64 - 12 * s), f(x + 3), f(x + 3)),
                   "#ffe14a", None, 0)
        # monster
        mx = 118 + (5 if hit else 0)
        p.path("M%s 120 L%s 90 Q%s 50 %s 46 L%s 30 L%s 44 Q%s 44 %s 36 L%s 50 Q%s 70 %s 120 Z" % (
            f(mx - 22), f(mx - 26), f(mx - 22), f(mx - 10), f(mx - 8), f(mx - 2), f(mx + 6), f(mx + 12), f(mx + 14),
            f(mx + 26), f(mx + 22)), "#3a1a5a", INK, 3)
        p.circle(mx - 10, 60, 3, "#fff36a", INK, 1.2)
        p.circle(mx + 2, 58, 3, "#fff36a", INK, 1.2)
        p.path("M%s 72 L%s 76 L%s 72 L%s 76 L%s 72" % (f(mx - 14), f(mx - 10), f(mx - 6), f(mx - 2), f(mx + 2)), "none", "#ffffff", 2)
        p.limb([(mx - 20, 80), (mx - 34, 90), (mx - 40, 82)], "#3a1a5a", 7, INK, 2.5)
        # hero flying kick
        y = 76 - (8 if hit else 0)
        j = dict(head=(44, y - 30), neck=(48, y - 18), hip=(60, y + 4), fe=(40, y - 10), fh=(30, y - 16),
                 be=(56, y - 12), bh=(64, y - 20), fk=(76, y - 2) if hit else (70, y + 6),
                 ff=(92, y - 6) if hit else (80, y + 14), bk=(54, y + 22), bf=(44, y + 30), cape=(32, y - 2))
        hero(p, j)
        if hit:
            pow_burst(p, 96, y - 8, 14, "#ff5ca8")
    frame_border(p)
    return p


COLS = [fame, energy, health, power]
PICTURES = {}
for _tier in range(3):
    for _col in range(4):
        PICTURES["training_%d_%d" % (_tier, _col)] = (
            160, 160, [lambda tr=_tier, c=_col, t=t: COLS[c](tr, t) for t in range(4)])
