"""Walking people (side view, facing right) and the tutorial guide."""
import math
from palette import INK, shade
from svg import Pic, f

# leg (front, back) and arm (front, back) swing angles in degrees for frames 0..3
CYCLE = [(0, 0, 0, 0), (26, -22, -24, 22), (4, -4, 6, -6), (-22, 26, 22, -24)]
KNEE = [(0, 0), (6, 24), (30, 0), (24, 6)]


def _seg(x, y, ang, length):
    a = math.radians(90 - ang)     # angle 0 = straight down, positive swings forward (+x)
    return x + length * math.cos(a), y + length * math.sin(a)


def person(p, fr, o):
    """o: dict of body measures and colours."""
    sx, sy, hy = o["x"], o["shoulder"], o["hip"]
    th, sh, ua, la = o["thigh"], o["shin"], o["upper"], o["lower"]
    lf, lb, af, ab = CYCLE[fr]
    kf, kb = KNEE[fr]
    lw, aw = o["legw"], o["armw"]

    def leg(ang, knee, col, shoe):
        kx, ky = _seg(sx, hy, ang, th)
        fx, fy = _seg(kx, ky, ang - knee, sh)
        p.limb([(sx, hy), (kx, ky), (fx, fy)], col, lw, INK, 2.2)
        p.ellipse(fx + 3, fy + 1, lw * 0.75 + 2, 3.6, shoe, INK, 2.2)

    def arm(ang, col, hand):
        ex, ey = _seg(sx, sy + 2, ang, ua)
        hx, hy2 = _seg(ex, ey, ang + 28, la)
        p.limb([(sx, sy + 2), (ex, ey), (hx, hy2)], col, aw, INK, 2.2)
        p.circle(hx, hy2, aw * 0.55 + 0.8, hand, INK, 2)

    arm(ab, shade(o["sleeve"], -0.25), shade(o["skin"], -0.15))
    leg(lb, kb, shade(o["legs"], -0.25), shade(o["shoe"], -0.2))
    # torso
    w = o["torsow"]
    if o.get("coat"):
        cb = o.get("coatlen", hy + 16)
        p.path("M%s %s Q%s %s %s %s L%s %s L%s %s Q%s %s %s %s Z" % (
            f(sx - w / 2), f(sy + 3), f(sx), f(sy - 3), f(sx + w / 2), f(sy + 3), f(sx + w / 2 + 3), f(cb),
            f(sx - w / 2 - 4), f(cb), f(sx - w / 2 - 1), f(sy + 20), f(sx - w / 2), f(sy + 3)), o["coat"], INK, 2.5)
    leg(lf, kf, o["legs"], o["shoe"])
    if o.get("coat"):
        p.path("M%s %s L%s %s L%s %s Z" % (f(sx - w / 2 + 2), f(sy + 4), f(sx + w / 2 + 2), f(sy + 4),
                                            f(sx + 2), f(sy + 12)), o["shirt"], INK, 2)
        p.path("M%s %s L%s %s Q%s %s %s %s L%s %s Z" % (
            f(sx - w / 2), f(sy + 3), f(sx + w / 2), f(sy + 3), f(sx + w / 2 + 3), f(hy - 4), f(sx + w / 2 + 3),
            f(o.get("coatlen", hy + 16)), f(sx - w / 2 - 3), f(o.get("coatlen", hy + 16))), o["coat"], INK, 2.5)
        p.line(sx + w / 2 - 2, sy + 8, sx + w / 2 + 1, o.get("coatlen", hy + 16) - 2, INK, 1.5)
        p.rect(sx + 1, sy + 16, 7, 5, shade(o["coat"], -0.15), INK, 1.5)
    else:
        p.path("M%s %s Q%s %s %s %s L%s %s Q%s %s %s %s Z" % (
            f(sx - w / 2), f(sy + 4), f(sx), f(sy - 3), f(sx + w / 2), f(sy + 4), f(sx + w / 2 - 1), f(hy + 2),
            f(sx), f(hy + 5), f(sx - w / 2 + 1), f(hy + 2)), o["shirt"], INK, 2.5)
        p.rect(sx - w / 2 + 1, hy - 3, w - 2, 5, o.get("belt", INK), INK, 1.5)
    for fn in o.get("torso_extra", []):
        fn(p, sx, sy, hy)
    arm(af, o["sleeve"], o["skin"])
    head(p, sx + 2, sy - 12, o)


