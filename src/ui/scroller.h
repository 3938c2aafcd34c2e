// Scrolling lists and texts inside full-size windows. A drag moves the
// list by the finger's distance from where the touch began divided by 13;
// a quick flick glides on and slows by a fifth each frame. A touch that
// stays within 8 pixels of the height where it began is a click on a row.
#pragma once

#include <string>

#include "engine/runtime.h"
#include "ui/layout.h"

namespace cw {

class Scroller : public Object {
 public:
  double position = 0;  // a row with offset o shows at screen height o + position
  double offsety = 0;   // list: the last row's offset; text: the text's height
  std::string text;
  double textscale = 1;  // the text's size, measured and drawn
  double textheight = 0;
  double myy = 0;
  double scrolltracker = 0;
  double currenty = 0;
  double mydir = 1;
  double pressedtime = 1;
  double ispressed = 0;
  double hasflicked = 0;
  double distance = 0;
  double buttonclick = 1;
  double touchinlist = 1;  // 1 when the current touch began inside the list's band
  double minicheck = 1;

  // Sets a text list: its height measured at `measure_wrap`, its start.
  void set_text(World& w, const std::string& t, double measure_wrap, bool open_at_end, double scale = 1);
  // The away report measures its text one frame after it opens.
  void measure_next_frame(const std::string& t);
  void enable_taps_next_frame() { arm(1, 1); }

  void touch_began(World& w, double x, double y) override;
  void touch_ended(World& w, double x, double y) override;
  void step(World& w) override;
  void timer(World& w, int index) override;
  void draw(World&) override {}

  // The bounds for the current content (upper first, the lower wins).
  void apply_bounds(World& w);

 private:
  void scrolling(World& w);
  void flicking();
};

// A row of a list: thin (ScrollButton) or tall (FatScrollButton).
class ScrollRow : public Object {
 public:
  ScrollRow() { layer = -3; }
  std::string buttontext;
  double buttonfunction = 0;
  std::string buttontype = "hero";
  double offsety = 0;
  bool fat = false;

  void step(World& w) override;
  void released(World& w, double x, double y) override;
  void draw(World& w) override;
  bool visible_in_band(const World& w) const;
};

// Makes the scroller of a window (there is at most one).
Scroller* make_scroller(World& w);
// Makes a row of the open list at offset `offset`; fat rows are tall.
ScrollRow* make_row(World& w, bool fat, double offset, const std::string& text, const std::string& type,
                    double function);

// Scroll area (tested on the touch's x and its starting height) and the
// band in which rows are tapped and drawn: from the window's strip down.
inline constexpr double kScrollLeft = 10, kScrollRight = 350, kScrollTop = 110, kScrollBottom = 540;
inline constexpr double kRowTapTop = kListTop, kRowTapBottom = kListBottom;

}  // namespace cw
