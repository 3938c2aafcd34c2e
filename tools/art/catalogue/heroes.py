"""Hero portraits: a caped hero from the chest up in a round badge. The
badge's rim tells the tier (bronze, silver, gold with a star burst, a
holographic rainbow for the secret heroes); the hero is told apart by the
head (face shape, skin, ears, hair, mask, headgear, the face itself), the
build and the cut of the costume, its colours, and the emblem on the chest,
drawn large enough to read in a list row."""
from catalogue import emblems, faces
from palette import INK, P, RAINBOW, SKINS, TIER_RIMS, col, dark, light, mix, shade
from svg import Pic, f, polar, star_points

# name | emblem glyph, plate | suit | accent (cape) | burst | face | skin (0-6 = a human tone) | hair, its colour
#      | headgear, its colour ("-" = the accent) | mask | ears | build | costume cut | extras (comma separated)
HEROES = """
Roach|bug,shield|brown|amber|orange|oval|2|short,#3d2a1a|antennae,#2c2838|domino|human|slim|harness|smirk
Moss Thing|leaf,circle|forest|olive|lime|wide|#8fc46a|curly,#3f8a2a|-|none|pointed|hulk|tunic|frown
Hopper|arrow,diamond|lime|green|yellow|long|0|quiff,#9be22d|-|goggles|human|slim|collar|grin
Earthworm|spiral,circle|pink|brown|tan|round|#f0a7a0|bald,#f0a7a0|-|bandit|none|normal|turtle|tongue
Goliath|horns,shield|black|purple|violet|square|4|buzz,#2c2838|horns,#ece4d4|cowl|none|hulk|armour|frown
Leech|drop,diamond|crimson|black|red|heart|#e9d6d0|long,#2c2838|-|wing|pointed|slim|collar|fangs
Canine|paw,circle|grey|navy|sky|long|1|short,#8a94a6|ears,#8a94a6|cowl|none|broad|pads|fangs,grin
Swiney|heart,circle|pink|magenta|rose|round|#ffc2c2|short,#ff78b8|piggy,#ff9ab8|domino|none|hulk|tunic|blush,grin
Chipmunk|tooth,shield|tan|brown|amber|round|1|short,#8a5a2b|mouse,#8a5a2b|bandit|none|slim|vneck|teeth
Draco|wing,diamond|teal|cyan|blue|long|5|mohawk,#14a89a|-|goggles|human|normal|harness|smirk
Armadillo|fist,hexagon|steel|brown|tan|square|3|bald,#2c2838|helmet,#a46a3a|none|none|broad|armour|stubble
Lamprey|fang,circle|navy|teal|cyan|round|6|bald,#2c2838|hood,#1d2a7a|none|fin|normal|collar|fangs,shout
Spider Crab|claws,star|red|orange|coral|wide|2|spiky,#b3341e|-|wing|human|broad|pads|grin
Box Jelly|drop,hexagon|cyan|violet|pink|oval|#c8e8ff|long,#b660f2|dome,#2ad0f0|visor|none|slim|collar|-
The Komodo|fang,rounded|olive|amber|green|wide|#9ab85a|bald,#9ab85a|hood,#6a7a1a|domino|none|hulk|coat|tongue,smirk
Gecks|paw,hexagon|lime|teal|mint|long|#a8e07a|quiff,#9be22d|-|goggles|human|slim|hoodie|grin
Glaucus|wave,circle|blue|cyan|ice|heart|#a9d8ff|long,#2450e0|tiara,#2ad0f0|domino|fin|slim|collar|-
Goblinjaws|fish,shield|slate|navy|sky|wide|#8a9ab0|fin,#4c566e|-|none|pointed|hulk|pads|fangs,frown
Cloud|cloud,circle|amber|white|peach|oval|0|short,#ffb020|ears,#ffb020|domino|none|normal|sash|smirk
Emberwing|flame,diamond|orange|red|yellow|heart|2|spiky,#e8262d|-|wing|human|slim|harness|grin
Venus|leaf,shield|green|magenta|pink|heart|#a8e07a|long,#e23aa8|tiara,#e23aa8|none|pointed|slim|vneck|smirk
Araceae|clover,circle|crimson|plum|violet|oval|3|bun,#6e1424|-|domino|human|slim|collar|blush
Hydnora|star,hexagon|brown|orange|lime|square|4|mohawk,#ff7a1a|-|bandit|human|broad|harness|frown
Volts|bolt,circle|yellow|blue|sky|oval|1|spiky,#ffe03a|-|visor|human|normal|collar|grin
Mantis|cross,diamond|green|lime|yellow|long|#a8e07a|bald,#a8e07a|antennae,#9be22d|goggles|none|slim|armour|smirk
Sting|arrow,shield|black|amber|yellow|heart|5|flat,#2c2838|-|wing|human|slim|harness|smirk
Gnaw|tooth,circle|grey|brown|steel|round|6|buzz,#8a94a6|mouse,#8a94a6|cowl|none|normal|hoodie|teeth
Mongoose|paw,diamond|brown|tan|lime|long|2|short,#8a5a2b|ears,#a46a3a|domino|none|slim|sash|smirk
Beeswax|bug,hexagon|yellow|black|amber|round|0|bun,#2c2838|antennae,#2c2838|goggles|human|normal|harness|grin
Pudd|spiral,rounded|tan|brown|cream|wide|#e8b88a|bald,#e8b88a|-|bandit|none|hulk|tunic|grin
Toaster|flame,rounded|steel|red|orange|square|#c9d2e0|bald,#c9d2e0|helmet,#b9c3d3|visor|none|broad|armour|-
Maize|sun,circle|yellow|green|lime|long|0|spiky,#ffe03a|-|domino|human|slim|collar|grin
Leek|leaf,diamond|lime|forest|sky|long|5|mohawk,#2fb84a|-|half|human|slim|vneck|-
Zitt|plus,circle|red|white|coral|round|2|bald,#2c2838|bandana,#e8262d|bandit|human|hulk|tunic|shout,sweat
Redd|note,diamond|red|black|orange|oval|4|afro,#2c2838|cap,#e8262d|shades|human|normal|coat|grin
Wolffish|fish,circle|sky|teal|cyan|wide|#8ab8d8|fin,#45a6ff|-|none|fin|broad|pads|fangs,frown
Cotton|cloud,shield|white|sky|rose|round|0|curly,#f4f4f8|-|domino|human|normal|tunic|blush
Necrox|skull,circle|black|purple|plum|long|#d8d0e0|long,#2c2838|hood,#5c1f6e|half|none|slim|coat|glow-eyes
Chip|target,shield|yellow|red|orange|square|1|quiff,#ffb020|-|domino|human|normal|pads|grin
Aiolus|spiral,diamond|sky|white|ice|oval|5|long,#f4f4f8|unicorn,#ffe4f4|wing|human|slim|collar|-
Faer|star,circle|pink|violet|rose|heart|0|bun,#ff78b8|tiara,#f2c12e|wing|pointed|slim|vneck|blush
Storm|bolt,diamond|slate|yellow|sky|square|3|spiky,#f4f4f8|-|visor|human|broad|pads|frown
Androidus|gear,hexagon|steel|blue|cyan|square|#c7d3e0|bald,#c7d3e0|dome,#2ad0f0|visor|none|normal|armour|-
Mendula|eye,circle|pink|purple|violet|wide|1|bald,#2c2838|dome,#ff78b8|goggles|human|slim|collar|smirk
Flare|flame,star|orange|yellow|red|oval|1|wild,#ff7a1a|-|wing|human|normal|harness|grin
Shin|cross,circle|black|red|crimson|long|2|ponytail,#2c2838|hood,#2c2838|domino|human|slim|sash|frown
Isotope|atom,circle|lime|black|yellow|round|0|buzz,#9be22d|helmet,#9be22d|goggles|human|broad|harness|grin
Seraph|wing,shield|white|gold|cream|oval|5|long,#f2c12e|halo,#f2c12e|domino|human|slim|collar|-
Abaddon|horns,diamond|crimson|black|maroon|heart|#c8606a|flat,#a8102a|horns,#3a3450|cowl|none|hulk|pads|fangs,frown
Hypothermia|flake,hexagon|ice|blue|sky|long|#cfeaff|spiky,#bfefff|-|half|human|slim|collar|frown
Chronus|hourglass,circle|gold|navy|blue|square|4|side,#f4f4f8|-|goggles|human|normal|coat|moustache
Fuse|star,rounded|black|orange|red|round|2|mohawk,#ff7a1a|-|bandit|human|broad|harness|grin,scar
Ehrgeiz|atom,diamond|lime|purple|mint|long|0|quiff,#9be22d|-|visor|human|slim|collar|smirk
Cog|gear,circle|steel|orange|amber|square|3|short,#8a5a2b|helmet,#ff7a1a|goggles|human|broad|armour|moustache
Art|spiral,shield|magenta|yellow|cyan|oval|5|bun,#8a2ee0|cap,#8a2ee0|domino|human|slim|sash|freckles,smirk
Tone|note,circle|violet|teal|pink|heart|1|quiff,#14a89a|-|visor|human|slim|coat|grin
Surge|bolt,shield|yellow|red|orange|square|3|mohawk,#ffe03a|-|visor|human|hulk|pads|shout
Lucid|eye,diamond|purple|cyan|violet|long|0|long,#b660f2|tiara,#2ad0f0|none|pointed|slim|collar|glow-eyes
Starburst|star,star|blue|yellow|indigo|oval|2|spiky,#ffe03a|-|wing|human|normal|harness|grin
Octane|spiral,diamond|coral|purple|magenta|wide|#ff9a8a|curly,#ff5a5a|-|half|none|hulk|tunic|-
Facet|gem,diamond|cyan|white|sky|heart|0|side,#2ad0f0|tiara,#bfefff|wing|human|slim|collar|-
Dorian|note,shield|maroon|gold|orange|long|4|quiff,#2c2838|-|shades|human|normal|coat|smirk,stubble
Pandora|key,circle|teal|pink|magenta|oval|1|long,#6e1424|-|domino|human|slim|vneck|smirk
Titus|crown,shield|gold|red|blue|square|2|buzz,#6e3f1c|helmet,#f2c12e|none|none|hulk|armour|frown
Bobo|laugh,circle|white|red|yellow|round|#fff4ee|afro,#e8262d|-|none|human|normal|tunic|grin,blush
Bob|clover,rounded|yellow|brown|sky|square|#ffe05a|flat,#8a5a2b|-|goggles|human|broad|tunic|teeth
Spectrum|ring,circle|white|violet|cyan|oval|6|long,#e23aa8|-|visor|human|slim|sash|-
Sanguine|drop,shield|black|crimson|maroon|long|#efe4ea|side,#2c2838|-|none|pointed|slim|collar|fangs
Membrane|clover,circle|lime|teal|green|wide|#b9f08c|bald,#b9f08c|dome,#9be22d|goggles|none|normal|tunic|-
Timberoak|leaf,hexagon|brown|forest|green|square|#b07a44|wild,#2f7a2a|-|none|human|hulk|armour|beard,frown
Glut|moon,circle|indigo|black|plum|wide|4|bald,#2c2838|hood,#4b2fbf|visor|none|hulk|coat|-
Demi|trident,shield|teal|gold|cyan|square|3|long,#f2c12e|crown,#f2c12e|wing|human|broad|armour|beard
Harambae|fist,circle|black|grey|slate|wide|#5a4a44|buzz,#2c2838|-|bandit|human|hulk|harness|frown
Siphon|cloud,diamond|slate|sky|steel|long|5|side,#4c566e|hood,#4c566e|none|human|slim|coat|frown,sweat
Tomato|target,circle|red|green|coral|round|#ff7a6a|curly,#2fb84a|-|domino|human|hulk|tunic|grin
Potato|star,rounded|tan|brown|green|wide|#e2b878|bald,#e2b878|-|bandit|none|hulk|tunic|smirk
Mercurial|arrow,circle|steel|red|ice|long|0|fin,#b9c3d3|-|goggles|human|slim|collar|grin
Qwert|key,diamond|navy|lime|cyan|oval|2|flat,#1d2a7a|-|glasses|human|slim|hoodie|smirk
Sparks|bolt,star|indigo|yellow|blue|heart|4|mohawk,#ffe03a|-|wing|human|normal|harness|grin
Shroud|moon,shield|black|slate|indigo|long|#b8b0c8|long,#2c2838|hood,#4c566e|half|none|slim|coat|glow-eyes
Aurel|fang,star|gold|orange|amber|wide|2|wild,#f2c12e|ears,#f2c12e|domino|none|hulk|pads|fangs,grin
Kokyru|eye,diamond|crimson|black|red|heart|#e8d0d0|side,#2c2838|horns,#a8102a|half|pointed|slim|coat|glow-eyes
Todd|sun,circle|orange|slate|red|square|3|short,#ff7a1a|helmet,#4c566e|visor|none|hulk|armour|frown
Copy|plus,diamond|grey|sky|steel|oval|0|side,#8a94a6|-|glasses|human|slim|coat|smirk
Iristorm|drop,circle|sky|violet|blue|heart|5|long,#45a6ff|tiara,#b660f2|wing|human|slim|collar|-
Enigma|spiral,hexagon|purple|black|violet|oval|2|flat,#8a2ee0|hood,#8a2ee0|cowl|none|normal|coat|glow-eyes
Aether|atom,star|indigo|cyan|navy|long|#c9d2e0|bald,#c9d2e0|dome,#2ad0f0|visor|none|slim|armour|-
Somnia|shroom,circle|red|white|pink|round|0|bun,#e8262d|-|domino|pointed|slim|tunic|blush,smirk
Cerberus|paw,shield|black|red|crimson|wide|3|short,#2c2838|ears,#2c2838|cowl|none|hulk|pads|fangs,shout
Pun Disher|laugh,diamond|orange|teal|yellow|round|1|quiff,#14a89a|-|glasses|human|normal|coat|grin
Clog|plus,hexagon|white|tan|cream|square|6|curly,#8a5a2b|-|bandit|human|broad|tunic|-
Capt Obvious|target,circle|red|white|sky|square|0|side,#ffb020|-|domino|human|broad|coat|grin
Hipster|ring,shield|olive|brown|tan|long|1|quiff,#8a5a2b|beanie,#8a5a2b|glasses|human|slim|coat|beard
The Chemist|drop,diamond|white|lime|mint|long|5|wild,#f4f4f8|-|goggles|human|slim|coat|grin
Seefour|star,shield|olive|red|orange|square|4|buzz,#8a9a2a|helmet,#8a9a2a|visor|none|broad|harness|-
Blade Liner|cross,diamond|magenta|cyan|pink|long|2|mohawk,#2ad0f0|-|visor|human|slim|harness|smirk
Chessmaster|crown,circle|black|white|steel|long|0|side,#2c2838|-|mono|human|slim|coat|moustache
Trigger|target,star|green|brown|olive|wide|#9fc27a|wild,#2fb84a|-|none|pointed|hulk|tunic|tusks,grin
Injoker|heart,diamond|purple|green|magenta|heart|#f4f0ff|curly,#2fb84a|-|wing|pointed|slim|collar|grin
Piro|feather,circle|blue|white|sky|oval|3|quiff,#2450e0|-|bandit|human|slim|sash|smirk
Tusk|tooth,shield|grey|amber|steel|wide|#a4aebf|bald,#a4aebf|-|cowl|none|hulk|armour|tusks
Saima|sun,circle|yellow|orange|cream|round|0|bun,#ffe03a|-|domino|human|slim|vneck|blush
Stench|cloud,rounded|black|white|lime|long|2|mohawk,#f4f4f8|-|bandit|human|normal|hoodie|sweat,frown
Cage|star,star|black|gold|amber|square|1|long,#8a5a2b|-|shades|human|broad|coat|stubble,smirk
Sarang|moon,diamond|brown|red|tan|long|4|ponytail,#2c2838|-|wing|human|slim|sash|-
Liu Fei Feng|cross,circle|red|gold|crimson|oval|5|bun,#2c2838|-|domino|human|slim|collar|frown
Shishen|flame,hexagon|orange|teal|amber|round|6|flat,#2c2838|bandana,#14a89a|half|human|normal|tunic|moustache
Peel|moon,circle|yellow|blue|lime|long|0|quiff,#ffb020|-|domino|human|slim|harness|grin
Dir|arrow,diamond|amber|navy|cyan|square|3|flat,#1d2a7a|-|visor|human|normal|coat|-
Nacho|horns,circle|magenta|lime|red|wide|#ff5a5a|wild,#e23aa8|horns,#ece4d4|none|pointed|hulk|pads|fangs,shout
Hangover|moon,shield|amber|white|sky|round|1|curly,#8a5a2b|-|goggles|human|normal|tunic|stubble,sweat
Flea|bug,diamond|slate|lime|violet|long|5|bald,#2c2838|antennae,#9be22d|goggles|none|slim|armour|grin
Flatus|cloud,circle|mint|olive|lime|round|2|bald,#2c2838|-|bandit|human|hulk|tunic|smirk,blush
Adapt|bolt,hexagon|black|yellow|steel|square|4|fin,#ffe03a|-|visor|human|broad|armour|-
Station|key,shield|pink|steel|mint|oval|0|side,#ff78b8|-|glasses|human|slim|collar|smirk
Cocoa|heart,circle|brown|cream|tan|round|#8a5a3a|curly,#3d2a1a|-|domino|human|normal|coat|grin
Weefee|wifi,diamond|sky|white|blue|long|1|spiky,#f4f4f8|antennae,#f4f4f8|visor|human|slim|harness|grin
Cupa Joe|drop,circle|brown|amber|cream|oval|3|quiff,#2c2838|-|goggles|human|normal|coat|stubble,smirk
Maelstrom|spiral,star|navy|cyan|indigo|heart|2|wild,#2ad0f0|-|wing|human|broad|sash|frown
Elias|clover,circle|purple|lime|violet|long|0|side,#8a2ee0|crown,#8a2ee0|domino|human|slim|coat|-
Nien Gaag|laugh,star|black|yellow|#1b0f3a|round|0|spiky,#ffe03a|-|visor|human|normal|harness|grin
Hashtagger|hash,diamond|sky|white|#10163a|oval|2|quiff,#45a6ff|-|wing|human|slim|collar|smirk
Facefriender|thumb,circle|blue|white|#0f1f4a|square|1|flat,#2450e0|-|domino|human|broad|coat|grin
Snu Snu|fist,shield|maroon|gold|#2a0a2a|heart|4|long,#f2c12e|tiara,#f2c12e|half|human|hulk|armour|smirk
"""

