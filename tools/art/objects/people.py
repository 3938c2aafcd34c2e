"""Recruiters at their desks and the three trainers."""
from palette import INK, shade
from svg import OBJECTS, Pic, burst, f, star_points

SKIN = ["#ffcf9e", "#e0a06a", "#a8683c", "#f5b98a"]


def face(p, cx, cy, r, skin, eyes="happy", mouth="smile", brows="up"):
    p.circle(cx - r * 0.98, cy + r * 0.1, r * 0.25, skin, INK, 2)
    p.circle(cx + r * 0.98, cy + r * 0.1, r * 0.25, skin, INK, 2)
    p.circle(cx, cy, r, p.rad([(0, shade(skin, 0.3)), (1, skin)], cx=0.4, cy=0.35), INK, 3)
    ex, ey = r * 0.38, cy - r * 0.05
    if eyes == "shades":
        p.path("M%s %s L%s %s L%s %s Q%s %s %s %s Q%s %s %s %s Z" % (
            f(cx - r * 0.85), f(ey - r * 0.22), f(cx + r * 0.85), f(ey - r * 0.22), f(cx + r * 0.8), f(ey + r * 0.05),
            f(cx + r * 0.45), f(ey + r * 0.45), f(cx + 1), f(ey + r * 0.05), f(cx - r * 0.45), f(ey + r * 0.45),
            f(cx - r * 0.8), f(ey + r * 0.05)), "#15151f", INK, 2)
        p.path("M%s %s L%s %s" % (f(cx - r * 0.6), f(ey - r * 0.1), f(cx - r * 0.35), f(ey - r * 0.1)), "none", "#8fd8ff", 1.6)
    elif eyes == "glasses":
        for sx in (-1, 1):
            p.circle(cx + sx * ex, ey, r * 0.27, "#ffffff", INK, 2)
            p.circle(cx + sx * ex + 0.5, ey + 0.5, r * 0.1, INK, None, 0)
        p.line(cx - ex + r * 0.27, ey, cx + ex - r * 0.27, ey, INK, 2)
    elif eyes == "stern":
        for sx in (-1, 1):
            p.ellipse(cx + sx * ex, ey + 1, r * 0.14, r * 0.1, INK, None, 0)
    else:
        for sx in (-1, 1):
            p.ellipse(cx + sx * ex, ey, r * 0.13, r * 0.19, INK, None, 0)
            p.circle(cx + sx * ex + r * 0.04, ey - r * 0.07, r * 0.05, "#ffffff", None, 0)
    if brows == "up":
        for sx in (-1, 1):
            p.path("M%s %s Q%s %s %s %s" % (f(cx + sx * ex - r * 0.18), f(ey - r * 0.32), f(cx + sx * ex), f(ey - r * 0.45),
                                           f(cx + sx * ex + r * 0.18), f(ey - r * 0.32)), "none", INK, 2.2)
    elif brows == "angry":
        for sx in (-1, 1):
            p.path("M%s %s L%s %s" % (f(cx + sx * (ex + r * 0.25)), f(ey - r * 0.38), f(cx + sx * (ex - r * 0.2)),
                                      f(ey - r * 0.22)), "none", INK, 3.2)
    if mouth == "smile":
        p.path("M%s %s Q%s %s %s %s Z" % (f(cx - r * 0.4), f(cy + r * 0.35), f(cx), f(cy + r * 0.85), f(cx + r * 0.4),
                                          f(cy + r * 0.35)), "#7a1f2a", INK, 2)
        p.path("M%s %s L%s %s" % (f(cx - r * 0.3), f(cy + r * 0.4), f(cx + r * 0.3), f(cy + r * 0.4)), "none", "#ffffff", 2)
    elif mouth == "smirk":
        p.path("M%s %s Q%s %s %s %s" % (f(cx - r * 0.3), f(cy + r * 0.5), f(cx + r * 0.1), f(cy + r * 0.6),
                                       f(cx + r * 0.38), f(cy + r * 0.35)), "none", INK, 2.4)
    elif mouth == "flat":
        p.path("M%s %s L%s %s" % (f(cx - r * 0.3), f(cy + r * 0.5), f(cx + r * 0.3), f(cy + r * 0.5)), "none", INK, 2.6)
    elif mouth == "grin":
        p.path("M%s %s Q%s %s %s %s Z" % (f(cx - r * 0.45), f(cy + r * 0.3), f(cx), f(cy + r * 0.75), f(cx + r * 0.45),
                                          f(cy + r * 0.3)), "#ffffff", INK, 2)
        p.line(cx - r * 0.42, cy + r * 0.42, cx + r * 0.42, cy + r * 0.42, INK, 1.2)
    p.circle(cx - r * 0.55, cy + r * 0.35, r * 0.14, "#ff7a8a", None, 0, 0.45)
    p.circle(cx + r * 0.55, cy + r * 0.35, r * 0.14, "#ff7a8a", None, 0, 0.45)


