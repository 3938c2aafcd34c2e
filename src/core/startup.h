// Start-up: the splash screen that opens the game and creates the Game.
#pragma once

#include "engine/runtime.h"

namespace cw {

class SplashScreen : public Object {
 public:
  void create(World& w) override;
  void timer(World& w, int index) override;
  void draw(World& w) override;

  double timer_seconds = 0;  // the Part's `timer`: seconds counted on the splash
  double instancecheck = 0;

 private:
  void ensure_instances(World& w);
};

}  // namespace cw
