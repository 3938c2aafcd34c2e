"""The city-map table of the control room and the shop's vending machine."""
import math

from palette import INK, shade
from svg import OBJECTS, Pic, burst, f, star_points
from objects.icons import gem


def mini_city(p, x, y, w, h, holo=False):
    """A tiny top-down city on the table screen."""
    if holo:
        cols = ["#7ae8ff", "#b3f4ff", "#5fd0ff"]
    else:
        cols = ["#5c8dff", "#ff8a1f", "#3fe35a", "#ffe03a"]
    p.path("M%s %s Q%s %s %s %s" % (f(x), f(y + h * 0.7), f(x + w * 0.5), f(y + h * 0.4), f(x + w), f(y + h * 0.75)),
           "none", "#2f8ef0" if not holo else "#ffffff", 5, 0.9)
    k = 0
    for r in range(3):
        for c in range(5):
            bx = x + 6 + c * (w - 12) / 5
            by = y + 5 + r * (h - 8) / 3
            if (r * 5 + c) % 4 == 3:
                continue
            p.rect(bx, by, (w - 12) / 5 - 4, (h - 8) / 3 - 5, cols[k % len(cols)], INK if not holo else "#ffffff", 1.5,
                   1, 0.9 if holo else 1)
            k += 1


def map_button(grade):
    p = Pic(200, 150, OBJECTS)
    if grade == 1:
        # a sturdy table with a paper map and pins
        p.ellipse(100, 142, 86, 7, INK, None, 0, 0.35)
        for x in (30, 170):
            p.rect(x - 6, 96, 12, 44, "#7a3b12", INK, 3)
        p.path("M12 70 L188 70 L196 100 L4 100 Z", p.lin([(0, "#d9843a"), (1, "#9a5420")]), INK, 3.5)
        p.rect(4, 98, 192, 10, "#7a3b12", INK, 3, 2)
        p.path("M34 46 L168 46 L180 92 L20 92 Z", "#fff3cf", INK, 3)
        p.path("M40 52 L162 52 L172 88 L28 88 Z", "#c9e6a8", INK, 1.5)
        p.path("M30 76 Q80 62 100 74 Q130 86 174 70", "none", "#2f8ef0", 5)
        for x, y, c in ((60, 60, "#e8312f"), (120, 64, "#ffd23a"), (90, 82, "#2f7bf0"), (150, 80, "#3fcf5a")):
            p.line(x, y, x, y - 12, INK, 2)
            p.circle(x, y - 13, 4.5, c, INK, 2)
        p.path("M46 60 L58 66 L52 70", "none", "#7a5a3a", 1.5)
        p.rect(134, 54, 14, 8, "#d9c08a", INK, 1.5, 1)
    elif grade == 2:
        # a console with a glowing screen map
        p.ellipse(100, 142, 86, 7, INK, None, 0, 0.35)
        p.path("M40 100 L160 100 L150 140 L50 140 Z", p.lin([(0, "#5d8ff0"), (1, "#2c4fb0")]), INK, 3.5)
        for i, c in enumerate(("#ff4a4a", "#ffd23a", "#7dffb0", "#7ae8ff")):
            p.circle(74 + i * 17, 122, 4.5, c, INK, 2)
        p.path("M8 40 L192 40 L182 104 L18 104 Z", "#3a3f55", INK, 4)
        p.path("M18 48 L182 48 L174 96 L26 96 Z", p.rad([(0, "#1f5f8a"), (1, "#0f2a45")]), INK, 2.5)
        mini_city(p, 36, 52, 128, 40)
        p.path("M18 48 L182 48 L174 96 L26 96 Z", "none", "#7ae8ff", 2, 0.8)
        p.circle(100, 36, 5, "#ff4a4a", INK, 2)
        p.path("M30 52 L60 52 L40 70 Z", "#ffffff", None, 0, 0.2)
    else:
        # a hologram projector table: glowing city rising over a gold-trimmed base, beams and sparkles
        gold = p.lin([(0, "#fff3a0"), (0.5, "#ffc21a"), (1, "#c87d00")], 0, 0, 1, 0)
        p.ellipse(100, 70, 96, 66, p.rad([(0, "#7ae8ff", 0.55), (1, "#7ae8ff", 0)]), None, 0)
        p.poly([(30, 110), (8, 40), (192, 40), (170, 110)], "#7ae8ff", None, 0, 0.22)
        p.ellipse(100, 44, 92, 18, "#b3f4ff", "#ffffff", 2, 0.45)
        # holo buildings
        for i, (x, hgt) in enumerate(((30, 30), (48, 46), (66, 26), (84, 62), (104, 40), (122, 54), (140, 30), (158, 38))):
            p.rect(x, 74 - hgt, 14, hgt, "#7ae8ff", "#ffffff", 1.8, 1, 0.7)
            for k in range(1, int(hgt / 10)):
                p.line(x + 3, 74 - hgt + k * 10, x + 11, 74 - hgt + k * 10, "#ffffff", 1.2, 0.7)
        p.poly(star_points(91, 6, 6, 2.5), "#fff36a", INK, 1.5)
        for x, y in ((22, 24), (180, 18), (150, 8)):
            p.poly(star_points(x, y, 5, 1.6, 4, 0), "#ffffff", None, 0)
        p.ellipse(100, 142, 86, 7, INK, None, 0, 0.35)
        p.path("M22 96 L178 96 L168 140 L32 140 Z", p.lin([(0, "#4b1f9a"), (1, "#2a0f5a")]), INK, 3.5)
        p.ellipse(100, 92, 84, 16, p.lin([(0, "#6a3ad0"), (1, "#3a1a80")]), INK, 3.5)
        p.ellipse(100, 88, 70, 10, p.rad([(0, "#ffffff"), (0.5, "#7ae8ff"), (1, "#2fa3ff")]), INK, 2.5)
        p.ellipse(100, 92, 84, 16, "none", gold, 2.5)
        p.rect(32, 118, 136, 6, gold, INK, 2, 2)
        for i in range(6):
            p.circle(46 + i * 22, 130, 3.5, ["#ff4a4a", "#7dffb0", "#ffd23a"][i % 3], INK, 1.6)
    return p


