"""Interface pictures: bars, windows, buttons, rows, markers, figures."""
import math
import random
from palette import INK, shade
from svg import Pic, f, rrect_path
from rooms.common import emblem, skyline
from rooms import figures, letters

PANEL = [(0, "#2e2498"), (1, "#150e52")]
STRIP = [(0, "#1a1060"), (1, "#0f0a3e")]
GOLD = "#ffe03a"


def panel(p, x, y, w, h, r, fill, rim=GOLD, shadow=True, sw=4):
    if shadow:
        p.path(rrect_path(x + 4, y + 5, w, h, r), INK, None, 0, 0.55)
    p.path(rrect_path(x, y, w, h, r), rim, INK, sw)
    p.path(rrect_path(x + 5, y + 5, w - 10, h - 10, max(1, r - 4)), fill, INK, 2.5)


# ---------------------------------------------------------------- bars
# The two bars lie over the whole screen, the screen's middle left bare: each
# is its own picture, cropped to its band, so that drawing one costs its band
# alone; both are drawn where a whole-screen picture would be.
TOP_BAND = (0, 0, 360, 62)
NAV_BAND = (0, 548, 360, 92)


def currency_bar():
    p = Pic(360, 640)
    p.rect(0, 0, 360, 58, p.lin([(0, "#2a1f9a"), (1, "#15105a")]), None, 0)
    p.halftone(0, 0, 360, 58, 8, 1.8, "#4a3ad0", 0.6, "down")
    p.rays(300, 30, 200, 16, "#5a4ae0", 0.25, clip=(0, 0, 360, 52))
    p.rect(-4, 52, 368, 7, GOLD, INK, 3)
    p.line(0, 59, 360, 59, INK, 3)
    # slots
    for (x0, x1, col) in ((8, 138, "#2fb84a"), (142, 215, "#e23aa8")):
        p.path(rrect_path(x0 + 2, 15, x1 - x0, 32, 16), INK, None, 0, 0.6)
        p.path(rrect_path(x0, 13, x1 - x0, 32, 16), "#0c0830", INK, 3)
        p.path(rrect_path(x0 + 3, 16, x1 - x0 - 6, 8, 4), "#ffffff", None, 0, 0.08)
        p.rect(x0 + 3, 38, x1 - x0 - 6, 3, col, None, 0, op=0.7)
    # sockets for the three top buttons
    for x in (240, 285, 330):
        p.circle(x, 30, 22, "#0c0830", INK, 3)
        p.circle(x, 30, 22, "none", "#5a4ae0", 1.5, 0.8)
    return p.crop(*TOP_BAND)


def navigation_bar():
    p = Pic(360, 640)
    p.path("M0 566 Q180 548 360 566 V640 H0 Z", INK, None, 0)
    p.path("M0 570 Q180 552 360 570 V640 H0 Z", p.lin([(0, "#2a1f9a"), (1, "#0f0a3e")]), None, 0)
    p.halftone(0, 560, 360, 80, 8, 1.8, "#4a3ad0", 0.55, "up")
    p.path("M0 566 Q180 548 360 566 L360 572 Q180 554 0 572 Z", GOLD, INK, 2.5)
    for x in (36, 108, 180, 252, 324):
        p.circle(x, 596, 37, "#0c0830", INK, 3)
        p.circle(x, 596, 37, "none", "#5a4ae0", 2, 0.8)
    return p.crop(*NAV_BAND)


def band(name, box, draw):
    """A job for a whole-screen picture cropped to box: its size is the box's
    and its origin stays at the screen's centre."""
    x, y, w, h = box
    return (name, w, h, (180 - x, 320 - y), [(name, draw)])


def icon_bucks():
    p = Pic(24, 24)
    p.rect(2, 5, 19, 13, "#2fb84a", INK, 1.8, r=2)  # a note behind
    p.circle(13, 13, 9.5, "#5fe36a", INK, 2)
    p.circle(13, 13, 7, "#2fb84a", "#1f7a3a", 1.2)
    p.path("M9.5 8.5 H11.8 V12 H14.2 V8.5 H16.5 V17.5 H14.2 V14 H11.8 V17.5 H9.5 Z", "#ffffff", INK, 1)
    p.circle(9.5, 8.5, 1.2, "#ffffff", None, 0, 0.7)
    return p


def icon_crystal(p=None, cx=12, cy=12, s=1.0, sw=1.8):
    own = p is None
    if own:
        p = Pic(24, 24)
    P = lambda x, y: (cx + x * s, cy + y * s)
    p.poly([P(-7, -4), P(-3, -9), P(3, -9), P(7, -4), P(0, 10)], "#e23aa8", INK, sw)
    p.poly([P(-7, -4), P(7, -4), P(0, 10)], "#b660f2", None, 0)
    p.poly([P(-3, -4), P(3, -4), P(0, 10)], "#ff78b8", None, 0)
    p.poly([P(-3, -9), P(3, -9), P(3, -4), P(-3, -4)], "#ffb3cf", None, 0)
    p.poly([P(-7, -4), P(-3, -9), P(3, -9), P(7, -4), P(0, 10)], "none", INK, sw)
    p.path("M%s %s L%s %s" % (f(P(-7, -4)[0]), f(P(-7, -4)[1]), f(P(7, -4)[0]), f(P(7, -4)[1])), "none", INK, sw * 0.6)
    p.circle(P(-2, -6)[0], P(-2, -6)[1], 1.2 * s, "#ffffff", None, 0)
    return p


