#include "heroes/deployment.h"

namespace cw {

void hero_deploy(Game& g, size_t row, const std::string& zone) {
  if (row >= g.hero.size() || g.hero[row].empty()) return;
  const int to = zone_index(zone);
  if (to < 0) return;
  HeroRecord& h = g.hero[row];
  const int from = zone_index(h.status);
  if (from == to) return;  // already working there: the countdown runs on
  if (from >= 0) g.zoneheronumber[idx(from)] -= 1;
  h.status = zone;
  h.assignment = zone;
  h.deedcountdown = 60;
  g.zoneheronumber[idx(to)] += 1;
}

void hero_return(Game& g, size_t row) {
  if (row >= g.hero.size() || g.hero[row].empty()) return;
  HeroRecord& h = g.hero[row];
  const int from = zone_index(h.status);
  if (from < 0) return;  // at home or resting: a resting hero keeps its zone
  g.zoneheronumber[idx(from)] -= 1;
  h.status = kIdle;
  h.assignment = kIdle;
  h.deedcountdown = 0;
}

}  // namespace cw
