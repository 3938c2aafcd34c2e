// The rewarded video: 10 Heroic Crystals for watching an advertisement, at
// most once every 15 minutes. A floating offer icon shows on the work
// screens while a video is ready and the cooldown is over; the shop's
// "adinfo" window offers the same through its "Watch#Ad" button. The zone
// video service is asked first; it pays as the video starts. The cached
// video service pays only when it reports the video completed.
#pragma once

#include <string>

#include "engine/runtime.h"

namespace cw {

class Game;

inline constexpr double kVideoReward = 10;
inline constexpr double kVideoCooldown = 900;

// The floating offer icon: its own picture turning one way over the
// portal turning the other. It stands at the top right, just under the top
// bar and left of the rooms' upgrade buttons, so that no tap meant for a
// button plays a video and the icon hides no button on any screen. Where
// that corner holds what the room shows off (the shop's neon sign, the
// control room's lights, the recruitment room's door), it floats lower on
// the room's right, on plain wall or floor.
class RewardVideoOffer : public Object {
 public:
  static constexpr double kX = 254, kY = 112;
  struct Place {
    double x, y;
  };
  static Place place_on(int screen);
  RewardVideoOffer();
  void create(World& w) override;
  void step(World& w) override;
  void draw(World& w) override;
  void released(World& w, double x, double y) override;

 private:
  void step_place(World& w);
};

// What a request for a video led to.
enum class VideoShown { Zone, Cached, None };

// The per-frame offer rule, with the cached service's events read first.
void video_offer_step(World& w);
// Reads every waiting event of the video services; the cached service's
// completion grants the reward.
void poll_video_events(World& w);
// Shows a video if either service has one, zone first.
VideoShown watch_video(World& w);
// "Watch#Ad" of the shop's "adinfo" window.
void watch_video_from_shop(World& w);
// 10 crystals, capped at 9999, and the cooldown restarted.
void grant_video_reward(Game& g);

// The ad location, and the zone of the zone service, of the running
// platform (release settings).
std::string video_location();
std::string video_zone(World& w);

}  // namespace cw
