"""Heads for the heroes and the recruits: face shapes, skin, ears, hair,
masks, eyes, mouths, beards and headgear. A head is drawn around (0, 0) in
its own frame: the face is about 25 wide and 30 tall, eyes at y 1, mouth at
y 9.5, the crown of the head near y -12. `place()` puts it in a picture.

A head is described by a dict:
  face   oval round square long heart wide
  skin   #rrggbb
  hair   bald buzz short spiky quiff long mohawk bun curly afro ponytail side
         flat fin braids wild
  hair_c #rrggbb
  gear   - helmet horns antennae crown hood tiara bandana beanie dome halo cap
         ears (pointed animal ears) mouse (round ears) piggy crest unicorn
  gear_c #rrggbb
  mask   none domino wing bandit half cowl visor goggles glasses shades mono
  mask_c #rrggbb (the mask's colour; the visor's glow comes from `glow`)
  ears   human pointed none fin
  extra  a set of: beard moustache stubble fangs scar freckles grin frown
         smirk teeth tongue blush tusks glow-eyes shout sweat
  glow   an accent colour (lenses, visor, gems)
"""
from palette import INK, shade
from svg import f, polar

FACES = {
    # outline of the face and how wide the head is (hair and gear follow it)
    "oval": ("M-12.5 0 C-12.5 -15 12.5 -15 12.5 0 C12.5 9 7 15.5 0 15.5 C-7 15.5 -12.5 9 -12.5 0 Z", 1.0),
    "round": ("M-13.5 1 C-13.5 -15 13.5 -15 13.5 1 C13.5 11 7.5 15 0 15 C-7.5 15 -13.5 11 -13.5 1 Z", 1.07),
    "square": ("M-13 -1 C-13 -15.5 13 -15.5 13 -1 L13 8 C13 13 9 15.5 0 15.5 C-9 15.5 -13 13 -13 8 Z", 1.04),
    "long": ("M-11 -1 C-11 -16.5 11 -16.5 11 -1 C11 10 6 17.5 0 17.5 C-6 17.5 -11 10 -11 -1 Z", 0.9),
    "heart": ("M-13 -1 C-13 -15 13 -15 13 -1 C13 6 5.5 13 0 16.5 C-5.5 13 -13 6 -13 -1 Z", 1.04),
    "wide": ("M-15.5 2 C-15.5 -14 15.5 -14 15.5 2 C15.5 12 9 15.5 0 15.5 C-9 15.5 -15.5 12 -15.5 2 Z", 1.22),
}
CAP = "M-12.5 0 C-14 -16 14 -16 12.5 0 C10 -6.5 4 -8 0 -7.5 C-5 -8 -10 -6.5 -12.5 0 Z"


def place(p, cx, cy, k=1.0, flip=False):
    """Opens a group that draws a head frame at (cx, cy), k times its size."""
    p.g("translate(%s %s) scale(%s %s)" % (f(cx), f(cy), f(-k if flip else k), f(k)))


def _w(h):
    return FACES[h["face"]][1]


def _wide(p, h):
    """Opens a group that widens the standard head's hair to this face."""
    p.g("scale(%s 1)" % f(_w(h)))


# ------------------------------------------------------------ the parts

def hair_back(p, h, lw):
    c, style = h["hair_c"], h["hair"]
    if style == "long":
        _wide(p, h)
        p.path("M-14 -4 C-18 8 -18 18 -16 25 L-7 23 L-9 6 L9 6 L7 23 L16 25 C18 18 18 8 14 -4 Z", c, INK, lw)
        p.end()
    elif style == "braids":
        _wide(p, h)
        for s in (-1, 1):
            for k in range(3):
                p.ellipse(s * 14, 8 + k * 6, 3.4, 3.6, c, INK, lw * 0.8)
            p.circle(s * 14, 27, 2, h.get("gear_c", "#e8262d"), INK, lw * 0.7)
        p.end()
    elif style == "ponytail":
        p.path("M8 -10 C18 -12 24 -2 22 10 C21 16 18 20 16 22 C16 14 14 6 10 0 Z", c, INK, lw)
    elif style == "afro":
        for a in range(0, 360, 30):
            x, y = polar(0, -4, 15.5, a)
            p.circle(x * _w(h), y, 6.5, c, INK, lw)
        p.circle(0, -4, 16, c, None, 0)
    elif style == "wild":
        pts = []
        for i in range(13):
            r = 20 if i % 2 == 0 else 13
            pts.append(polar(0, -2, r, 180 + i * 15))
        p.path("M" + " L".join("%s %s" % (f(x * _w(h)), f(y)) for x, y in pts) + " Z", c, INK, lw)


