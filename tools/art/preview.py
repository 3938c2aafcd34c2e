#!/usr/bin/env python3
"""Rasterises pictures the way the game does (build/svgpng), to look at them
one by one while drawing.

    python3 tools/art/preview.py OUT_DIR NAME [NAME ...] [--scale S]

NAME is a picture of the .pics mappings (`recruit_walker_0`, `hero_portraits`, ...);
every frame is written as OUT_DIR/NAME_FRAME.png at S times its size (1 by
default). Whole screens, windows and catalogues are better seen in the game
itself: `build/capeworks --contact-sheet DIR`, or a `screenshot` in a headless
script.
"""
import os
import subprocess
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.normpath(os.path.join(HERE, "..", ".."))
PICS = os.path.join(ROOT, "content", "pictures")
SVGPNG = os.path.join(ROOT, "build", "svgpng")


def mappings():
    pics = {}
    for fn in sorted(os.listdir(PICS)):
        if not fn.endswith(".pics"):
            continue
        cur = None
        for line in open(os.path.join(PICS, fn), encoding="utf-8"):
            fields = line.split()
            if not fields or fields[0].startswith("//"):
                continue
            if fields[0].startswith("["):
                cur = pics[fields[0][1:-1]] = dict(w=float(fields[1]), h=float(fields[2]), frames=[])
            else:
                cur["frames"].append(fields[1])
    return pics


def main(args):
    scale = 1.0
    if "--scale" in args:
        i = args.index("--scale")
        scale = float(args[i + 1])
        del args[i:i + 2]
    if len(args) < 2:
        print(__doc__)
        return 2
    out, names = args[0], args[1:]
    os.makedirs(out, exist_ok=True)
    pics = mappings()
    for name in names:
        if name not in pics:
            print("no picture named", name)
            return 1
        p = pics[name]
        for k, svg in enumerate(p["frames"]):
            if svg == "-":
                continue
            png = os.path.join(out, "%s_%d.png" % (name, k))
            subprocess.check_call([SVGPNG, os.path.join(PICS, svg), png,
                                   str(int(p["w"] * scale)), str(int(p["h"] * scale))])
            print(png)
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