# ---------------------------------------------------------------- round badges
def badge(p, cx, cy, r, col, rim=GOLD):
    p.circle(cx + 1.5, cy + 2.5, r, INK, None, 0, 0.5)
    p.circle(cx, cy, r, rim, INK, 3)
    p.circle(cx, cy, r * 0.8, p.rad([(0, shade(col, 0.35)), (1, shade(col, -0.2))], 0.4, 0.35, 0.7), INK, 2.5)
    p.rays(cx, cy, r * 0.8, 12, "#ffffff", 0.1)
    p.path("M%s %s A%s %s 0 0 1 %s %s" % (f(cx - r * 0.55), f(cy - r * 0.3), f(r * 0.62), f(r * 0.62), f(cx + r * 0.3),
                                          f(cy - r * 0.58)), "none", "#ffffff", r * 0.09, 0.55)


def top_button(k):
    p = Pic(40, 40)
    col = ["#e8262d", "#2fb84a", "#8a94a6"][k]
    badge(p, 19.5, 19.5, 17.5, col)
    if k == 0:   # masked hero head
        p.path("M12 27 Q10 12 20 11 Q30 12 28 27 Q20 32 12 27 Z", "#f6d2b0", INK, 2.2)
        p.path("M11 16 Q20 9 29 16 Q29 12 20 8 Q11 12 11 16 Z", "#2c2838", INK, 1.8)
        p.path("M11 18 Q20 15 29 18 L28 23 Q24 24 20 21 Q16 24 12 23 Z", "#2450e0", INK, 1.8)
        p.ellipse(16, 20, 2, 1.3, "#ffffff", None, 0)
        p.ellipse(24, 20, 2, 1.3, "#ffffff", None, 0)
        p.path("M17 27 q3 2 6 0", "none", INK, 1.5)
    elif k == 1:   # backpack of materials
        p.path("M13 14 Q13 8 20 8 Q27 8 27 14", "none", INK, 2.5)
        p.rect(10.5, 13, 19, 18, "#d9a55b", INK, 2.2, r=4)
        p.rect(13, 21, 14, 8, "#b0743a", INK, 1.8, r=2)
        p.path("M10.5 18 Q20 21 29.5 18", "none", INK, 1.8)
        p.circle(20, 17.5, 1.6, "#ffe03a", INK, 1)
        icon_crystal(p, 27, 12, 0.45, 1.2)
        p.circle(12, 11, 3, "#39f0a0", INK, 1.4)
    else:   # gear
        d = []
        for i in range(16):
            a = math.radians(i * 22.5 - 5.6)
            rr = 11.5 if i % 2 == 0 else 8.5
            a2 = math.radians(i * 22.5 + 5.6)
            d.append("%s %s L%s %s" % (f(20 + rr * math.cos(a)), f(20 + rr * math.sin(a)),
                                       f(20 + rr * math.cos(a2)), f(20 + rr * math.sin(a2))))
        p.path("M" + " L".join(d) + " Z", "#e6e6ee", INK, 2.2)
        p.circle(20, 20, 4, "#4c566e", INK, 2)
    return p


def bottom_button(k):
    p = Pic(68, 68)
    col = ["#ff7a1a", "#2fb84a", "#2450e0", "#e8262d", "#8a2ee0"][k]
    badge(p, 33, 33, 30, col)
    c = 33
    if k == 0:   # recruitment: a hero silhouette with a plus
        p.circle(29, 24, 7.5, "#f6d2b0", INK, 2.5)
        p.path("M15 48 Q15 34 29 34 Q43 34 43 48 Z", "#f4f4f8", INK, 2.5)
        p.path("M27 34 L29 42 L31 34", "none", "#e8262d", 2.5)
        p.path("M22 21 Q29 14 36 21 Q33 18 29 18 Q25 18 22 21 Z", "#2c2838", INK, 1.5)
        p.circle(45, 40, 8.5, "#2fb84a", INK, 2.5)
        p.path("M45 35.5 V44.5 M40.5 40 H49.5", "none", "#ffffff", 3)
    elif k == 1:   # lab: flask with bubbles
        p.path("M27 14 H39 M29 14 V27 L18 46 Q16 50 21 50 H45 Q50 50 48 46 L37 27 V14", "#e6f6ff", INK, 2.5)
        p.path("M23 38 H43 L48 46 Q50 50 45 50 H21 Q16 50 18 46 Z", "#5fe35a", INK, 2.5)
        p.circle(28, 44, 2.5, "#ffffff", INK, 1)
        p.circle(37, 41, 1.8, "#ffffff", INK, 1)
        p.circle(42, 22, 3, "#bfffb0", INK, 1.5)
        p.circle(46, 14, 2, "#bfffb0", INK, 1.3)
        p.rect(26, 11, 14, 5, "#b9c3d3", INK, 2, r=1.5)
    elif k == 2:   # control: a monitor with a radar and map pin
        p.rect(14, 17, 38, 26, "#0b2a5a", INK, 2.5, r=3)
        p.circle(33, 30, 9, "none", "#39f0ff", 1.6)
        p.circle(33, 30, 4.5, "none", "#39f0ff", 1.3)
        p.path("M33 30 L41 26", "none", "#39f0ff", 2)
        p.path("M27 46 L39 46 L41 52 L25 52 Z", "#b9c3d3", INK, 2.2)
        p.path("M42 12 Q48 12 48 18 Q48 22 42 28 Q36 22 36 18 Q36 12 42 12 Z", "#e8262d", INK, 2.2)
        p.circle(42, 18, 2.2, "#ffffff", None, 0)
    elif k == 3:   # training: dumbbell
        p.g("rotate(-30 33 33)")
        p.rect(19, 30, 28, 6, "#b9c3d3", INK, 2.2, r=2)
        p.rect(12, 21, 9, 24, "#2c2838", INK, 2, r=3)
        p.rect(45, 21, 9, 24, "#2c2838", INK, 2, r=3)
        p.rect(8, 25, 6, 16, "#4c566e", INK, 2, r=2)
        p.rect(52, 25, 6, 16, "#4c566e", INK, 2, r=2)
        p.end()
        p.star(50, 15, 5, 2, 4, -90, "#ffffff", INK, 1.2)
    else:   # shop: a money bag with a price tag
        p.path("M24 22 Q33 27 42 22 L39 16 Q33 19 27 16 Z", "#d9a55b", INK, 2.2)
        p.path("M26 24 Q12 34 16 46 Q20 53 33 53 Q46 53 50 46 Q54 34 40 24 Z", "#f2c12e", INK, 2.5)
        p.path("M33 29 V48 M38 32 Q28 30 29 36 Q30 40 36 40 Q40 42 37 46 Q33 48 28 45", "none", INK, 2.5)
        p.path("M42 12 L54 12 L56 20 L48 26 L40 18 Z", "#ffffff", INK, 2)
        p.circle(51, 16, 1.5, INK, None, 0)
    return p


