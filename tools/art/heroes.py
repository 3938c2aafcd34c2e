"""Hero portraits: a caped, masked bust in a round badge. The badge rim
tells the tier (bronze, silver, gold with a star burst, holographic for
the secret heroes); costume, cape, mask, headgear, burst colour and the
chest emblem tell the hero."""
import math

from palette import HAIRS, P, RAINBOW, SKINS, TIER_RIMS, col
from svg import INK, Svg, dark, light, mix, polar, star_points

# name | emblem | suit | cape | burst | mask | head | hair ("-" = by row) | skin ("-" = by row)
HEROES = """
Roach|🪳|brown|amber|orange|domino|antennae|brown|-
Moss Thing|🌿|forest|olive|lime|none|curly|forest|#8fc46a
Hopper|🦗|lime|green|yellow|goggles|helmet|lime|-
Earthworm|🪱|pink|brown|tan|bandit|bald|-|#f0a7a0
Goliath|🪲|black|purple|violet|cowl|horns|black|-
Leech|🩸|crimson|black|red|wing|long|black|#e9d6d0
Canine|🐺|grey|navy|sky|cowl|ears|grey|-
Swiney|🐷|pink|magenta|rose|domino|ears|pink|#ffc2c2
Chipmunk|🐿|tan|brown|amber|bandit|ears|brown|-
Draco|🐉|teal|cyan|blue|goggles|mohawk|teal|-
Armadillo|🛡|steel|brown|tan|half|helmet|grey|-
Lamprey|🦷|navy|teal|cyan|half|hood|navy|-
Spider Crab|🦀|red|orange|coral|wing|spiky|red|-
Box Jelly|🪼|cyan|violet|pink|visor|dome|violet|-
The Komodo|🦎|olive|amber|green|domino|hood|olive|-
Gecks|🐾|lime|teal|mint|goggles|quiff|lime|-
Glaucus|🌊|blue|cyan|ice|domino|long|blue|#a9d8ff
Goblinjaws|🦈|slate|navy|sky|cowl|fin|slate|-
Cloud|🐆|amber|white|peach|domino|ears|amber|-
Emberwing|🦇|orange|red|yellow|wing|spiky|red|-
Venus|🪴|green|magenta|pink|none|long|magenta|#a8e07a
Araceae|🥀|crimson|plum|violet|domino|bun|maroon|-
Hydnora|🌵|brown|orange|lime|bandit|mohawk|orange|-
Volts|⚡|yellow|blue|sky|visor|spiky|yellow|-
Mantis|🙏|green|lime|yellow|goggles|antennae|green|-
Sting|🦂|black|amber|yellow|wing|flat|black|-
Gnaw|🐀|grey|brown|steel|cowl|ears|grey|-
Mongoose|🦡|brown|tan|amber|domino|flat|brown|-
Beeswax|🐝|yellow|black|amber|goggles|antennae|black|-
Pudd|🍮|tan|brown|cream|bandit|dome|amber|-
Toaster|🍞|steel|red|orange|visor|helmet|steel|-
Maize|🌽|yellow|green|lime|domino|spiky|yellow|-
Leek|🥬|lime|forest|mint|half|mohawk|green|-
Zitt|💊|red|white|coral|bandit|bald|-|-
Redd|📻|red|black|orange|visor|flat|red|-
Wolffish|🐟|sky|teal|cyan|cowl|fin|sky|-
Cotton|☁|white|sky|rose|domino|curly|white|-
Necrox|💀|black|purple|plum|half|hood|black|-
Chip|🍟|yellow|red|orange|domino|quiff|amber|-
Aiolus|🌬|sky|white|ice|wing|long|white|-
Faer|🧚|pink|violet|rose|wing|bun|pink|-
Storm|🌩|slate|yellow|sky|visor|spiky|white|-
Androidus|🤖|steel|blue|cyan|visor|dome|steel|#c7d3e0
Mendula|🧠|pink|purple|violet|goggles|bald|-|-
Flare|🔥|orange|yellow|red|wing|spiky|orange|-
Shin|🥷|black|red|crimson|bandit|hood|black|-
Isotope|☢|lime|black|yellow|goggles|helmet|lime|-
Seraph|🪽|white|gold|cream|domino|crown|gold|-
Abaddon|😈|crimson|black|maroon|cowl|horns|crimson|-
Hypothermia|❄|ice|blue|sky|half|spiky|ice|#cfeaff
Chronus|⏳|gold|navy|blue|goggles|flat|white|-
Fuse|💣|black|orange|red|bandit|mohawk|orange|-
Ehrgeiz|⚛|lime|purple|mint|visor|quiff|lime|-
Cog|⚙|steel|orange|amber|goggles|helmet|brown|-
Art|🎨|magenta|yellow|cyan|domino|bun|purple|-
Tone|🎵|violet|teal|pink|visor|quiff|teal|-
Surge|💥|yellow|red|orange|visor|mohawk|yellow|-
Lucid|🔮|purple|cyan|violet|none|long|violet|-
Starburst|🌟|blue|yellow|indigo|wing|spiky|yellow|-
Octane|🐙|coral|purple|magenta|half|curly|coral|-
Facet|💎|cyan|white|sky|wing|crown|cyan|-
Dorian|🎸|maroon|gold|orange|domino|quiff|black|-
Pandora|🎁|teal|pink|magenta|domino|long|maroon|-
Titus|🏛|gold|red|amber|half|helmet|gold|-
Bobo|🤡|white|red|yellow|none|curly|red|#fff4ee
Bob|🧽|yellow|brown|sky|goggles|flat|brown|-
Spectrum|🌈|white|violet|cyan|visor|long|magenta|-
Sanguine|🧛|black|crimson|maroon|wing|flat|black|#efe4ea
Membrane|🦠|lime|teal|green|goggles|dome|lime|#b9f08c
Timberoak|🌳|brown|forest|green|half|curly|forest|-
Glut|🕳|indigo|black|plum|visor|hood|indigo|-
Demi|🔱|teal|gold|cyan|wing|crown|gold|-
Harambae|🦍|black|grey|slate|bandit|flat|black|#5a4a44
Siphon|🌧|slate|sky|steel|cowl|hood|slate|-
Tomato|🍅|red|green|coral|domino|curly|green|-
Potato|🥔|tan|brown|amber|bandit|bald|-|#e2b878
Mercurial|🌡|steel|red|ice|goggles|fin|steel|-
Qwert|⌨|navy|lime|cyan|visor|flat|navy|-
Sparks|✨|indigo|yellow|blue|wing|mohawk|yellow|-
Shroud|🌑|black|slate|indigo|half|hood|black|-
Aurel|🐅|gold|orange|amber|cowl|ears|gold|-
Kokyru|👁|crimson|black|red|half|horns|crimson|-
Todd|☄|orange|slate|red|visor|helmet|orange|-
Copy|🖨|grey|sky|steel|domino|flat|grey|-
Iristorm|💧|sky|violet|blue|wing|long|sky|-
Enigma|❓|purple|black|violet|cowl|hood|purple|-
Aether|🪐|indigo|cyan|navy|visor|dome|cyan|-
Somnia|🍄|red|white|pink|domino|bun|red|-
Cerberus|🐕|black|red|crimson|cowl|ears|black|-
Pun Disher|📖|orange|teal|yellow|goggles|quiff|teal|-
Clog|🧻|white|tan|cream|bandit|curly|brown|-
Capt Obvious|🎯|red|white|sky|domino|flat|amber|-
Hipster|🥸|olive|brown|tan|goggles|quiff|brown|-
The Chemist|⚗|white|lime|mint|goggles|spiky|white|-
Seefour|🧨|olive|red|orange|visor|helmet|olive|-
Blade Liner|🛼|magenta|cyan|pink|visor|mohawk|cyan|-
Chessmaster|♟|black|white|steel|domino|crown|black|-
Trigger|🧌|green|brown|olive|none|spiky|green|#9fc27a
Injoker|🃏|purple|green|magenta|wing|curly|green|#f4f0ff
Piro|🖊|blue|white|sky|bandit|quiff|blue|-
Tusk|🐘|grey|amber|steel|cowl|ears|grey|-
Saima|🐣|yellow|orange|cream|domino|bun|yellow|-
Stench|🦨|black|white|lime|bandit|mohawk|white|-
Cage|🎬|black|gold|amber|none|long|brown|-
Sarang|🐎|brown|red|tan|wing|long|black|-
Liu Fei Feng|🗡|red|gold|crimson|domino|bun|black|-
Shishen|🍜|orange|teal|amber|half|flat|black|-
Peel|🍌|yellow|blue|lime|domino|quiff|amber|-
Dir|📁|amber|navy|yellow|visor|flat|navy|-
Nacho|👹|magenta|lime|red|cowl|horns|magenta|-
Hangover|🍺|amber|white|yellow|goggles|curly|brown|-
Flea|🦟|slate|lime|mint|goggles|antennae|slate|-
Flatus|💨|mint|olive|lime|bandit|dome|olive|-
Adapt|🔌|black|yellow|steel|visor|fin|yellow|-
Station|📎|steel|pink|ice|domino|helmet|pink|-
Cocoa|🍫|brown|cream|tan|domino|curly|brown|#8a5a3a
Weefee|📶|sky|white|blue|visor|antennae|white|-
Cupa Joe|☕|brown|amber|cream|goggles|quiff|black|-
Maelstrom|🌀|navy|cyan|indigo|wing|spiky|cyan|-
Elias|🍇|purple|lime|violet|domino|crown|purple|-
Nien Gaag|😂|black|yellow|#1b0f3a|visor|spiky|yellow|-
Hashtagger|🐦|sky|white|#10163a|wing|quiff|sky|-
Facefriender|👍|blue|white|#0f1f4a|domino|flat|blue|-
Snu Snu|💪|maroon|gold|#2a0a2a|half|long|gold|-
"""


