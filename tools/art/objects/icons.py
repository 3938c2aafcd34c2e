"""Badges, buttons and small icons."""
import math

from palette import INK, shade
from svg import OBJECTS, Pic, badge, burst, f, star_points


def gem(p, cx, cy, w, h, col="#35e0ff", sw=2.5):
    """A faceted crystal: flat top, pointed bottom."""
    t = cy - h * 0.5
    m = cy - h * 0.15
    b = cy + h * 0.5
    L, R = cx - w / 2, cx + w / 2
    tl, tr = cx - w * 0.28, cx + w * 0.28
    p.poly([(tl, t), (tr, t), (R, m), (cx, b), (L, m)], p.lin([(0, shade(col, 0.55)), (1, shade(col, -0.25))]), INK, sw)
    p.poly([(tl, t), (tr, t), (cx + w * 0.16, m), (cx - w * 0.16, m)], shade(col, 0.7), None, 0)
    p.poly([(cx - w * 0.16, m), (cx + w * 0.16, m), (cx, b)], shade(col, 0.25), None, 0)
    p.poly([(R, m), (cx + w * 0.16, m), (cx, b)], shade(col, -0.3), None, 0)
    p.path("M%s %s L%s %s L%s %s L%s %s L%s %s L%s %s" % (f(L), f(m), f(R), f(m), f(tr), f(t), f(cx + w * 0.16), f(m),
                                                       f(cx), f(b), f(cx - w * 0.16), f(m)), "none", INK, sw * 0.45)
    p.line(tl, t, cx - w * 0.16, m, INK, sw * 0.45)
    p.poly([(tl, t), (tl + w * 0.12, t), (L + w * 0.14, m)], "#ffffff", None, 0, 0.8)
    p.poly([(tl, t), (tr, t), (R, m), (cx, b), (L, m)], "none", INK, sw)


def up_arrow(p, cx, cy, w, h, col, sw=3):
    hw = w / 2
    p.poly([(cx, cy - h / 2), (cx + hw, cy), (cx + hw * 0.42, cy), (cx + hw * 0.42, cy + h / 2),
            (cx - hw * 0.42, cy + h / 2), (cx - hw * 0.42, cy), (cx - hw, cy)],
           p.lin([(0, shade(col, 0.5)), (1, shade(col, -0.2))]), INK, sw)
    p.path("M%s %s L%s %s" % (f(cx - hw * 0.55), f(cy - h * 0.06), f(cx - hw * 0.08), f(cy - h * 0.4)), "none", "#ffffff", sw * 0.7, 0.6)


def classup_arrow():
    p = Pic(32, 32, OBJECTS)
    p.circle(16, 17, 14, p.rad([(0, "#d6ff6a", 0.8), (1, "#6cff4a", 0)]), None, 0)
    up_arrow(p, 16, 16, 26, 27, "#35d74a", 2.6)
    return p


def exit_door(p, cx, cy, s):
    p.rect(cx - 9 * s, cy - 13 * s, 16 * s, 26 * s, "#7a3b12", INK, 2.2 * s, 1.5 * s)
    p.poly([(cx - 9 * s, cy - 13 * s), (cx + 1 * s, cy - 9 * s), (cx + 1 * s, cy + 15 * s), (cx - 9 * s, cy + 13 * s)],
           "#c8792c", INK, 2.2 * s)
    p.circle(cx - 1.5 * s, cy + 1 * s, 1.4 * s, "#ffd23a", None, 0)
    p.path("M%s %s L%s %s" % (f(cx + 3 * s), f(cy), f(cx + 13 * s), f(cy)), "none", INK, 7 * s)
    p.path("M%s %s L%s %s" % (f(cx + 3 * s), f(cy), f(cx + 13 * s), f(cy)), "none", "#ffffff", 3 * s)
    p.poly([(cx + 11 * s, cy - 6 * s), (cx + 17 * s, cy), (cx + 11 * s, cy + 6 * s)], "#ffffff", INK, 2 * s)


def button_dismiss():
    p = Pic(48, 48, OBJECTS)
    badge(p, 23.5, 23.5, 20.5, "#e8312f", 3)
    exit_door(p, 21, 24, 0.9)
    return p