def close_button():
    p = Pic(40, 40)
    p.circle(21, 22, 17, INK, None, 0, 0.5)
    p.circle(20, 20, 17, "#ffffff", INK, 3)
    p.circle(20, 20, 13.5, p.rad([(0, "#ff6a5a"), (1, "#c8102a")], 0.4, 0.35, 0.7), INK, 2)
    p.path("M14 14 L26 26 M26 14 L14 26", "none", INK, 7)
    p.path("M14 14 L26 26 M26 14 L14 26", "none", "#ffffff", 3.6)
    return p


def pill(w, h, col):
    # The pill fills its picture, which is the area it answers to: its face,
    # which carries the label, stands over a shaded rim from 1 to h - 7, so
    # its middle lies 3 pixels above the picture's; a thin shadow falls
    # under it.
    p = Pic(w, h)
    r = (h - 4) / 2.0
    p.path(rrect_path(3, 4, w - 4, h - 4, r), INK, None, 0, 0.55)
    p.path(rrect_path(1, 1, w - 4, h - 4, r), shade(col, -0.35), INK, 3)
    p.path(rrect_path(1, 1, w - 4, h - 8, r), p.lin([(0, shade(col, 0.3)), (1, col)]), INK, 2.5)
    p.path(rrect_path(1 + r * 0.6, 4, w - 4 - r * 1.2, (h - 8) * 0.32, (h - 8) * 0.16), "#ffffff", None, 0, 0.35)
    p.halftone(w * 0.6, 3, w * 0.35, h - 11, 5, 1.1, shade(col, 0.5), 0.4, "left")
    return p


# ---------------------------------------------------------------- windows
# The divider under a full-size window's title strip, and the first line
# below it, where the window's lists and scrolling texts begin. Nothing of
# the window rises above its top edge, over the currency bar.
STRIP_Y = 91
STRIP_BOTTOM = 100


def window_large():
    p = Pic(360, 640)
    x, y, w, h = 8, 56, 344, 510
    p.path(rrect_path(x + 5, y + 6, w, h, 18), INK, None, 0, 0.6)
    p.path(rrect_path(x, y, w, h, 18), GOLD, INK, 4)
    p.path(rrect_path(x + 6, y + 6, w - 12, h - 12, 13), p.lin(PANEL), INK, 3)
    p.halftone(x + 8, STRIP_BOTTOM, w - 16, 552 - STRIP_BOTTOM, 11, 2.2, "#4a3ad8", 0.55, "down")
    # title strip: the heading band, then the divider; lists show below it
    p.path("M14 %d Q14 62 28 62 H332 Q346 62 346 %d V%d H14 Z" % (76, 76, STRIP_Y + 2), p.lin(STRIP), None, 0)
    p.rays(180, 76, 240, 24, "#3a2aa0", 0.35, clip=(16, 64, 344, STRIP_Y))
    p.path("M14 76 Q14 62 28 62 H332 Q346 62 346 76 V%d H14 Z" % (STRIP_Y + 2), "none", INK, 3)
    p.rect(12, STRIP_Y, 336, 6, "#e23aa8", INK, 2.5)
    # footer
    p.rect(14, 540, 332, 20, "#15105a", None, 0, op=0.8)
    p.line(14, 540, 346, 540, "#5a4ae0", 2)
    return p


def window_small():
    p = Pic(360, 640)
    x, y, w, h = 30, 190, 300, 260
    p.path(rrect_path(x + 5, y + 6, w, h, 18), INK, None, 0, 0.6)
    p.path(rrect_path(x, y, w, h, 18), GOLD, INK, 4)
    p.path(rrect_path(x + 6, y + 6, w - 12, h - 12, 13), p.lin(PANEL), INK, 3)
    p.halftone(x + 8, 240, w - 16, 200, 11, 2.2, "#4a3ad8", 0.55, "down")
    p.path("M36 210 Q36 196 50 196 H310 Q324 196 324 210 V236 H36 Z", p.lin(STRIP), None, 0)
    p.rays(180, 216, 160, 20, "#3a2aa0", 0.35, clip=(38, 198, 322, 234))
    p.path("M36 210 Q36 196 50 196 H310 Q324 196 324 210 V236 H36 Z", "none", INK, 3)
    p.rect(34, 234, 292, 6, "#e23aa8", INK, 2.5)
    for cx in (50, 310):
        p.circle(cx, 430, 3.5, GOLD, INK, 1.5)
    return p