def parse():
    rows = []
    for line in HEROES.strip().splitlines():
        name, emoji, suit, cape, bg, mask, head, hair, skin = line.split("|")
        rows.append(dict(name=name, emoji=emoji, suit=col(suit), cape=col(cape), bg=col(bg), mask=mask,
                         head=head, hair=hair, skin=skin))
    return rows


CX, CY = 48, 48
R_RIM, R_IN = 44, 37
HX, HY = 48, 37          # head centre
HRX, HRY = 12.5, 14.5


def tier_of(row):
    return 4 if row >= 120 else row // 40 + 1


def frame(s, row, bg):
    t = tier_of(row)
    hi, mid, lo = TIER_RIMS[t]
    if t == 3:
        s.poly(star_points(CX, CY, 47.8, 41, 12, rot=-90 + 15), fill=s.lin(["#fff6a8", "#ffd23a", "#f0a818"]), sw=2)
    if t == 4:
        pts = star_points(CX, CY, 47.8, 38, 16, rot=-90)
        for i in range(16):
            tri = [(CX, CY), pts[(2 * i - 1) % 32], pts[2 * i], pts[(2 * i + 1) % 32]]
            s.poly(tri, fill=RAINBOW[i % 8], sw=1.6)
    rim = s.lin([hi, mid, lo], 0.2, 0, 0.8, 1)
    s.circle(CX, CY, R_RIM, fill=rim, sw=2.5)
    if t == 2:
        s.circle(CX, CY, R_RIM - 3.2, fill=None, stroke=lo, sw=1.2)
    if t == 3:
        s.circle(CX, CY, R_RIM - 3.2, fill=None, stroke="#fffbe0", sw=1.4)
    if t == 4:
        s.circle(CX, CY, R_RIM - 3.4, fill=None, stroke="#ffffff", sw=1, op=0.7)
    inner = s.rad([(0, light(bg, 0.55)), (0.6, bg), (1, dark(bg, 0.25))], 0.5, 0.42, 0.6)
    s.circle(CX, CY, R_IN, fill=inner, sw=2)
    # burst rays, turned a little per hero
    n = 10 if t < 4 else 14
    rot = (row * 37) % 36
    for i in range(n):
        a0 = rot + i * 360.0 / n
        a1 = a0 + 360.0 / n / 2.2
        p0, p1 = polar(CX, CY, R_IN - 1, a0), polar(CX, CY, R_IN - 1, a1)
        ray = "#ffffff" if t < 4 else RAINBOW[i % 8]
        s.path("M%.2f,%.2f L%.2f,%.2f A%d %d 0 0 1 %.2f,%.2f Z" % (CX, CY, p0[0], p0[1], R_IN - 1, R_IN - 1, p1[0], p1[1]),
               fill=ray, stroke=None, op=0.28 if t < 4 else 0.35)
    if t == 4:
        for i, (a, r) in enumerate([(200, 30), (235, 24), (320, 29), (290, 33), (160, 26)]):
            x, y = polar(CX, CY, r, a)
            s.poly(star_points(x, y, 3.2, 1.2, 4), fill="#ffffff", stroke=None, op=0.9)
    return t


