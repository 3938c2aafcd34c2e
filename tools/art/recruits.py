"""Recruit portraits: ordinary people in the heroes' badge, without mask or
cape, dressed for their walk of life, with a prop in the corner."""
import heroes
from palette import P, SKINS
from svg import INK, Svg, dark, light, polar

EMBLEM = (74, 74, 22)

# name | prop | clothes | burst | hair style | hair colour | skin | extras
RECRUITS = """
Hobo|🥫|brown|tan|flat|#6e3f1c|2|beanie:#7a8a5a,stubble,patch
Vagabond|🎒|olive|peach|long|#3d2a1a|1|bandana:#e8262d,beard
Bum|📦|grey|steel|flat|#2c2838|3|cap:#2450e0,stubble,hoodie
Student|📚|sky|ice|flat|#8a5a2b|0|glasses,sweater
Blogger|📱|pink|violet|quiff|#ff78b8|5|headphones
Coach|📣|red|orange|flat|#3d2a1a|6|cap:#e8262d,stripes,whistle
Body Builder|💪|amber|red|bald|#2c2838|4|tank
Super Model|💋|magenta|rose|long|#ffd84a|0|shades
Genius Scientist|🧪|white|cyan|spiky|#f4f4f8|5|glasses,labcoat
Prodigy|🎓|gold|yellow|curly|#2c2838|3|bowtie
"""


def frame(s, bg, row):
    s.circle(48, 48, 44, fill=s.lin(["#c8d4ff", "#6a78b0", "#2c3460"], 0.2, 0, 0.8, 1), sw=2.5)
    s.circle(48, 48, 37, fill=s.rad([(0, light(bg, 0.55)), (0.6, bg), (1, dark(bg, 0.25))], 0.5, 0.42, 0.6), sw=2)
    for i in range(12):
        a0 = row * 11 + i * 30
        p0, p1 = polar(48, 48, 36, a0), polar(48, 48, 36, a0 + 13)
        s.path("M48,48 L%.2f,%.2f A36 36 0 0 1 %.2f,%.2f Z" % (p0[0], p0[1], p1[0], p1[1]),
               fill="#ffffff", stroke=None, op=0.25)


def clothes(s, c, extras, row):
    big = "tank" in extras
    a, b = polar(48, 48, 44, 132 if big else 130), polar(48, 48, 44, 48 if big else 50)
    top = "C16,68 22,60 36,59 L60,59 C74,60 80,68" if big else "C19,70 24,62.5 36,60 L60,60 C72,62.5 77,70"
    s.path("M%.2f,%.2f %s %.2f,%.2f A44 44 0 0 1 %.2f,%.2f Z" % (a[0], a[1], top, b[0], b[1], a[0], a[1]),
           fill=s.lin([light(c, 0.2), c, dark(c, 0.2)]), sw=2.5)
    if "tank" in extras:
        s.path("M30,62 C34,76 62,76 66,62", fill=None, stroke=dark(c, 0.4), sw=2)
        s.path("M24,78 C26,70 30,66 34,64 M72,78 C70,70 66,66 62,64", stroke=INK, sw=1.8)
    if "labcoat" in extras:
        s.path("M40,60 L48,74 L56,60", fill="#45a6ff", sw=2)
        s.path("M36,60 L46,78 L44,92 M60,60 L50,78 L52,92", stroke=INK, sw=2)
        s.rect(58, 76, 9, 3, fill="#e8262d", sw=1.2)
    if "stripes" in extras:
        s.path("M24,86 L30,64 M72,86 L66,64", stroke="#ffffff", sw=3)
        s.path("M44,60 L48,70 L52,60", stroke="#ffffff", sw=2.5)
    if "whistle" in extras:
        s.path("M44,60 C44,68 50,70 52,72", stroke="#2c2838", sw=1.4)
        s.rect(50, 70, 8, 5, rx=2, fill="#b9c3d3", sw=1.6)
    if "sweater" in extras:
        s.path("M40,60 C42,66 54,66 56,60", fill="#ffffff", sw=2)
        s.path("M26,80 L70,80", stroke="#ffffff", sw=2.5, op=0.8)
    if "hoodie" in extras:
        s.path("M36,60 C34,68 62,68 60,60", fill=dark(c, 0.2), sw=2)
        s.path("M44,65 L43,76 M52,65 L53,76", stroke="#ffffff", sw=1.6)
    if "patch" in extras:
        s.rect(26, 72, 10, 9, fill="#d9a55b", sw=1.6)
        s.path("M28,74 L34,79 M34,74 L28,79", stroke=INK, sw=1)
        s.path("M40,60 L45,76 M56,60 L51,76", stroke=dark(c, 0.45), sw=2.2)
    if "bowtie" in extras:
        s.path("M48,62 L41,58 L41,66 Z M48,62 L55,58 L55,66 Z", fill="#e8262d", sw=1.6)
        s.circle(48, 62, 1.8, fill="#e8262d", sw=1.2)
    if "headphones" in extras:
        s.path("M30,72 C30,66 34,62 40,62", stroke=INK, sw=1.8)