def dialog(w, h, strip):
    """The phone's own dialogs (text input, message) in the game's window
    look: gold frame, dark panel, a title strip `strip` tall, the pink band."""
    p = Pic(w, h)
    p.path(rrect_path(5, 6, w - 8, h - 9, 16), INK, None, 0, 0.6)
    p.path(rrect_path(2, 2, w - 8, h - 9, 16), GOLD, INK, 4)
    p.path(rrect_path(8, 8, w - 20, h - 21, 11), p.lin(PANEL), INK, 3)
    p.halftone(10, strip + 14, w - 24, h - strip - 28, 11, 2.2, "#4a3ad8", 0.55, "down")
    top = "M8 20 Q8 8 20 8 H%s Q%s 8 %s 20 V%s H8 Z" % (f(w - 24), f(w - 12), f(w - 12), f(strip))
    p.path(top, p.lin(STRIP), None, 0)
    p.rays(w / 2, strip / 2 + 4, w * 0.7, 20, "#3a2aa0", 0.35, clip=(10, 10, w - 14, strip))
    p.path(top, "none", INK, 3)
    p.rect(6, strip - 1, w - 16, 6, "#e23aa8", INK, 2.5)
    for cx in (20, w - 26):
        p.circle(cx, h - 22, 3.5, GOLD, INK, 1.5)
    return p


def text_field(w, h):
    """A text field: white, sunk into the panel, clearly a place to type."""
    p = Pic(w, h)
    p.path(rrect_path(2, 2, w - 4, h - 4, 8), "#0c0830", INK, 3)
    p.path(rrect_path(5, 6, w - 10, h - 10, 6), "#ffffff", None, 0)
    p.path(rrect_path(5, 6, w - 10, 5, 2.5), "#c9d2e0", None, 0)
    p.path(rrect_path(5, 5, w - 10, h - 9, 6), "none", "#5a4ae0", 2)
    return p


# ------------------------------------------------------------ small motions
# Pictures of a few frames that the rooms show in place, slowly, to live a
# little: each frame is one step of a loop the game cycles through.
def led(col, on):
    p = Pic(14, 14)
    if on:
        p.circle(7, 7, 7, p.rad([(0, col, 0.8), (1, col, 0)]), None, 0)
    p.circle(7, 7, 3.4, col if on else shade(col, -0.6), INK, 1.5)
    if on:
        p.circle(6, 6, 1.2, "#ffffff", None, 0)
    return p


def bubbles(k):
    """Bubbles rising through a tank's liquid, a quarter of the way per frame."""
    p = Pic(40, 120)
    for i, (x, r) in enumerate(((12, 3.2), (27, 2.2), (19, 4), (31, 3), (9, 2.4), (23, 2.8))):
        y = (120 - ((i * 37 + k * 10) % 120)) - 4
        if 6 < y < 116:
            p.circle(x, y, r, "#ffffff", INK, 1, 0.75)
            p.circle(x - r * 0.35, y - r * 0.35, r * 0.3, "#ffffff", None, 0)
    return p


def steam(k):
    """Steam curling up from a hot mug, three frames."""
    p = Pic(18, 24)
    for i, x in enumerate((6, 12)):
        wob = ((k + i) % 3 - 1) * 2
        p.path("M%d 22 q%d -4 0 -8 q%d -4 0 -8" % (x, 3 + wob, -3 - wob), "none", "#ffffff", 2, 0.85 - 0.2 * ((k + i) % 2))
    return p


def vending_glow(k):
    """The vending machine's light on the wall, breathing."""
    p = Pic(200, 270)
    op = (0.35, 0.5, 0.65)[k]
    p.ellipse(100, 135, 96, 130, p.rad([(0, "#39f0ff", op), (0.55, "#ff4fd8", op * 0.5), (1, "#ff4fd8", 0)]), None, 0)
    return p


def neon_off():
    """The SHADY sign with its tubes out, for the moments it flickers."""
    p = Pic(170, 56)
    ps, _ = letters.word_paths("SHADY", 14, 10, 34, skew=-0.1)
    p.rect(2, 2, 166, 52, "#1b0a24", INK, 3.5, r=6)
    for d, _ in ps:
        p.path(d, "#5a2a50", "#8a3a7a", 2.5, evenodd=True)
    return p


def cat_blink():
    """Lids over the alley cat's eyes."""
    p = Pic(16, 6)
    p.rect(1, 1, 14, 4, INK, None, 0, r=2)
    return p


def coin(k):
    """A Hero Buck spinning as it falls: face, turning, edge, turning."""
    p = Pic(22, 22)
    w = (10, 6.5, 2, 6.5)[k]
    p.ellipse(11, 11, w, 10, "#ffc21a", INK, 2)
    if w > 3:
        p.ellipse(11, 11, w * 0.62, 6.5, "none", "#fff3a0", 1.6)
        p.path("M%s 7 L%s 15 M%s 7 L%s 15 M%s 11 L%s 11" % (
            f(11 - w * 0.3), f(11 - w * 0.3), f(11 + w * 0.3), f(11 + w * 0.3), f(11 - w * 0.3), f(11 + w * 0.3)),
            "none", "#b07a08", 1.6)
    else:
        p.line(11, 3, 11, 19, "#fff3a0", 1.2)
    return p


