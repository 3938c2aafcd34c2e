"""Material icons. Secondary materials glow on a dark hexagon; primary
materials sit on a tile whose rim tells the tier (bronze, silver, gold)
and show the thing they name, as an emoji or drawn by hand."""
import crystals
from palette import P, TIER_RIMS
from svg import INK, Svg, dark, light, polar, star_points

EMBLEM = (32, 33, 36)

# row 10 onwards: name | emoji, or a drawing "*kind:arg"
PRIMARY = """
Insect Leg|🪳
Mossy Rock|🪨
Hopper Head|🦗
Wiggling Worm|🪱
Black Carapace|🪲
Leech|🐛
Canine Tooth|🦷
Snout|🐽
Marsupial Claw|🦘
Dragonfly Head|🪰
Armor Plate|🛡
Small Fangs|*fangs:2
Pincer|🦀
Jellyfish Sting|🪼
Infected Scales|🦎
Sataed Feet|🦶
Blue Nudibranch|🐌
Shark Fin|🦈
Spotted Fur|🐆
Small Wingspan|🦇
Venus Flytrap|🪴
Smelly Flower Petal|🥀
Bristles|🪮
Eel Scale|*scales:#2ec4ff
Mantis Claws|✂
Venomous Tail|🦂
Rodent Ears|🐭
Mongoose Glands|🫘
Honeycomb|🍯
Pulsing Clay|*blob:#d98a6a
Metal Tray|*tray
Kernel|🍿
Wild Stalk|🌾
Steroids|💉
Boombox|📻
Fish Head|🐟
Bucket Rotator|🪣
Necronomiconus|📕
Sliced Potato|🍟
Magical Horn|🦄
Glittering Dust|*powder:#ff9ad8
Stormstone|*stone:#6a8cff
SSHDD|💽
Grey Matter|🧠
Emberstone|*stone:#ff6a1f
Shuriken|*shuriken
Isotope M90|*vial:#7dff3a
Feathers|🪶
Torn Wings|🪽
Thermvoid|*stone:#3ad8ff
Chromantium|*ingot:#c9d4ea
Demonic Heart|🫀
Isotope X01|*vial:#c45cff
Alien Brain|👽
Terrarium|*jar
Vibracium|*stone:#ff3ab8
Flash Powder|*powder:#fff27a
Mind Gem|🔮
Starplasm|*blob:#6a4cff
Tentacle|🦑
Diamond Shard|💎
G String|🩲
Mysterious Shard|*stone:#1fc8a8
Momentium|*ingot:#ffb020
Red Squeaky Nose|*nose
Yellow Sponge|🧽
Spectrum Stone|*stone:rainbow
Blood Soaked Cloth|*cloth
Slimy Skin|*blob:#7ee05a
Writhing Wood|🪵
Voidcium|*void
Demistone|*stone:#c8102e
Black Hair|*hair
Depressium|*stone:#7a88a8
Tomato|🍅
Potato|🥔
Thermometer|🌡
Cable|*cable
Omnispark|⚡
Shadow Stone|*stone:#4a2a6a
Long Fang|*fangs:1
Demonic Eye|👁
Doomstone|*stone:#5a1a1a
Copier Powder|*powder:#3a3a48
Imbued Raindrop|💧
Shadow Essence|*vial:#3a1a5a
Metal Figure|*figure
Magic Mushroom|🍄
Serpent Tail|🐍
Book of Puns|📖
Cardboard Cylinder|*tube
Conspicuous Mark|❌
Fake Beard|*beard
Funnel|*funnel
Unidentified Glob|*blob:#e8e040
Blades|🔪
Pawn|♟
Troll|🧌
Jester Hat|*jester
Bundle of Pens|🖊
Tusk|*fangs:0
Egg Shell|*eggshell
Pungent Fishnet|*net
Movie Script|📜
Saddle|*saddle
Sabre|⚔
Ladle|🥄
Banana Skin|🍌
Broken Chips|*chip
Demon Mask|👺
Beer|🍺
Tiny Oval Egg|🥚
Bag of Wind|*sack
Adapter|🔌
Empty Stapler|🗜
Cocoa Bean|🌰
Router|📡
Berry Seed|🫐
Vacuum Part|🌀
Special Fruit|🍑
"""