def cape(s, c):
    a, b = polar(CX, CY, R_IN, 152), polar(CX, CY, R_IN, 28)
    s.path("M37,54 L%.2f,%.2f A%d %d 0 0 0 %.2f,%.2f L59,54 Z" % (a[0], a[1], R_IN, R_IN, b[0], b[1]),
           fill=s.lin([light(c, 0.15), dark(c, 0.3)], 0, 0, 0, 1), sw=2.2)
    # the lining shows at the collar
    s.path("M37,54 L30,66 L66,66 L59,54 Z", fill=dark(c, 0.45), stroke=None)


def bust(s, suit, accent, row):
    a, b = polar(CX, CY, R_RIM, 130), polar(CX, CY, R_RIM, 50)
    d = ("M%.2f,%.2f C19,70 24,62.5 36,60 L60,60 C72,62.5 77,70 %.2f,%.2f A%d %d 0 0 1 %.2f,%.2f Z"
         % (a[0], a[1], b[0], b[1], R_RIM, R_RIM, a[0], a[1]))
    s.path(d, fill=s.lin([light(suit, 0.25), suit, dark(suit, 0.2)], 0, 0, 0, 1), sw=2.5)
    # shoulder pads / trims vary a little by row
    trim = row % 3
    if trim == 0:
        s.path("M24,72 C25,66 29,62.5 36,61 L34,69 Z", fill=accent, sw=1.8)
        s.path("M72,72 C71,66 67,62.5 60,61 L62,69 Z", fill=accent, sw=1.8)
    elif trim == 1:
        s.path("M36,60 L48,70 L60,60", fill=None, stroke=accent, sw=3)
    else:
        s.path("M22.5,76 C24,68 29,63 36,61", fill=None, stroke=accent, sw=3)
        s.path("M73.5,76 C72,68 67,63 60,61", fill=None, stroke=accent, sw=3)


