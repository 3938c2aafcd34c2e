#!/usr/bin/env python3
"""Regenerates every picture of the game, and the .pics mappings that name
them, from the tables and drawing code in this folder.

    python3 tools/art/build.py            rewrites content/pictures
    python3 tools/art/build.py --verify   changes nothing; lists every file that a
                                          rerun would change, add or remove, and
                                          fails if there is one

The drawing is deterministic: a rerun over an unchanged tree writes the same
bytes. Families: catalogue/ (heroes, materials, recruits, shop), objects/
(icons, lab, people, training scenes, city map), rooms/ (backgrounds, splash,
interface); svg.py is the one SVG writer and palette.py the one palette.
"""
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)
ROOT = os.path.normpath(os.path.join(HERE, "..", ".."))
PICS = os.path.join(ROOT, "content", "pictures")

import catalogue  # noqa: E402
import objects  # noqa: E402
import rooms  # noqa: E402

# What lives under content/pictures; every such file is the build's.
GENERATED = (".svg", ".pics", "zone_regions.txt")


def generate():
    files = {}
    for family in (catalogue, objects, rooms):
        for sheet in family.sheets():
            for rel, text in sheet.all_files().items():
                if rel in files and files[rel] != text:
                    raise SystemExit("two pictures want the file %s" % rel)
                files[rel] = text
    return files


def on_disk():
    out = set()
    for folder, _, names in os.walk(PICS):
        for n in names:
            if n.endswith(GENERATED):
                out.add(os.path.relpath(os.path.join(folder, n), PICS).replace(os.sep, "/"))
    return out


def read(rel):
    with open(os.path.join(PICS, rel), encoding="utf-8", newline="") as fh:
        return fh.read()


def verify(files):
    have = on_disk()
    changed = sorted(r for r in files if r in have and read(r) != files[r])
    added = sorted(set(files) - have)
    removed = sorted(have - set(files))
    for what, names in (("differs", changed), ("missing", added), ("not generated", removed)):
        for n in names:
            print("content/pictures/%s: %s" % (n, what))
    if changed or added or removed:
        print("the pictures are not what tools/art/build.py draws: run it and commit the result")
        return 1
    return 0


def write(files):
    for rel in sorted(on_disk() - set(files)):
        os.remove(os.path.join(PICS, rel))
    for rel, text in files.items():
        path = os.path.join(PICS, rel)
        os.makedirs(os.path.dirname(path), exist_ok=True)
        if os.path.exists(path) and read(rel) == text:
            continue
        with open(path, "w", encoding="utf-8", newline="") as fh:
            fh.write(text)


def main(args):
    files = generate()
    if "--verify" in args:
        return verify(files)
    write(files)
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
