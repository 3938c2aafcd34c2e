"""The ten secondary materials: one family of glowing crystals, each its own
colour and cut. Drawn in a 64 x 64 box so icons and shop packs share them."""
from palette import INK, dark, light
from svg import polar, star_points

# name, colour, cut
SECONDARY = [
    ("Morphic Viridarium", "#35d05a", "cluster"),
    ("Arcanite", "#a45cff", "octahedron"),
    ("Einsteinium", "#2ec4ff", "hourglass"),
    ("Technogen", "#19c9b0", "hexnut"),
    ("Hyperus", "#ff4fb8", "orb"),
    ("Dextresium", "#ff8a1f", "block"),
    ("Xenogen", "#a6ec2a", "helix"),
    ("Halominium", "#ffe45a", "star"),
    ("Sinistranium", "#e8203c", "jagged"),
    ("Unstable Irradium", "#d8ff3a", "cracked"),
]


def facet(s, pts, c, t):
    s.poly(pts, fill=s.lin([light(c, t), c, dark(c, 0.25)], 0, 0, 1, 1), sw=2.2)


def crystal(s, i):
    name, c, cut = SECONDARY[i]
    hi, lo = light(c, 0.6), dark(c, 0.35)
    if cut == "cluster":
        facet(s, [(18, 50), (14, 30), (20, 22), (26, 32), (26, 50)], c, 0.3)
        facet(s, [(38, 50), (40, 28), (46, 20), (51, 30), (48, 50)], c, 0.2)
        facet(s, [(24, 52), (25, 18), (32, 8), (39, 18), (40, 52)], c, 0.5)
        s.poly([(32, 8), (39, 18), (32, 52), (25, 18)], fill=hi, stroke=None, op=0.5)
    elif cut == "octahedron":
        s.poly([(32, 6), (52, 30), (32, 58), (12, 30)], fill=c, sw=2.5)
        s.poly([(32, 6), (26, 30), (12, 30)], fill=hi, stroke=INK, sw=1.4)
        s.poly([(32, 6), (26, 30), (32, 58)], fill=light(c, 0.3), stroke=INK, sw=1.4)
        s.poly([(32, 6), (52, 30), (26, 30)], fill=c, stroke=INK, sw=1.4)
        s.poly([(26, 30), (52, 30), (32, 58)], fill=lo, stroke=INK, sw=1.4)
    elif cut == "hourglass":
        s.poly([(16, 8), (48, 8), (34, 32), (48, 56), (16, 56), (30, 32)], fill=s.lin([hi, c, lo], 0, 0, 1, 0), sw=2.5)
        s.poly([(20, 11), (44, 11), (32, 28)], fill="#ffffff", stroke=None, op=0.45)
        s.poly([(32, 36), (44, 53), (20, 53)], fill=dark(c, 0.15), stroke=None, op=0.6)
        s.polyline([(16, 8), (48, 8)], sw=3)
        s.polyline([(16, 56), (48, 56)], sw=3)
    elif cut == "hexnut":
        pts = [polar(32, 32, 24, 30 + 60 * k) for k in range(6)]
        s.poly(pts, fill=s.lin([hi, c, lo], 0, 0, 1, 1), sw=2.5)
        s.poly([polar(32, 32, 12, 60 * k) for k in range(6)], fill=dark(c, 0.5), sw=2)
        s.circle(32, 32, 4.5, fill=hi, sw=1.6)
        for k in range(3):
            a, b = polar(32, 32, 13, 60 * k * 2 + 30), polar(32, 32, 21, 60 * k * 2 + 30)
            s.polyline([a, b], stroke=hi, sw=1.8)
    elif cut == "orb":
        s.ellipse(32, 33, 26, 8, fill=None, stroke=INK, sw=4.5, rot=-18)
        s.ellipse(32, 33, 26, 8, fill=None, stroke=hi, sw=2, rot=-18)
        s.circle(32, 32, 16, fill=s.rad([(0, "#ffffff"), (0.45, hi), (1, c)], 0.38, 0.35, 0.7), sw=2.5)
        s.path("M12.8,42 C22,40 40,34 50.4,26", stroke=INK, sw=4.5)
        s.path("M12.8,42 C22,40 40,34 50.4,26", stroke=hi, sw=2)
    elif cut == "block":
        s.poly([(32, 10), (52, 20), (32, 30), (12, 20)], fill=hi, sw=2.3)
        s.poly([(12, 20), (32, 30), (32, 54), (12, 44)], fill=c, sw=2.3)
        s.poly([(52, 20), (32, 30), (32, 54), (52, 44)], fill=lo, sw=2.3)
        s.polyline([(22, 25), (22, 47)], stroke=hi, sw=1.6, op=0.7)
    elif cut == "helix":
        for k in range(4):
            y = 12 + k * 11
            s.path("M18,%d C26,%d 38,%d 46,%d" % (y, y + 8, y - 2, y + 6), stroke=INK, sw=6)
            s.path("M18,%d C26,%d 38,%d 46,%d" % (y, y + 8, y - 2, y + 6), stroke=c if k % 2 else hi, sw=3.4)
        s.poly([(32, 4), (38, 14), (32, 60), (26, 14)], fill=s.lin([hi, c, lo], 0, 0, 1, 0), sw=2.2)
        s.poly([(32, 4), (34, 14), (32, 58), (29, 14)], fill="#ffffff", stroke=None, op=0.4)
    elif cut == "star":
        s.poly(star_points(32, 32, 27, 9, 4), fill=s.rad([(0, "#ffffff"), (0.5, hi), (1, c)], 0.5, 0.5, 0.6), sw=2.5)
        s.poly(star_points(32, 32, 14, 5, 4, rot=-45), fill="#ffffff", sw=1.6, op=0.9)
    elif cut == "jagged":
        s.poly([(32, 4), (40, 20), (50, 10), (46, 30), (54, 40), (40, 44), (32, 60), (26, 44), (10, 42),
                (20, 30), (12, 12), (26, 20)], fill=s.lin([light(c, 0.3), c, "#3a0610"], 0, 0, 1, 1), sw=2.5)
        s.poly([(32, 12), (37, 26), (32, 50), (28, 26)], fill="#ff9aa8", stroke=None, op=0.6)
    else:  # cracked glowing rock
        s.path("M14,40 C8,28 16,12 30,10 C44,8 56,18 54,34 C52,48 40,56 28,54 C20,53 16,48 14,40 Z",
               fill=s.rad([(0, "#ffffff"), (0.35, light(c, 0.3)), (1, dark(c, 0.2))], 0.45, 0.45, 0.6), sw=2.5)
        s.polyline([(22, 18), (30, 28), (26, 36), (34, 46)], stroke=INK, sw=2.5)
        s.polyline([(30, 28), (42, 24), (46, 16)], stroke=INK, sw=2.2)
        s.polyline([(26, 36), (18, 40)], stroke=INK, sw=2)
        s.polyline([(22, 18), (30, 28), (26, 36), (34, 46)], stroke="#ffffff", sw=1, op=0.8)
    # a sparkle shared by the family
    s.poly(star_points(50, 12, 5, 1.6, 4), fill="#ffffff", sw=1.2)


def glow(s, i, cx=32, cy=32, r=30):
    c = SECONDARY[i][1]
    s.circle(cx, cy, r, fill=s.rad([(0, c, 0.75), (0.55, c, 0.3), (1, c, 0)]), stroke=None)