def plate(s, shape, fill):
    x, y, r = 48, 77, 12.5
    if shape == 0:
        s.circle(x, y, r, fill=fill, sw=2.2)
    elif shape == 1:
        s.poly([(x, y - r - 1.5), (x + r + 1.5, y), (x, y + r + 1.5), (x - r - 1.5, y)], fill=fill, sw=2.2)
    elif shape == 2:
        s.path("M%.1f,%.1f L%.1f,%.1f L%.1f,%.1f C%.1f,%.1f %.1f,%.1f %.1f,%.1f C%.1f,%.1f %.1f,%.1f %.1f,%.1f Z" % (
            x - r, y - r + 1, x + r, y - r + 1, x + r, y, x + r, y + 7, x + 4, y + r, x, y + r + 2,
            x - 4, y + r, x - r, y + 7, x - r, y), fill=fill, sw=2.2)
    elif shape == 3:
        s.poly([(x + (r + 0.5) * math.cos(math.radians(30 + 60 * i)), y + (r + 0.5) * math.sin(math.radians(30 + 60 * i)))
                for i in range(6)], fill=fill, sw=2.2)
    else:
        s.poly(star_points(x, y, r + 3.5, r - 2.5, 8, rot=-90 + 22.5), fill=fill, sw=2)


def hair_back(s, head, hair):
    if head == "long":
        s.path("M34,34 C30,46 29,56 30,62 L40,60 L38,44 L58,44 L56,60 L66,62 C67,56 66,46 62,34 Z", fill=hair, sw=2.2)
    elif head == "hood":
        s.path("M31,40 C30,22 42,17 48,17 C54,17 66,22 65,40 C66,50 62,58 58,60 L38,60 C34,58 30,50 31,40 Z",
               fill=hair, sw=2.3)