CX, CY = 48, 48
R_RIM, R_IN = 44, 37
HEAD = (48, 35.5)

# shoulders: where the bust meets the rim (degrees), half width, top, half the neck
BUILDS = {"slim": (124, 18, 62.5, 4.6), "normal": (130, 22.5, 61, 5.4), "broad": (137, 27, 60, 6.4),
          "hulk": (145, 31, 58.5, 8)}


def parse():
    rows = []
    for line in HEROES.strip().splitlines():
        (name, emblem, suit, accent, bg, face, skin, hair, gear, mask, ears, build, cut, extra) = line.split("|")
        glyph, plate = emblem.split(",")
        hair_style, hair_c = hair.split(",")
        gear_kind, _, gear_c = gear.partition(",")
        rows.append(dict(name=name, glyph=glyph, plate=plate, suit=col(suit), accent=col(accent), bg=col(bg),
                         face=face, skin=SKINS[int(skin)] if skin.isdigit() else skin, hair=hair_style,
                         hair_c=hair_c, gear=gear_kind, gear_c=gear_c or col(accent), mask=mask, ears=ears,
                         build=build, cut=cut, extra=set(extra.split(",")) - {"-"}))
    return rows


def tier_of(row):
    return 4 if row >= 120 else row // 40 + 1


def frame(p, row, bg):
    t = tier_of(row)
    hi, mid, lo = TIER_RIMS[t]
    if t == 3:
        p.poly(star_points(CX, CY, 47.8, 41, 12, rot=-90 + 15), p.lin(["#fff6a8", "#ffd23a", "#f0a818"]), INK, 2)
    if t == 4:
        pts = star_points(CX, CY, 47.8, 38, 16, rot=-90)
        for i in range(16):
            p.poly([(CX, CY), pts[(2 * i - 1) % 32], pts[2 * i], pts[(2 * i + 1) % 32]], RAINBOW[i % 8], INK, 1.6)
    p.circle(CX, CY, R_RIM, p.lin([hi, mid, lo], 0.2, 0, 0.8, 1), INK, 2.5)
    if t == 2:
        p.circle(CX, CY, R_RIM - 3.2, "none", lo, 1.2)
    if t == 3:
        p.circle(CX, CY, R_RIM - 3.2, "none", "#fffbe0", 1.4)
    if t == 4:
        p.circle(CX, CY, R_RIM - 3.4, "none", "#ffffff", 1, 0.7)
    p.circle(CX, CY, R_IN, p.rad([(0, light(bg, 0.55)), (0.6, bg), (1, dark(bg, 0.25))], 0.5, 0.42, 0.6), INK, 2)
    # burst rays, turned a little per hero
    n = 10 if t < 4 else 14
    p.rays(CX, CY, R_IN - 1, n, "#ffffff", 0.28, rot=(row * 37) % 36, width=1 / 2.2)
    if t == 4:
        p.rays(CX, CY, R_IN - 1, n, RAINBOW[row % 8], 0.25, rot=(row * 37) % 36 + 180 / n, width=1 / 2.2)
        for a, r in [(200, 30), (235, 24), (320, 29), (290, 33), (160, 26)]:
            x, y = polar(CX, CY, r, a)
            p.poly(star_points(x, y, 3.2, 1.2, 4), "#ffffff", None, 0, 0.9)
    return t


