#include "ui/scroller.h"

#include <algorithm>
#include <cmath>

#include "core/game.h"
#include "ui/layout.h"
#include "ui/registry.h"
#include "ui/widgets.h"

namespace cw {

namespace {
bool in_scroll_area(double x, double y) {
  return x >= kScrollLeft && x <= kScrollRight && y >= kScrollTop && y <= kScrollBottom;
}
bool in_row_band(double x, double y) { return x >= 0 && x <= 360 && y >= kRowTapTop && y <= kRowTapBottom; }
}  // namespace

Scroller* make_scroller(World& w) {
  w.destroy_all<Scroller>();
  return w.spawn<Scroller>();
}

ScrollRow* make_row(World& w, bool fat, double offset, const std::string& text, const std::string& type,
                    double function) {
  ScrollRow* r = w.spawn<ScrollRow>();
  r->fat = fat;
  r->picture = picture_id(w, fat ? "row_tall" : "row_thin");
  r->x = 180;
  r->offsety = offset;
  r->buttontext = text;
  r->buttontype = type;
  r->buttonfunction = function;
  r->layer = kLayerButtons;
  if (Scroller* s = w.first<Scroller>()) {
    s->offsety = offset;
    r->y = offset + s->position;
  }
  if (MenuWindow* m = open_menu(w)) m->add(r);
  return r;
}

void Scroller::set_text(World& w, const std::string& t, double measure_wrap, bool open_at_end, double scale) {
  text = t;
  textscale = scale;
  textheight = std::floor(w.canvas().text_height(t, measure_wrap, scale));
  offsety = textheight;
  double half = std::floor(textheight / 2);
  position = open_at_end ? 300 - half : half;
}

void Scroller::measure_next_frame(const std::string& t) {
  text = t;
  arm(0, 1);
}

void Scroller::timer(World& w, int index) {
  if (index == 0) {
    textheight = std::floor(w.canvas().text_height(text, kTextWrap, textscale));
    offsety = textheight;
    position = std::floor(textheight / 2);
  } else if (index == 1) {
    minicheck = 1;
  }
}

void Scroller::touch_began(World&, double x, double y) {
  ispressed = 1;
  myy = y;
  scrolltracker = y;
  pressedtime = 0;
  // A touch that begins outside the list (on the navigation bar, the
  // heading) is never a click on a row, wherever it ends.
  touchinlist = in_row_band(x, y) ? 1 : 0;
  buttonclick = touchinlist;
}

void Scroller::touch_ended(World&, double, double) {
  ispressed = 0;
  if (pressedtime >= 1 && pressedtime < 10) {
    hasflicked = 1;
    distance = std::fabs(myy - currenty) * mydir * 8 / pressedtime;
  }
}

void Scroller::scrolling(World& w) {
  pressedtime += 1;
  currenty = w.touch_y();
  if (currenty > myy - 8 && currenty < myy + 8) {
    // Still a click, when it began on the rows: the scroll area reaches
    // over the footer, whose touches are never a click on a row.
    buttonclick = touchinlist;
    return;
  }
  if (currenty > scrolltracker) mydir = -1;
  else if (currenty < scrolltracker) mydir = 1;
  if (scrolltracker != currenty) position -= std::fabs(myy - currenty) / 13 * mydir;
  scrolltracker = currenty;
  buttonclick = 0;
}

void Scroller::flicking() {
  if (hasflicked != 1) return;
  position -= distance;
  distance /= 1.2;
  if (distance > -2 && distance < 2) hasflicked = 0;
}

void Scroller::apply_bounds(World& w) {
  if (text.empty()) {
    // Tall rows count like thin ones: a long list of either stops with its
    // last row at height 450. A short list rests with its rows in view: it
    // goes up no further than its last row at 450, nor above its start.
    int rows = w.count<ScrollRow>();
    const double lowest = rows > 5 ? -(offsety - 450) : std::min(150.0, -(offsety - 450));
    if (position > 150) position = 150;
    if (position < lowest) position = lowest;
  } else {
    double half = std::floor(textheight / 2);
    if (position > half) position = half;
    if (position < 300 - half) position = 300 - half;
  }
}

void Scroller::step(World& w) {
  if (in_scroll_area(w.touch_x(), myy)) {
    if (ispressed == 1) scrolling(w);
    else flicking();
  } else if (ispressed == 1) {
    // Begun beside the scroll area (its edges, above it): the list stays
    // put, and the touch is a click only while it stays within 8 pixels
    // of where it began inside the list.
    const double y = w.touch_y();
    buttonclick = touchinlist == 1 && y > myy - 8 && y < myy + 8 ? 1 : 0;
  }
  apply_bounds(w);
}

void ScrollRow::step(World& w) {
  if (Scroller* s = w.first<Scroller>()) y = offsety + s->position;
}

void ScrollRow::released(World& w, double px, double py) {
  Scroller* s = w.first<Scroller>();
  if (!s || s->buttonclick != 1 || s->minicheck != 1) return;
  if (px < 0 || px > 360 || py < kRowTapTop || py > kRowTapBottom) return;
  Game& g = game(w);
  g.tempscrollery = s->position;
  g.buttonnumber = buttonfunction;
  g.sound(snd::select);
  if (const RowKind* kind = registry().find_row(buttontype))
    if (kind->tap) kind->tap(w, *this);
}

bool ScrollRow::visible_in_band(const World& w) const {
  if (picture == kNoPicture) return false;
  const PictureInfo& p = w.pictures().info(picture);
  double left = x - p.origin_x, top = y - p.origin_y;
  return left + p.width >= 10 && left <= 350 && top + p.height >= kListTop && top <= 540;
}

void ScrollRow::draw(World& w) {
  if (!visible_in_band(w)) return;
  Canvas& c = w.canvas();
  if (!c.surface_exists(kSurfaceList)) {
    c.surface_create(kSurfaceList, kCanvasWidth, static_cast<int>(kListBottom - kListTop));
    return;
  }
  // Every row clears the shared surface, draws itself into it and copies
  // it to the band under the window's strip, so rows are clipped to that
  // band and never cover the heading.
  c.surface_clear(kSurfaceList, Color{0, 0, 0, 0}, 0);
  c.surface_target(kSurfaceList);
  c.picture(picture, x, y - kListTop, PictureDraw{});
  MenuWindow* m = open_menu(w);
  const WindowKind* kind = m ? registry().find_window(m->key) : nullptr;
  if (kind && kind->row) {
    kind->row(w, *this, x, y - kListTop);
  } else {
    draw_text(w, x, y - kListTop, buttontext, HAlign::Center);
  }
  c.screen_target();
  c.surface_draw(kSurfaceList, 0, kListTop);
}

}  // namespace cw
