// The reminder: each start asks the phone to remind the player to come
// back twelve hours later.
#pragma once

#include "engine/runtime.h"

namespace cw {

class PushNotification : public Object {
 public:
  PushNotification() { persistent = true; }
  void create(World& w) override;
  void step(World& w) override;
};

}  // namespace cw
