// Small motions that make the rooms feel alive: a blinking light on the
// control-room monitors, bubbles rising in the lab's tanks, steam from a
// recruiter's mug, the shop's breathing vending-machine light, its neon sign
// flickering and its alley cat blinking, coins falling on the splash. Each is
// a picture of a few frames stepped by the frame clock, slowly; nothing here
// reads or changes a rule, a timer or a button of the game, and a room under
// a full-size window shows none of it (the window covers the room, and a
// screen that does not change can rest).
#pragma once

#include "engine/runtime.h"

namespace cw {

class Ambience : public Object {
 public:
  Ambience() {
    persistent = true;
    layer = 999;  // on the room's picture, behind everything in the room
  }
  bool front = false;  // the instance in front of the room's figures (layer 0)
  void draw(World& w) override;
};

// The splash screen's Hero Bucks falling past the logo.
class FallingCoins : public Object {
 public:
  FallingCoins() { layer = -1; }
  void draw(World& w) override;
};

// Makes the two ambience layers if they are not there yet.
void ensure_ambience(World& w);

}  // namespace cw