def head(p, cx, cy, o):
    r = o.get("headr", 9.5)
    p.rect(cx - 3, cy + r - 4, 6, 7, shade(o["skin"], -0.15), INK, 2)
    if o.get("ponytail"):
        p.path("M%s %s q-10 2 -12 14 q6 -2 10 -6 Z" % (f(cx - r + 2), f(cy - 3)), o["hair"], INK, 2)
    if o.get("bun"):
        p.circle(cx - r + 1, cy - r + 3, 5, o["hair"], INK, 2)
    p.circle(cx, cy, r, o["skin"], INK, 2.5)
    # nose, eye, mouth (facing right)
    p.path("M%s %s q4 2 0 5" % (f(cx + r - 1), f(cy - 1)), o["skin"], INK, 2)
    # hair
    hair = o["hair"]
    style = o.get("hairstyle", "short")
    if style == "short":
        p.path("M%s %s Q%s %s %s %s Q%s %s %s %s Q%s %s %s %s Z" % (
            f(cx - r - 0.5), f(cy + 2), f(cx - r), f(cy - r - 3), f(cx + 2), f(cy - r - 1), f(cx + r + 1), f(cy - r + 1),
            f(cx + r - 1), f(cy - 3), f(cx - 2), f(cy - 5), f(cx - r - 0.5), f(cy + 2)), hair, INK, 2)
    elif style == "wild":
        pts = []
        for i in range(9):
            a = math.radians(150 + i * 26)
            rr = r + (5 if i % 2 == 0 else 1.5)
            pts.append((cx - 1 + rr * math.cos(a), cy - 1 + rr * math.sin(a)))
        p.path("M%s %s " % (f(cx - r), f(cy + 3)) + " ".join("L%s %s" % (f(x), f(y)) for x, y in pts) +
               " L%s %s Q%s %s %s %s Z" % (f(cx + 4), f(cy - r + 3), f(cx - 3), f(cy - 3), f(cx - r), f(cy + 3)),
               hair, INK, 2)
    elif style == "long":
        p.path("M%s %s Q%s %s %s %s Q%s %s %s %s Q%s %s %s %s Q%s %s %s %s Z" % (
            f(cx - r - 1), f(cy + 8), f(cx - r - 2), f(cy - r - 3), f(cx + 2), f(cy - r - 1), f(cx + r + 1),
            f(cy - r + 2), f(cx + r - 1), f(cy - 2), f(cx - 1), f(cy - 5), f(cx - 3), f(cy + 4), f(cx - 4), f(cy + 9),
            f(cx - r - 1), f(cy + 8)), hair, INK, 2)
    p.circle(cx - 1.5, cy + 1, 2.4, shade(o["skin"], -0.2), INK, 1.5)   # ear
    p.ellipse(cx + 4.5, cy - 1, 1.3, 1.9, INK, None, 0)
    p.path("M%s %s q2 1.6 4 0" % (f(cx + 3), f(cy + 5)), "none", INK, 1.5)
    for fn in o.get("head_extra", []):
        fn(p, cx, cy, r)


def headset(p, cx, cy, r):
    p.path("M%s %s A%s %s 0 0 1 %s %s" % (f(cx - r + 1), f(cy), f(r + 1), f(r + 1), f(cx + r - 3), f(cy - 5)),
           "none", INK, 2.5)
    p.ellipse(cx - 1.5, cy + 1, 3.2, 4, "#e8262d", INK, 1.6)
    p.path("M%s %s Q%s %s %s %s" % (f(cx), f(cy + 4), f(cx + 3), f(cy + 9), f(cx + 8), f(cy + 7)), "none", INK, 1.6)
    p.circle(cx + 8.5, cy + 7, 1.6, "#39f0ff", INK, 1)


def goggles(p, cx, cy, r):
    p.path("M%s %s Q%s %s %s %s" % (f(cx - r), f(cy - 3), f(cx), f(cy - 6), f(cx + r), f(cy - 4)), "none", INK, 3)
    p.ellipse(cx + 5, cy - 4, 4, 3.2, "#7fe8ff", INK, 1.8)
    p.ellipse(cx + 4, cy - 5, 1.3, 1, "#ffffff", None, 0)


def badge(p, sx, sy, hy):
    p.star(sx + 4, sy + 9, 3.2, 1.4, 5, -90, "#ffe03a", INK, 1)


def tie(p, sx, sy, hy):
    p.path("M%s %s l2 0 l1 10 l-2 3 l-2 -3 Z" % (f(sx + 5), f(sy + 2)), "#e8262d", INK, 1.2)


SKIN = ["#f6d2b0", "#c98a5e", "#9a6440", "#e6b088"]


def officer(kind, fr):
    p = Pic(64, 96)
    p.ellipse(32, 92, 16, 3.5, INK, None, 0, 0.3)
    o = dict(x=31, shoulder=36, hip=60, thigh=17, shin=16, upper=12, lower=11, legw=7, armw=5.5, torsow=18)
    if kind == 1:
        o.update(skin=SKIN[2], hair="#2c2838", hairstyle="short", shirt="#2450e0", sleeve="#2450e0", legs="#1d2a7a",
                 shoe="#2c2838", belt="#ffe03a")
    else:
        o.update(skin=SKIN[0], hair="#b3341e", hairstyle="long", ponytail=True, shirt="#14a89a", sleeve="#14a89a",
                 legs="#1d2a7a", shoe="#2c2838", belt="#ffe03a")
    o["head_extra"] = [headset]
    o["torso_extra"] = [badge]
    person(p, fr, o)
    return p