def ears(p, h, lw):
    kind = h["ears"]
    s, w = h["skin"], 12.6 * _w(h)
    if kind == "human":
        for sgn in (-1, 1):
            p.ellipse(sgn * w, 2, 3, 4.2, s, INK, lw * 0.8)
    elif kind == "pointed":
        for sgn in (-1, 1):
            p.path("M%s -2 L%s -10 L%s 6 Z" % (f(sgn * (w - 1)), f(sgn * (w + 7)), f(sgn * (w - 1))), s, INK, lw * 0.8)
    elif kind == "fin":
        for sgn in (-1, 1):
            p.path("M%s -4 C%s -8 %s -6 %s -9 C%s -2 %s 4 %s 8 Z" % (
                f(sgn * (w - 1)), f(sgn * (w + 4)), f(sgn * (w + 6)), f(sgn * (w + 9)), f(sgn * (w + 8)),
                f(sgn * (w + 5)), f(sgn * (w - 1))), shade(s, -0.1), INK, lw * 0.8)
            p.path("M%s -2 L%s -5 M%s 2 L%s 0" % (f(sgn * w), f(sgn * (w + 6)), f(sgn * w), f(sgn * (w + 6))),
                   "none", INK, lw * 0.5)


def face_shape(p, h, lw):
    d = FACES[h["face"]][0]
    s = h["skin"]
    p.path(d, shade(s, -0.16), None, 0)
    p.g("translate(-1.2 -1.3) scale(0.93)")
    p.path(d, s, None, 0)
    p.end()
    p.path(d, "none", INK, lw)


def mask(p, h, lw):
    kind = h["mask"]
    m = h["mask_c"]
    if kind == "domino":
        p.path("M-12 0 C-10 -4.5 -3 -4.5 0 -2 C3 -4.5 10 -4.5 12 0 C11 4.5 5 5.5 0 3 C-5 5.5 -11 4.5 -12 0 Z", m, INK,
               lw * 0.85)
    elif kind == "wing":
        p.path("M-17 -5.5 C-12 -2 -6 -5 0 -2 C6 -5 12 -2 17 -5.5 C15 1 12 5.5 5 4.5 C2.5 4 1 2.5 0 2.5 C-1 2.5 -2.5 4 "
               "-5 4.5 C-12 5.5 -15 1 -17 -5.5 Z", m, INK, lw * 0.85)
    elif kind == "bandit":
        w = 13 * _w(h)
        p.path("M%s -3 L%s -3 L%s 4 L%s 4 Z" % (f(-w), f(w), f(w), f(-w)), m, INK, lw * 0.85)
        p.path("M%s -1 L%s -4 L%s 2 L%s 2.5 Z" % (f(w - 0.5), f(w + 6.5), f(w + 5.5), f(w - 0.5)), m, INK, lw * 0.7)
    elif kind == "half":
        p.g("scale(%s 1)" % f(_w(h)))
        p.path("M-12.5 0 C-12.5 -15 12.5 -15 12.5 0 L12 5 C7 6 4 3.5 0 6.5 C-4 3.5 -7 6 -12 5 Z", m, INK, lw)
        p.end()
    elif kind == "cowl":
        p.g("scale(%s 1)" % f(_w(h)))
        p.path("M-12.5 0 C-12.5 -15.5 12.5 -15.5 12.5 0 C12.5 4 12 8 10.5 10 C7 6 4 4 0 6.5 C-4 4 -7 6 -10.5 10 "
               "C-12 8 -12.5 4 -12.5 0 Z", m, INK, lw)
        p.path("M-8 -9 C-4 -11 0 -11 3 -10.5", "none", shade(m, 0.35), lw * 0.9)
        p.end()
    elif kind == "visor":
        w = 13.5 * _w(h)
        p.path("M%s -2.5 L%s -2.5 L%s 4 L%s 4 Z" % (f(-w), f(w), f(w - 1), f(-w + 1)), shade(m, -0.35), INK, lw * 0.85)
        p.path("M%s -0.8 L%s -0.8 L%s 2.3 L%s 2.3 Z" % (f(-w + 2.5), f(w - 2.5), f(w - 3), f(-w + 3)), h["glow"], None, 0)
        p.path("M%s -0.4 L0 -0.4" % f(-w + 3.5), "none", "#ffffff", lw * 0.45, 0.9)
    elif kind == "goggles":
        w = 12.7 * _w(h)
        p.path("M%s 0.5 L%s 0.5" % (f(-w), f(w)), "none", INK, lw * 1.4)
        for x in (-6, 6):
            p.circle(x, 0.5, 5.4, m, INK, lw * 0.85)
            p.circle(x, 0.5, 3.5, h["glow"], INK, lw * 0.5)
            p.circle(x - 1.2, -0.7, 1.1, "#ffffff", None, 0)


