/*
 * Moves and animates the decoration figures. A timer that arms itself again every one to three
 * seconds makes the choices, and step carries them out frame by frame: in the lab a new facing and
 * animation speed, elsewhere a new waypoint to walk to.
 */
#include "ui/deco.h"

#include <cmath>

#include "core/game.h"
#include "ui/widgets.h"

namespace cw {

void Deco::set_waypoints(std::array<double, 3> xs, std::array<double, 3> ys) {
  pointx = xs;
  pointy = ys;
  x = nextx = xs[0];
  y = nexty = ys[0];
}

void Deco::create(World& w) {
  anim_speed = 0.1;
  nextx = x;
  nexty = y;
  arm(0, static_cast<int>(w.random().integer(1, 3)) * kFps);
}

void Deco::timer(World& w, int) {
  Random& r = w.random();
  if (w.screen() == metagen_lab) {
    anim_speed = r.choose({0.0, 0.1});
    xscale = r.choose({1.0, -1.0}) * std::fabs(xscale);
  } else {
    long k = r.integer(0, 2);
    currentx = x;
    nextx = pointx[static_cast<size_t>(k)];
    nexty = pointy[static_cast<size_t>(k)];
    // The absolute value keeps the figure's size, so only the sign, its facing, changes.
    xscale = (currentx < nextx ? 1 : -1) * std::fabs(xscale);
  }
  arm(0, static_cast<int>(r.integer(1, 3)) * kFps);
}

void Deco::step(World& w) {
  if (w.screen() != recruitment_room && w.screen() != control_room) return;
  double dx = nextx - x, dy = nexty - y;
  double d = std::sqrt(dx * dx + dy * dy);
  // Two pixels a frame cannot overshoot a target more than five away, and stopping short of it
  // also keeps the division below from meeting a zero distance.
  if (d > 5) {
    x += dx / d * 2;
    y += dy / d * 2;
    anim_speed = 0.1;
  } else {
    anim_speed = 0;
    frame = 0;
  }
}

void Deco::released(World& w, double, double) {
  Game& g = game(w);
  if (!g.windowopened.empty()) return;
  if (w.screen() != metagen_lab && w.screen() != control_room) return;
  const char* s = sounds[static_cast<size_t>(w.random().integer(0, 2))];
  if (s && *s) g.sound(s);
}

void Deco::draw(World& w) {
  if (picture == kNoPicture) return;
  PictureDraw how;
  how.frame = static_cast<int>(frame);
  how.xscale = xscale;
  how.yscale = yscale;
  how.angle = angle;
  how.alpha = alpha;
  draw_unless_hidden(w, picture, x, y, how);
}

}  // namespace cw
