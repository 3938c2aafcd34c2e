"""Recruits: ordinary people, not yet heroes. Each has a portrait in a plain
badge (without mask or cape, dressed for their walk of life, a prop of their
trade in the corner) and a small full figure that walks about the
recruitment room: four frames of a walk cycle, drawn facing right (the game
mirrors them to walk left); frame 0 is also the figure standing still."""
from catalogue import faces, heroes
from catalogue.ink import box, disc, line, oval, shine, spark, stroke
from palette import INK, P, SKINS, col, dark, light, shade
from svg import Pic, f, polar, star_points

# name | prop | top, bottom, shoes | burst | face | skin | hair, colour | headgear, colour | eyewear | build | wear |
# extras
RECRUITS = """
Hobo|can|brown,olive,#4a3020|tan|long|2|short,#6e3f1c|beanie,#7a8a5a|none|normal|coat|stubble,frown
Vagabond|bindle|olive,brown,#5a3a20|peach|oval|1|long,#3d2a1a|bandana,#e8262d|none|slim|vest|beard
Bum|box|grey,navy,#2c2838|steel|round|3|short,#2c2838|cap,#2450e0|none|normal|hoodie|stubble,smirk
Student|books|sky,navy,#e8262d|ice|oval|0|side,#8a5a2b|-|glasses|slim|sweater|grin
Blogger|phone|pink,#2c2838,#f4f4f8|violet|heart|5|quiff,#ff78b8|headphones,#2ad0f0|none|slim|tee|grin
Coach|megaphone|red,red,#f4f4f8|orange|square|6|short,#3d2a1a|cap,#e8262d|none|broad|track|moustache,shout
Body Builder|dumbbell|amber,#2c2838,#e8262d|red|wide|4|bald,#2c2838|-|none|hulk|tank|grin
Super Model|lipstick|magenta,magenta,#ffe03a|rose|heart|0|long,#ffd84a|-|shades|slim|dress|smirk
Genius Scientist|flask|white,#4c566e,#2c2838|cyan|long|5|wild,#f4f4f8|-|glasses|slim|labcoat|grin
Prodigy|trophy|gold,#2c2838,#2c2838|yellow|round|3|curly,#2c2838|mortar,#ffe03a|none|slim|vest|grin
"""


def parse():
    out = []
    for line_ in RECRUITS.strip().splitlines():
        name, prop, clothes, bg, face, skin, hair, gear, eyewear, build, wear, extra = line_.split("|")
        top, bottom, shoes = (col(c) for c in clothes.split(","))
        hair_style, hair_c = hair.split(",")
        gear_kind, _, gear_c = gear.partition(",")
        out.append(dict(name=name, prop=prop, top=top, bottom=bottom, shoes=shoes, bg=col(bg), face=face,
                        skin=SKINS[int(skin)] if skin.isdigit() else skin, hair=hair_style, hair_c=hair_c,
                        gear=gear_kind, gear_c=gear_c or "#e8262d", mask=eyewear, ears="human", build=build,
                        wear=wear, extra=set(extra.split(",")) - {"-"}, glow="#ffe03a", mask_c=top))
    return out


# ------------------------------------------------------------------ props