def window_top():
    p = Pic(360, 640)
    # outer rim only (a ring between the outer and inner outlines), redrawn over scrolled rows
    outer = rrect_path(8, 56, 344, 510, 18)
    inner = rrect_path(12, 60, 336, 502, 14)
    p.path(outer + " " + inner, GOLD, None, 0, evenodd=True)
    p.path(outer, "none", INK, 4)
    p.path(rrect_path(11, 59, 338, 504, 15), "none", INK, 2)
    # divider under the title strip
    p.rect(12, STRIP_Y, 336, 6, "#e23aa8", INK, 2.5)
    # footer band that hides rows below the list
    p.rect(12, 533, 336, 28, p.lin([(0, "#1e1670"), (1, "#15105a")]), None, 0)
    p.halftone(14, 536, 332, 24, 8, 1.6, "#4a3ad8", 0.6, "up")
    p.rect(12, 533, 336, 6, GOLD, INK, 2.5)
    p.path("M14 545 V546 Q14 560 28 560 H332 Q346 560 346 546 V545", "none", INK, 3)
    # corner rivets
    for cx, cy in ((22, 70), (338, 70), (22, 548), (338, 548)):
        p.circle(cx, cy, 4, "#fff3a0", INK, 2)
    return p


def popup():
    p = Pic(130, 140)
    p.path("M6 8 Q6 4 10 4 H122 Q126 4 126 8 V118 Q126 122 122 122 H80 L66 136 L64 122 H10 Q6 122 6 118 Z",
           INK, None, 0, 0.55)
    d = "M3 6 Q3 2 7 2 H119 Q123 2 123 6 V116 Q123 120 119 120 H76 L62 134 L60 120 H7 Q3 120 3 116 Z"
    p.path(d, GOLD, INK, 3.5)
    p.path("M8 10 Q8 7 11 7 H115 Q118 7 118 10 V112 Q118 115 115 115 H11 Q8 115 8 112 Z", p.lin(PANEL), INK, 2)
    p.halftone(10, 9, 106, 30, 6, 1.4, "#5a4ae0", 0.5, "down")
    return p


def row(w, h):
    p = Pic(w, h)
    p.path(rrect_path(4, 5, w - 7, h - 7, 10), INK, None, 0, 0.5)
    p.path(rrect_path(2, 2, w - 7, h - 7, 10), p.lin([(0, "#4a3ad8"), (1, "#2a1f9a")]), INK, 3)
    p.path(rrect_path(2, 2, 14, h - 7, 8), "#2ad0f0", INK, 2.5)
    p.rect(8, 4, 8, h - 11, "#2ad0f0", None, 0)
    p.line(16, 3, 16, h - 6, INK, 2.5)
    p.path(rrect_path(20, 5, w - 28, h - 13, 7), "none", "#8a7aff", 1.5, 0.8)
    p.path(rrect_path(24, 6, w - 38, 4, 2), "#ffffff", None, 0, 0.2)
    p.halftone(w - 110, 4, 104, h - 12, 7, 1.6, "#6a5af0", 0.5, "left")
    return p


def transition():
    p = Pic(360, 640)
    p.rect(0, 0, 360, 640, p.rad([(0, "#fff3a0"), (0.35, "#ffb020"), (0.8, "#e8262d"), (1, "#8a0a3a")], 0.5, 0.5, 0.75),
           None, 0)
    p.rays(180, 320, 800, 36, "#fff7c0", 0.35, rot=4, width=0.4)
    rnd = random.Random(7)
    d = []
    for i in range(70):
        a = rnd.uniform(0, 2 * math.pi)
        r0 = rnd.uniform(150, 260)
        r1 = r0 + rnd.uniform(80, 300)
        wdt = rnd.uniform(0.01, 0.03)
        d.append("M%s %s L%s %s L%s %s Z" % (f(180 + r0 * math.cos(a)), f(320 + r0 * math.sin(a)),
                                             f(180 + r1 * math.cos(a - wdt)), f(320 + r1 * math.sin(a - wdt)),
                                             f(180 + r1 * math.cos(a + wdt)), f(320 + r1 * math.sin(a + wdt))))
    p.path(" ".join(d), INK, None, 0, 0.85)
    p.halftone(0, 0, 360, 640, 14, 4, "#8a0a3a", 0.35, "radial", rmin=3.5)
    p.star(180, 320, 120, 70, 14, -90, "#ffffff", INK, 5, jitter=0.12, seed=3)
    p.star(180, 320, 96, 60, 14, -80, "#ffe03a", INK, 3, jitter=0.1, seed=5)
    emblem(p, 180, 322, 40)
    return p


