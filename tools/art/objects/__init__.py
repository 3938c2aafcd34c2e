"""The object pictures: icons and buttons, the lab's chamber and panels, the
recruiters and trainers, the training scenes, the city map and its zones
(objects.pics and zone_regions.txt)."""
from sheet import Sheet

MODULES = ["icons", "lab", "people", "training", "scenery"]


def sheets():
    import importlib
    from objects import citymap
    s = Sheet("objects.pics", ["// Object pictures: written by tools/art/build.py (do not edit by hand)."])
    s.picture("city_map", 340, 400)
    for i, svg in enumerate(citymap.city()):
        s.frame("objects/city_map_%d.svg" % i, svg)
    s.add_file("zone_regions.txt", citymap.regions_text())
    for mod in MODULES:
        m = importlib.import_module("objects." + mod)
        for name, (w, h, frames) in m.PICTURES.items():
            s.picture(name, w, h)
            for i, make in enumerate(frames):
                fn = "%s_%d.svg" % (name, i) if len(frames) > 1 else "%s.svg" % name
                s.frame("objects/" + fn, make().svg())
    return [s]