def prop(p, kind):
    """The trade's prop, drawn around (0, 0) about 20 units across."""
    if kind == "can":
        box(p, -6, -7, 12, 15, "#b9c3d3", r=2, sw=1.6)
        p.rect(-6, -3, 12, 6, "#e8262d", INK, 1.4)
        p.ellipse(0, -7, 6, 1.8, "#8a94a6", INK, 1.4)
    elif kind == "bindle":
        p.path("M-9 8 L6 -8", "none", INK, 3.6)
        p.path("M-9 8 L6 -8", "none", "#a86a3a", 1.8)
        disc(p, 5, -5, 6, "#e8262d", sw=1.6)
        for x, y in ((3, -7), (7, -4), (4, -2)):
            p.circle(x, y, 0.9, "#ffffff", None, 0)
    elif kind == "box":
        p.poly([(-8, -3), (0, -7), (8, -3), (0, 1)], "#e8c080", INK, 1.6)
        p.poly([(-8, -3), (0, 1), (0, 9), (-8, 5)], "#c8964a", INK, 1.6)
        p.poly([(8, -3), (0, 1), (0, 9), (8, 5)], "#a8763a", INK, 1.6)
    elif kind == "books":
        for k, c in enumerate(("#2450e0", "#2fb84a", "#e8262d")):
            box(p, -8 + k, 2 - k * 5, 16, 4.6, c, r=1, sw=1.5)
    elif kind == "phone":
        box(p, -5, -8, 10, 16, "#2c2838", r=2, sw=1.6)
        p.rect(-3.6, -6, 7.2, 11, "#7ad8ff", None, 0)
        p.poly(star_points(0, -0.5, 3, 1.2, 5), "#ff78b8", None, 0)
    elif kind == "megaphone":
        p.path("M-8 -3 L2 -7 L8 -10 L8 10 L2 7 L-8 3 Z", "#ffe03a", INK, 1.6)
        p.rect(-10, -3, 3, 6, "#2c2838", INK, 1.2)
        p.path("M10 -6 C13 -3 13 3 10 6", "none", INK, 1.4)
    elif kind == "dumbbell":
        p.path("M-7 0 L7 0", "none", INK, 4)
        p.path("M-7 0 L7 0", "none", "#b9c3d3", 2)
        for x in (-9, 9):
            box(p, x - 2.5, -6, 5, 12, "#2c2838", r=1.5, sw=1.4)
    elif kind == "lipstick":
        p.g("rotate(20)")
        box(p, -3.5, -1, 7, 10, "#f2c12e", r=1, sw=1.5)
        p.path("M-3 -1 L-3 -6 L3 -9 L3 -1 Z", "#e8262d", INK, 1.5)
        p.end()
    elif kind == "flask":
        p.path("M-2.5 -9 L2.5 -9 L2.5 -3 L8 7 C9 9 7 10 5 10 L-5 10 C-7 10 -9 9 -8 7 L-2.5 -3 Z", "#eaf6ff", INK, 1.5)
        p.path("M-5.4 3 L5.4 3 L8 7 C9 9 7 10 5 10 L-5 10 C-7 10 -9 9 -8 7 Z", "#7dff3a", INK, 1.1)
        p.circle(2, -12, 1.6, "#7dff3a", None, 0)
    elif kind == "trophy":
        p.path("M-6 -8 L6 -8 C6 0 3 3 0 3 C-3 3 -6 0 -6 -8 Z", "#ffd23a", INK, 1.6)
        p.path("M-6 -6 C-10 -6 -10 -1 -5 -1 M6 -6 C10 -6 10 -1 5 -1", "none", INK, 1.4)
        p.rect(-1.5, 3, 3, 4, "#ffd23a", INK, 1.2)
        p.rect(-5, 7, 10, 3, "#8a5a2b", INK, 1.4)


# --------------------------------------------------------------- portrait

