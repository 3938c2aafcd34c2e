// Decoration figures: walkers that wander between three waypoints in the
// recruitment room and the control room, and stand in place in the lab;
// and stationary decorations.
#pragma once

#include <array>

#include "engine/runtime.h"

namespace cw {

class Deco : public Object {
 public:
  Deco() { layer = 0; }
  double nextx = 0, nexty = 0;
  std::array<double, 3> pointx{}, pointy{};
  double currentx = 0;
  // Three sounds a tap may play, one chosen with equal chance ("" for none).
  std::array<const char*, 3> sounds{"", "", ""};

  // Places the figure at its first waypoint.
  void set_waypoints(std::array<double, 3> xs, std::array<double, 3> ys);
  void create(World& w) override;
  void timer(World& w, int index) override;
  void step(World& w) override;
  void released(World& w, double x, double y) override;
  // Left out where a full-size window hides the figure whole.
  void draw(World& w) override;
};

class StationaryDeco : public Object {
 public:
  StationaryDeco() { layer = 1; }
};

}  // namespace cw
