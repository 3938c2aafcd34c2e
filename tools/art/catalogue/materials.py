"""Material icons. The ten secondary materials glow on a dark hexagon; the
primary materials sit on a tile whose rim tells the tier (bronze, silver,
gold) and show the thing they name, drawn in the catalogue's comic manner
(things.py); the four super-code rows are a sealed tile with a padlock."""
from catalogue import crystals, things
from catalogue.ink import W, box, disc, poly, shine, spark
from palette import INK, shade
from svg import Pic, polar, rrect_path, star_points

# Primary materials in row order from row 10; each is drawn by things.DRAW.
PRIMARY = [
    "Insect Leg", "Mossy Rock", "Hopper Head", "Wiggling Worm", "Black Carapace", "Leech", "Canine Tooth", "Snout",
    "Marsupial Claw", "Dragonfly Head", "Armor Plate", "Small Fangs", "Pincer", "Jellyfish Sting", "Infected Scales",
    "Sataed Feet", "Blue Nudibranch", "Shark Fin", "Spotted Fur", "Small Wingspan", "Venus Flytrap",
    "Smelly Flower Petal", "Bristles", "Eel Scale", "Mantis Claws", "Venomous Tail", "Rodent Ears", "Mongoose Glands",
    "Honeycomb", "Pulsing Clay", "Metal Tray", "Kernel", "Wild Stalk", "Steroids", "Boombox", "Fish Head",
    "Bucket Rotator", "Necronomiconus", "Sliced Potato", "Magical Horn",
    "Glittering Dust", "Stormstone", "SSHDD", "Grey Matter", "Emberstone", "Shuriken", "Isotope M90", "Feathers",
    "Torn Wings", "Thermvoid", "Chromantium", "Demonic Heart", "Isotope X01", "Alien Brain", "Terrarium", "Vibracium",
    "Flash Powder", "Mind Gem", "Starplasm", "Tentacle", "Diamond Shard", "G String", "Mysterious Shard", "Momentium",
    "Red Squeaky Nose", "Yellow Sponge", "Spectrum Stone", "Blood Soaked Cloth", "Slimy Skin", "Writhing Wood",
    "Voidcium", "Demistone", "Black Hair", "Depressium", "Tomato", "Potato", "Thermometer", "Cable", "Omnispark",
    "Shadow Stone",
    "Long Fang", "Demonic Eye", "Doomstone", "Copier Powder", "Imbued Raindrop", "Shadow Essence", "Metal Figure",
    "Magic Mushroom", "Serpent Tail", "Book of Puns", "Cardboard Cylinder", "Conspicuous Mark", "Fake Beard", "Funnel",
    "Unidentified Glob", "Blades", "Pawn", "Troll", "Jester Hat", "Bundle of Pens", "Tusk", "Egg Shell",
    "Pungent Fishnet", "Movie Script", "Saddle", "Sabre", "Ladle", "Banana Skin", "Broken Chips", "Demon Mask", "Beer",
    "Tiny Oval Egg", "Bag of Wind", "Adapter", "Empty Stapler", "Cocoa Bean", "Router", "Berry Seed", "Vacuum Part",
    "Special Fruit",
]
SUPER_CODES = ("SCK4MU", "SCQUILLON", "SCPARDOVEX", "SCMOLVAN")

# Tier rims: (light edge, rim, dark edge) and the panel inside.
RIMS = {1: ("#f2b07a", "#c06a30", "#7a3812"), 2: ("#ffffff", "#bcc6d6", "#6a7588"), 3: ("#fff6b8", "#f4c22c", "#b07a08")}
PANELS = {1: "#ffdcb0", 2: "#c4e2ff", 3: "#e4ccff"}


def tile(p, tier):
    light, rim, dark = RIMS[tier]
    p.rect(3, 3, 58, 58, rim, INK, W, r=13)
    # bevel: a light edge at the top left, a dark one at the bottom right
    p.path("M6.5 46 L6.5 16 Q6.5 6.5 16 6.5 L46 6.5", "none", light, 2.4)
    p.path("M57.5 18 L57.5 48 Q57.5 57.5 48 57.5 L18 57.5", "none", dark, 2.4)
    panel = PANELS[tier]
    p.rect(8.5, 8.5, 47, 47, panel, INK, 2, r=9)
    p.rays(32, 32, 34, 12, "#ffffff", 0.38, rot=-8, width=0.45, clip=(9.5, 9.5, 54.5, 54.5))
    p.path(rrect_path(8.5, 8.5, 47, 47, 9), "none", INK, 2)
    if tier >= 2:
        corners = ((8.5, 8.5), (55.5, 55.5)) if tier == 2 else ((8.5, 8.5), (55.5, 8.5), (8.5, 55.5), (55.5, 55.5))
        for x, y in corners:
            spark(p, x, y, 5 if tier == 3 else 4.2)


def secondary(row):
    p = Pic(64, 64)
    c = crystals.SECONDARY[row][1]
    p.poly([polar(32, 32, 30, 30 + 60 * k) for k in range(6)], "#1e1838", INK, W)
    p.poly([polar(32, 32, 25.5, 30 + 60 * k) for k in range(6)], "none", c, 1.8, 0.9)
    crystals.glow(p, row, r=25)
    p.g("translate(7 7) scale(0.78)")
    crystals.crystal(p, row)
    p.end()
    return p.svg()


def sealed():
    """The super codes' row: a holographic tile locked with a padlock."""
    p = Pic(64, 64)
    p.rect(3, 3, 58, 58, "#5b2cff", INK, W, r=13)
    p.path("M6.5 46 L6.5 16 Q6.5 6.5 16 6.5 L46 6.5", "none", "#ff4fd8", 2.4)
    p.rect(8.5, 8.5, 47, 47, "#1e1240", INK, 2, r=9)
    for x, y in ((15, 16), (50, 14), (48, 50), (16, 48)):
        p.poly(star_points(x, y, 4, 1.4, 4), "#ffffff", None, 0, 0.85)
    p.path("M24 31 L24 24 Q24 15 32 15 Q40 15 40 24 L40 31", "none", INK, 8.5)
    p.path("M24 31 L24 24 Q24 15 32 15 Q40 15 40 24 L40 31", "none", "#c9d2e0", 4)
    box(p, 18, 29, 28, 21, "#ffc21a", r=4)
    disc(p, 32, 37.5, 3.6, INK, sw=0, shadow=False)
    p.path("M32 38 L32 45", "none", INK, 3.4)
    shine(p, 23, 33, 2.6, 1.4, rot=0, op=0.8)
    return p.svg()


def primary(row, name):
    tier = 1 if row < 50 else 2 if row < 90 else 3
    p = Pic(64, 64)
    tile(p, tier)
    things.DRAW[name](p)
    return p.svg()


def build():
    out = [(row, name, secondary(row)) for row, (name, _, _) in enumerate(crystals.SECONDARY)]
    for i, name in enumerate(PRIMARY):
        out.append((10 + i, name, primary(10 + i, name)))
    assert len(out) == 130, len(out)
    seal = sealed()
    for row, code in enumerate(SUPER_CODES, 130):
        out.append((row, code, seal))
    return out