def clothes(p, r):
    build = r["build"]
    heroes_build = heroes.BUILDS[build]
    _, sx, sy, nw = heroes_build
    c, wear = r["top"], r["wear"]
    cx = heroes.CX
    p.rect(cx - nw, 44, 2 * nw, sy - 42, r["skin"], INK, 2.2)
    if wear == "hoodie":
        p.path("M%s %s C%s %s %s %s %s %s Z" % (f(cx - nw - 11), f(sy + 2), f(cx - nw - 11), f(sy - 11),
                                                 f(cx + nw + 11), f(sy - 11), f(cx + nw + 11), f(sy + 2)),
               shade(c, -0.25), INK, 2)
    p.path(heroes.bust_path(build), c, INK, 2.5)
    p.path("M%s %s C%s %s %s %s %s %s" % (f(cx + sx - 6), f(sy + 1), f(cx + sx + 1), f(sy + 2), f(cx + sx + 1),
                                           f(sy + 12), f(cx + sx - 1), f(sy + 24)), "none", shade(c, -0.3), 3)
    if wear == "coat":
        for s in (-1, 1):
            p.path("M%s %s L%s %s L%s %s Z" % (f(cx + s * nw), f(sy), f(cx + s * (nw + 8)), f(sy + 2),
                                               f(cx + s * 2), f(sy + 30)), shade(c, -0.2), INK, 1.8)
        p.rect(cx - 21, sy + 12, 9, 8, "#d9a55b", INK, 1.6)
        p.path("M%s %s l6 6 M%s %s l-6 6" % (f(cx - 20), f(sy + 13), f(cx - 14), f(sy + 13)), "none", INK, 1)
    elif wear == "vest":
        p.path("M%s %s L%s %s L%s %s Z" % (f(cx - nw - 1), f(sy), f(cx), f(sy + 20), f(cx + nw + 1), f(sy)),
               "#f4f4f8", INK, 1.8)
        if r["name"] == "Prodigy":
            p.path("M48 %s L41 %s L41 %s Z M48 %s L55 %s L55 %s Z" % (
                f(sy + 1), f(sy - 3), f(sy + 5), f(sy + 1), f(sy - 3), f(sy + 5)), "#e8262d", INK, 1.6)
    elif wear == "sweater":
        p.path("M%s %s C%s %s %s %s %s %s" % (f(cx - nw - 2), f(sy), f(cx - 4), f(sy + 6), f(cx + 4), f(sy + 6),
                                              f(cx + nw + 2), f(sy)), "#ffffff", INK, 2)
        p.path("M%s %s L%s %s" % (f(cx - sx + 4), f(sy + 20), f(cx + sx - 4), f(sy + 20)), "none", "#ffffff", 2.5,
               0.8)
    elif wear == "track":
        for s in (-1, 1):
            p.path("M%s %s L%s %s" % (f(cx + s * (sx - 2)), f(sy + 26), f(cx + s * (sx - 7)), f(sy + 2)), "none",
                   "#ffffff", 3)
        p.path("M%s %s L48 %s L%s %s" % (f(cx - nw), f(sy), f(sy + 9), f(cx + nw), f(sy)), "none", "#ffffff", 2.5)
        p.path("M%s %s C44 %s 50 %s 52 %s" % (f(cx - 4), f(sy), f(sy + 8), f(sy + 10), f(sy + 12)), "none", INK, 1.4)
        p.rect(50, sy + 10, 8, 5, "#b9c3d3", INK, 1.6, r=2)
    elif wear == "tank":
        p.path("M%s %s C%s %s %s %s %s %s" % (f(cx - 14), f(sy + 2), f(cx - 10), f(sy + 16), f(cx + 10),
                                              f(sy + 16), f(cx + 14), f(sy + 2)), "none", shade(c, -0.4), 2)
        for s in (-1, 1):
            p.path("M%s %s C%s %s %s %s %s %s" % (f(cx + s * 16), f(sy + 1), f(cx + s * 22), f(sy + 2),
                                                  f(cx + s * 27), f(sy + 8), f(cx + s * 28), f(sy + 20)), r["skin"],
                   INK, 2)
    elif wear == "dress":
        p.path("M%s %s Q48 %s %s %s" % (f(cx - nw - 6), f(sy), f(sy + 10), f(cx + nw + 6), f(sy)), r["skin"], INK, 1.8)
        p.path("M%s %s L%s %s" % (f(cx - 10), f(sy + 22), f(cx + 10), f(sy + 22)), "none", "#ffe03a", 2.4)
    elif wear == "labcoat":
        p.path("M%s %s L48 %s L%s %s Z" % (f(cx - nw - 1), f(sy), f(sy + 14), f(cx + nw + 1), f(sy)), "#45a6ff", INK,
               2)
        p.path("M%s %s L46 %s L44 %s M%s %s L50 %s L52 %s" % (f(cx - nw - 3), f(sy), f(sy + 18), f(sy + 32),
                                                            f(cx + nw + 3), f(sy), f(sy + 18), f(sy + 32)), "none",
               INK, 2)
        p.rect(58, sy + 15, 9, 3, "#e8262d", INK, 1.2)
    elif wear == "tee":
        p.path("M%s %s Q48 %s %s %s" % (f(cx - nw - 3), f(sy), f(sy + 6), f(cx + nw + 3), f(sy)), r["skin"], INK, 1.8)
        p.poly(star_points(48, sy + 18, 6, 2.6, 5), "#ffe03a", INK, 1.4)