def head_shape(s, skin):
    s.ellipse(35.2, 39, 2.8, 4, fill=skin, sw=1.8)
    s.ellipse(60.8, 39, 2.8, 4, fill=skin, sw=1.8)
    s.rect(42.5, 47, 11, 14, fill=skin, sw=2.2)
    s.path("M35.5,37 C35.5,22 60.5,22 60.5,37 C60.5,46 55,52.5 48,52.5 C41,52.5 35.5,46 35.5,37 Z",
           fill=s.lin([light(skin, 0.15), skin], 0, 0, 1, 1), sw=2.4)


def mouth(s, row):
    k = row % 4
    if k == 0:
        s.path("M44,46.5 Q48,49.5 52,46.5", sw=1.8)
    elif k == 1:
        s.path("M44.5,47 L51.5,47", sw=1.8)
    elif k == 2:
        s.path("M43.5,46 Q48,50.5 52.5,46 Z", fill="#ffffff", sw=1.6)
    else:
        s.path("M45,47.5 Q49,46 52,45.5", sw=1.8)


def eyes(s, glow="#ffffff"):
    s.path("M39.5,38.5 Q42.5,35.2 46,37.4 Q43,40.4 39.5,38.5 Z", fill=glow, sw=1.2)
    s.path("M56.5,38.5 Q53.5,35.2 50,37.4 Q53,40.4 56.5,38.5 Z", fill=glow, sw=1.2)


def mask(s, kind, suit, cape, skin):
    m = dark(suit, 0.15) if kind != "visor" else suit
    if kind == "domino":
        s.path("M36,37 C38,32.5 45,32.5 48,35 C51,32.5 58,32.5 60,37 C59,41.5 53,42.5 48,40 C43,42.5 37,41.5 36,37 Z",
               fill=m, sw=2)
        eyes(s)
    elif kind == "wing":
        s.path("M31,31.5 C36,35 42,32 48,35 C54,32 60,35 65,31.5 C63,38 60,42.5 53,41.5 C50.5,41 49,39.5 48,39.5 "
               "C47,39.5 45.5,41 43,41.5 C36,42.5 33,38 31,31.5 Z", fill=m, sw=2)
        eyes(s)
    elif kind == "bandit":
        s.path("M35.2,34 L60.8,34 L60.8,41 L35.2,41 Z", fill=m, sw=2)
        s.path("M60.5,36 L67,33 L66,39 L60.5,39.5 Z", fill=m, sw=1.6)
        eyes(s)
    elif kind == "half":
        s.path("M35.5,37 C35.5,22 60.5,22 60.5,37 L60,42 C55,43 52,40.5 48,43.5 C44,40.5 41,43 36,42 Z",
               fill=s.lin([light(m, 0.2), m]), sw=2.2)
        eyes(s)
    elif kind == "cowl":
        s.path("M35.5,37 C35.5,22 60.5,22 60.5,37 C60.5,41 60,45 58.5,47 C55,43 52,41 48,43.5 C44,41 41,43 37.5,47 "
               "C36,45 35.5,41 35.5,37 Z", fill=s.lin([light(m, 0.25), m]), sw=2.3)
        eyes(s)
    elif kind == "visor":
        glow = light(cape, 0.5)
        s.path("M34.5,34.5 L61.5,34.5 L60.5,41 L35.5,41 Z", fill=dark(suit, 0.35), sw=2)
        s.path("M37,36.2 L59,36.2 L58.5,39.3 L37.5,39.3 Z", fill=glow, stroke=None)
        s.path("M38,36.6 L50,36.6", stroke="#ffffff", sw=1.1, op=0.9)
    elif kind == "goggles":
        s.path("M35.3,37.5 L60.7,37.5", stroke=INK, sw=3.2)
        lens = s.rad([(0, "#ffffff"), (0.5, light(cape, 0.3)), (1, cape)], 0.35, 0.35, 0.7)
        s.circle(42, 37.5, 5.2, fill=m, sw=2)
        s.circle(54, 37.5, 5.2, fill=m, sw=2)
        s.circle(42, 37.5, 3.4, fill=lens, sw=1.2)
        s.circle(54, 37.5, 3.4, fill=lens, sw=1.2)
    else:  # bare eyes under bold brows
        s.path("M39.5,38 Q42.5,35.5 45.5,38 Q42.5,40 39.5,38 Z", fill="#ffffff", sw=1.3)
        s.path("M50.5,38 Q53.5,35.5 56.5,38 Q53.5,40 50.5,38 Z", fill="#ffffff", sw=1.3)
        s.circle(42.7, 38, 1.2, fill=INK, stroke=None)
        s.circle(53.3, 38, 1.2, fill=INK, stroke=None)
        s.path("M39,34.5 L46,35.5 M57,34.5 L50,35.5", sw=2.2)