def face(s, extras, row):
    s.path("M39.5,38.2 Q42.5,36 45.5,38.2 Q42.5,40 39.5,38.2 Z", fill="#ffffff", sw=1.2)
    s.path("M50.5,38.2 Q53.5,36 56.5,38.2 Q53.5,40 50.5,38.2 Z", fill="#ffffff", sw=1.2)
    s.circle(42.5, 38.2, 1.2, fill=INK, stroke=None)
    s.circle(53.5, 38.2, 1.2, fill=INK, stroke=None)
    s.path("M39.5,34.6 L45.5,34.2 M50.5,34.2 L56.5,34.6", sw=1.8)
    if "stubble" in extras or "beard" in extras:
        s.path("M37,43 C38,51 44,53 48,53 C52,53 58,51 59,43 C55,48 41,48 37,43 Z",
               fill="#3d2a1a" if "beard" in extras else "#6a6480", stroke=None, op=0.85 if "beard" in extras else 0.45)
    s.path("M44.5,47 Q48,49 51.5,47", sw=1.6)
    if "glasses" in extras:
        s.circle(42.5, 38.2, 4.2, fill="#ffffff", sw=1.8, op=0.35)
        s.circle(53.5, 38.2, 4.2, fill="#ffffff", sw=1.8, op=0.35)
        s.circle(42.5, 38.2, 4.2, fill=None, sw=1.8)
        s.circle(53.5, 38.2, 4.2, fill=None, sw=1.8)
        s.line([(46.7, 38), (49.3, 38)], sw=1.6)
    if "shades" in extras:
        s.path("M36.5,35.5 L59.5,35.5 L58,40.5 C56,42 51,42 50,39 L46,39 C45,42 40,42 38,40.5 Z", fill="#2c2838", sw=1.6)
        s.path("M39,37 L43,37", stroke="#ffffff", sw=1.2)
        s.path("M44,45.5 Q48,49 52,45.5 Q48,47 44,45.5 Z", fill="#e8262d", sw=1.4)


def hats(s, extras):
    for e in extras:
        kind, _, c = e.partition(":")
        if kind == "beanie":
            s.path("M34.5,33 C33,16 63,16 61.5,33 Z", fill=c, sw=2.2)
            s.rect(33.5, 29, 29, 6, rx=3, fill=dark(c, 0.2), sw=2)
            s.circle(48, 16, 3.4, fill=light(c, 0.3), sw=1.8)
        elif kind == "cap":
            s.path("M35,31 C34,18 62,18 61,31 Z", fill=c, sw=2.2)
            s.path("M35,31 L66,31 C66,34 62,35 58,34 L35,33 Z", fill=dark(c, 0.25), sw=2)
            s.circle(48, 19.5, 1.8, fill=dark(c, 0.3), stroke=None)
        elif kind == "bandana":
            s.path("M35,32 C35,20 61,20 61,32 Z", fill=c, sw=2.2)
            s.path("M61,30 L68,34 L64,38 Z", fill=c, sw=1.8)
            for x, y in ((42, 26), (50, 25), (56, 29)):
                s.circle(x, y, 1.2, fill="#ffffff", stroke=None)
        elif kind == "headphones":
            s.path("M34,38 C32,18 64,18 62,38", stroke=INK, sw=3.5)
            s.path("M34,38 C32,18 64,18 62,38", stroke="#f4f4f8", sw=1.6)
            s.rect(30, 34, 7, 11, rx=3, fill="#2ad0f0", sw=2)
            s.rect(59, 34, 7, 11, rx=3, fill="#2ad0f0", sw=2)


def draw(row, r):
    s = Svg(96, 96)
    frame(s, P[r["bg"]], row)
    hair = r["hair_c"]
    if r["hair"] == "long":
        heroes.hair_back(s, "long", hair)
    clothes(s, P[r["clothes"]], r["extras"], row)
    heroes.head_shape(s, SKINS[r["skin"]])
    face(s, r["extras"], row)
    if not any(e.startswith(("beanie", "cap", "bandana")) for e in r["extras"]):
        heroes.headgear(s, r["hair"], hair, hair, hair, row)
    hats(s, r["extras"])
    s.circle(74, 74, 14, fill=s.rad([(0, "#ffffff"), (1, light(P[r["bg"]], 0.3))], 0.4, 0.35, 0.7), sw=2.2)
    return s.text()


def parse():
    out = []
    for line in RECRUITS.strip().splitlines():
        name, prop, clothes_c, bg, hair, hair_c, skin, extras = line.split("|")
        out.append(dict(name=name, prop=prop, clothes=clothes_c, bg=bg, hair=hair, hair_c=hair_c,
                        skin=int(skin), extras=extras.split(",")))
    return out


def build():
    return [(row, r["name"], draw(row, r), r["prop"]) for row, r in enumerate(parse())]