def bust_path(build):
    a, sx, sy, _ = BUILDS[build]
    l, r = polar(CX, CY, R_RIM, a), polar(CX, CY, R_RIM, 180 - a)
    x0, x1 = CX - sx, CX + sx
    return ("M%s %s C%s %s %s %s %s %s L%s %s C%s %s %s %s %s %s A%d %d 0 0 1 %s %s Z" % (
        f(l[0]), f(l[1]), f(x0 - 2), f(sy + 12), f(x0 - 1), f(sy + 1), f(x0 + 9), f(sy), f(x1 - 9), f(sy),
        f(x1 + 1), f(sy + 1), f(x1 + 2), f(sy + 12), f(r[0]), f(r[1]), R_RIM, R_RIM, f(l[0]), f(l[1])))


def cape(p, h):
    _, sx, sy, nw = BUILDS[h["build"]]
    c = h["accent"]
    a, b = polar(CX, CY, R_IN, 154), polar(CX, CY, R_IN, 26)
    top = sy - 8
    p.path("M%s %s L%s %s A%d %d 0 0 0 %s %s L%s %s Z" % (
        f(CX - nw - 6), f(top), f(a[0]), f(a[1]), R_IN, R_IN, f(b[0]), f(b[1]), f(CX + nw + 6), f(top)),
        c, INK, 2.2)
    p.path("M%s %s L%s %s A%d %d 0 0 0 %s %s Z" % (f(CX - nw - 4), f(top + 2), f(a[0] + 3), f(a[1]), R_IN, R_IN,
                                                 f(a[0] + 10), f(a[1] + 6)), shade(c, -0.3), None, 0)