def eyes(p, h, lw):
    kind = h["mask"]
    ex = h["extra"]
    if kind in ("visor", "goggles"):
        return
    glow = "glow-eyes" in ex
    if kind in ("domino", "wing", "bandit", "half", "cowl"):
        white = h["glow"] if glow else "#ffffff"
        p.path("M-8.5 1.5 Q-5.5 -1.8 -2 0.4 Q-5 3.4 -8.5 1.5 Z", white, INK, lw * 0.5)
        p.path("M8.5 1.5 Q5.5 -1.8 2 0.4 Q5 3.4 8.5 1.5 Z", white, INK, lw * 0.5)
        return
    # bare eyes, with brows that carry the mood
    for sgn in (-1, 1):
        x = sgn * 5.3
        if glow:
            p.ellipse(x, 1, 3, 2.1, h["glow"], INK, lw * 0.55)
        else:
            p.ellipse(x, 1, 2.9, 2.2, "#ffffff", INK, lw * 0.55)
            p.circle(x + sgn * -0.4, 1.2, 1.25, INK, None, 0)
    if "frown" in ex or "shout" in ex:
        brows = "M-9 -3.5 L-2.5 -1.8 M9 -3.5 L2.5 -1.8"
    elif "smirk" in ex:
        brows = "M-8.5 -3 L-2.5 -3.4 M8.5 -4.6 L2.5 -3.2"
    else:
        brows = "M-8.5 -3.2 Q-5.5 -4.8 -2.5 -3.4 M8.5 -3.2 Q5.5 -4.8 2.5 -3.4"
    p.path(brows, "none", shade(h["hair_c"], -0.2) if h["hair"] != "bald" else INK, lw * 0.95)
    if kind == "glasses":
        for x in (-5.3, 5.3):
            p.circle(x, 1, 4.3, "#ffffff", INK, lw * 0.7, 0.3)
            p.circle(x, 1, 4.3, "none", INK, lw * 0.75)
        p.path("M-1 0.8 L1 0.8", "none", INK, lw * 0.7)
    elif kind == "shades":
        p.path("M-11 -1.5 L11 -1.5 L9.5 3.5 C7.5 5 3 5 2 2 L-2 2 C-3 5 -7.5 5 -9.5 3.5 Z", "#2c2838", INK, lw * 0.7)
        p.path("M-8.5 0 L-5 0", "none", "#ffffff", lw * 0.5)
    elif kind == "mono":
        p.circle(5.3, 1, 4.3, "#ffffff", INK, lw * 0.7, 0.3)
        p.circle(5.3, 1, 4.3, "none", h["glow"], lw * 0.8)
        p.path("M9.6 2 C11 6 10 10 8 13", "none", h["glow"], lw * 0.4)


