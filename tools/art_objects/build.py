"""Writes every object picture (SVG), objects.pics and zone_regions.txt.

Run: python3 tools/art_objects/build.py
"""
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)
ROOT = os.path.normpath(os.path.join(HERE, "..", ".."))
PICS = os.path.join(ROOT, "content", "pictures")
OUT = os.path.join(PICS, "objects")

import citymap  # noqa: E402

MODULES = ["icons", "lab", "people", "training", "scenery"]


def main():
    os.makedirs(OUT, exist_ok=True)
    citymap.city(OUT)
    with open(os.path.join(PICS, "zone_regions.txt"), "w") as fh:
        fh.write(citymap.regions_text())
    lines = ["// Object pictures: written by tools/art_objects/build.py (do not edit by hand).",
             "[city_map] 340 400"]
    lines += ["%d objects/city_map_%d.svg" % (i, i) for i in range(7)]
    for mod in MODULES:
        try:
            m = __import__(mod)
        except ImportError:
            continue
        for name, (w, h, frames) in m.PICTURES.items():
            lines.append("[%s] %d %d" % (name, w, h))
            for i, make in enumerate(frames):
                pic = make()
                fn = "%s_%d.svg" % (name, i) if len(frames) > 1 else "%s.svg" % name
                with open(os.path.join(OUT, fn), "w") as fh:
                    fh.write(pic.svg())
                lines.append("%d objects/%s" % (i, fn))
    with open(os.path.join(PICS, "objects.pics"), "w") as fh:
        fh.write("\n".join(lines) + "\n")


if __name__ == "__main__":
    main()