INNER = {1: ("#fff6e0", "#ffc98a"), 2: ("#f4fbff", "#9fd0ff"), 3: ("#fbf0ff", "#c99aff")}


def tile(s, tier):
    hi, mid, lo = TIER_RIMS[tier]
    s.rect(3, 3, 58, 58, rx=13, fill=s.lin([hi, mid, lo], 0, 0, 1, 1), sw=2.5)
    a, b = INNER[tier]
    s.rect(8, 8, 48, 48, rx=9, fill=s.rad([(0, "#ffffff"), (0.45, a), (1, b)], 0.5, 0.45, 0.7), sw=1.8)
    if tier >= 2:
        for x, y in ((8.5, 8.5), (55.5, 55.5)) if tier == 2 else ((8.5, 8.5), (55.5, 8.5), (8.5, 55.5), (55.5, 55.5)):
            s.poly(star_points(x, y, 5 if tier == 3 else 4, 1.7, 4), fill="#ffffff", sw=1.2)


def stone(s, c):
    if c == "rainbow":
        fill = s.lin(["#ff3b3b", "#ffe23a", "#4fdc4a", "#2ad0f0", "#9a4cff"], 0, 0, 1, 1)
        c = "#9a4cff"
    else:
        fill = s.lin([light(c, 0.45), c, dark(c, 0.3)], 0, 0, 1, 1)
    s.poly([(16, 30), (24, 14), (40, 12), (50, 24), (48, 42), (34, 52), (18, 46)], fill=fill, sw=2.5)
    s.poly([(24, 14), (40, 12), (34, 24), (22, 26)], fill="#ffffff", stroke=INK, sw=1.4, op=0.55)
    s.line([(34, 24), (48, 42)], sw=1.4)
    s.line([(22, 26), (18, 46)], sw=1.4)
    s.line([(34, 24), (30, 40), (34, 52)], sw=1.4)
    stone_mark(s, c)


def stone_mark(s, c):
    """What sets each stone apart beyond its colour."""
    if c == "#6a8cff":  # storm: a bolt
        s.poly([(44, 2), (36, 16), (42, 16), (36, 28), (50, 12), (44, 12), (50, 2)], fill="#ffe03a", sw=1.8)
    elif c == "#ff6a1f":  # ember: flames
        s.path("M22,14 C18,6 24,2 26,0 C26,6 32,6 30,12 C34,8 36,4 36,2 C42,8 40,14 38,16 Z", fill="#ffd23a", sw=1.8)
    elif c == "#3ad8ff":  # thermvoid: frost on one side, a void on the other
        s.path("M40,12 L50,24 L48,42 L34,52 Z", fill="#14102a", stroke=None, op=0.8)
        for a in (0, 60, 120):
            p, q = polar(26, 36, 7, a), polar(26, 36, 7, a + 180)
            s.line([p, q], stroke="#ffffff", sw=2)
    elif c == "#ff3ab8":  # vibracium: it hums
        s.path("M8,22 C4,28 4,36 8,42 M56,22 C60,28 60,36 56,42", sw=2.2)
        s.path("M3,18 C-2,28 -2,36 3,46 M61,18 C66,28 66,36 61,46", sw=2)
    elif c == "#1fc8a8":  # mysterious: a glowing question
        s.path("M27,30 C27,24 37,24 37,30 C37,34 32,34 32,39", stroke="#ffffff", sw=3)
        s.circle(32, 45, 1.9, fill="#ffffff", stroke=None)
    elif c == "#c8102e":  # demistone: little horns
        s.path("M22,16 C18,10 18,6 20,2 C22,8 26,10 28,13 Z M42,13 C44,8 48,6 50,4 C50,10 48,14 46,18 Z", fill="#ffffff", sw=1.8)
    elif c == "#7a88a8":  # depressium: its own little raincloud
        s.path("M20,10 C18,4 26,2 28,6 C30,0 40,2 40,8 C46,8 46,14 40,14 L22,14 C16,14 16,10 20,10 Z", fill="#c8d0e0", sw=1.8)
        for x in (24, 31, 38):
            s.line([(x, 17), (x - 1.5, 21)], stroke="#45a6ff", sw=2)
    elif c == "#4a2a6a":  # shadow: wisps rising
        s.path("M20,12 C16,6 24,4 20,-2 M32,10 C28,4 36,2 32,-4 M44,12 C40,6 48,4 44,-2", stroke="#8a5acf", sw=2.4)
    elif c == "#5a1a1a":  # doomstone: a grim face
        s.circle(27, 32, 3.6, fill="#ff3a1a", sw=1.4)
        s.circle(39, 32, 3.6, fill="#ff3a1a", sw=1.4)
        s.path("M26,42 L29,40 L32,42 L35,40 L38,42", stroke="#ff3a1a", sw=1.8)


