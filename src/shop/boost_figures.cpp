#include "shop/boost_figures.h"

#include "core/game.h"
#include "shop/boosts.h"

namespace cw {

namespace {
// Between "Item is Active!" (at 250) and the effect text (from 300).
constexpr double kTimeLeftX = 180, kTimeLeftY = 276;
}  // namespace

std::vector<Figure> boost_time_left(World& w) {
  Game& g = game(w);
  const int row = static_cast<int>(g.buttonnumber);
  const Boost* boost = boost_of(g, row);
  if (!boost || !boost_active(g, row)) return {};
  return {line_figure(w, kTimeLeftX, kTimeLeftY, "Time left: " + clock_text((*boost)[1]))};
}

void draw_boost_time_left(World& w) { draw_figures(w, boost_time_left(w)); }

}  // namespace cw
