// The Game's own drawing: the currency bar, the room-upgrade overlay, the
// screens' titles and markers, and the contents of the open window.
#include <cmath>

#include "base/journal.h"
#include "core/game.h"
#include "core/subsystems.h"
#include "ui/layout.h"
#include "ui/registry.h"
#include "ui/widgets.h"

namespace cw {

namespace {

std::string whole(double v) { return shown_number(std::floor(v)); }

void draw_currency_bar(World& w, Game& g) {
  Canvas& c = w.canvas();
  // The top bar and the navigation band under the room's buttons, each a
  // picture of its own band placed as the whole screen.
  c.picture(picture_id(w, "currency_bar"), 180, 320, PictureDraw{});
  c.picture(picture_id(w, "navigation_bar"), 180, 320, PictureDraw{});
  c.picture(picture_id(w, "icon_herobucks"), 20, 30, PictureDraw{});
  c.picture(picture_id(w, "icon_crystals"), 150, 30, PictureDraw{});
  draw_text(w, 40, 30, whole(g.herobucks));
  draw_text(w, 160, 30, whole(g.heroiccrystals));
}

void draw_upgrade_overlay(World& w, double frame) {
  Canvas& c = w.canvas();
  if (!c.surface_exists(kSurfaceUpgrade)) {
    c.surface_create(kSurfaceUpgrade, 360, 640);
    return;
  }
  c.surface_clear(kSurfaceUpgrade, Color{0, 0, 0, 0}, 0);
  c.surface_target(kSurfaceUpgrade);
  c.rect(0, 0, 360, 640, kBlack, 0.99);
  PictureDraw how;
  how.frame = static_cast<int>(frame);
  c.picture(picture_id(w, "upgrade_picture"), 180, 300, how);
  draw_text(w, 180, 150, "Upgrade in progress", HAlign::Center);
  c.screen_target();
  c.surface_draw(kSurfaceUpgrade, 0, 0);
}

// The Game's drawing turn.
void draw_game(World& w) {
  Game& g = game(w);
  if (g.splash_showing()) return;
  draw_currency_bar(w, g);
  if (g.upgradeindex != -1) {
    g.upgradeframe += 0.1;
    draw_upgrade_overlay(w, g.upgradeframe);
    return;
  }
  if (w.first<Transition>()) return;
  if (g.windowopened.empty()) {
    if (const ScreenKind* s = registry().find_screen(w.screen())) {
      if (s->title && *s->title) draw_text(w, 10, 70, s->title, HAlign::Left, VAlign::Middle, kHighlight, 1.2);
      if (s->draw) s->draw(w);
    }
  } else if (const WindowKind* k = registry().find_window(g.windowopened)) {
    if (k->draw) k->draw(w);
  }
}

const SubsystemRegistrar registrar([](Subsystems& s) { s.draw = draw_game; });

}  // namespace

}  // namespace cw