def powder(s, c):
    s.path("M10,48 C14,34 24,22 32,22 C40,22 50,34 54,48 Z", fill=s.lin([light(c, 0.4), c, dark(c, 0.25)]), sw=2.5)
    for x, y in ((24, 34), (36, 30), (42, 40), (30, 42), (20, 44)):
        s.circle(x, y, 1.6, fill=light(c, 0.7), stroke=None)
    s.line([(10, 50), (54, 50)], sw=2.5)
    for x, y, r in ((18, 16, 4.5), (46, 14, 5.5), (52, 28, 3.5)):
        s.poly(star_points(x, y, r, r / 3, 4), fill="#ffffff" if c != "#3a3a48" else "#9aa0b8", sw=1.2)


def blob(s, c):
    s.path("M14,42 C8,30 18,16 28,20 C34,10 50,14 48,26 C58,30 54,46 44,48 C36,56 20,54 14,42 Z",
           fill=s.rad([(0, light(c, 0.65)), (0.6, c), (1, dark(c, 0.3))], 0.4, 0.35, 0.7), sw=2.5)
    s.ellipse(26, 28, 5, 3, fill="#ffffff", stroke=None, op=0.7, rot=-30)
    if c == "#6a4cff":
        for x, y in ((36, 36), (26, 42), (42, 26)):
            s.poly(star_points(x, y, 4, 1.5, 5), fill="#fff6a0", stroke=None)
    else:
        s.path("M8,30 C4,34 4,40 8,44", sw=2)
        s.path("M56,30 C60,34 60,40 56,44", sw=2)


def vial(s, c):
    s.rect(26, 8, 12, 6, rx=2, fill="#b07a4a", sw=2)
    s.path("M27,14 L27,24 L14,46 C12,52 16,56 22,56 L42,56 C48,56 52,52 50,46 L37,24 L37,14 Z",
           fill="#eaf6ff", sw=2.5)
    s.path("M19,40 L45,40 L50,47 C51,52 47,54 42,54 L22,54 C17,54 13,52 14,47 Z",
           fill=s.lin([light(c, 0.3), c, dark(c, 0.2)]), sw=1.6)
    s.circle(28, 47, 2.5, fill=light(c, 0.7), stroke=None)
    s.circle(36, 44, 1.6, fill=light(c, 0.7), stroke=None)
    s.line([(31, 17), (31, 26)], stroke="#ffffff", sw=2, op=0.9)
    s.circle(44, 20, 3.6, fill="#ffe03a", sw=1.6)


def ingot(s, c):
    fill = s.lin([light(c, 0.5), c, dark(c, 0.35)], 0, 0, 1, 1)
    s.poly([(10, 44), (20, 26), (48, 26), (54, 44)], fill=fill, sw=2.5)
    s.poly([(20, 26), (48, 26), (44, 20), (24, 20)], fill=light(c, 0.55), sw=2)
    s.line([(14, 38), (24, 38)], stroke="#ffffff", sw=2, op=0.8)
    if c == "#ffb020":  # a fast one: speed lines
        for y in (48, 53):
            s.line([(16, y), (46, y)], sw=2.2)
    else:
        s.poly(star_points(44, 34, 4.5, 1.5, 4), fill="#ffffff", sw=1.1)