def mouth(p, h, lw):
    ex = h["extra"]
    y = 9.5 + (1.2 if h["face"] == "long" else 0)
    if "shout" in ex:
        p.path("M-4 %s Q0 %s 4 %s Q0 %s -4 %s Z" % (f(y - 1.5), f(y - 2.5), f(y - 1.5), f(y + 5), f(y - 1.5)),
               "#7a1a2a", INK, lw * 0.7)
    elif "grin" in ex or "teeth" in ex:
        p.path("M-5 %s Q0 %s 5 %s Q0 %s -5 %s Z" % (f(y - 1), f(y), f(y - 1), f(y + 4.6), f(y - 1)), "#ffffff", INK,
               lw * 0.65)
        if "teeth" in ex:
            p.path("M-2 %s L-2 %s L2 %s L2 %s" % (f(y - 0.6), f(y + 2.6), f(y + 2.6), f(y - 0.6)), "#ffffff", INK,
                   lw * 0.5)
    elif "frown" in ex:
        p.path("M-3.5 %s Q0 %s 3.5 %s" % (f(y + 1.4), f(y - 1.2), f(y + 1.4)), "none", INK, lw * 0.75)
    elif "smirk" in ex:
        p.path("M-3 %s Q1 %s 4.5 %s" % (f(y + 0.6), f(y + 1.6), f(y - 1.4)), "none", INK, lw * 0.75)
    elif "tongue" in ex:
        p.path("M-4 %s Q0 %s 4 %s" % (f(y), f(y + 3), f(y)), "none", INK, lw * 0.75)
        p.path("M0.5 %s Q1.5 %s 3.5 %s" % (f(y + 1.2), f(y + 5.5), f(y + 1.2)), "#ff5a7a", INK, lw * 0.5)
    else:
        p.path("M-4 %s Q0 %s 4 %s" % (f(y - 0.5), f(y + 2.5), f(y - 0.5)), "none", INK, lw * 0.75)
    if "fangs" in ex:
        for x in (-2.6, 2.6):
            p.path("M%s %s L%s %s L%s %s Z" % (f(x - 1.1), f(y + 0.6), f(x), f(y + 3.8), f(x + 1.1), f(y + 0.6)),
                   "#ffffff", INK, lw * 0.4)
    if "tusks" in ex:
        for sgn in (-1, 1):
            p.path("M%s %s C%s %s %s %s %s %s Z" % (f(sgn * 4), f(y + 1), f(sgn * 5.5), f(y - 4), f(sgn * 7),
                                                      f(y - 5), f(sgn * 6.5), f(y - 7)), "#fff4dc", INK, lw * 0.5)


def face_marks(p, h, lw):
    ex = h["extra"]
    if "blush" in ex:
        for x in (-8, 8):
            p.ellipse(x, 6, 2.6, 1.4, "#ff6a8a", None, 0, 0.65)
    if "freckles" in ex:
        for x, y in ((-8, 5), (-6, 6.5), (-9.5, 6.5), (8, 5), (6, 6.5), (9.5, 6.5)):
            p.circle(x, y, 0.55, shade(h["skin"], -0.45), None, 0)
    if "scar" in ex:
        p.path("M4 -6 L8 7", "none", shade(h["skin"], -0.5), lw * 0.6)
        p.path("M4.5 -3 L7.5 -3.6 M5.5 0 L8.5 -0.6 M6.5 3.4 L9.2 2.8", "none", shade(h["skin"], -0.5), lw * 0.4)
    if "sweat" in ex:
        p.path("M-12 -4 C-13 -1 -10.5 0 -10.5 -2.4 C-10.5 -3.4 -11.5 -4 -12 -6 Z", "#8ad8ff", INK, lw * 0.4)
    if "stubble" in ex:
        p.path("M-11 6 C-9 14 -4 15.5 0 15.5 C4 15.5 9 14 11 6 C8 11 -8 11 -11 6 Z", shade(h["skin"], -0.4), None, 0,
               0.5)
    if "beard" in ex:
        c = h["hair_c"]
        p.path("M-12 3 C-12 14 -6 19 0 19 C6 19 12 14 12 3 C10 9 6 12.5 0 12 C-6 12.5 -10 9 -12 3 Z", c, INK, lw * 0.8)


