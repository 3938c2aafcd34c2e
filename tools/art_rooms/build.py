"""Writes the room and interface pictures and their mappings.

python3 tools/art_rooms/build.py
"""
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)
ROOT = os.path.normpath(os.path.join(HERE, "..", ".."))
PICS = os.path.join(ROOT, "content", "pictures")

import splash  # noqa: E402


def write(sub, name, pic):
    os.makedirs(os.path.join(PICS, sub), exist_ok=True)
    with open(os.path.join(PICS, sub, name + ".svg"), "w") as fh:
        fh.write(pic.svg())
    return sub + "/" + name + ".svg"


def main():
    only = sys.argv[1:]
    mods = []
    import rooms
    import ui
    jobs = {"rooms": rooms.jobs, "ui": ui.jobs}
    for sheet in ("rooms", "ui"):
        lines = ["// %s pictures: written by tools/art_rooms/build.py." % ("Screen" if sheet == "rooms" else "Interface")]
        for entry in jobs[sheet]():
            name, w, h, origin, frames = entry
            head = "[%s] %d %d" % (name, w, h)
            if origin:
                head += " %d %d" % origin
            lines.append(head)
            for i, fr in enumerate(frames):
                fname, pic = fr[0], fr[1]
                if not only or any(o in fname for o in only):
                    rel = write(sheet, fname, pic())
                else:
                    rel = sheet + "/" + fname + ".svg"
                extra = (" " + fr[2]) if len(fr) > 2 else ""
                lines.append("%d %s%s" % (i, rel, extra))
        with open(os.path.join(PICS, sheet + ".pics"), "w") as fh:
            fh.write("\n".join(lines) + "\n")


if __name__ == "__main__":
    main()