def portrait(row, r):
    p = Pic(96, 96)
    p.circle(48, 48, 44, p.lin(["#c8d4ff", "#6a78b0", "#2c3460"], 0.2, 0, 0.8, 1), INK, 2.5)
    p.circle(48, 48, 37, p.rad([(0, light(r["bg"], 0.55)), (0.6, r["bg"]), (1, dark(r["bg"], 0.25))], 0.5, 0.42, 0.6),
             INK, 2)
    p.rays(48, 48, 36, 12, "#ffffff", 0.25, rot=row * 11, width=13 / 30)
    clothes(p, r)
    faces.place(p, 48, 35.5, 1.1)
    faces.head(p, r)
    p.end()
    p.circle(75, 75, 14, "#ffffff", INK, 2.2)
    p.circle(75, 75, 11.5, light(r["bg"], 0.45), None, 0)
    p.g("translate(75 75) scale(0.85)")
    prop(p, r["prop"])
    p.end()
    return p.svg()


# ----------------------------------------------------------------- walker

FRAMES = 4
# per frame: body bob, (front leg foot x, lift), (back leg foot x, lift), front arm swing, back arm swing
STRIDE = [(0, (2, 0), (-2, 0), 0, 0), (-1, (8, 1.5), (-7, 0), -22, 22), (0, (1, 0), (-2, 3), 0, 0),
          (-1, (-6, 0), (7, 1.5), 22, -22)]
LW = 1.7   # the outline of the small figures