def share_symbol(p, cx, cy, s, col="#ffffff"):
    a, b, c = (cx + 8 * s, cy - 9 * s), (cx - 8 * s, cy), (cx + 8 * s, cy + 9 * s)
    for q in ((a, b), (b, c)):
        p.path("M%s %s L%s %s" % (f(q[0][0]), f(q[0][1]), f(q[1][0]), f(q[1][1])), "none", INK, 7 * s)
    for q in ((a, b), (b, c)):
        p.path("M%s %s L%s %s" % (f(q[0][0]), f(q[0][1]), f(q[1][0]), f(q[1][1])), "none", col, 3 * s)
    for x, y in (a, b, c):
        p.circle(x, y, 5 * s, col, INK, 2.4 * s)


def button_share(size=48):
    p = Pic(size, size, OBJECTS)
    s = size / 48
    badge(p, 23.5 * s, 23.5 * s, 20.5 * s, "#2f7bf0", 3)
    share_symbol(p, 23.5 * s, 24 * s, s)
    return p


def button_no():
    p = Pic(64, 64, OBJECTS)
    badge(p, 31, 31, 27.5, "#e8312f", 3.5)
    for d in ("M20 20 L42 42", "M42 20 L20 42"):
        p.path(d, "none", INK, 14)
    for d in ("M20 20 L42 42", "M42 20 L20 42"):
        p.path(d, "none", "#ffffff", 7.5)
    return p


def button_ok():
    p = Pic(64, 64, OBJECTS)
    badge(p, 31, 31, 27.5, "#27b83b", 3.5)
    d = "M17 32 L27 42 L45 21"
    p.path(d, "none", INK, 14)
    p.path(d, "none", "#ffffff", 7.5)
    return p


def arrow(direction):
    p = Pic(48, 48, OBJECTS)
    sgn = 1 if direction == "right" else -1
    c = 24

    def X(x):
        return c + sgn * (x - c)
    pts_ = [(6, 17), (24, 17), (24, 6), (43, 24), (24, 42), (24, 31), (6, 31)]
    p.poly([(X(x) + 1.5, y + 2) for x, y in pts_], INK, None, 0, 0.5)
    p.poly([(X(x), y) for x, y in pts_], p.lin([(0, "#fff59a"), (0.5, "#ffd21a"), (1, "#ff9d00")]), INK, 3.5)
    p.path("M%s 20 L%s 20 L%s 12" % (f(X(9)), f(X(26)), f(X(26))), "none", "#ffffff", 2.5, 0.7)
    return p


def speaker(p, cx, cy, s, col="#ffffff"):
    p.poly([(cx - 14 * s, cy - 6 * s), (cx - 6 * s, cy - 6 * s), (cx + 3 * s, cy - 14 * s), (cx + 3 * s, cy + 14 * s),
            (cx - 6 * s, cy + 6 * s), (cx - 14 * s, cy + 6 * s)], col, INK, 3 * s)


def switch_sound(on):
    p = Pic(64, 64, OBJECTS)
    badge(p, 31, 31, 27.5, "#2f7bf0" if on else "#8a8f9e", 3.5)
    speaker(p, 27, 31, 1.0)
    if on:
        for r in (7, 13):
            d = "M%s %s A%s %s 0 0 1 %s %s" % (f(33), f(31 - r), f(r), f(r), f(33), f(31 + r))
            p.path(d, "none", INK, 7)
            p.path(d, "none", "#ffffff", 3)
    else:
        cross(p, 43, 31, 6)
    return p


def cross(p, cx, cy, r):
    for d in ("M%s %s L%s %s" % (f(cx - r), f(cy - r), f(cx + r), f(cy + r)),
              "M%s %s L%s %s" % (f(cx + r), f(cy - r), f(cx - r), f(cy + r))):
        p.path(d, "none", INK, 8)
    for d in ("M%s %s L%s %s" % (f(cx - r), f(cy - r), f(cx + r), f(cy + r)),
              "M%s %s L%s %s" % (f(cx + r), f(cy - r), f(cx - r), f(cy + r))):
        p.path(d, "none", "#ff3b3b", 4)


def switch_music(on):
    p = Pic(64, 64, OBJECTS)
    badge(p, 31, 31, 27.5, "#b43cf0" if on else "#8a8f9e", 3.5)
    note = "M24 42 L24 18 L42 14 L42 38"
    p.path(note, "none", INK, 8)
    p.path(note, "none", "#ffffff", 3.5)
    p.path("M24 18 L42 14", "none", INK, 9)
    p.path("M24 18 L42 14", "none", "#ffffff", 4.5)
    p.ellipse(20, 43, 6.5, 5, "#ffffff", INK, 2.8, rot=-20)
    p.ellipse(38, 39, 6.5, 5, "#ffffff", INK, 2.8, rot=-20)
    if not on:
        p.path("M14 14 L48 48", "none", INK, 9)
        p.path("M14 14 L48 48", "none", "#ff3b3b", 4.5)
    return p


