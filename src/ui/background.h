// The room's picture behind everything, by screen and room level.
#pragma once

#include "engine/runtime.h"

namespace cw {

class Background : public Object {
 public:
  Background() {
    persistent = true;
    layer = 1000;
  }
  void draw(World& w) override;
};

// The Control Room's look grade from the other rooms' levels: 1 to 3.
int control_room_grade(double recruit_level, double lab_level, double training_level);

}  // namespace cw
