"""Renders pictures with the game's rasteriser and lays them out on a dark sheet.

python3 tools/art_objects/sheet.py OUT.png SCALE name [name ...]   (name = SVG base name in objects/)
"""
import os
import subprocess
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.normpath(os.path.join(HERE, "..", ".."))
OBJ = os.path.join(ROOT, "content", "pictures", "objects")
SVGPNG = os.path.join(ROOT, "build", "svgpng")


def size(svg):
    import re
    t = open(svg).read(400)
    return int(re.search(r'width="(\d+)"', t).group(1)), int(re.search(r'height="(\d+)"', t).group(1))


def main():
    out, scale, names = sys.argv[1], float(sys.argv[2]), sys.argv[3:]
    tmp = "/tmp/objart_sheet"
    os.makedirs(tmp, exist_ok=True)
    pngs = []
    for n in names:
        svg = os.path.join(OBJ, n + ".svg")
        w, h = size(svg)
        png = os.path.join(tmp, n + ".png")
        subprocess.check_call([SVGPNG, svg, png, str(int(w * scale)), str(int(h * scale))])
        pngs.append(png)
    cmd = ["convert", "-background", "#22202e"] + sum([["(", p, "-bordercolor", "#22202e", "-border", "6", ")"] for p in pngs], []) + ["+append", out]
    subprocess.check_call(cmd)


if __name__ == "__main__":
    main()