def scientist(kind, fr):
    p = Pic(64, 96)
    p.ellipse(32, 92, 16, 3.5, INK, None, 0, 0.3)
    o = dict(x=31, shoulder=36, hip=60, thigh=17, shin=16, upper=12, lower=11, legw=7, armw=5.5, torsow=18,
             coat="#f4f4f8", coatlen=74)
    if kind == 1:
        o.update(skin=SKIN[3], hair="#e6e6ee", hairstyle="wild", shirt="#45a6ff", sleeve="#f4f4f8", legs="#4c566e",
                 shoe="#6e3f1c")
        o["torso_extra"] = [tie]
    else:
        o.update(skin=SKIN[1], hair="#2c2838", hairstyle="short", bun=True, shirt="#b660f2", sleeve="#f4f4f8",
                 legs="#2c2838", shoe="#e8262d")
    o["head_extra"] = [goggles]
    person(p, fr, o)
    return p


# ---------------------------------------------------------------- the guide
def guide():
    p = Pic(120, 160)
    skin, suit, cape = "#f1c5a0", "#2450e0", "#e8262d"
    p.ellipse(60, 154, 40, 5, INK, None, 0, 0.3)
    # cape behind
    p.path("M30 52 Q10 100 18 150 L102 150 Q110 100 90 52 Z", cape, INK, 3.5)
    p.path("M24 120 Q40 130 60 124 Q80 130 98 120 L102 150 L18 150 Z", shade(cape, -0.3), None, 0, 0.6)
    # legs
    p.rect(40, 118, 17, 30, "#1d2a7a", INK, 3, r=4)
    p.rect(63, 118, 17, 30, "#1d2a7a", INK, 3, r=4)
    p.rect(36, 140, 24, 12, "#e8262d", INK, 3, r=5)
    p.rect(60, 140, 24, 12, "#e8262d", INK, 3, r=5)
    # body with a friendly belly
    p.path("M34 56 Q60 44 86 56 Q96 92 84 124 L36 124 Q24 92 34 56 Z", suit, INK, 3.5)
    p.path("M40 88 Q60 84 80 88 Q84 106 78 118 L42 118 Q36 106 40 88 Z", shade(suit, 0.2), None, 0, 0.6)
    p.rect(36, 110, 48, 9, "#ffe03a", INK, 3, r=3)
    p.rect(55, 108, 10, 13, "#f2c12e", INK, 2.5, r=2)
    # chest emblem
    p.path("M48 62 L72 62 L70 76 L60 84 L50 76 Z", "#ffe03a", INK, 2.5)
    p.star(60, 71, 6, 2.6, 5, -90, "#e8262d", INK, 1.5)
    # left arm (our left) waving
    p.limb([(36, 62), (22, 52), (20, 34)], suit, 10, INK, 3)
    p.circle(20, 30, 7, skin, INK, 2.5)
    p.path("M15 26 l-3 -6 M19 24 l-1 -7 M23 24 l1 -6", "none", INK, 2.5)
    p.path("M8 26 q-4 4 0 8 M6 20 q-7 7 0 15", "none", INK, 2)
    # clipboard arm
    p.rect(66, 78, 34, 42, "#b0743a", INK, 3, r=3)
    p.rect(70, 84, 26, 32, "#fffdf0", INK, 2)
    p.rect(76, 75, 14, 7, "#b9c3d3", INK, 2, r=2)
    for k in range(4):
        p.line(74, 91 + k * 6, 92, 91 + k * 6, "#4c566e", 1.6)
        p.path("M72 %d l1.5 2 l3 -4" % (91 + k * 6), "none", "#2fb84a", 1.6)
    p.limb([(84, 62), (96, 80), (86, 96)], suit, 10, INK, 3)
    p.circle(84, 96, 7, skin, INK, 2.5)
    # head: grey hair, moustache, mask pushed up on the forehead
    p.rect(53, 44, 14, 10, shade(skin, -0.15), INK, 2.5)
    p.circle(60, 30, 18, skin, INK, 3.5)
    p.path("M42 30 Q40 10 60 10 Q80 10 78 30 Q76 20 70 18 Q60 24 50 18 Q44 22 42 30 Z", "#e6e6ee", INK, 2.5)
    p.path("M44 20 Q60 12 76 20 L76 26 Q60 20 44 26 Z", "#1d2a7a", INK, 2)
    p.ellipse(53, 22, 4, 2, "#bfefff", INK, 1.2)
    p.ellipse(67, 22, 4, 2, "#bfefff", INK, 1.2)
    p.circle(42, 32, 4, shade(skin, -0.1), INK, 2)
    p.circle(78, 32, 4, shade(skin, -0.1), INK, 2)
    p.ellipse(53, 31, 2, 2.6, INK, None, 0)
    p.ellipse(67, 31, 2, 2.6, INK, None, 0)
    p.path("M49 26 q4 -3 8 0 M63 26 q4 -3 8 0", "none", "#8a94a6", 2.5)
    p.path("M60 33 q3 3 0 5", "none", INK, 2)
    p.path("M48 41 Q54 35 60 39 Q66 35 72 41 Q66 44 60 41 Q54 44 48 41 Z", "#e6e6ee", INK, 2)
    p.path("M54 45 q6 4 12 0", "none", INK, 2)
    p.circle(49, 37, 3, "#ff9a9a", None, 0, 0.5)
    p.circle(71, 37, 3, "#ff9a9a", None, 0, 0.5)
    return p
