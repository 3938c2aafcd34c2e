#!/usr/bin/env python3
"""Checks that the game's layers run one way: no file includes a header of a
layer above its own, only src/platform/sdl includes SDL and only
src/platform/web includes emscripten.

  platform   src/platform (without sdl): the runtime and the platform interfaces
  core       src/core: Game and its state, the clock, the save, time away
  rules      the rooms' rules and the catalogues (RULES below): no interface
  the rest   screens, windows, the interface kit, services: anything below them
  the top    src/main.cpp, src/platform/sdl, src/platform/web: everything

Prints every offending include; exit status 0 when there is none.
"""
import os
import re
import sys

SRC = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "src")

# The files of the rules layer, by their path under src without extension.
RULES = {
    "creation/hero_catalogue", "creation/lab_logic", "creation/material_catalogue",
    "creation/modification", "creation/recruit_catalogue", "creation/recruitment_logic",
    "heroes/deeds", "heroes/deployment", "heroes/rank", "heroes/training_logic", "heroes/zone_feed",
    "shop/boosts", "shop/shop_catalogue",
}
LAYERS = ["platform", "core", "rules", "game", "top"]


def layer_of(path):
    """The layer of a file given by its path under src."""
    stem = os.path.splitext(path)[0]
    if path.startswith(("platform/sdl/", "platform/web/")) or path == "main.cpp":
        return "top"
    if path.startswith("platform/"):
        return "platform"
    if path.startswith("core/"):
        return "core"
    if stem in RULES:
        return "rules"
    return "game"


def main():
    problems = []
    include = re.compile(r'^\s*#\s*include\s*([<"])([^">]+)[">]')
    for root, _, files in os.walk(SRC):
        for name in sorted(files):
            if not name.endswith((".h", ".cpp")):
                continue
            full = os.path.join(root, name)
            path = os.path.relpath(full, SRC).replace(os.sep, "/")
            own = layer_of(path)
            with open(full, encoding="utf-8") as f:
                for number, line in enumerate(f, 1):
                    m = include.match(line)
                    if not m:
                        continue
                    kind, target = m.groups()
                    if kind == "<":
                        if target.startswith("SDL") and not path.startswith("platform/sdl/"):
                            problems.append("%s:%d: includes <%s> outside src/platform/sdl" % (path, number, target))
                        if target.startswith("emscripten") and not path.startswith("platform/web/"):
                            problems.append("%s:%d: includes <%s> outside src/platform/web" % (path, number, target))
                        continue
                    if not os.path.exists(os.path.join(SRC, target)):
                        problems.append("%s:%d: includes %s, which is not there" % (path, number, target))
                        continue
                    theirs = layer_of(target)
                    if LAYERS.index(theirs) > LAYERS.index(own):
                        problems.append("%s:%d: the %s layer includes %s of the %s layer"
                                        % (path, number, own, target, theirs))
    for p in problems:
        print(p)
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main())
