/*
 * Decides when the player is offered a rewarded video, plays one and pays for it. video_offer_step
 * reads the services' events and then spawns or removes the floating icon; a tap on the icon or on
 * the shop's button ends in watch_video, which picks a service. Payment reaches grant_video_reward
 * by two routes: straight after the zone service's show, or later through record, when the cached
 * service reports completion. The Game's rewardadtimer ties these together, since a grant sets it
 * and both the icon rule and the shop test it.
 */
#include "services/rewarded_video.h"

#include <algorithm>

#include "core/content_texts.h"
#include "core/game.h"
#include "core/subsystems.h"
#include "ui/layout.h"
#include "ui/widgets.h"

namespace cw {

namespace {

constexpr double kCrystalCap = 9999;
constexpr const char* kNoAds = "No Ads available at the moment.";

// The services' identifiers are release settings.
std::string setting(const std::string& key) { return required_text(release_settings(), key); }

// Every identifier the two services are started with, checked at start.
const ContentCheck kVideoSettingsCheck("video settings", [] {
  // Both phones' keys are looked up whatever platform is running, nine settings in all.
  setting("video.location");
  for (const char* k : {"android", "ios"})
    for (const char* key : {"video.cached.app.", "video.cached.signature.", "video.zone.app.", "video.zone.zone."})
      setting(key + std::string(k));
});

// Gates both readiness tests. The && stops before a service is asked, so off a phone watch_video
// falls through to None and no icon is spawned.
bool phone(World& w) {
  const PlatformKind kind = w.platform().life->platform();
  return kind == PlatformKind::Android || kind == PlatformKind::IOS;
}

std::string platform_key(World& w) { return platform_name(w.platform().life->platform()); }

bool zone_ready(World& w) { return phone(w) && w.platform().zone_video->ready(video_zone(w)); }
bool cached_ready(World& w) { return phone(w) && w.platform().cached_video->ready(video_location()); }

// Keeps the latest report in the Game's result and error. Several events read in one poll
// overwrite each other's text, so the last one stands.
void record(Game& g, const VideoEventRecord& e) {
  switch (e.event) {
    case VideoEvent::Displayed: g.result = "Did Display Rewarded Video"; g.error = -1; break;
    case VideoEvent::Cached: g.result = "Did Cache Rewarded Video"; g.error = -1; break;
    case VideoEvent::FailedToLoad: g.result = "Did Fail To Load Rewarded Video"; g.error = e.error; break;
    case VideoEvent::Dismissed: g.result = "Did Dismiss Rewarded Video"; g.error = -1; break;
    case VideoEvent::Closed: g.result = "Did Close Rewarded Video"; g.error = -1; break;
    case VideoEvent::Clicked: g.result = "Did Click Rewarded Video"; g.error = -1; break;
    case VideoEvent::Completed:
      // Whatever amount the service names, the reward is always the same.
      g.result = "Did Complete Rewarded Video";
      // The one place a cached video is paid; Closed, Dismissed and Clicked grant nothing.
      grant_video_reward(g);
      break;
    case VideoEvent::InitialisedOk: g.result = "Did Initialize: OK! :)"; g.error = -1; break;
    case VideoEvent::InitialisedKo: g.result = "Did Initialize: KO :("; g.error = 0; break;
    case VideoEvent::FailedToInitialise: g.result = "Did Fail To Initialize"; g.error = e.error; break;
  }
}

}  // namespace

std::string video_location() { return setting("video.location"); }

std::string video_zone(World& w) { return setting("video.zone.zone." + platform_key(w)); }

void Game::start_video_services() {
  World& w = world();
  Platform& p = w.platform();
  const std::string k = platform_key(w);
  p.cached_video->init(setting("video.cached.app." + k), setting("video.cached.signature." + k));
  p.zone_video->init(setting("video.zone.app." + k), video_zone(w));
  result = "";
  error = 0;
  p.cached_video->cache(video_location());
  p.cached_video->auto_cache(true);
}

void grant_video_reward(Game& g) {
  // The cap trims the reward instead of refusing it: 9995 + 10 is stored as 9999.
  g.heroiccrystals = std::min(kCrystalCap, g.heroiccrystals + kVideoReward);
  // Assigned, not added, so a second grant starts the wait at 900 again and does not stack it.
  g.rewardadtimer = kVideoCooldown;
}

void poll_video_events(World& w) {
  Game& g = game(w);
  VideoEventRecord e;
  while (w.platform().cached_video->take_event(e)) record(g, e);
  // The zone service pays as its video starts: its reports change nothing.
  while (w.platform().zone_video->take_event(e)) {
  }
}

// Does not test the cooldown itself: the shop does so before calling, and for the icon
// video_offer_step removes it while the timer is above zero. Cached means shown but not yet paid.
VideoShown watch_video(World& w) {
  Game& g = game(w);
  Platform& p = w.platform();
  if (zone_ready(w)) {
    // The video's trip to the background is not time spent away.
    g.pauseother = 1;
    p.zone_video->show(video_zone(w));
    grant_video_reward(g);
    return VideoShown::Zone;
  }
  if (cached_ready(w)) {
    g.pauseother = 1;
    p.cached_video->show(video_location());
    return VideoShown::Cached;
  }
  return VideoShown::None;
}

void watch_video_from_shop(World& w) {
  if (game(w).rewardadtimer > 0) return;
  if (watch_video(w) == VideoShown::None) w.platform().message_box->show("", kNoAds);
}

void video_offer_step(World& w) {
  // Comes before the splash and tutorial test, so a completion is paid even then, and before the
  // timer test, so the grant removes the icon in this same step.
  poll_video_events(w);
  Game& g = game(w);
  if (g.splash_showing() || g.tutorialcompleted != 1) return;
  RewardVideoOffer* offer = w.first<RewardVideoOffer>();
  if (g.rewardadtimer <= 0) {
    if (!offer && (cached_ready(w) || zone_ready(w))) w.spawn<RewardVideoOffer>();
  } else if (offer) {
    w.destroy(offer);
  }
}

// ------------------------------------------------------------ the icon

RewardVideoOffer::RewardVideoOffer() {
  x = kX;
  y = kY;
  layer = kLayerFigures;
  // It stays from room to room; only the offer rule removes it.
  persistent = true;
}

RewardVideoOffer::Place RewardVideoOffer::place_on(int screen) {
  switch (screen) {
    case recruitment_room: return {322, 408};
    case control_room: return {322, 368};
    case shop_room: return {322, 262};
    default: return {kX, kY};
  }
}

void RewardVideoOffer::create(World& w) {
  picture = picture_id(w, "offer_icon");
  step_place(w);
}

void RewardVideoOffer::step_place(World& w) {
  const Place at = place_on(w.screen());
  x = at.x;
  y = at.y;
}

void RewardVideoOffer::step(World& w) {
  // The icon outlives a change of room, so its place is looked up again on each step.
  step_place(w);
  angle = angle >= 359 ? 0 : angle + 1;
}

void RewardVideoOffer::draw(World& w) {
  PictureDraw portal;
  portal.angle = -angle;
  // Drawn before the icon itself, which therefore lies on top.
  w.canvas().picture(picture_id(w, "portal"), x, y, portal);
  draw_self(w);
}

void RewardVideoOffer::released(World& w, double, double) {
  if (!game(w).windowopened.empty()) return;
  watch_video(w);
}

namespace {
const SubsystemRegistrar registrar([](Subsystems& s) {
  s.start_video_services = [](Game& g) { g.start_video_services(); };
  s.video_offer = video_offer_step;
});
}  // namespace

}  // namespace cw