def torso(p, cx, top, w, bottom, col, sw=3):
    p.path("M%s %s Q%s %s %s %s L%s %s Q%s %s %s %s L%s %s Z" % (
        f(cx - w / 2), f(bottom), f(cx - w / 2), f(top + 4), f(cx - w * 0.18), f(top), f(cx + w * 0.18), f(top),
        f(cx + w / 2), f(top + 4), f(cx + w / 2), f(bottom), f(cx - w / 2), f(bottom)),
        p.lin([(0, shade(col, 0.3)), (1, shade(col, -0.2))], 0, 0, 1, 1), INK, sw)


def desk(p, top, col, trim):
    p.rect(2, top, 86, 10, p.lin([(0, shade(col, 0.4)), (1, col)]), INK, 3, 3)
    p.rect(6, top + 9, 78, 130 - top - 11, p.lin([(0, shade(col, -0.15)), (1, shade(col, -0.45))]), INK, 3, 2)
    p.rect(6, top + 16, 78, 5, trim, INK, 1.8)


def recruiter(tier):
    p = Pic(90, 130, OBJECTS)
    p.poly(burst(45, 50, 44, 32, 12), ["#8fd8ff", "#c3b8ff", "#ffe27a"][tier], None, 0, 0.45)
    if tier == 0:
        skin, shirt = SKIN[0], "#3fcf5a"
        # ponytail behind
        p.ellipse(64, 40, 9, 14, "#f07f2b", INK, 2.5, rot=-30)
        torso(p, 45, 62, 52, 100, shirt)
        p.path("M37 62 L45 74 L53 62", "#ffffff", INK, 2)
        p.path("M41 64 L45 86", "none", "#2f7bf0", 2)
        p.rect(41, 84, 9, 11, "#ffffff", INK, 1.6, 1)
        face(p, 45, 40, 17, skin, "happy", "smile", "up")
        p.path("M27 38 Q26 20 45 20 Q63 20 63 36 Q56 28 48 32 Q40 26 30 38 Z", "#f07f2b", INK, 2.5)
        p.circle(56, 24, 3, "#ff4fa0", INK, 1.5)
        desk(p, 92, "#d9a066", "#ffd23a")
        # mug and sticky notes
        p.rect(62, 80, 13, 13, "#ffffff", INK, 2, 2)
        p.path("M75 83 q5 0 5 4 q0 4 -5 4", "none", INK, 2)
        # (its steam rises in the room, a motion of its own)
        p.rect(12, 84, 12, 10, "#ffe14a", INK, 1.6, 1, rot=-8)
        p.rect(22, 86, 10, 8, "#ff8ad0", INK, 1.6, 1, rot=6)
    elif tier == 1:
        skin = SKIN[2]
        torso(p, 45, 62, 56, 100, "#2a2f45")
        p.path("M38 62 L45 80 L52 62 Z", "#ffffff", INK, 2)
        p.path("M45 66 L42 72 L45 86 L48 72 Z", "#e8312f", INK, 1.6)
        p.path("M38 62 L32 76 L40 74 L45 84 M52 62 L58 76 L50 74 L45 84", "none", INK, 2)
        face(p, 45, 40, 17, skin, "shades", "smirk", "none")
        p.path("M28 36 Q26 20 45 20 Q64 20 62 36 Q60 27 45 27 Q32 27 28 36 Z", "#15151f", INK, 2.5)
        p.path("M62 42 Q66 50 60 56", "none", INK, 1.6)
        p.circle(62, 42, 2.2, "#d0d6e0", INK, 1.2)
        desk(p, 92, "#7b8698", "#2fa3ff")
        # laptop and folder
        p.path("M56 92 L60 72 L84 72 L82 92 Z", "#c9ced8", INK, 2.2)
        p.circle(71, 82, 3, "#2fa3ff", INK, 1.2)
        p.rect(8, 86, 22, 7, "#f0a13a", INK, 1.8, 1, rot=-4)
        p.rect(7, 90, 12, 4, "#ffd23a", None, 0)
    else:
        skin = SKIN[3]
        gold = p.lin([(0, "#fff3a0"), (0.5, "#ffc21a"), (1, "#c87d00")], 0, 0, 1, 1)
        torso(p, 45, 62, 56, 100, "#8e2be2")
        p.path("M38 62 L45 76 L52 62 Z", "#15151f", INK, 2)
        p.path("M38 62 L30 80 L40 76 L45 88 M52 62 L60 80 L50 76 L45 88", "none", "#ffd23a", 2.5)
        p.poly(star_points(33, 72, 4.5, 2), gold, INK, 1.4)
        face(p, 45, 40, 17, skin, "glasses", "smirk", "up")
        p.path("M27 44 Q22 20 45 18 Q68 18 64 44 Q62 28 52 27 Q40 32 30 30 Q28 36 27 44 Z", "#e8e8f8", INK, 2.5)
        p.path("M34 24 Q42 20 52 22", "none", "#ffffff", 2, 0.8)
        # headset
        p.path("M27 38 Q26 14 45 14 Q64 14 63 38", "none", INK, 3)
        p.rect(23, 34, 7, 12, "#ffd23a", INK, 1.8, 2)
        p.path("M27 46 Q30 56 38 54", "none", INK, 1.8)
        p.circle(39, 54, 2, "#ffd23a", INK, 1)
        desk(p, 92, "#2a1f45", "#ffc21a")
        p.rect(2, 92, 86, 10, "none", "#ffc21a", 2, 3)
        # trophy star and holo tablet
        p.rect(66, 86, 14, 7, gold, INK, 1.8, 1)
        p.poly(star_points(73, 76, 9, 4), gold, INK, 2)
        p.poly([(10, 92), (16, 80), (34, 80), (30, 92)], "#7ae8ff", INK, 1.8, 0.85)
        p.path("M18 84 L28 84 M17 88 L25 88", "none", "#ffffff", 1.4)
    # hands on the desk
    for x in (24, 66) if tier != 1 else (26,):
        p.ellipse(x, 93, 7, 5, skin, INK, 2.2)
    if tier == 1:
        p.ellipse(54, 93, 7, 5, skin, INK, 2.2)
    return p