def fangs(s, n):
    if n == 2:
        for x in (20, 36):
            s.path("M%d,12 C%d,12 %d,12 %d,12 C%d,26 %d,40 %d,50 C%d,40 %d,26 %d,12 Z" % (
                x, x, x + 8, x + 8, x + 8, x + 6, x + 4, x + 2, x, x), fill=s.lin(["#ffffff", P["ivory"], "#d8c89a"]), sw=2.3)
            s.path("M%d,14 L%d,36" % (x + 3, x + 3.5), stroke="#ffffff", sw=1.5)
        s.rect(14, 8, 36, 7, rx=3.5, fill="#e25a7a", sw=2.2)
    elif n == 1:
        s.path("M22,10 L40,10 C40,30 36,44 22,56 C28,42 26,26 22,10 Z",
               fill=s.lin(["#ffffff", P["ivory"], "#c8b078"], 0, 0, 1, 1), sw=2.5)
        s.line([(28, 14), (31, 34)], stroke="#ffffff", sw=1.8)
        s.rect(18, 6, 26, 7, rx=3, fill="#8a5a2b", sw=2)
    else:
        s.path("M10,50 C10,34 22,16 50,10 C36,22 28,34 24,52 Z",
               fill=s.lin(["#ffffff", P["ivory"], "#c8b078"], 0, 0, 1, 1), sw=2.5)
        s.path("M10,50 L24,52 L22,46 L11,44 Z", fill="#8a5a2b", sw=2)
        s.path("M20,36 C24,28 32,20 42,15", stroke="#ffffff", sw=1.6)