def walker(r, k):
    """Frame k of the recruit's walk, 48 x 80, feet on y 77, facing right."""
    p = Pic(48, 80)
    bob, front, back, arm_f, arm_b = STRIDE[k]
    hulk = r["build"] == "hulk"
    broad = r["build"] in ("broad", "hulk")
    hip_y, top_y = 55 + bob, 34 + bob
    half = 12 if hulk else 10.5 if broad else 8.5
    cx = 24
    p.ellipse(cx, 77.5, 11, 2.4, INK, None, 0, 0.25)
    skirt = r["wear"] == "dress"
    long_coat = r["wear"] in ("coat", "labcoat")

    def leg(foot, lift, c_leg, c_shoe, shade_k):
        fx, fy = cx + foot[0], 75 - foot[1]
        hx = cx + foot[0] * 0.25
        d = "M%s %s L%s %s" % (f(hx), f(hip_y), f(fx), f(fy))
        stroke(p, d, shade(c_leg, shade_k), 6.2 if broad else 5.4, LW)
        p.path("M%s %s C%s %s %s %s %s %s Z" % (f(fx - 2.6), f(fy - 1.2), f(fx - 2.6), f(fy + 2.6), f(fx + 6),
                                                 f(fy + 2.6), f(fx + 5.5), f(fy - 0.4)), shade(c_shoe, shade_k), INK,
               LW * 0.9)

    def arm(swing, c_arm, shade_k):
        sx, sy = cx + half - 3, top_y + 3
        hand = polar(sx, sy, 15, 90 - swing)
        stroke(p, "M%s %s L%s %s" % (f(sx), f(sy), f(hand[0]), f(hand[1])), shade(c_arm, shade_k),
               5.6 if hulk else 4.4, LW)
        disc(p, hand[0], hand[1], 2.8 if hulk else 2.3, shade(r["skin"], shade_k), sw=LW * 0.8, shadow=False)

    bottom = r["bottom"] if not skirt else r["skin"]
    sleeve = r["skin"] if r["wear"] in ("tank", "dress", "tee") else r["top"]
    if r["wear"] == "labcoat":
        sleeve = "#f4f4f8"
    # the far limbs first, a little darker
    arm(arm_b, sleeve, -0.2)
    leg(back, back[1], bottom, r["shoes"], -0.2)
    leg(front, front[1], bottom, r["shoes"], 0)
    # the body
    body = r["top"] if r["wear"] != "labcoat" else "#f4f4f8"
    if skirt:
        p.path("M%s %s L%s %s L%s %s L%s %s Z" % (f(cx - half + 1), f(top_y + 12), f(cx + half - 1), f(top_y + 12),
                                                  f(cx + half + 4), f(hip_y + 9), f(cx - half - 4), f(hip_y + 9)),
               r["top"], INK, LW)
    low = hip_y + (8 if long_coat else 1)
    p.path("M%s %s L%s %s C%s %s %s %s %s %s L%s %s C%s %s %s %s %s %s L%s %s Z" % (
        f(cx - half + 1.5), f(low), f(cx - half), f(top_y + 6), f(cx - half), f(top_y + 1), f(cx - half + 3),
        f(top_y - 1), f(cx - 3), f(top_y - 1.5), f(cx + 3), f(top_y - 1.5), f(cx + half - 3), f(top_y - 1),
        f(cx + half), f(top_y + 1), f(cx + half), f(top_y + 6), f(cx + half - 1.5), f(low)), body, INK, LW)
    p.path("M%s %s L%s %s" % (f(cx + half - 2), f(top_y + 3), f(cx + half - 2), f(hip_y)), "none", shade(body, -0.3),
           2.2)
    if r["wear"] == "labcoat":
        p.path("M%s %s L%s %s L%s %s Z" % (f(cx - 2), f(top_y), f(cx + 1), f(top_y + 8), f(cx + 4), f(top_y)),
               "#45a6ff", INK, LW * 0.7)
    elif r["wear"] == "track":
        p.path("M%s %s L%s %s" % (f(cx - half + 1.5), f(top_y + 2), f(cx - half + 1.5), f(hip_y)), "none", "#ffffff",
               1.6)
    elif r["wear"] == "vest":
        p.path("M%s %s L%s %s L%s %s Z" % (f(cx - 2.5), f(top_y), f(cx + 1), f(top_y + 10), f(cx + 4), f(top_y)),
               "#f4f4f8", INK, LW * 0.7)
    elif r["wear"] == "tee":
        p.poly(star_points(cx + 1, top_y + 9, 3.6, 1.5, 5), "#ffe03a", INK, LW * 0.6)
    elif r["wear"] == "tank":
        p.path("M%s %s Q%s %s %s %s" % (f(cx - 3), f(top_y), f(cx + 1), f(top_y + 5), f(cx + 5), f(top_y)), r["skin"],
               INK, LW * 0.7)
    if r["prop"] == "bindle":
        p.path("M%s %s L%s %s" % (f(cx - 2), f(top_y + 2), f(cx - 14), f(top_y - 12)), "none", INK, 3)
        p.path("M%s %s L%s %s" % (f(cx - 2), f(top_y + 2), f(cx - 14), f(top_y - 12)), "none", "#a86a3a", 1.4)
        disc(p, cx - 14, top_y - 11, 4.4, "#e8262d", sw=LW * 0.8)
    if r["wear"] == "hoodie":
        p.path("M%s %s C%s %s %s %s %s %s" % (f(cx - half + 1), f(top_y + 1), f(cx - 5), f(top_y - 4),
                                              f(cx + 5), f(top_y - 4), f(cx + half - 1), f(top_y + 1)),
               shade(body, -0.25), INK, LW * 0.8)
    # the near arm over the body
    arm(arm_f, sleeve, 0)
    # the head, looking the way it walks
    faces.place(p, cx + 1, top_y - 13.5, 0.68)
    faces.head(p, r, lw=2.6, turn=2.4)
    p.end()
    return p.svg()


def build():
    return [(row, r["name"], portrait(row, r)) for row, r in enumerate(parse())]


def walkers():
    """The walking figures: one picture per recruit, FRAMES frames each."""
    return [(r["name"], [walker(r, k) for k in range(FRAMES)]) for r in parse()]