def neck(p, h):
    _, _, sy, nw = BUILDS[h["build"]]
    p.rect(CX - nw, 44, 2 * nw, sy - 42, h["skin"], INK, 2.2)
    p.rect(CX - nw, 44, nw * 0.7, sy - 42, shade(h["skin"], -0.18), None, 0)


def behind_neck(p, h):
    """Cuts that rise behind the head: a high collar, a hood at rest."""
    _, sx, sy, nw = BUILDS[h["build"]]
    a = h["accent"]
    if h["cut"] == "collar":
        for s in (-1, 1):
            p.path("M%s %s L%s %s L%s %s Z" % (f(CX + s * (nw + 1)), f(sy + 1), f(CX + s * (nw + 11)), f(sy - 16),
                                               f(CX + s * (nw + 9)), f(sy + 1)), a, INK, 2)
            p.path("M%s %s L%s %s" % (f(CX + s * (nw + 3)), f(sy - 1), f(CX + s * (nw + 9.5)), f(sy - 12)), "none",
                   shade(a, 0.4), 1.4)
    elif h["cut"] == "hoodie":
        p.path("M%s %s C%s %s %s %s %s %s C%s %s %s %s %s %s Z" % (
            f(CX - nw - 12), f(sy + 2), f(CX - nw - 12), f(sy - 12), f(CX + nw + 12), f(sy - 12), f(CX + nw + 12),
            f(sy + 2), f(CX + nw + 4), f(sy + 5), f(CX - nw - 4), f(sy + 5), f(CX - nw - 12), f(sy + 2)),
            shade(h["suit"], -0.25), INK, 2)