def album(p, col):
    p.rect(15, 17, 34, 30, shade(col, -0.3), INK, 3, 3)
    p.rect(13, 14, 34, 30, "#fff8e6", INK, 3, 3)
    p.line(30, 15, 30, 43, shade("#fff8e6", -0.3), 2)


def btn_hero_gallery():
    p = Pic(64, 64, OBJECTS)
    badge(p, 31, 31, 27.5, "#ff7a1c", 3.5)
    album(p, "#ff7a1c")
    # hero bust on the right page, masked face
    p.path("M32 42 Q33 32 39 32 Q45 32 46 42 Z", "#e8312f", INK, 2)
    p.circle(39, 26, 5.5, "#ffcf9e", INK, 2)
    p.path("M33.5 25 Q39 21 44.5 25 L44 27.5 Q39 25.5 34 27.5 Z", "#2f7bf0", INK, 1.2)
    p.poly(star_points(22, 28, 7, 3), "#ffd23a", INK, 2)
    return p


def btn_material_gallery():
    p = Pic(64, 64, OBJECTS)
    badge(p, 31, 31, 27.5, "#1fb5c9", 3.5)
    album(p, "#1fb5c9")
    gem(p, 22, 29, 12, 15, "#ff4fc8", 2)
    gem(p, 38.5, 29, 12, 15, "#35e0ff", 2)
    return p


def trophy(p, cx, cy, s):
    gold = p.lin([(0, "#fff3a0"), (0.5, "#ffc21a"), (1, "#d88a00")], 0, 0, 1, 0)
    for sg in (-1, 1):
        p.path("M%s %s q%s 0 %s %s q0 %s %s %s" % (f(cx + sg * 9 * s), f(cy - 9 * s), f(sg * 8 * s), f(sg * 7 * s),
                                               f(6 * s), f(7 * s), f(-sg * 9 * s), f(8 * s)), "none", INK, 6 * s)
        p.path("M%s %s q%s 0 %s %s q0 %s %s %s" % (f(cx + sg * 9 * s), f(cy - 9 * s), f(sg * 8 * s), f(sg * 7 * s),
                                               f(6 * s), f(7 * s), f(-sg * 9 * s), f(8 * s)), "none", "#ffc21a", 2.5 * s)
    p.path("M%s %s L%s %s Q%s %s %s %s Q%s %s %s %s Z" % (f(cx - 11 * s), f(cy - 13 * s), f(cx + 11 * s), f(cy - 13 * s),
                                                     f(cx + 11 * s), f(cy + 5 * s), f(cx), f(cy + 6 * s),
                                                     f(cx - 11 * s), f(cy + 5 * s), f(cx - 11 * s), f(cy - 13 * s)), gold, INK, 2.8 * s)
    p.rect(cx - 3 * s, cy + 5 * s, 6 * s, 6 * s, "#e0a000", INK, 2.2 * s)
    p.rect(cx - 9 * s, cy + 11 * s, 18 * s, 6 * s, "#7a3b12", INK, 2.5 * s, 1.5 * s)
    p.poly(star_points(cx, cy - 5 * s, 5 * s, 2.2 * s), "#ffffff", None, 0, 0.9)


def btn_achievements():
    p = Pic(64, 64, OBJECTS)
    badge(p, 31, 31, 27.5, "#7b3cf0", 3.5)
    trophy(p, 31, 31, 1.15)
    return p


def btn_credits():
    p = Pic(64, 64, OBJECTS)
    badge(p, 31, 31, 27.5, "#27b83b", 3.5)
    p.path("M17 18 L41 18 L41 44 L21 44 Q17 44 17 40 Z", "#fff3cf", INK, 2.8)
    p.path("M41 18 Q46 18 46 22 L46 24 L41 24", "#e8d39a", INK, 2.5)
    p.path("M21 44 Q25 44 25 40 L25 38 L17 38", "#e8d39a", INK, 2.5)
    for y in (25, 30, 35):
        p.line(22, y, 36, y, "#b89a60", 2)
    p.poly(star_points(41, 41, 9, 4), p.lin([(0, "#fff3a0"), (1, "#ffb300")]), INK, 2.5)
    return p


