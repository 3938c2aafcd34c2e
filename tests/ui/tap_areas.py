"""Judges the live buttons' tap areas of every moment the flow scripts
take a screenshot of (the `buttons` dumps beside the screenshots, one
folder per flow): a fingertip covers about 40 canvas pixels, so a tap area
narrower or lower than that fails where its neighbours leave it room to be
40 (grown to 40 about its middle, kept on the canvas, it would meet no
other live button); and no two tap areas overlap. Prints the table of the
tap areas still under 40 and why they may be."""

import glob
import os
import sys

FINGER = 40
CANVAS = (360, 640)
# The list band: a row partly scrolled out of it answers only with the
# part inside, which is as small as the scroll leaves it.
BAND = (100, 530)
SHAPED = "shares its picture's box with other buttons and answers by its own shape on it"
CLIPPED = "a list row partly scrolled out of the band; the whole row is 50 or 100 high"


def read(path):
    out = []
    for line in open(path, encoding="utf-8"):
        f = line.rstrip("\n").split("\t")
        if len(f) == 7:
            out.append({"type": f[0], "fn": f[1], "text": f[2], "box": tuple(float(v) for v in f[3:])})
    return out


def meets(a, b):
    return a[0] < b[0] + b[2] and b[0] < a[0] + a[2] and a[1] < b[1] + b[3] and b[1] < a[1] + a[3]


def grown(box, axis):
    left, top, width, height = box
    if axis == 0:
        middle = left + width / 2
        return (min(max(middle - FINGER / 2, 0), CANVAS[0] - FINGER), top, FINGER, height)
    middle = top + height / 2
    return (left, min(max(middle - FINGER / 2, 0), CANVAS[1] - FINGER), width, FINGER)


def name(b):
    return "%s %s%s" % (b["type"], b["fn"], ' "%s"' % b["text"] if b["text"] else "")


def main(work):
    faults, table = [], {}
    moments = sorted(glob.glob(os.path.join(work, "*", "*.buttons")))
    if not moments:
        print("no button dumps under " + work)
        return 1
    for path in moments:
        moment = os.path.relpath(path, work)[: -len(".buttons")]
        buttons = read(path)
        boxes = [b["box"] for b in buttons]
        for i, b in enumerate(buttons):
            shaped = boxes.count(b["box"]) > 1
            row = b["type"] not in ("ui", "room")
            clipped = row and (b["box"][1] <= BAND[0] or b["box"][1] + b["box"][3] >= BAND[1])
            others = [o for j, o in enumerate(buttons) if j != i]
            if not shaped:
                for o in buttons[i + 1:]:
                    if boxes.count(o["box"]) == 1 and meets(b["box"], o["box"]):
                        faults.append("%s: %s overlaps %s" % (moment, name(b), name(o)))
            for axis in (0, 1):
                size = b["box"][2 + axis]
                if size >= FINGER:
                    continue
                if shaped or clipped:
                    why = SHAPED if shaped else CLIPPED
                else:
                    blocker = [o for o in others if meets(grown(b["box"], axis), o["box"])]
                    if not blocker:
                        faults.append("%s: %s is %g px %s with room for %d" %
                                      (moment, name(b), size, "wide" if axis == 0 else "high", FINGER))
                        continue
                    why = "at %d it would meet %s" % (FINGER, name(blocker[0]))
                key = (name(b) if not clipped else "list rows at the band's edges", why)
                table.setdefault(key, set()).add(moment.split(os.sep)[0])
    print("%d moments judged" % len(moments))
    print("| Button | Why under %d px | Flows |" % FINGER)
    print("|---|---|---|")
    for (button, why), flows in sorted(table.items()):
        print("| %s | %s | %s |" % (button, why, ", ".join(sorted(flows))))
    for f in faults:
        print("FAULT " + f)
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1]))