def facial_hair(p, h, lw):
    ex = h["extra"]
    if "moustache" in ex:
        c = h["hair_c"]
        p.path("M0 7 C-2 5.5 -6 5.5 -8 8.5 C-5 8 -3 9.2 0 8.2 C3 9.2 5 8 8 8.5 C6 5.5 2 5.5 0 7 Z", c, INK, lw * 0.6)


def hair_front(p, h, lw):
    c, style = h["hair_c"], h["hair"]
    hl = shade(c, 0.35)
    if style in ("bald",):
        p.ellipse(-5, -9.5, 3.4, 1.6, "#ffffff", None, 0, 0.5, -20)
        return
    _wide(p, h)
    if style == "buzz":
        p.path("M-12.5 -1 C-13 -15.5 13 -15.5 12.5 -1 C10 -7 5 -8.5 0 -8.5 C-5 -8.5 -10 -7 -12.5 -1 Z", c, INK,
               lw * 0.8)
    elif style in ("short", "long", "braids", "ponytail"):
        p.path(CAP, c, INK, lw * 0.9)
        p.path("M-8 -9 C-4 -11.5 2 -11.5 5 -10.5", "none", hl, lw * 0.8)
        if style == "long":
            p.path("M-12.5 1 C-14 -16 14 -16 12.5 1 C11 -5 8 -8 3 -9 C0 -5 -6 -3 -12.5 1 Z", c, INK, lw * 0.9)
    elif style == "side":
        p.path("M-12.5 0 C-14 -16 14 -16 12.5 0 C11 -4 9 -6 6 -7 C2 -8 -4 -5 -9 -8 C-11 -6 -12 -3 -12.5 0 Z", c, INK,
               lw * 0.9)
        p.path("M-9 -8 C-4 -13 6 -13 10 -7", "none", hl, lw * 0.7)
    elif style == "spiky":
        pts = [(-12.7, 0)]
        for i in range(7):
            a = 200 + i * 23.3
            pts.append(polar(0, -3, 21.5 if i % 2 == 0 else 17, a))
            pts.append(polar(0, -3, 13, a + 11.6))
        pts += [(12.7, 0), (0, -7)]
        p.path("M" + " L".join("%s %s" % (f(x), f(y)) for x, y in pts) + " Z", c, INK, lw * 0.9)
    elif style == "quiff":
        p.path(CAP, c, INK, lw * 0.9)
        p.path("M-8 -9 C-8 -20 10 -23 12 -15 C7 -17.5 2 -16 2 -10 Z", c, INK, lw * 0.9)
        p.path("M-4 -12 C-2 -17 4 -19 8 -17", "none", hl, lw * 0.7)
    elif style == "mohawk":
        pts = [(-6, -10)]
        for i in range(5):
            x = -6 + i * 3
            pts.append((x + 1.5, -25 + abs(i - 2) * 2.5))
            pts.append((x + 3, -12))
        pts.append((6, -10))
        p.path("M" + " L".join("%s %s" % (f(x), f(y)) for x, y in pts) + " Z", c, INK, lw * 0.9)
        p.path("M-12.5 0 C-13 -8 -10 -11 -6 -11 M12.5 0 C13 -8 10 -11 6 -11", "none", shade(h["skin"], -0.3), lw * 0.6)
    elif style == "bun":
        p.circle(0, -17, 5.5, c, INK, lw * 0.9)
        p.path(CAP, c, INK, lw * 0.9)
        p.path("M-5.5 -16 L5.5 -16", "none", h.get("gear_c", "#e8262d"), lw)
    elif style == "curly":
        for x, y, r in ((-11, -5, 4.6), (-7, -11, 5), (0, -13, 5.4), (7, -11, 5), (11, -5, 4.6)):
            p.circle(x, y, r, c, INK, lw * 0.85)
            p.path("M%s %s q1.5 -2 3 0" % (f(x - 1.5), f(y - 0.5)), "none", hl, lw * 0.5)
    elif style == "afro":
        p.path("M-12.5 -1 C-13 -9 -8 -10 0 -9 C8 -10 13 -9 12.5 -1", "none", INK, lw * 0.6)
    elif style == "wild":
        p.path("M-12.5 1 L-10 -9 L-5 -6 L-2 -11 L2 -7 L6 -11 L9 -6 L12.5 1 C10 -4 4 -7 0 -6 C-4 -7 -10 -4 -12.5 1 Z",
               c, INK, lw * 0.8)
    elif style == "flat":
        p.path(CAP, c, INK, lw * 0.9)
        p.path("M-13 -2 L13 -2 L14 1 L-14 1 Z", shade(c, -0.25), INK, lw * 0.7)
    elif style == "fin":
        p.path("M-4 -13 C-4 -23 4 -29 12 -27 C8 -23 6 -18 5 -12 Z", c, INK, lw * 0.9)
    p.end()