def headgear(s, head, hair, suit, accent, row):
    hl = light(hair, 0.3)
    cap_d = "M35.5,37 C34,21 62,21 60.5,37 C58,30.5 52,29 48,29.5 C43,29 38,30.5 35.5,37 Z"
    if head == "spiky":
        pts = [(35.3, 37)]
        for i in range(7):
            a = 200 + i * 23.3
            pts.append(polar(48, 34, 14 + (4.5 if i % 2 == 0 else 0) + 3, a))
            pts.append(polar(48, 34, 13, a + 11.6))
        pts.append((60.7, 37))
        pts.append((48, 30))
        s.poly(pts, fill=s.lin([hl, hair]), sw=2.1)
    elif head == "flat":
        s.path(cap_d, fill=s.lin([hl, hair]), sw=2.1)
    elif head == "quiff":
        s.path(cap_d, fill=s.lin([hl, hair]), sw=2.1)
        s.path("M40,28 C40,17 58,14 60,22 C55,19.5 50,21 50,27 Z", fill=s.lin([hl, hair]), sw=2.1)
    elif head == "long":
        s.path("M35.5,38 C33,20 63,20 60.5,38 C59,31 55,28 50,27.5 C47,31 41,33 35.5,38 Z", fill=s.lin([hl, hair]), sw=2.1)
    elif head == "mohawk":
        pts = [(42, 27)]
        for i in range(5):
            x = 42 + i * 3
            pts.append((x + 1.5, 12 + abs(i - 2) * 2.5))
            pts.append((x + 3, 25))
        pts.append((54, 27))
        s.poly(pts, fill=s.lin([hl, hair]), sw=2)
    elif head == "helmet":
        s.path("M34,39 C32,18 64,18 62,39 L58,39 C58,33 54,30 48,30 C42,30 38,33 38,39 Z", fill=s.lin([hl, hair]), sw=2.2)
        s.path("M48,19.5 L48,29.5", stroke=dark(hair, 0.35), sw=1.6)
        s.circle(36, 38, 2.4, fill=accent, sw=1.5)
        s.circle(60, 38, 2.4, fill=accent, sw=1.5)
    elif head == "fin":
        s.path("M44,24 C44,14 52,8 60,10 C56,14 54,19 53,25 Z", fill=s.lin([hl, hair]), sw=2)
    elif head == "horns":
        s.path("M38,27 C33,23 31,16 33,10 C36,16 40,20 43,23 Z", fill=s.lin(["#ffffff", "#c9c2b8"]), sw=2)
        s.path("M58,27 C63,23 65,16 63,10 C60,16 56,20 53,23 Z", fill=s.lin(["#ffffff", "#c9c2b8"]), sw=2)
    elif head == "antennae":
        s.path(cap_d, fill=s.lin([hl, hair]), sw=2.1)
        s.path("M43,25 C41,18 37,15 33,14", sw=2)
        s.path("M53,25 C55,18 59,15 63,14", sw=2)
        s.circle(33, 14, 2.8, fill=accent, sw=1.6)
        s.circle(63, 14, 2.8, fill=accent, sw=1.6)
    elif head == "ears":
        c = hair
        s.path("M36.5,30 L34,14 L45,24 Z", fill=c, sw=2)
        s.path("M59.5,30 L62,14 L51,24 Z", fill=c, sw=2)
        s.path("M37.5,27 L36.2,18.5 L42,23.5 Z", fill=light(c, 0.5), stroke=None)
        s.path("M58.5,27 L59.8,18.5 L54,23.5 Z", fill=light(c, 0.5), stroke=None)
    elif head == "hood":
        s.path("M35.5,37 C34,24 42,21 48,21 C54,21 62,24 60.5,37 C58,31 54,28 48,28 C42,28 38,31 35.5,37 Z",
               fill=dark(hair, 0.25), sw=1.8)
    elif head == "bald":
        s.ellipse(42, 26.5, 3.5, 1.8, fill="#ffffff", stroke=None, op=0.55, rot=-20)
    elif head == "bun":
        s.circle(48, 20, 5.5, fill=s.lin([hl, hair]), sw=2)
        s.path(cap_d, fill=s.lin([hl, hair]), sw=2.1)
        s.path("M42.5,21 L53.5,21", stroke=accent, sw=2.2)
    elif head == "curly":
        for x, y, r in [(37, 32, 4.6), (41, 26, 5), (48, 24, 5.4), (55, 26, 5), (59, 32, 4.6)]:
            s.circle(x, y, r, fill=s.lin([hl, hair]), sw=2)
    elif head == "crown":
        s.path(cap_d, fill=s.lin([hl, hair]), sw=2.1)
        s.poly([(38, 25), (39, 15), (43.5, 20.5), (48, 12), (52.5, 20.5), (57, 15), (58, 25)],
               fill=s.lin(["#fff6b0", P["gold"], "#b07a10"]), sw=2)
        s.circle(48, 21, 1.8, fill=accent, sw=1.2)
    elif head == "dome":
        pass  # drawn over the face afterwards


