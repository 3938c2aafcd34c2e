/*
 * Finds live widgets by dispatcher and function number, taps them through ordinary touch frames,
 * collects the texts drawn, and replaces a roster together with its zone counts.
 */
#include "support/ui_helpers.h"

#include <gtest/gtest.h>

namespace cw::test {

Button* button_of(World& w, const std::string& type, double fn) {
  Button* found = nullptr;
  w.each<Button>([&](Button& b) {
    if (!found && b.buttontype == type && b.buttonfunction == fn) found = &b;
  });
  return found;
}

int room_buttons(World& w, double fn) {
  int n = 0;
  w.each<Button>([&](Button& b) { n += b.buttontype == "room" && b.buttonfunction == fn; });
  return n;
}

void tap_button(World& w, const std::string& type, double fn, int frames) {
  Button* b = button_of(w, type, fn);
  // A failed assertion returns from this helper alone, so the calling test carries on without the
  // tap.
  ASSERT_NE(b, nullptr) << "no button " << type << " " << fn;
  tap(w, b->x, b->y);
  run_frames(w, frames);
}

ScrollRow* row_of(World& w, double fn) {
  ScrollRow* found = nullptr;
  w.each<ScrollRow>([&](ScrollRow& r) {
    if (!found && r.buttonfunction == fn) found = &r;
  });
  return found;
}

const std::vector<TextRecord>& texts_shown(GameFixture& f) {
  run_frames(f.world, 1);
  f.fake.canvas.finish_frame();
  run_frames(f.world, 1);
  f.fake.canvas.finish_frame();
  return f.fake.canvas.texts();
}

void set_roster(Game& g, const std::vector<HeroRecord>& heroes) {
  g.hero = heroes;
  g.hero.emplace_back();
  // The counts restart from zero, and a hero whose status zone_index does not know adds to none of
  // them.
  g.zoneheronumber = {};
  for (const HeroRecord& h : heroes)
    if (zone_index(h.status) >= 0) g.zoneheronumber[idx(zone_index(h.status))] += 1;
}

}  // namespace cw::test