def btn_supercode():
    p = Pic(64, 64, OBJECTS)
    badge(p, 31, 31, 27.5, "#e8312f", 3.5)
    p.rect(15, 14, 26, 34, "#3a3f55", INK, 3, 4)
    for r in range(3):
        for c in range(3):
            p.rect(18.5 + c * 7, 18 + r * 8, 5.5, 6, "#9fe9ff" if (r + c) % 2 else "#ffffff", INK, 1.2, 1)
    # padlock
    p.path("M38 36 L38 31 A6 6 0 0 1 50 31 L50 36", "none", INK, 7)
    p.path("M38 36 L38 31 A6 6 0 0 1 50 31 L50 36", "none", "#c9ced8", 3)
    p.rect(34, 35, 20, 15, p.lin([(0, "#fff3a0"), (1, "#ffb300")]), INK, 2.8, 2.5)
    p.circle(44, 41, 2.2, INK, None, 0)
    p.line(44, 42, 44, 46, INK, 2)
    return p


def rankup_badge():
    p = Pic(100, 100, OBJECTS)
    p.poly(burst(50, 50, 49, 38, 14), "#ffd23a", INK, 2.5)
    sh = "M50 8 L84 20 Q84 62 50 92 Q16 62 16 20 Z"
    p.path(sh, INK, None, 0, 0.45, ' transform="translate(2.5 3)"')
    p.path(sh, p.lin([(0, "#6fa8ff"), (1, "#1d3fbf")]), INK, 4)
    p.path("M50 16 L76 25 Q76 58 50 83 Q24 58 24 25 Z", "none", "#ffd23a", 3)
    for i, y in enumerate((60, 72)):
        d = "M34 %d L50 %d L66 %d" % (y, y - 10, y)
        p.path(d, "none", INK, 9)
        p.path(d, "none", "#ffd23a", 4.5)
    p.poly(star_points(50, 38, 15, 6.5), p.lin([(0, "#fff7b8"), (1, "#ffb300")]), INK, 3)
    p.path("M28 22 Q40 16 50 14", "none", "#ffffff", 3, 0.55)
    return p


def rankup_arrows(frame):
    p = Pic(40, 40, OBJECTS)
    for i in range(3):
        y = 37 - ((i * 8 + frame * 2) % 24)
        op = max(0.2, min(1, (y - 13) / 9))
        d = "M8 %s L20 %s L32 %s" % (f(y), f(y - 9), f(y))
        p.path(d, "none", INK, 9, op)
        p.path(d, "none", "#5cff52" if i % 2 else "#ffd23a", 4.5, op)
    return p


def spin_wheel():
    p = Pic(260, 260, OBJECTS)
    c = 130
    p.circle(c, c, 128, p.rad([(0, "#fff5b0", 0.9), (0.6, "#ffc21a", 0.35), (1, "#ff9d00", 0)]), None, 0)
    n = 16
    for i in range(n):
        a0 = math.radians(i * 360 / n - 4)
        a1 = math.radians(i * 360 / n + 4)
        col = "#ffd23a" if i % 2 else "#ff9d1a"
        p.poly([(c + 22 * math.cos(a0), c + 22 * math.sin(a0)), (c + 122 * math.cos(a0 - 0.05), c + 122 * math.sin(a0 - 0.05)),
                (c + 122 * math.cos(a1 + 0.05), c + 122 * math.sin(a1 + 0.05)), (c + 22 * math.cos(a1), c + 22 * math.sin(a1))],
               col, INK, 2.5, 0.85)
    p.poly(burst(c, c, 88, 64, 16, 360 / 32), p.rad([(0, "#fff7c0"), (0.7, "#ffc21a"), (1, "#f09000")]), INK, 4)
    p.circle(c, c, 56, "none", "#ffffff", 3, 0.5)
    p.circle(c, c, 44, p.rad([(0, "#ffef8a"), (1, "#e89a00")], cx=0.4, cy=0.35), INK, 4)
    p.poly(star_points(c, c, 30, 13), p.lin([(0, "#ffffff"), (1, "#ffe27a")]), INK, 3.5)
    for i in range(16):
        a = math.radians(i * 22.5 + 11.25)
        p.circle(c + 76 * math.cos(a), c + 76 * math.sin(a), 4, "#ffffff", INK, 2)
    return p