def gear(p, h, lw):
    g, c = h["gear"], h["gear_c"]
    if g == "-":
        return
    hl = shade(c, 0.4)
    _wide(p, h)
    if g == "helmet":
        p.path("M-14 2 C-16 -21 16 -21 14 2 L10 2 C10 -4 6 -7 0 -7 C-6 -7 -10 -4 -10 2 Z", c, INK, lw)
        p.path("M0 -17.5 L0 -7.5", "none", shade(c, -0.35), lw * 0.7)
        p.path("M-9 -13 C-6 -16 -2 -17 1 -17", "none", hl, lw * 0.8)
        for x in (-12, 12):
            p.circle(x, 1, 2.4, h["glow"], INK, lw * 0.65)
    elif g == "horns":
        p.path("M-10 -10 C-15 -14 -17 -21 -15 -27 C-12 -21 -8 -17 -5 -14 Z", c, INK, lw * 0.9)
        p.path("M10 -10 C15 -14 17 -21 15 -27 C12 -21 8 -17 5 -14 Z", c, INK, lw * 0.9)
    elif g == "antennae":
        p.path("M-5 -11 C-7 -18 -11 -21 -15 -22 M5 -11 C7 -18 11 -21 15 -22", "none", INK, lw * 0.9)
        p.circle(-15, -22, 2.8, c, INK, lw * 0.7)
        p.circle(15, -22, 2.8, c, INK, lw * 0.7)
    elif g == "crown":
        p.path("M-10 -12 L-9 -22 L-4.5 -16.5 L0 -25 L4.5 -16.5 L9 -22 L10 -12 Z", c, INK, lw * 0.9)
        p.circle(0, -15.5, 1.8, h["glow"], INK, lw * 0.5)
    elif g == "tiara":
        p.path("M-11 -9 C-6 -13 6 -13 11 -9 L9 -7 C5 -10 -5 -10 -9 -7 Z", c, INK, lw * 0.7)
        p.path("M-3 -11 L0 -17 L3 -11 Z", c, INK, lw * 0.7)
        p.circle(0, -12.5, 1.3, h["glow"], None, 0)
    elif g == "hood":
        p.path("M-12.5 0 C-14 -13 -6 -16 0 -16 C6 -16 14 -13 12.5 0 C10 -6 6 -9 0 -9 C-6 -9 -10 -6 -12.5 0 Z", c, INK,
               lw * 0.8)
    elif g == "bandana":
        p.path("M-13 -3 C-13 -16 13 -16 13 -3 Z", c, INK, lw * 0.9)
        p.path("M13 -5 L20 -1 L16 3 Z", c, INK, lw * 0.7)
        for x, y in ((-6, -9), (2, -10), (8, -6)):
            p.circle(x, y, 1.2, "#ffffff", None, 0)
    elif g == "beanie":
        p.path("M-13.5 -4 C-15 -21 15 -21 13.5 -4 Z", c, INK, lw * 0.9)
        p.rect(-14.5, -8, 29, 6, shade(c, -0.2), INK, lw * 0.8, r=3)
        p.circle(0, -21, 3.4, hl, INK, lw * 0.7)
    elif g == "cap":
        p.path("M-13 -6 C-14 -19 14 -19 13 -6 Z", c, INK, lw * 0.9)
        p.path("M-13 -6 L18 -6 C18 -3 14 -2 10 -3 L-13 -4 Z", shade(c, -0.25), INK, lw * 0.8)
    elif g == "dome":
        pass  # drawn last, over everything
    elif g == "headphones":
        p.path("M-14 2 C-16 -22 16 -22 14 2", "none", INK, lw * 1.6)
        p.path("M-14 2 C-16 -22 16 -22 14 2", "none", "#f4f4f8", lw * 0.7)
        for x in (-14.5, 14.5):
            p.rect(x - 3.5, -3, 7, 11, c, INK, lw * 0.8, r=3)
    elif g == "mortar":
        p.path("M-11 -8 C-11 -14 11 -14 11 -8 Z", "#2c2838", INK, lw * 0.8)
        p.path("M-17 -13 L0 -19 L17 -13 L0 -7 Z", "#2c2838", INK, lw * 0.8)
        p.path("M10 -12 L13 -3", "none", c, lw * 0.9)
        p.circle(13, -2.5, 1.6, c, INK, lw * 0.4)
    elif g == "halo":
        p.ellipse(0, -20, 11, 3.4, "none", INK, lw * 2.2)
        p.ellipse(0, -20, 11, 3.4, "none", c, lw * 1.1)
    elif g == "ears":
        for s in (-1, 1):
            p.path("M%s -7 L%s -24 L%s -13 Z" % (f(s * 11.5), f(s * 13.5), f(s * 3)), c, INK, lw * 0.8)
            p.path("M%s -9 L%s -19.5 L%s -13.5 Z" % (f(s * 10.5), f(s * 12), f(s * 6)), shade(c, 0.45), None, 0)
    elif g == "mouse":
        for s in (-1, 1):
            p.circle(s * 12, -13, 6.5, c, INK, lw * 0.8)
            p.circle(s * 12, -12.5, 3.6, "#ffb0c8", None, 0)
    elif g == "piggy":
        for s in (-1, 1):
            p.path("M%s -9 L%s -19 L%s -11 Z" % (f(s * 11), f(s * 15), f(s * 4)), c, INK, lw * 0.8)
    elif g == "crest":
        p.path("M-3 -12 C-2 -22 6 -28 14 -26 C10 -22 8 -17 6 -11 Z", c, INK, lw * 0.9)
        p.path("M-1 -14 C0 -20 5 -24 10 -24", "none", hl, lw * 0.6)
    elif g == "unicorn":
        p.path("M-2.5 -11 L0 -28 L2.5 -11 Z", c, INK, lw * 0.8)
        p.path("M-2 -15 L2 -16.5 M-1.5 -19.5 L1.5 -20.5 M-1 -23.5 L1 -24.3", "none", INK, lw * 0.45)
    p.end()


