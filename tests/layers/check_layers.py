#!/usr/bin/env python3
"""Checks that the game's layers run one way: no file includes a header of a
layer above its own, only src/app/desktop includes SDL and only src/app/web
includes emscripten.

The layers and their folders, top to bottom, are read from the list in the
README (the fenced block after its "layers:" marker): each line is a
layer's name, then the folders under src/ that hold it, then what it is. The
rules layer has no folder: it is the files of RULES below, which live in the
game's folders.

Prints every offending include; exit status 0 when there is none.
"""
import os
import re
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.normpath(os.path.join(HERE, "..", ".."))
SRC = os.path.join(ROOT, "src")
LIST = os.path.join(ROOT, "README.md")

# The files of the rules layer, by their path under src without extension.
RULES = {
    "creation/hero_catalogue", "creation/lab_logic", "creation/material_catalogue",
    "creation/modification", "creation/recruit_catalogue", "creation/recruitment_logic",
    "heroes/deeds", "heroes/deployment", "heroes/rank", "heroes/training_logic", "heroes/zone_feed",
    "shop/boosts", "shop/shop_catalogue",
}


def read_layers(path):
    """The layers from the bottom up, as (name, [folder under src, ...])."""
    with open(path, encoding="utf-8") as f:
        text = f.read()
    m = re.search(r"<!-- layers:[^>]*-->\s*```text\n(.*?)```", text, re.S)
    if not m:
        sys.exit("%s: no list of layers after a '<!-- layers: ... -->' marker" % path)
    layers = []
    for line in m.group(1).splitlines():
        words = line.split()
        if not words:
            continue
        folders = [w[len("src/"):].rstrip("/") for w in words[1:] if w.startswith("src/")]
        layers.append((words[0], folders))
    layers.reverse()
    return layers


LAYERS = read_layers(LIST)
NAMES = [name for name, _ in LAYERS]


def layer_of(path):
    """The layer of a file given by its path under src, or None."""
    if os.path.splitext(path)[0] in RULES:
        return "rules"
    best, length = None, -1
    for name, folders in LAYERS:
        for folder in folders:
            if path.startswith(folder + "/") and len(folder) > length:
                best, length = name, len(folder)
    return best


def main():
    problems = []
    listed = {f for _, folders in LAYERS for f in folders}
    for entry in sorted(os.listdir(SRC)):
        if os.path.isdir(os.path.join(SRC, entry)) and entry not in listed:
            problems.append("src/%s: a folder that no layer of the README's list names" % entry)
        elif os.path.isfile(os.path.join(SRC, entry)):
            problems.append("src/%s: a file outside every layer's folder" % entry)
    include = re.compile(r'^\s*#\s*include\s*([<"])([^">]+)[">]')
    for root, _, files in os.walk(SRC):
        for name in sorted(files):
            if not name.endswith((".h", ".cpp")):
                continue
            full = os.path.join(root, name)
            path = os.path.relpath(full, SRC).replace(os.sep, "/")
            own = layer_of(path)
            if own is None:
                continue
            with open(full, encoding="utf-8") as f:
                for number, line in enumerate(f, 1):
                    m = include.match(line)
                    if not m:
                        continue
                    kind, target = m.groups()
                    if kind == "<":
                        if target.startswith("SDL") and not path.startswith("app/desktop/"):
                            problems.append("%s:%d: includes <%s> outside src/app/desktop" % (path, number, target))
                        if target.startswith("emscripten") and not path.startswith("app/web/"):
                            problems.append("%s:%d: includes <%s> outside src/app/web" % (path, number, target))
                        continue
                    if not os.path.exists(os.path.join(SRC, target)):
                        problems.append("%s:%d: includes %s, which is not there" % (path, number, target))
                        continue
                    theirs = layer_of(target)
                    if theirs is not None and NAMES.index(theirs) > NAMES.index(own):
                        problems.append("%s:%d: the %s layer includes %s of the %s layer"
                                        % (path, number, own, target, theirs))
    for p in problems:
        print(p)
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main())
