"""The game's one palette: the ink of every outline, the named comic colours
the tables use, skin and hair tones, the tier rims, and the colour helpers."""

# The dark ink of every outline and of the shadows under outlined shapes.
INK = "#16121f"

P = {
    "red": "#e8262d", "crimson": "#a8102a", "orange": "#ff7a1a", "amber": "#ffb020",
    "yellow": "#ffe03a", "lime": "#9be22d", "green": "#2fb84a", "forest": "#1f7a3a",
    "olive": "#8a9a2a", "teal": "#14a89a", "cyan": "#2ad0f0", "sky": "#45a6ff",
    "blue": "#2450e0", "navy": "#1d2a7a", "indigo": "#4b2fbf", "purple": "#8a2ee0",
    "violet": "#b660f2", "magenta": "#e23aa8", "pink": "#ff78b8", "rose": "#ffb3cf",
    "brown": "#8a5a2b", "tan": "#d9a55b", "cream": "#fff1c9", "grey": "#8a94a6",
    "steel": "#b9c3d3", "slate": "#4c566e", "black": "#2c2838", "white": "#f4f4f8",
    "gold": "#f2c12e", "ivory": "#f3e7c4", "maroon": "#6e1424", "mint": "#8ff0c8",
    "peach": "#ffb08a", "coral": "#ff5a5a", "ice": "#bfefff", "plum": "#5c1f6e",
}

SKINS = ["#f6d2b0", "#e6b088", "#c98a5e", "#9a6440", "#6e4528", "#f1c5a0", "#d89c70"]
HAIRS = ["#2c2838", "#6e3f1c", "#e8b43a", "#b3341e", "#f4f4f8", "#3d2a1a", "#8a5a2b"]

TIER_RIMS = {
    1: ("#eaa070", "#a4552a", "#5a2610"),   # bronze
    2: ("#ffffff", "#b8c2d4", "#5f6a80"),   # silver
    3: ("#fffbd0", "#ffd23a", "#d69a0c"),   # gold
    4: ("#ff4fd8", "#5b2cff", "#1b0f3a"),   # secret: dark holographic
}
RAINBOW = ["#ff3b3b", "#ff9a1f", "#ffe23a", "#4fdc4a", "#2ad0f0", "#3a6cff", "#9a4cff", "#ff4fd8"]


def col(key):
    """A colour by its name in P, or a #rrggbb colour as it is."""
    if key.startswith("#"):
        return key
    return P[key]


def shade(c, k):
    """Lightens (k > 0) or darkens (k < 0) a #rrggbb colour, truncating."""
    c = c.lstrip("#")
    r, g, b = int(c[0:2], 16), int(c[2:4], 16), int(c[4:6], 16)
    if k >= 0:
        r, g, b = [int(v + (255 - v) * k) for v in (r, g, b)]
    else:
        r, g, b = [int(v * (1 + k)) for v in (r, g, b)]
    return "#%02x%02x%02x" % (r, g, b)


def mix(a, b, t):
    """Blends two #rrggbb colours, rounding; t=0 gives a, t=1 gives b."""
    a, b = a.lstrip("#"), b.lstrip("#")
    ca = [int(a[i:i + 2], 16) for i in (0, 2, 4)]
    cb = [int(b[i:i + 2], 16) for i in (0, 2, 4)]
    return "#%02x%02x%02x" % tuple(round(x + (y - x) * t) for x, y in zip(ca, cb))


def light(c, t=0.45):
    return mix(c, "#ffffff", t)


def dark(c, t=0.4):
    return mix(c, "#000000", t)
