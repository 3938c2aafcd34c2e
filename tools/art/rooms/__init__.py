"""The screen and interface pictures: room backgrounds, the splash and logo
(rooms.pics), and the window frames, buttons, HUD, markers and walking
figures (ui.pics)."""
from sheet import Sheet


def sheets():
    from rooms import rooms, ui
    out = []
    for folder, title, jobs in (("rooms", "Screen", rooms.jobs), ("ui", "Interface", ui.jobs)):
        s = Sheet(folder + ".pics", ["// %s pictures: written by tools/art/build.py." % title])
        for name, w, h, origin, frames in jobs():
            s.picture(name, w, h, origin)
            for fr in frames:
                fname, pic = fr[0], fr[1]
                extra = (" " + fr[2]) if len(fr) > 2 else ""
                s.frame(folder + "/" + fname + ".svg", pic().svg(), extra)
        out.append(s)
    return out