def draw_thing(s, kind, arg):
    if kind == "stone":
        stone(s, arg)
    elif kind == "powder":
        powder(s, arg)
    elif kind == "blob":
        blob(s, arg)
    elif kind == "vial":
        vial(s, arg)
    elif kind == "ingot":
        ingot(s, arg)
    elif kind == "fangs":
        fangs(s, int(arg))
    elif kind == "scales":
        for r, y in enumerate((18, 28, 38)):
            for k in range(4 - r % 2):
                x = 14 + k * 12 + (6 if r % 2 else 0)
                s.path("M%d,%d C%d,%d %d,%d %d,%d Z" % (x - 6, y, x - 6, y + 14, x + 6, y + 14, x + 6, y),
                       fill=s.lin([light(arg, 0.5), arg, dark(arg, 0.3)]), sw=2)
        s.poly([(38, 8), (30, 24), (36, 24), (28, 40), (42, 20), (36, 20), (42, 8)], fill="#ffe03a", sw=1.8)
    elif kind == "tray":
        s.ellipse(32, 36, 24, 12, fill=s.lin(["#ffffff", "#b9c3d3", "#6a7488"], 0, 0, 1, 1), sw=2.5)
        s.ellipse(32, 35, 17, 7.5, fill=s.lin(["#8a94a6", "#e6ebf3"]), sw=1.8)
        s.path("M20,31 C26,28 34,28 40,29", stroke="#ffffff", sw=1.8)
        s.ellipse(8, 36, 3, 5, fill="#8a94a6", sw=1.8)
        s.ellipse(56, 36, 3, 5, fill="#8a94a6", sw=1.8)
    elif kind == "shuriken":
        s.poly(star_points(32, 32, 25, 7, 4, rot=-70), fill=s.lin(["#ffffff", "#b9c3d3", "#4c566e"], 0, 0, 1, 1), sw=2.5)
        s.circle(32, 32, 4, fill="#2c2838", sw=1.6)
    elif kind == "jar":
        s.path("M18,20 L18,50 C18,54 22,56 26,56 L38,56 C42,56 46,54 46,50 L46,20 Z", fill="#a8682e", sw=2.5)
        s.path("M18,20 C18,8 46,8 46,20", fill="#dff4ff", sw=2.5, op=0.9)
        s.rect(18, 20, 28, 30, fill="#dff4ff", sw=2.5, op=0.6)
        s.path("M18,44 L46,44 L46,50 C46,54 42,56 38,56 L26,56 C22,56 18,54 18,50 Z", fill="#8a5a2b", sw=2)
        s.line([(23, 14), (23, 38)], stroke="#ffffff", sw=2.2, op=0.9)
    elif kind == "nose":
        s.circle(32, 34, 18, fill=s.rad([(0, "#ffb0b0"), (0.4, "#ff3030"), (1, "#a00818")], 0.38, 0.35, 0.7), sw=2.5)
        s.ellipse(25, 27, 5, 3.2, fill="#ffffff", stroke=None, op=0.85, rot=-30)
        s.path("M46,18 C50,16 54,18 56,22 M48,12 C54,10 58,14 60,18", sw=2)
    elif kind == "cloth":
        s.path("M12,16 C22,12 42,20 52,14 L50,46 C40,52 24,44 14,50 Z", fill="#f2ece0", sw=2.5)
        s.path("M22,22 C30,18 40,26 38,34 C44,38 36,46 28,42 C20,44 16,34 22,30 Z", fill="#c8102e", sw=1.6)
        s.circle(44, 24, 3, fill="#c8102e", stroke=None)
        s.circle(30, 50, 2.6, fill="#c8102e", stroke=None)
        s.path("M44,28 C45,32 44,36 43,38", stroke="#c8102e", sw=2.4)
    elif kind == "void":
        s.ellipse(32, 32, 27, 9, fill=None, stroke="#b660f2", sw=4, rot=-20)
        s.circle(32, 32, 16, fill=s.rad([(0, "#000000"), (0.7, "#1a0830"), (1, "#6a2ab0")]), sw=2.5)
        s.path("M8,40 C20,38 44,30 56,24", stroke="#e0b0ff", sw=2.5)
    elif kind == "hair":
        for k, (x, y) in enumerate(((20, 40), (30, 30), (40, 38), (28, 46), (42, 24))):
            s.path("M%d,%d C%d,%d %d,%d %d,%d C%d,%d %d,%d %d,%d" % (
                x, y + 8, x - 10, y, x, y - 14, x + 8, y - 6, x + 14, y, x + 6, y + 10, x, y + 2),
                stroke="#1a1620", sw=5)
            s.path("M%d,%d C%d,%d %d,%d %d,%d" % (x, y + 8, x - 10, y, x, y - 14, x + 8, y - 6),
                   stroke="#6a6480", sw=1.4)
    elif kind == "cable":
        s.path("M8,50 C20,54 24,40 18,34 C10,26 20,16 30,22 C40,28 34,40 44,40 C50,40 50,30 48,24",
               stroke=INK, sw=7)
        s.path("M8,50 C20,54 24,40 18,34 C10,26 20,16 30,22 C40,28 34,40 44,40 C50,40 50,30 48,24",
               stroke="#ff7a1a", sw=3.5)
        s.rect(42, 12, 12, 12, rx=2, fill="#2c2838", sw=2)
        s.rect(44, 6, 2.6, 7, fill="#f2c12e", sw=1.2)
        s.rect(49.4, 6, 2.6, 7, fill="#f2c12e", sw=1.2)
    elif kind == "figure":
        fill = s.lin(["#ffffff", "#b9c3d3", "#5f6a80"], 0, 0, 1, 1)
        s.rect(16, 50, 32, 7, rx=2, fill="#4c566e", sw=2)
        s.path("M26,50 L28,38 L22,38 L18,26 C20,22 24,20 28,20 L36,20 C40,20 44,22 46,26 L42,38 L36,38 L38,50 Z",
               fill=fill, sw=2.3)
        s.circle(32, 13, 7, fill=fill, sw=2.3)
        s.poly(star_points(32, 29, 4.5, 1.8, 5), fill="#ffe03a", sw=1)
    elif kind == "tube":
        s.path("M18,18 L18,46 C18,52 46,52 46,46 L46,18 Z", fill=s.lin(["#e8b46a", "#c88a3a", "#8a5a2b"], 0, 0, 1, 0), sw=2.5)
        s.ellipse(32, 18, 14, 5, fill="#6a4420", sw=2.5)
        s.ellipse(32, 18, 10, 3.2, fill="#3a2410", stroke=None)
        s.path("M18,30 C26,34 38,26 46,32", stroke="#8a5a2b", sw=1.4)
    elif kind == "beard":
        s.path("M12,18 C16,24 22,24 32,22 C42,24 48,24 52,18 C54,36 46,54 32,56 C18,54 10,36 12,18 Z",
               fill=s.lin(["#b87a3a", "#8a5a2b", "#5a3414"]), sw=2.5)
        s.path("M22,28 C26,34 38,34 42,28 C38,30 26,30 22,28 Z", fill="#3a2410", sw=1.4)
        s.path("M24,40 L26,48 M32,40 L32,50 M40,40 L38,48", stroke="#d8a060", sw=1.5)
        s.path("M8,14 L14,22 M56,14 L50,22", stroke="#6a7488", sw=2.2)
    elif kind == "funnel":
        s.path("M10,14 L54,14 L36,36 L36,56 L28,56 L28,36 Z", fill=s.lin(["#ffffff", "#b9c3d3", "#6a7488"], 0, 0, 1, 0), sw=2.5)
        s.ellipse(32, 14, 22, 5, fill="#8a94a6", sw=2.3)
        s.path("M30,22 C26,30 34,30 30,40", stroke="#45a6ff", sw=2.5)
    elif kind == "jester":
        s.path("M14,46 C12,30 18,18 8,10 C24,12 28,26 32,36 C34,22 30,12 32,4 C40,14 38,26 36,36 "
               "C40,24 46,14 58,12 C48,20 52,32 50,46 Z", fill="#b660f2", sw=2.3)
        s.path("M32,36 C34,22 30,12 32,4 C40,14 38,26 36,36 Z", fill="#2fb84a", sw=2)
        s.rect(12, 44, 40, 9, rx=4, fill="#ffe03a", sw=2.3)
        for x, y in ((8, 10), (32, 4), (58, 12)):
            s.circle(x, y, 4, fill="#ffe03a", sw=1.8)
    elif kind == "eggshell":
        s.path("M12,40 C12,54 52,54 52,40 L46,34 L40,40 L34,33 L28,40 L22,33 L16,40 Z", fill="#f8f2e4", sw=2.5)
        s.path("M18,28 C18,12 30,6 36,8 C44,10 48,20 46,28 L42,24 L36,30 L30,23 L24,30 Z", fill="#f8f2e4", sw=2.5)
        s.circle(24, 46, 2, fill="#e0c8a0", stroke=None)
        s.circle(40, 18, 2, fill="#e0c8a0", stroke=None)
    elif kind == "net":
        s.path("M10,14 L54,14 L48,52 L16,52 Z", fill="#c8e8f0", sw=2.5, op=0.9)
        for k in range(1, 5):
            x = 10 + k * 8.8
            s.line([(x, 14), (16 + k * 6.4, 52)], sw=1.5)
            s.line([(10 + k * 1.2, 14 + k * 7.6), (54 - k * 1.2, 14 + k * 7.6)], sw=1.5)
        s.path("M22,36 C26,30 34,30 38,36 C34,42 26,42 22,36 Z M38,36 L44,32 L44,40 Z", fill="#ff7a1a", sw=1.8)
        for x in (18, 30, 42):
            s.path("M%d,10 C%d,6 %d,4 %d,0" % (x, x - 4, x + 4, x), stroke="#5a9a2a", sw=2.2)
    elif kind == "saddle":
        s.path("M8,30 C16,22 24,30 32,30 C40,30 48,18 56,26 C56,40 44,46 32,46 C20,46 8,42 8,30 Z",
               fill=s.lin(["#c8803a", "#8a4a1a", "#5a2a0a"]), sw=2.5)
        s.path("M14,32 C22,38 42,38 50,30", stroke="#f2c12e", sw=2)
        s.path("M26,44 L24,56 L32,56 L30,44", fill="#6a3a14", sw=2)
        s.circle(28, 56, 3.5, fill="#b9c3d3", sw=1.8)
    elif kind == "chip":
        s.path("M12,14 L30,14 L26,26 L32,36 L26,50 L12,50 Z", fill="#1f7a3a", sw=2.3)
        s.path("M36,12 L52,12 L52,48 L34,48 L40,34 L34,24 Z", fill="#1f7a3a", sw=2.3)
        s.rect(16, 22, 8, 8, fill="#2c2838", sw=1.4)
        s.rect(40, 20, 8, 8, fill="#2c2838", sw=1.4)
        for y in (18, 34, 44):
            s.line([(12, y), (22, y)], stroke="#f2c12e", sw=1.6)
            s.line([(42, y - 2), (52, y - 2)], stroke="#f2c12e", sw=1.6)
        s.poly(star_points(32, 54, 5, 1.8, 4), fill="#ffe03a", sw=1.1)
    elif kind == "sack":
        s.path("M20,22 C8,32 10,56 32,56 C54,56 56,32 44,22 Z", fill=s.lin(["#e8d0a0", "#c8a060", "#8a6a30"]), sw=2.5)
        s.path("M22,22 L42,22 L46,12 C40,16 36,10 32,14 C28,10 24,16 18,12 Z", fill="#c8a060", sw=2.2)
        s.rect(21, 19, 22, 5, rx=2, fill="#8a2ee0", sw=1.8)


