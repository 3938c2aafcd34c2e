#include "creation/recruitment_figures.h"

#include "core/game.h"
#include "ui/widgets.h"

namespace cw {

namespace {

constexpr int kRecruiterSlot = 10;
constexpr int kRecruiterFunction = 10;
// The searching marker floats this far above a recruiter; the badge sits
// at its upper right, clear of the glass, like a count on an icon.
constexpr double kMarkerRise = 88;
constexpr double kBadgeDx = 28, kBadgeDy = -12;

}  // namespace

std::vector<Figure> recruiter_countdowns(World& w) {
  Game& g = game(w);
  std::vector<Figure> out;
  for (int tier = 0; tier < 3; ++tier) {
    const Button* r = screen_button(w, kRecruiterSlot + tier, kRecruiterFunction + tier);
    const auto& timer = g.recruitmenttimer[static_cast<size_t>(tier)];
    // While the magnifier shows: the search is paid for and seconds are left.
    if (!r || timer[0] != 1 || !(timer[1] > 0)) continue;
    out.push_back(
        kept_on_canvas(badge_figure(w, r->x + kBadgeDx, r->y - kMarkerRise + kBadgeDy, seconds_text(timer[1]))));
  }
  return out;
}

void draw_recruiter_countdowns(World& w) { draw_figures(w, recruiter_countdowns(w)); }

}  // namespace cw