def costume(p, h):
    """The costume's cut over the bust."""
    _, sx, sy, nw = BUILDS[h["build"]]
    a, s_ = h["accent"], h["suit"]
    cut = h["cut"]
    if cut == "vneck":
        p.path("M%s %s L%s %s L%s %s Z" % (f(CX - nw - 2), f(sy), f(CX), f(sy + 10), f(CX + nw + 2), f(sy)),
               h["skin"], INK, 1.8)
    elif cut == "turtle":
        p.rect(CX - nw - 2, sy - 7, 2 * nw + 4, 9, shade(s_, -0.15), INK, 2, r=3)
        for k in (-1, 0, 1):
            p.path("M%s %s l0 6" % (f(CX + k * nw * 0.6), f(sy - 5.5)), "none", shade(s_, -0.4), 1.2)
    elif cut == "armour":
        for s in (-1, 1):
            x = CX + s * (sx - 5)
            p.path("M%s %s C%s %s %s %s %s %s C%s %s %s %s %s %s Z" % (
                f(x - s * 9), f(sy + 2), f(x - s * 6), f(sy - 5), f(x + s * 6), f(sy - 4), f(x + s * 9), f(sy + 9),
                f(x + s * 4), f(sy + 7), f(x - s * 3), f(sy + 5), f(x - s * 9), f(sy + 2)), a, INK, 2)
            p.path("M%s %s C%s %s %s %s %s %s" % (f(x - s * 6), f(sy + 1), f(x - s * 3), f(sy - 2), f(x + s * 3),
                                                   f(sy - 2), f(x + s * 6), f(sy + 3)), "none", shade(a, 0.45), 1.3)
        p.path("M%s %s L%s %s" % (f(CX - sx + 8), f(sy + 17), f(CX + sx - 8), f(sy + 17)), "none", shade(s_, -0.45),
               1.6)
    elif cut == "pads":
        for s in (-1, 1):
            x = CX + s * sx
            p.path("M%s %s C%s %s %s %s %s %s L%s %s C%s %s %s %s %s %s Z" % (
                f(x - s * 12), f(sy), f(x - s * 4), f(sy - 4), f(x + s * 3), f(sy - 1), f(x + s * 4), f(sy + 9),
                f(x + s * 1), f(sy + 12), f(x - s * 2), f(sy + 5), f(x - s * 7), f(sy + 3), f(x - s * 12), f(sy)),
                a, INK, 2)
    elif cut == "harness":
        for s in (-1, 1):
            p.path("M%s %s L%s %s" % (f(CX + s * (sx - 6)), f(sy + 1), f(CX - s * 9), f(sy + 30)), "none", INK, 6)
            p.path("M%s %s L%s %s" % (f(CX + s * (sx - 6)), f(sy + 1), f(CX - s * 9), f(sy + 30)), "none", a, 3.4)
    elif cut == "sash":
        p.path("M%s %s L%s %s" % (f(CX - sx + 3), f(sy + 3), f(CX + sx - 6), f(sy + 32)), "none", INK, 9)
        p.path("M%s %s L%s %s" % (f(CX - sx + 3), f(sy + 3), f(CX + sx - 6), f(sy + 32)), "none", a, 6)
    elif cut == "hoodie":
        for s in (-1, 1):
            p.path("M%s %s L%s %s" % (f(CX + s * (nw + 2)), f(sy + 2), f(CX + s * (nw + 1)), f(sy + 12)), "none",
                   "#ffffff", 1.6)
    elif cut == "coat":
        for s in (-1, 1):
            p.path("M%s %s L%s %s L%s %s L%s %s Z" % (f(CX + s * (nw + 1)), f(sy - 1), f(CX + s * (nw + 9)),
                                                      f(sy + 1), f(CX + s * 9), f(sy + 14), f(CX + s * 2), f(sy + 30)),
                   a, INK, 1.8)
        p.path("M%s %s L%s %s L%s %s Z" % (f(CX - nw), f(sy - 1), f(CX), f(sy + 22), f(CX + nw), f(sy - 1)),
               "#f4f4f8", INK, 1.6)
    elif cut == "tunic":
        p.path("M%s %s Q%s %s %s %s" % (f(CX - nw - 5), f(sy), f(CX), f(sy + 9), f(CX + nw + 5), f(sy)), "none", a, 3)
    elif cut == "collar":
        p.path("M%s %s L%s %s L%s %s" % (f(CX - nw - 1), f(sy), f(CX), f(sy + 6), f(CX + nw + 1), f(sy)), "none", a,
               2.6)