# ---------------------------------------------------------------- upgrade and markers
def upgrade(fr):
    p = Pic(200, 200)
    spin = fr * 7.5
    p.circle(100, 104, 88, p.rad([(0, "#fff3a0", 0.9), (1, "#ffb020", 0)]), None, 0)
    p.g("rotate(%s 100 100)" % f(spin))
    p.star(100, 100, 86, 66, 16, -90, "#ffe03a", INK, 4, jitter=0.08, seed=2)
    p.end()
    # a gear behind
    d = []
    for i in range(20):
        a = math.radians(i * 18 - 4 + fr * 9)
        a2 = math.radians(i * 18 + 4 + fr * 9)
        rr = 56 if i % 2 == 0 else 46
        d.append("%s %s L%s %s" % (f(100 + rr * math.cos(a)), f(100 + rr * math.sin(a)), f(100 + rr * math.cos(a2)),
                                   f(100 + rr * math.sin(a2))))
    p.path("M" + " L".join(d) + " Z", "#8a94a6", INK, 3.5)
    p.circle(100, 100, 26, "#4c566e", INK, 3)
    # wrench (fixed, tilted)
    p.g("rotate(40 100 100)")
    p.rect(92, 52, 16, 96, "#b9c3d3", INK, 3.5, r=6)
    p.path("M84 40 Q84 24 100 22 L100 38 L108 44 L116 38 L116 22 Q132 26 130 44 Q128 60 108 60 H96 Q84 58 84 40 Z",
           "#b9c3d3", INK, 3.5)
    p.rect(96, 70, 4, 60, "#ffffff", None, 0, op=0.5)
    p.end()
    # hammer swinging
    ang = [-34, -8, 14, -8][fr]
    p.g("rotate(%s 120 160)" % f(ang))
    p.rect(112, 70, 16, 96, "#b0743a", INK, 3.5, r=5)
    p.rect(115, 74, 4, 86, "#d9a55b", None, 0)
    p.rect(82, 44, 74, 32, "#4c566e", INK, 3.5, r=4)
    p.rect(86, 48, 66, 8, "#8a94a6", None, 0)
    p.end()
    # sparks
    rnd = random.Random(fr + 1)
    if fr in (1, 2):
        for i in range(7):
            a = math.radians(-150 + i * 22 + rnd.uniform(-8, 8))
            r0, r1 = 46, 46 + rnd.uniform(18, 36)
            p.line(96 + r0 * math.cos(a), 70 + r0 * math.sin(a), 96 + r1 * math.cos(a), 70 + r1 * math.sin(a), INK, 6)
            p.line(96 + r0 * math.cos(a), 70 + r0 * math.sin(a), 96 + r1 * math.cos(a), 70 + r1 * math.sin(a),
                   "#fff3a0", 3)
    for i in range(3):
        x, y = rnd.uniform(24, 176), rnd.uniform(20, 180)
        s = rnd.uniform(7, 13)
        p.star(x, y, s, s * 0.38, 4, -90, "#ffffff", INK, 2)
    # green up arrow badge
    p.circle(158, 158, 24, "#2fb84a", INK, 3.5)
    o = fr % 2 * 3
    p.path("M158 %d L172 %d H164 V%d H152 V%d H144 Z" % (140 - o, 158 - o, 174 - o, 158 - o), "#ffffff", INK, 2.5)
    return p


def upgrade_small():
    p = Pic(48, 48)
    p.circle(25, 26, 21, INK, None, 0, 0.5)
    p.circle(24, 24, 21, "#ffffff", INK, 3)
    p.circle(24, 24, 17, p.rad([(0, "#7ff06a"), (1, "#1f9a3a")], 0.4, 0.35, 0.7), INK, 2)
    p.path("M24 10 L36 24 H29 V37 H19 V24 H12 Z", "#ffffff", INK, 2.5)
    p.path("M15 17 A12 12 0 0 1 22 10", "none", "#ffffff", 2, 0.6)
    return p


def down_arrow(p, cx, top, w, h, col, sw=3):
    sh = w * 0.28
    p.poly([(cx - sh, top), (cx + sh, top), (cx + sh, top + h * 0.5), (cx + w / 2, top + h * 0.5), (cx, top + h),
            (cx - w / 2, top + h * 0.5), (cx - sh, top + h * 0.5)], col, INK, sw)
    p.poly([(cx - sh + 2, top + 2), (cx - sh + 5, top + 2), (cx - sh + 5, top + h * 0.52), (cx - sh + 2, top + h * 0.52)],
           "#ffffff", None, 0, 0.45)


def marker_tap(fr):
    p = Pic(32, 32)
    dy = [0, 3, 6, 3][fr]
    p.ellipse(16, 30, 7 - dy * 0.4, 1.8, INK, None, 0, 0.35)
    down_arrow(p, 16, 2 + dy, 22, 22, "#ffe03a", 2.5)
    return p


def marker_exclaim(fr):
    p = Pic(32, 32)
    s = [0.86, 1.0][fr]
    p.star(16, 16, 15 * s, 10 * s, 10, -90, "#ffe03a", INK, 2.2, jitter=0.1, seed=4)
    p.g("translate(16 16) scale(%s) translate(-16 -16)" % f(s))
    p.path("M13 6 H19 L18 19 H14 Z", "#e8262d", INK, 2)
    p.circle(16, 24, 3, "#e8262d", INK, 2)
    p.end()
    return p


def marker_search(fr):
    p = Pic(32, 32)
    a = math.radians(fr * 90 - 45)
    cx, cy = 15 + 4 * math.cos(a), 14 + 4 * math.sin(a)
    p.circle(16, 16, 14, "#2ad0f0", INK, 1.5, 0.35)
    p.line(cx + 5, cy + 5, cx + 11, cy + 11, INK, 6)
    p.line(cx + 5, cy + 5, cx + 11, cy + 11, "#b0743a", 3)
    p.circle(cx, cy, 7.5, "#dff6ff", INK, 2.5)
    p.path("M%s %s a4 4 0 0 1 4 -4" % (f(cx - 4), f(cy)), "none", "#ffffff", 1.8)
    return p


