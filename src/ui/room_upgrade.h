// Upgrading a room with Heroic Crystals, shared by the recruitment room,
// the metagen lab and the training room.
#pragma once

#include "platform/runtime.h"

namespace cw {

// The "Upgrade" button of a room's upgrade window: its sound on every tap,
// then, when the crystals cover the next level's cost, the upgrade sound,
// the overlay, the cost, the level, the window closed and the screen's
// buttons laid out again by `respawn`. True when the room went up a level.
bool upgrade_room(World& w, double& level, void (*respawn)(World&));

}  // namespace cw