def emblem(p, h, tier):
    _, sx, sy, _ = BUILDS[h["build"]]
    r = 13 if h["build"] in ("slim", "normal") else 14
    y = max(sy + 17, 76)
    fill = light(h["accent"], 0.72) if mix(h["accent"], "#ffffff", 0) != "#f4f4f8" else "#ffe03a"
    if tier == 3:
        fill = p.rad([(0, "#fffbe0"), (0.7, "#ffe36a"), (1, P["gold"])], 0.4, 0.35, 0.7)
    elif tier == 4:
        fill = p.lin(RAINBOW[:6], 0, 0, 1, 1)
    emblems.plate(p, h["plate"], CX, y, r, fill)
    glyph_c = h["accent"] if h["accent"] not in (P["white"],) else h["suit"]
    if glyph_c in (P["white"], P["cream"], P["ice"], P["steel"]):
        glyph_c = P["red"]
    emblems.glyph(p, h["glyph"], CX, y, r * 0.64, glyph_c)


def head_look(h):
    look = dict(h)
    look["mask_c"] = shade(h["suit"], -0.2) if h["mask"] != "half" else mix(h["suit"], h["accent"], 0.3)
    look["glow"] = light(h["accent"], 0.45)
    return look


def draw(row, h):
    p = Pic(96, 96)
    t = frame(p, row, h["bg"])
    cape(p, h)
    behind_neck(p, h)
    neck(p, h)
    p.path(bust_path(h["build"]), h["suit"], INK, 2.5)
    # the suit's shadow side and a rim of light on the other shoulder
    a, sx, sy, _ = BUILDS[h["build"]]
    p.path("M%s %s C%s %s %s %s %s %s" % (f(CX + sx - 6), f(sy + 1), f(CX + sx + 1), f(sy + 2), f(CX + sx + 1),
                                           f(sy + 12), f(CX + sx - 1), f(sy + 24)), "none", shade(h["suit"], -0.3), 3)
    p.path("M%s %s C%s %s %s %s %s %s" % (f(CX - sx + 4), f(sy + 1.5), f(CX - sx), f(sy + 3), f(CX - sx - 0.5),
                                           f(sy + 8), f(CX - sx), f(sy + 12)), "none", shade(h["suit"], 0.35), 1.6)
    costume(p, h)
    emblem(p, h, t)
    faces.place(p, HEAD[0], HEAD[1], 1.1)
    faces.head(p, head_look(h))
    p.end()
    return p.svg()


def build():
    return [(row, h["name"], draw(row, h)) for row, h in enumerate(parse())]