def secondary(row):
    s = Svg(64, 64)
    c = crystals.SECONDARY[row][1]
    s.poly([polar(32, 32, 30, 30 + 60 * k) for k in range(6)], fill=s.rad([(0, "#3a3464"), (1, "#14102a")]), sw=2.5)
    s.poly([polar(32, 32, 26, 30 + 60 * k) for k in range(6)], fill=None, stroke=c, sw=1.6, op=0.8)
    crystals.glow(s, row, r=26)
    s.group("translate(7 7) scale(0.78)")
    crystals.crystal(s, row)
    s.end()
    return s.text()


def sealed():
    s = Svg(64, 64)
    s.rect(3, 3, 58, 58, rx=13, fill=s.lin(["#ff4fd8", "#5b2cff", "#1b0f3a"], 0, 0, 1, 1), sw=2.5)
    s.rect(8, 8, 48, 48, rx=9, fill=s.rad([(0, "#4a2a8a"), (1, "#120a2a")]), sw=1.8)
    for i, (x, y) in enumerate(((14, 16), (50, 14), (48, 50), (16, 48))):
        s.poly(star_points(x, y, 4, 1.4, 4), fill="#ffffff", stroke=None, op=0.85)
    return s.text()


def build():
    out = []
    for row, (name, _, _) in enumerate(crystals.SECONDARY):
        out.append((row, name, secondary(row), ""))
    for i, line in enumerate(PRIMARY.strip().splitlines()):
        row = 10 + i
        tier = 1 if row < 50 else 2 if row < 90 else 3
        name, what = line.split("|")
        s = Svg(64, 64)
        tile(s, tier)
        if what.startswith("*"):
            kind, _, arg = what[1:].partition(":")
            s.group("translate(5.5 5.5) scale(0.83)")  # drawn in a 64 box, shown inside the tile
            draw_thing(s, kind, arg)
            s.end()
            emoji = {"jar": "🌱", "sack": "💨"}.get(kind, "")
            place = {"jar": (32, 36, 20), "sack": (32, 40, 18)}.get(kind, EMBLEM)
            out.append((row, name, s.text(), emoji, place))
        else:
            size = 26 if name == "Tiny Oval Egg" else EMBLEM[2]
            out.append((row, name, s.text(), what, (EMBLEM[0], EMBLEM[1], size)))
    assert len(out) == 130, len(out)
    seal = sealed()
    for row, code in enumerate(("SCK4MU", "SCQUILLON", "SCPARDOVEX", "SCMOLVAN"), 130):
        out.append((row, code, seal, "🔐", (32, 33, 30)))
    return out