def vending_machine():
    p = Pic(140, 220, OBJECTS)
    p.ellipse(70, 214, 62, 6, INK, None, 0, 0.35)
    body = p.lin([(0, "#5a1f8a"), (0.5, "#7b2fd0"), (1, "#3a0f5a")], 0, 0, 1, 0)
    p.rect(8, 10, 124, 200, body, INK, 4, 8)
    # marquee sign (no letters: a neon bolt and stars)
    p.rect(16, 16, 108, 26, "#15151f", INK, 3, 5)
    p.poly([(60, 20), (76, 20), (70, 28), (80, 28), (62, 40), (66, 31), (56, 31)], "#ffe14a", INK, 1.8)
    for x in (30, 108):
        p.poly(star_points(x, 29, 7, 3), "#ff5ca8", INK, 1.5)
    # glass window with shelves of glowing goods
    p.rect(16, 48, 82, 128, p.lin([(0, "#1a1038"), (1, "#2a1a5a")]), INK, 3, 4)
    goods = [("gem", "#35e0ff"), ("can", "#3fe35a"), ("pot", "#ff4fc8"), ("can", "#ffd23a"), ("gem", "#ff4fc8"),
             ("pot", "#7ae8ff"), ("pot", "#ffd23a"), ("gem", "#7cff5a"), ("can", "#ff4a4a"), ("can", "#7ae8ff"),
             ("pot", "#3fe35a"), ("gem", "#ffd23a")]
    for r in range(4):
        y = 80 + r * 30
        p.rect(18, y, 78, 4, "#9aa6b8", INK, 1.5)
        for c in range(3):
            kind, col = goods[r * 3 + c]
            x = 31 + c * 26
            p.circle(x, y - 11, 12, col, None, 0, 0.25)
            if kind == "gem":
                gem(p, x, y - 10, 14, 16, col, 1.8)
            elif kind == "can":
                p.rect(x - 6, y - 22, 12, 21, col, INK, 2, 3)
                p.rect(x - 6, y - 15, 12, 6, "#ffffff", INK, 1.2)
            else:
                p.path("M%s %s L%s %s Q%s %s %s %s Q%s %s %s %s Z" % (
                    f(x - 3), f(y - 24), f(x + 3), f(y - 24), f(x + 10), f(y - 9), f(x), f(y - 1), f(x - 10), f(y - 9),
                    f(x - 3), f(y - 24)), col, INK, 2)
                p.rect(x - 4, y - 27, 8, 4, "#c87d00", INK, 1.4, 1)
            p.path("M%s %s l0 6" % (f(x - 3), f(y - 18)), "none", "#ffffff", 1.6, 0.7)
    p.path("M22 56 L22 110", "none", "#ffffff", 4, 0.25)
    p.path("M30 54 L92 150", "none", "#ffffff", 2, 0.12)
    # keypad, coin slot, cash slot
    p.rect(104, 48, 22, 92, "#3a1a5a", INK, 3, 4)
    for r in range(4):
        for c in range(2):
            p.rect(107 + c * 9, 54 + r * 10, 7, 7, "#ffe14a" if (r + c) % 2 else "#7ae8ff", INK, 1.2, 1)
    p.rect(110, 100, 10, 16, "#15151f", INK, 2, 2)
    p.line(115, 103, 115, 113, "#c9ced8", 2)
    p.rect(107, 122, 16, 6, "#15151f", INK, 1.8, 1)
    # dispenser flap
    p.rect(16, 182, 82, 20, "#15151f", INK, 3, 3)
    p.rect(22, 186, 70, 8, "#2a1a5a", INK, 1.5, 2)
    # shady touches: a dent, stickers, a skull-ish smile sticker, tape
    p.path("M110 160 q6 4 10 -2", "none", INK, 2)
    p.circle(114, 168, 8, "#3fe35a", INK, 2)
    p.path("M110 166 L112 164 M116 166 L118 164 M110 171 Q114 174 118 171", "none", INK, 1.6)
    p.rect(104, 184, 22, 8, "#ffd23a", INK, 1.8, 0, rot=-12)
    p.path("M106 188 L124 186", "none", INK, 1, 0.5)
    p.circle(60, 6, 0.1, "none", None, 0)
    # legs
    for x in (18, 114):
        p.rect(x, 208, 10, 6, INK, None, 0)
    return p


PICTURES = {
    "map_button": (200, 150, [lambda g=g: map_button(g) for g in (1, 2, 3)]),
    "vending_machine": (140, 220, [vending_machine]),
}
