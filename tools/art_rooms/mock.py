"""Look-check: composes screens from the pictures as the game draws them (svgpng + ImageMagick).

python3 tools/art_rooms/mock.py OUT.png [control|window|small|recruit|lab|training|shop|splash] [frame]
"""
import os
import subprocess
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.normpath(os.path.join(HERE, "..", ".."))
PICS = os.path.join(ROOT, "content", "pictures")
SVGPNG = os.path.join(ROOT, "build", "svgpng")
TMP = "/tmp/roomart_mock"


def load_pics():
    pics = {}
    for fn in os.listdir(PICS):
        if not fn.endswith(".pics"):
            continue
        cur = None
        for line in open(os.path.join(PICS, fn)):
            line = line.strip()
            if not line or line.startswith("//"):
                continue
            if line.startswith("["):
                name, rest = line[1:].split("]")
                nums = [int(v) for v in rest.split()]
                ox, oy = (nums[2], nums[3]) if len(nums) > 3 else (nums[0] // 2, nums[1] // 2)
                cur = pics[name] = dict(w=nums[0], h=nums[1], ox=ox, oy=oy, frames=[])
            else:
                cur["frames"].append(line.split()[1])
    return pics


PICSET = load_pics()


def png(name, frame=0):
    pi = PICSET[name]
    svg = os.path.join(PICS, pi["frames"][frame])
    out = os.path.join(TMP, "%s_%d.png" % (name, frame))
    subprocess.check_call([SVGPNG, svg, out, str(pi["w"]), str(pi["h"])])
    return out


def compose(out, layers):
    os.makedirs(TMP, exist_ok=True)
    args = ["convert", "-size", "360x640", "xc:black"]
    for name, frame, x, y in layers:
        pi = PICSET[name]
        args += [png(name, frame), "-geometry", "+%d+%d" % (x - pi["ox"], y - pi["oy"]), "-composite"]
    subprocess.check_call(args + [out])


def hud():
    L = [("currency_bar", 0, 180, 320), ("icon_herobucks", 0, 20, 30), ("icon_crystals", 0, 150, 30)]
    L += [("top_buttons", k, x, 30) for k, x in enumerate((240, 285, 330))]
    L += [("bottom_buttons", k, x, 594) for k, x in enumerate((36, 108, 180, 252, 324))]
    return L


def main():
    out = sys.argv[1]
    what = sys.argv[2] if len(sys.argv) > 2 else "control"
    fr = int(sys.argv[3]) if len(sys.argv) > 3 else 0
    if what == "splash":
        L = [("splash_background", 0, 180, 320), ("game_logo", 0, 180, 250)]
    elif what in ("control", "window", "small"):
        L = [("bg_control", fr, 180, 320)]
        L += [("city_map", 0, 180, 300)] if "city_map" in PICSET else []
        L += [("control_lights", fr, 180, 120), ("officer_1", 0, 90, 460), ("officer_2", 2, 270, 470)]
        L += hud()
        if what == "window":
            L += [("window_frame_large", 0, 180, 320)]
            L += [("row_thin", 0, 180, 150 + 55 * i) for i in range(3)] + [("row_tall", 0, 180, 370)]
            L += [("row_thin", 0, 180, 525)]   # a row half scrolled under the footer
            L += [("window_top", 0, 180, 320), ("close_button", 0, 330, 84)]
            L += [("button_wide_green", 0, 180, 470), ("popup_frame", 0, 200, 160)]
            L += [("button_long_green", 0, 265, 218), ("button_long_red", 0, 265, 258)]
        elif what == "small":
            L += [("window_frame_small", 0, 180, 320), ("button_long_green", 0, 110, 410),
                  ("button_long_red", 0, 250, 410), ("marker_exclaim", 1, 180, 300)]
    else:
        bg = {"recruit": "bg_recruitment", "lab": "bg_lab", "training": "bg_training", "shop": "bg_shop"}[what]
        L = [(bg, fr, 180, 320)]
        if what == "recruit":
            L += [("door", 0, 320, 290), ("walker_body", 1, 120, 470), ("walker_body", 0, 250, 500),
                  ("button_upgrade_small", 0, 330, 100), ("marker_tap", 0, 180, 280)]
        elif what == "lab":
            L += [("scientist_1", 0, 60, 450), ("scientist_2", 1, 300, 460), ("button_upgrade_small", 0, 330, 100)]
        elif what == "training":
            L += [("button_upgrade_small", 0, 330, 100), ("tutorial_guide", 0, 70, 440), ("tutorial_arrow", 0, 180, 380)]
        L += hud()
    compose(out, L)


if __name__ == "__main__":
    main()
