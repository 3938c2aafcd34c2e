/*
 * Draws one hero's row inside a scrolling roster and opens the two-button pop-up for a tapped row.
 * The row carries just a roster index in `buttonfunction`, and the record is looked up again at
 * each draw, so changed stats show without rebuilding the list. The pop-up's captions and function
 * numbers come from the caller, which also handles the answer.
 */
#include "heroes/hero_row.h"

#include "base/journal.h"
#include "core/game.h"
#include "ui/layout.h"
#include "ui/scroller.h"
#include "ui/widgets.h"

namespace cw {

void draw_hero_stats_row(World& w, ScrollRow& row, double x, double y) {
  Game& g = game(w);
  const size_t i = static_cast<size_t>(row.buttonfunction);
  if (i >= g.hero.size()) return;
  const HeroRecord& h = g.hero[i];
  // The row in the combination grid doubles as the portrait's frame number, so both must keep the
  // same order. A name the grid lacks leaves out the portrait alone.
  const int portrait = recipe_row(g.herocombinationgrid, h.cataloguename);
  if (portrait >= 0) {
    PictureDraw how;
    how.frame = portrait;
    how.xscale = how.yscale = 0.5;
    w.canvas().picture(picture_id(w, "hero_portraits"), x - 125, y, how);
  }
  const double left = x - 90;
  draw_text(w, left, y - 28, h.name, HAlign::Left, VAlign::Middle, kHighlight, 0.9);
  // The stored values, without the boosts' multipliers, in whole points
  // (a hero rested up to a boosted maximum may hold a fraction).
  draw_text(w, left, y + 2,
            "HP:" + shown_rounded(h.health) + "/" + shown_rounded(h.maxhealth) + "   EN:" + shown_rounded(h.energy) +
                "/" + shown_rounded(h.maxenergy),
            HAlign::Left, VAlign::Middle, kWhite, 0.75);
  draw_text(w, left, y + 28, "PR:" + shown_rounded(h.power) + "   ST:" + h.status, HAlign::Left, VAlign::Middle,
            kWhite, 0.75);
}

void open_hero_row_popup(World& w, double green_fn, const std::string& green, double red_fn, const std::string& red) {
  if (Scroller* s = w.first<Scroller>()) s->minicheck = 0;
  if (popup_open(w)) return;
  open_popup(w, w.touch_x(), w.touch_y(), "room", green_fn, green, red_fn, red, 0.6);
}

}  // namespace cw
