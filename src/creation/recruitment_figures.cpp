#include "creation/recruitment_figures.h"

#include "core/game.h"
#include "creation/recruitment_logic.h"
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
    // While the search runs, to the tick that brings the applicants: the
    // seconds left and the part of a second to that tick.
    if (!r || tier_state(g, tier) != TierState::Searching) continue;
    const std::string left = seconds_text(ticks_left(w, g, kTimerRecruitment, timer[1]));
    out.push_back(kept_on_canvas(badge_figure(w, r->x + kBadgeDx, r->y - kMarkerRise + kBadgeDy, left)));
  }
  return out;
}

void draw_recruiter_countdowns(World& w) { draw_figures(w, recruiter_countdowns(w)); }

}  // namespace cw