def pointer(fr):
    p = Pic(40, 40)
    dy = [0, 2.5, 5, 2.5][fr]
    p.ellipse(20, 38, 6 - dy * 0.5, 1.6, INK, None, 0, 0.35)
    p.g("translate(0 %s)" % f(dy))
    # a white comic glove pointing down
    p.rect(11, 1, 18, 7, "#2450e0", INK, 2.2, r=2)
    p.path("M10 8 H30 Q32 16 28 22 H12 Q8 16 10 8 Z", "#f4f4f8", INK, 2.2)
    for x in (12.5, 18, 23.5):
        p.ellipse(x + 2.5, 22, 3, 3.5, "#f4f4f8", INK, 1.8)
    p.rect(16, 18, 7, 16, "#f4f4f8", INK, 2.2, r=3.5)
    p.path("M28 12 Q34 14 31 20 Q29 22 27 20", "#f4f4f8", INK, 2)
    p.line(14, 12, 26, 12, INK, 1.3)
    p.end()
    return p


def tutorial_arrow(fr):
    p = Pic(48, 48)
    dy = [0, 4, 8, 4][fr]
    sq = [1, 1, 0.9, 1][fr]
    p.ellipse(24, 46, 9 - dy * 0.4, 2, INK, None, 0, 0.35)
    p.g("translate(24 %s) scale(%s %s) translate(-24 0)" % (f(2 + dy), f(2 - sq), f(sq)))
    down_arrow(p, 24, 0, 38, 36, "#ff7a1a", 3.5)
    p.end()
    if fr in (0, 1):
        p.line(6, 6 + dy, 6, 16 + dy, INK, 2.5)
        p.line(42, 6 + dy, 42, 16 + dy, INK, 2.5)
    return p


# ---------------------------------------------------------------- decorations
def door():
    p = Pic(80, 140)
    p.ellipse(40, 137, 38, 3, INK, None, 0, 0.35)
    p.rect(2, 4, 76, 134, "#f4f4f8", INK, 3.5, r=3)
    p.rect(9, 11, 62, 127, p.lin([(0, "#e8262d"), (1, "#a8102a")], 0, 0, 1, 0), INK, 3)
    p.rect(15, 18, 50, 44, "#bfefff", INK, 2.5, r=2)
    p.path("M20 58 L36 22 H44 L28 58 Z", "#ffffff", None, 0, 0.5)
    emblem(p, 40, 40, 11)
    p.rect(15, 72, 50, 56, "none", shade("#a8102a", -0.3), 2.5, r=2)
    p.rect(15, 72, 50, 56, "none", "#ff6a6a", 1, r=2)
    p.circle(62, 86, 4.5, "#f2c12e", INK, 2)
    p.rect(30, 98, 20, 10, "#f2c12e", INK, 1.8, r=1)
    p.line(34, 103, 46, 103, INK, 1.5)
    return p


def control_lights(grade):
    p = Pic(240, 60)
    if grade == 1:
        p.rect(4, 14, 232, 36, "#8a94a6", INK, 3, r=4)
        for i, c in enumerate(["#e8262d", "#ffe03a", "#2fb84a", "#e8262d", "#2fb84a", "#ffe03a"]):
            x = 24 + i * 38
            p.circle(x, 32, 8, c, INK, 2.5)
            p.circle(x - 2.5, 29.5, 2.4, "#ffffff", None, 0, 0.7)
    elif grade == 2:
        p.rect(2, 8, 236, 46, "#3a5aa8", INK, 3.5, r=6)
        for i in range(3):
            x = 12 + i * 78
            p.rect(x, 14, 58, 26, "#0b2a5a", INK, 2.5, r=2)
            dd = "M%s 30" % f(x + 3) + "".join(" L%s %s" % (f(x + 3 + k * 6.5), f(27 + 6 * math.sin(k * 1.4 + i)))
                                              for k in range(1, 9))
            p.path(dd, "none", "#2ad0f0", 1.8)
            for j, c in enumerate(["#e8262d", "#2fb84a", "#ffe03a"]):
                p.circle(x + 10 + j * 18, 47, 3.5, c, INK, 1.5)
    else:
        p.rect(0, 0, 240, 60, p.rad([(0, "#ff4fd8", 0.5), (1, "#ff4fd8", 0)]), None, 0)
        p.rect(2, 6, 236, 50, "#1b1050", INK, 3.5, r=8)
        p.rect(6, 10, 228, 4, "#39f0ff", None, 0)
        for i in range(4):
            x = 10 + i * 57
            p.rect(x, 18, 48, 24, "#070a24", "#39f0ff", 2, r=2)
            if i % 2 == 0:
                p.circle(x + 24, 30, 8, "none", "#39f0ff", 1.6)
                p.line(x + 24, 30, x + 31, 26, "#ff4fd8", 1.8)
            else:
                for k in range(5):
                    hh = 4 + ((k * 5 + i) % 7) * 2.2
                    p.rect(x + 5 + k * 8, 40 - hh, 6, hh, "#ff4fd8" if k % 2 else "#39f0ff", None, 0)
        rnd = random.Random(5)
        for k in range(22):
            c = rnd.choice(["#39f0ff", "#ff4fd8", "#ffe03a", "#39f0a0"])
            x = 12 + k * 10.3
            p.circle(x, 49, 4.5, c, None, 0, 0.35)
            p.circle(x, 49, 2.5, c, INK, 1)
    return p