def dome(s, tint):
    s.circle(48, 36, 17.5, fill=s.rad([(0, "#ffffff", 0.1), (0.8, tint, 0.25), (1, tint, 0.55)], 0.4, 0.35, 0.65), sw=2)
    s.path("M37,29 C39,24 43,22 46,21.5", stroke="#ffffff", sw=2.2, op=0.85)


def draw(row, h):
    s = Svg(96, 96)
    bg = h["bg"]
    t = frame(s, row, bg)
    skin = h["skin"] if h["skin"] != "-" else SKINS[(row * 3) % len(SKINS)]
    hair = col(h["hair"]) if h["hair"] != "-" else HAIRS[row % len(HAIRS)]
    accent = h["cape"]
    cape(s, h["cape"])
    hair_back(s, h["head"], hair)
    bust(s, h["suit"], accent, row)
    head_shape(s, skin)
    mouth(s, row)
    if h["mask"] == "cowl":
        mask(s, "cowl", h["suit"] if h["head"] not in ("ears",) else hair, h["cape"], skin)
        headgear(s, h["head"], hair, h["suit"], accent, row)
    else:
        headgear(s, h["head"], hair, h["suit"], accent, row)
        mask(s, h["mask"], h["suit"] if h["mask"] != "half" else mix(h["suit"], h["cape"], 0.3), h["cape"], skin)
    if h["head"] == "dome":
        dome(s, hair)
    plate_fill = s.rad([(0, "#ffffff"), (0.7, light(accent, 0.55)), (1, light(accent, 0.2))], 0.4, 0.35, 0.7)
    if t == 3:
        plate_fill = s.rad([(0, "#fffbe0"), (0.7, "#ffe36a"), (1, P["gold"])], 0.4, 0.35, 0.7)
    if t == 4:
        plate_fill = s.lin(RAINBOW[:6], 0, 0, 1, 1)
    plate(s, (row * 7 + row // 40) % 5, plate_fill)
    return s.text()


def build():
    out = []
    for row, h in enumerate(parse()):
        out.append((row, h["name"], draw(row, h), h["emoji"]))
    return out
EMBLEM = (48, 77, 19)
