#include "core/game.h"

namespace cw {

void Game::start_video_services() {
  Platform& p = world().platform();
  p.cached_video->init("cached-video-app-id", "cached-video-signature");
  p.zone_video->init("zone-video-app-id", "zone-video-zone-id");
  result = "";
  error = 0;
  p.cached_video->cache("Default");
  p.cached_video->auto_cache(true);
}

void Game::share_poll() {}

}  // namespace cw