def jobs():
    J = [band("currency_bar", TOP_BAND, currency_bar),
         band("navigation_bar", NAV_BAND, navigation_bar),
         ("icon_herobucks", 24, 24, None, [("icon_herobucks", icon_bucks)]),
         ("icon_crystals", 24, 24, None, [("icon_crystals", lambda: icon_crystal(None, 12, 12.5, 1.12))]),
         ("top_buttons", 40, 40, None, [("top_button_%d" % k, (lambda k=k: top_button(k))) for k in range(3)]),
         ("bottom_buttons", 68, 68, None, [("bottom_button_%d" % k, (lambda k=k: bottom_button(k))) for k in range(5)]),
         ("window_frame_large", 360, 640, None, [("window_large", window_large)]),
         ("window_frame_small", 360, 640, None, [("window_small", window_small)]),
         ("window_top", 360, 640, None, [("window_top", window_top)]),
         ("close_button", 40, 40, None, [("close_button", close_button)]),
         ("button_long_green", 120, 40, None, [("button_long_green", lambda: pill(120, 40, "#2fb84a"))]),
         ("button_long_red", 120, 40, None, [("button_long_red", lambda: pill(120, 40, "#e8262d"))]),
         ("button_wide_green", 200, 50, None, [("button_wide_green", lambda: pill(200, 50, "#2fb84a"))]),
         ("popup_frame", 130, 140, (0, 0), [("popup_frame", popup)]),
         ("dialog_input", 320, 215, None, [("dialog_input", lambda: dialog(320, 215, 56))]),
         ("dialog_message", 320, 185, None, [("dialog_message", lambda: dialog(320, 185, 48))]),
         ("dialog_field", 280, 40, None, [("dialog_field", lambda: text_field(280, 40))]),
         ("dialog_ok", 120, 45, None, [("dialog_ok", lambda: pill(120, 45, "#2fb84a"))]),
         ("dialog_cancel", 120, 45, None, [("dialog_cancel", lambda: pill(120, 45, "#e8262d"))]),
         ("message_ok", 120, 40, None, [("message_ok", lambda: pill(120, 40, "#2fb84a"))]),
         ("row_thin", 330, 50, None, [("row_thin", lambda: row(330, 50))]),
         ("row_tall", 330, 100, None, [("row_tall", lambda: row(330, 100))]),
         ("transition", 360, 640, None, [("transition", transition)]),
         ("upgrade_picture", 200, 200, None, [("upgrade_%d" % k, (lambda k=k: upgrade(k))) for k in range(4)]),
         ("button_upgrade_small", 48, 48, None, [("button_upgrade_small", upgrade_small)]),
         ("marker_tap", 32, 32, None, [("marker_tap_%d" % k, (lambda k=k: marker_tap(k))) for k in range(4)]),
         ("marker_exclaim", 32, 32, None, [("marker_exclaim_%d" % k, (lambda k=k: marker_exclaim(k))) for k in range(2)]),
         ("marker_searching", 32, 32, None, [("marker_searching_%d" % k, (lambda k=k: marker_search(k))) for k in range(4)]),
         ("pointer", 40, 40, None, [("pointer_%d" % k, (lambda k=k: pointer(k))) for k in range(4)]),
         ]
    for name, fn in (("officer_1", lambda k: figures.officer(1, k)), ("officer_2", lambda k: figures.officer(2, k)),
                     ("scientist_1", lambda k: figures.scientist(1, k)), ("scientist_2", lambda k: figures.scientist(2, k))):
        J.append((name, 64, 96, None, [("%s_%d" % (name, k), (lambda k=k, fn=fn: fn(k))) for k in range(4)]))
    J.append(("door", 80, 140, None, [("door", door)]))
    J.append(("control_lights", 240, 60, None, [("control_lights_%d" % k, (lambda k=k: control_lights(k))) for k in (1, 2, 3)]))
    J.append(("tutorial_guide", 120, 160, None, [("tutorial_guide", figures.guide)]))
    for name, col in (("ambient_led_red", "#ff3a3a"), ("ambient_led_green", "#5aff7a")):
        J.append((name, 14, 14, None, [("%s_%d" % (name, on), (lambda c=col, on=on: led(c, on))) for on in (0, 1)]))
    J.append(("ambient_bubbles", 40, 120, None, [("ambient_bubbles_%d" % k, (lambda k=k: bubbles(k))) for k in range(4)]))
    J.append(("ambient_steam", 18, 24, None, [("ambient_steam_%d" % k, (lambda k=k: steam(k))) for k in range(3)]))
    J.append(("ambient_glow", 200, 270, None, [("ambient_glow_%d" % k, (lambda k=k: vending_glow(k))) for k in range(3)]))
    J.append(("ambient_neon_off", 170, 56, None, [("ambient_neon_off", neon_off)]))
    J.append(("ambient_cat_blink", 16, 6, None, [("ambient_cat_blink", cat_blink)]))
    J.append(("ambient_coin", 22, 22, None, [("ambient_coin_%d" % k, (lambda k=k: coin(k))) for k in range(4)]))
    J.append(("tutorial_arrow", 48, 48, None, [("tutorial_arrow_%d" % k, (lambda k=k: tutorial_arrow(k))) for k in range(4)]))
    return J
