// Sharing the game, or one of the player's heroes, to the social network's
// feed: the player is signed in first, the Game's timer 8 polls the
// sign-in, and the feed dialog opens once it is authorised. Without a
// network, or when the sign-in still fails after a few more tries, the
// share ends with a message that it could not be made.
#pragma once

#include <map>
#include <string>

#include "engine/runtime.h"

namespace cw {

class Game;

// The share buttons: what is "general" (the game) or "hero" (the hero
// whose details are open, `buttonnumber`).
void start_share(World& w, const std::string& what);
// The feed dialog's fields for the share that is pending.
std::map<std::string, std::string> share_feed_fields(World& w);

}  // namespace cw