def dome(p, h, lw):
    if h["gear"] != "dome":
        return
    c = h["gear_c"]
    p.circle(0, -1, 18, c, INK, lw, 0.22)
    p.circle(0, -1, 18, "none", INK, lw)
    p.path("M-11 -8 C-9 -13 -5 -15 -2 -15.5", "none", "#ffffff", lw, 0.85)


def head(p, h, lw=2.3, turn=0):
    """Draws the whole head in its own frame (see `place`). With `turn` the
    face looks that many units to the side (a three-quarter view)."""
    hair_back(p, h, lw)
    ears(p, h, lw)
    face_shape(p, h, lw)
    if turn:
        p.g("translate(%s 0)" % f(turn))
    face_marks(p, h, lw)
    if h["mask"] == "cowl":
        mask(p, h, lw)
        eyes(p, h, lw)
        mouth(p, h, lw)
        facial_hair(p, h, lw)
        if turn:
            p.end()
        gear(p, h, lw)
    else:
        mouth(p, h, lw)
        facial_hair(p, h, lw)
        if turn:
            p.end()
        if h["mask"] not in ("half",):
            hair_front(p, h, lw)
        if turn:
            p.g("translate(%s 0)" % f(turn))
        mask(p, h, lw)
        eyes(p, h, lw)
        if turn:
            p.end()
        gear(p, h, lw)
    dome(p, h, lw)