def offer_icon():
    p = Pic(56, 56, OBJECTS)
    p.poly(burst(28, 27, 27, 19, 12), p.lin([(0, "#ff7ad9"), (1, "#b43cf0")]), INK, 3)
    p.circle(28, 27, 16, p.rad([(0, "#fff"), (1, "#ffd6f3")], cx=0.4, cy=0.35), INK, 2.5)
    gem(p, 28, 27, 18, 21, "#35e0ff", 2.2)
    p.poly(star_points(44, 10, 5, 2, 4, 0), "#ffffff", INK, 1.5)
    p.poly(star_points(10, 44, 4, 1.6, 4, 0), "#ffffff", INK, 1.5)
    return p


def portal():
    p = Pic(80, 80, OBJECTS)
    c = 40
    p.circle(c, c, 37, p.rad([(0, "#ffe6fb"), (0.3, "#ff6fdc"), (0.7, "#b02ee0"), (1, "#4a0a7a")]), INK, 3.5)
    for i in range(6):
        col = "#ffffff" if i % 2 == 0 else "#ffb3ef"
        p.path("M40 40 Q64 34 66 12 Q56 30 40 40 Z", col, None, 0, 0.8, ' transform="rotate(%d 40 40)"' % (i * 60))
        p.path("M40 40 Q54 44 66 30", "none", "#5b0a8a", 2, 0.6, ' transform="rotate(%d 40 40)"' % (i * 60 + 30))
    p.circle(c, c, 9, p.rad([(0, "#ffffff"), (1, "#ffc2f0")]), INK, 2.5)
    p.circle(c, c, 37, "none", INK, 3.5)
    p.circle(c, c, 33, "none", "#ff9be8", 1.5, 0.7)
    return p


def chest():
    p = Pic(60, 60, OBJECTS)
    wood = p.lin([(0, "#e8944a"), (1, "#8a4416")])
    p.poly(star_points(50, 9, 6, 2, 4, 0), "#ffffff", INK, 1.5)
    p.path("M8 30 L10 12 Q30 6 50 12 L52 30 Z", p.lin([(0, "#6b3210"), (1, "#a85a22")]), INK, 3)  # open lid
    p.path("M10 12 Q30 6 50 12", "none", "#ffc21a", 3)
    gem(p, 20, 24, 11, 13, "#ff4fc8", 2)
    gem(p, 40, 24, 11, 13, "#7cff5a", 2)
    gem(p, 30, 21, 14, 16, "#35e0ff", 2.2)
    p.rect(5, 30, 50, 25, wood, INK, 3, 3)
    p.rect(5, 30, 50, 6, "#ffc21a", INK, 2.5)
    for x in (13, 47):
        p.rect(x - 3, 30, 6, 25, "#ffc21a", INK, 2.2)
    p.rect(24, 36, 12, 12, "#ffd23a", INK, 2.5, 2)
    p.circle(30, 41, 2, INK, None, 0)
    p.line(30, 42, 30, 45, INK, 2)
    p.path("M9 40 L9 50", "none", "#ffffff", 2, 0.45)
    return p


PICTURES = {
    "classup_arrow": (32, 32, [classup_arrow]),
    "button_dismiss": (48, 48, [button_dismiss]),
    "button_share": (48, 48, [button_share]),
    "button_no": (64, 64, [button_no]),
    "button_ok": (64, 64, [button_ok]),
    "arrow_left": (48, 48, [lambda: arrow("left")]),
    "arrow_right": (48, 48, [lambda: arrow("right")]),
    "switch_sound": (64, 64, [lambda: switch_sound(True), lambda: switch_sound(False)]),
    "switch_music": (64, 64, [lambda: switch_music(True), lambda: switch_music(False)]),
    "btn_hero_gallery": (64, 64, [btn_hero_gallery]),
    "btn_material_gallery": (64, 64, [btn_material_gallery]),
    "btn_achievements": (64, 64, [btn_achievements]),
    "btn_credits": (64, 64, [btn_credits]),
    "btn_supercode": (64, 64, [btn_supercode]),
    "btn_share": (48, 48, [button_share]),
    "spin_wheel": (260, 260, [spin_wheel]),
    "rankup_badge": (100, 100, [rankup_badge]),
    "rankup_arrows": (40, 40, [lambda i=i: rankup_arrows(i) for i in range(4)]),
    "offer_icon": (56, 56, [offer_icon]),
    "portal": (80, 80, [portal]),
    "chest": (60, 60, [chest]),
}
