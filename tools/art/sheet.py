"""A .pics mapping and the SVG files it names, built in memory so that the
build can write them or compare them with what is committed."""


class Sheet:
    def __init__(self, pics_file, header):
        self.pics_file = pics_file      # e.g. "ui.pics", beside the SVG folders
        self.lines = list(header)       # comment lines at the top
        self.files = {}                 # path under content/pictures -> text
        self._written = {}

    def picture(self, name, w, h, origin=None):
        head = "[%s] %d %d" % (name, w, h)
        if origin:
            head += " %d %d" % origin
        self.lines.append(head)
        self._frame = 0
        self._written = {}

    def frame(self, rel, svg, extra="", share=False):
        """Adds the next frame of the current picture. With `share`, a frame
        that looks like an earlier one of the same picture names its file."""
        if share and svg in self._written:
            rel = self._written[svg]
        else:
            self.files[rel] = svg
            self._written[svg] = rel
        self.lines.append("%d %s%s" % (self._frame, rel, extra))
        self._frame += 1

    def add_file(self, rel, text):
        self.files[rel] = text

    def all_files(self):
        out = dict(self.files)
        out[self.pics_file] = "\n".join(self.lines) + "\n"
        return out
