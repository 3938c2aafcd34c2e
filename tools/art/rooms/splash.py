"""The splash screen art and the game logo."""
import math
from palette import INK, shade
from svg import Pic, f
from rooms.common import skyline, hero_silhouette, SKY_DUSK, speckle
from rooms import letters


def logo():
    p = Pic(300, 150)
    # cape swoosh behind everything
    p.path("M18 40 Q70 8 150 26 Q230 44 286 16 Q270 70 290 104 Q220 132 150 118 Q80 104 10 136 Q30 90 18 40 Z",
           INK, INK, 6)
    p.path("M18 40 Q70 8 150 26 Q230 44 286 16 Q270 70 290 104 Q220 132 150 118 Q80 104 10 136 Q30 90 18 40 Z",
           p.lin([(0, "#ff4a3a"), (0.6, "#d0142a"), (1, "#8a0a22")], 0, 0, 0.3, 1), INK, 3)
    p.path("M40 44 Q90 24 150 38 Q96 40 44 60 Z", "#ff9a8a", None, 0, 0.6)
    p.path("M60 120 Q120 100 200 114 Q120 112 70 128 Z", "#6e0a1c", None, 0, 0.6)
    # shield centre
    cx, cy, s = 150, 74, 62
    sh = lambda k: [(cx - k, cy - k * 0.95), (cx, cy - k * 1.15), (cx + k, cy - k * 0.95), (cx + k * 0.92, cy + k * 0.3),
                    (cx, cy + k * 1.12), (cx - k * 0.92, cy + k * 0.3)]
    p.poly(sh(s * 1.06), INK, INK, 6)
    p.poly(sh(s), p.lin([(0, "#fff3a0"), (1, "#f2a21e")]), INK, 3)
    p.poly(sh(s * 0.82), p.lin([(0, "#3f7bff"), (1, "#1d2a9a")]), INK, 3)
    p.rays(cx, cy - 8, 60, 14, "#ffffff", 0.14, clip=(cx - 44, cy - 60, cx + 44, cy + 20))
    p.star(cx, cy - 40, 12, 5, 5, -90, "#ffe03a", INK, 2.5)
    # letters
    h = 50
    word = "CAPEWORKS"
    bounce = [6 * ((i - 4) / 4.0) ** 2 for i in range(9)]
    w = letters.word_width(word, h)
    x0 = 150 - (w + h * 0.09) / 2
    y0 = 48
    ps, _ = letters.word_paths(word, x0, y0, h, bounce=bounce)
    for d, _ in ps:
        p.add('<path d="%s" fill="%s" transform="translate(4 5)" stroke="%s" stroke-width="9" stroke-linejoin="round"/>'
              % (d, INK, INK))
    for d, _ in ps:
        p.path(d, INK, INK, 9)
    fill = p.lin([(0, "#fff7b0"), (0.45, "#ffe03a"), (0.55, "#ffb020"), (1, "#ff6a1a")], 0, 0, 0, 1)
    for d, _ in ps:
        p.path(d, fill, INK, 2.5, evenodd=True)
    # little shine ticks on each letter
    for d, cxl in ps:
        pass
    # speed lines and sparkles
    for y, x1, x2 in [(30, 4, 40), (118, 250, 296), (126, 262, 292)]:
        p.line(x1, y, x2, y, INK, 3)
    p.star(282, 36, 9, 3.5, 4, -90, "#ffffff", INK, 2)
    p.star(18, 112, 7, 3, 4, -90, "#ffffff", INK, 2)
    return p


def splash():
    p = Pic(360, 640)
    p.rect(0, 0, 360, 640, p.lin(SKY_DUSK + [(1, "#ffd05a")]), None, 0)
    p.rays(180, 250, 620, 28, "#fff3b0", 0.22, rot=-3)
    p.circle(180, 250, 200, p.rad([(0, "#fff7c0", 0.85), (0.5, "#ffd36a", 0.35), (1, "#ff9a3a", 0)]), None, 0)
    p.halftone(0, 60, 360, 200, 12, 3.2, "#1b0f4a", 0.35, "down")
    # sun behind the city
    p.circle(180, 470, 70, p.rad([(0, "#fff6b0"), (1, "#ffb43a")]), INK, 3)
    for y in (450, 462, 474):
        p.rect(100, y, 160, 4, "#ff8a3a", None, 0, op=0.7)
    # clouds
    for cx, cy, s in [(60, 130, 1.0), (300, 100, 0.8), (290, 380, 0.9)]:
        p.path("M%s %s q10 -16 28 -8 q14 -18 34 -4 q20 -6 24 10 q14 2 10 12 H%s Z" % (
            f(cx - 48 * s), f(cy), f(cx - 52 * s)), "#ff9ac8", INK, 2.5, 0.9)
    skyline(p, 0, 360, 520, 90, 220, "#7a3a9a", True, 11, outline=3, winp=0.35, wmin=26, wmax=50, lit="#ffd36a")
    p.rect(0, 500, 360, 30, "#5a2a7a", None, 0, op=0.6)
    skyline(p, -10, 370, 545, 50, 140, "#3a1f6a", True, 23, outline=3.5, winp=0.5, wmin=34, wmax=60)
    # the hero's rooftop, right
    p.poly([(262, 640), (262, 410), (270, 404), (350, 404), (358, 410), (358, 640)], "#2a1650", INK, 4)
    p.rect(256, 398, 108, 12, "#4a2a7a", INK, 3.5)
    for yy in range(424, 540, 22):
        for xx in (276, 300, 324):
            p.rect(xx, yy, 12, 12, "#ffd36a" if (xx + yy) % 3 else "#43307a", INK, 2)
    hero_silhouette(p, 310, 398, 84, "#1b0f3a", cape="#e8262d")
    p.path("M290 330 L244 290 M300 326 L280 270 M330 330 L360 300", "none", "#fff3b0", 3, 0.8)
    # searchlight with the agency star in the sky
    p.path("M70 545 L24 210 L100 206 Z", "#fff3b0", None, 0, 0.18)
    p.ellipse(62, 205, 40, 16, "#fff3b0", INK, 2.5, 0.55)
    p.star(62, 205, 11, 5, 5, -90, INK, None, 0, 0.6)
    # street band for the text line
    p.rect(0, 540, 360, 100, p.lin([(0, "#201046"), (1, "#0d0820")]), None, 0)
    p.line(0, 540, 360, 540, INK, 5)
    p.rect(0, 541, 360, 3, "#ff6ab0", None, 0, op=0.7)
    p.halftone(0, 590, 360, 50, 9, 2.2, "#3a2a7a", 0.6, "up")
    return p