def limb(p, pts_, w, col, out=2.8):
    p.limb(pts_, col, w, INK, out)


def trainer(tier):
    p = Pic(90, 130, OBJECTS)
    p.ellipse(45, 124, 30, 5, INK, None, 0, 0.3)
    if tier == 0:
        skin, top, legs = SKIN[1], "#2f7bf0", "#1d4fb0"
        limb(p, [(38, 84), (36, 104), (34, 118)], 10, legs)
        limb(p, [(52, 84), (54, 104), (56, 118)], 10, legs)
        p.path("M26 118 L40 118 Q42 125 36 125 L24 125 Q22 121 26 118 Z", "#ffffff", INK, 2.2)
        p.path("M50 118 L64 118 Q68 121 66 125 L54 125 Q48 125 50 118 Z", "#ffffff", INK, 2.2)
        limb(p, [(30, 48), (22, 66), (26, 82)], 8, top)
        limb(p, [(60, 48), (68, 60), (62, 72)], 8, top)
        torso(p, 45, 42, 34, 88, top)
        p.path("M45 44 L45 88", "none", "#ffffff", 2)
        p.path("M32 44 L32 88 M58 44 L58 88", "none", "#ffffff", 2, 0.8)
        # clipboard
        p.rect(54, 60, 18, 24, "#d9a066", INK, 2.2, 2, rot=12)
        p.rect(57, 64, 12, 16, "#ffffff", INK, 1.4, 0, rot=12)
        p.circle(26, 84, 4.5, skin, INK, 2)
        p.circle(62, 72, 4.5, skin, INK, 2)
        face(p, 45, 26, 14, skin, "happy", "grin", "up")
        # cap
        p.path("M30 24 Q30 8 45 8 Q60 8 60 24 Z", "#e8312f", INK, 2.5)
        p.path("M44 22 Q58 16 70 22 Q60 26 44 24 Z", "#b8201e", INK, 2.2)
        p.circle(45, 8, 2.5, "#ffffff", INK, 1.2)
        # whistle
        p.path("M38 40 Q45 50 52 40", "none", "#ffd23a", 1.6)
        p.rect(40, 46, 8, 5, "#c9ced8", INK, 1.6, 2)
    elif tier == 1:
        skin, top, legs = SKIN[0], "#6b7a3a", "#4a5a2a"
        limb(p, [(37, 84), (35, 104), (34, 117)], 11, legs)
        limb(p, [(53, 84), (55, 104), (56, 117)], 11, legs)
        p.path("M34 112 L26 122 L42 122 L42 112 Z", "#2a2a2a", INK, 2.2)
        p.path("M56 112 L64 122 L48 122 L48 112 Z", "#2a2a2a", INK, 2.2)
        torso(p, 45, 42, 42, 88, top)
        p.path("M34 44 L40 60 M56 44 L50 60", "none", shade(top, -0.3), 2)
        p.rect(26, 82, 38, 7, "#3a2a1a", INK, 2, 1)
        p.rect(41, 82, 8, 7, "#ffd23a", INK, 1.6)
        # arms crossed (big muscles)
        limb(p, [(26, 50), (22, 64), (40, 70), (60, 64)], 11, skin)
        limb(p, [(64, 50), (68, 64), (50, 72), (30, 66)], 11, skin)
        p.path("M24 58 q3 -4 6 -1", "none", shade(skin, -0.3), 1.6)
        face(p, 45, 26, 14, skin, "stern", "flat", "angry")
        p.path("M35 34 Q45 28 55 34 Q50 37 45 35 Q40 37 35 34 Z", "#5a3a1a", INK, 1.8)
        p.path("M31 20 Q32 10 45 10 Q58 10 59 20 Q45 15 31 20 Z", "#3a4a20", INK, 2.2)
        p.path("M30 18 Q28 6 46 6 Q62 6 66 14 Q60 20 30 18 Z", "#5c6e2a", INK, 2.5)
        p.circle(56, 12, 3, "#ffd23a", INK, 1.4)
        p.path("M36 44 L45 52 L54 44", "none", "#c9ced8", 1.4)
        p.rect(42, 52, 6, 8, "#c9ced8", INK, 1.2, 1)
    else:
        skin, suit = SKIN[0], "#e8312f"
        gold = p.lin([(0, "#fff3a0"), (0.5, "#ffc21a"), (1, "#c87d00")], 0, 0, 1, 1)
        p.poly(burst(45, 56, 44, 34, 14), "#ffe27a", None, 0, 0.55)
        p.path("M30 44 Q12 80 14 120 Q45 112 76 120 Q78 80 60 44 Z", p.lin([(0, "#ff4a4a"), (1, "#9a1010")]), INK, 3)
        limb(p, [(38, 86), (34, 104), (32, 117)], 11, "#2f4fd0")
        limb(p, [(52, 86), (56, 104), (58, 117)], 11, "#2f4fd0")
        p.path("M24 112 L40 112 L40 124 L22 124 Z", "#e8312f", INK, 2.2)
        p.path("M50 112 L66 112 L68 124 L50 124 Z", "#e8312f", INK, 2.2)
        limb(p, [(28, 50), (20, 64), (30, 78)], 11, "#2f4fd0")
        limb(p, [(62, 50), (70, 64), (60, 78)], 11, "#2f4fd0")
        p.circle(30, 78, 5.5, skin, INK, 2)
        p.circle(60, 78, 5.5, skin, INK, 2)
        torso(p, 45, 42, 40, 88, "#2f4fd0")
        p.poly(star_points(45, 60, 10, 4.5), gold, INK, 2)
        p.rect(25, 78, 40, 11, gold, INK, 2.5, 3)
        p.ellipse(45, 83.5, 8, 7, "#e8312f", INK, 2)
        p.poly(star_points(45, 83.5, 4.5, 2), "#fff3a0", None, 0)
        face(p, 45, 26, 14, skin, "happy", "grin", "up")
        p.path("M30 28 Q26 6 46 8 Q66 6 62 26 Q58 14 48 16 Q52 12 42 14 Q34 16 30 28 Z", "#ffd23a", INK, 2.5)
        p.path("M40 10 Q46 0 52 8", "#ffd23a", INK, 2)
        # laurel
        for sx in (-1, 1):
            for k in range(3):
                p.ellipse(45 + sx * (16 + k * 1), 22 + k * 6 - 8, 3, 5.5, "#3fcf5a", INK, 1.4, rot=sx * 30)
    return p


PICTURES = {
    "recruiter_1": (90, 130, [lambda: recruiter(0)]),
    "recruiter_2": (90, 130, [lambda: recruiter(1)]),
    "recruiter_3": (90, 130, [lambda: recruiter(2)]),
    "trainer_1": (90, 130, [lambda: trainer(0)]),
    "trainer_2": (90, 130, [lambda: trainer(1)]),
    "trainer_3": (90, 130, [lambda: trainer(2)]),
}
