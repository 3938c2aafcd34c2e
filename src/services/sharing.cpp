#include "services/sharing.h"

#include "core/content_texts.h"
#include "core/game.h"
#include "core/subsystems.h"
#include "ui/registry.h"
#include "ui/widgets.h"

namespace cw {

namespace {

constexpr int kFirstPoll = 1;
constexpr int kRetryPoll = 30;
// A sign-in that stays idle or fails is asked again this many times; then
// the share ends and the player is told.
constexpr double kSignInRetries = 3;
constexpr const char* kShareFailed = "The share could not be made. Please try again later.";
constexpr const char* kCaption = "Capeworks.";
constexpr const char* kGameText = "Check out this game, Capeworks!";

// The network's own login-behaviour option: Android signs in its way,
// every other platform the iOS way; every retry asks the Android way.
int first_login_behaviour(World& w) { return w.platform().life->platform() == PlatformKind::Android ? 0 : 4; }

std::string store_page(World& w) {
  const bool android = w.platform().life->platform() == PlatformKind::Android;
  return release_settings().get(android ? "store.android" : "store.ios");
}

const HeroRecord* shared_hero(const Game& g) {
  if (g.buttonnumber < 0 || g.buttonnumber >= static_cast<double>(g.hero.size())) return nullptr;
  return &g.hero[static_cast<size_t>(g.buttonnumber)];
}

void ask_again(Game& g, Social& social) {
  social.login(g.permissions, 0);
  g.AskedForLogin = 1;
}

void share_failed(World& w) {
  game(w).fbshare = "";
  w.platform().message_box->show("", kShareFailed);
}

// The release settings a share needs, checked at start.
const ContentCheck kReleaseCheck("release settings", [] {
  for (const char* key : {"store.android", "store.ios", "share.game"}) required_text(release_settings(), key);
});

}  // namespace

std::map<std::string, std::string> share_feed_fields(World& w) {
  Game& g = game(w);
  std::map<std::string, std::string> f;
  f["link"] = store_page(w);
  f["caption"] = kCaption;
  if (g.fbshare == "hero") {
    const HeroRecord* h = shared_hero(g);
    const std::string name = h ? h->name : "";
    if (h) {
      for (const HeroRecipe& row : g.herocombinationgrid)
        if (row.name == h->cataloguename) {
          f["picture"] = row.sharepicture;
          break;
        }
    }
    f["name"] = "Check out my hero, " + name + "! From Capeworks.";
    f["description"] = "Check out my hero, " + name + "!";
  } else {
    f["picture"] = release_settings().get("share.game");
    f["name"] = kGameText;
    f["description"] = kGameText;
  }
  return f;
}

void start_share(World& w, const std::string& what) {
  Game& g = game(w);
  Social& social = *w.platform().social;
  g.sound(snd::select);
  g.disarm(kTimerShare);
  // Without a network no sign-in can succeed: say so at once.
  if (!w.platform().life->network()) {
    share_failed(w);
    return;
  }
  social.init();
  g.AskedForLogin = 0;
  g.sharetries = 0;
  g.permissions = {"public_profile", "user_friends", "user_games_activity"};
  social.login(g.permissions, first_login_behaviour(w));
  g.arm(kTimerShare, kFirstPoll);
  g.fbshare = what;
}

void Game::share_poll() {
  World& w = world();
  Social& social = *w.platform().social;
  const std::string status = social.status();
  if (status == "AUTHORISED") {
    social.dialog("feed", share_feed_fields(w));
  } else if (status == "IDLE" || status == "FAILED") {
    if (sharetries >= kSignInRetries) {
      share_failed(w);
      return;
    }
    sharetries += 1;
    ask_again(*this, social);
    arm(kTimerShare, kRetryPoll);
  } else if (status == "DENIED") {
    // Asked once more at most; the share ends either way.
    if (AskedForLogin == 0) ask_again(*this, social);
  } else {
    // Still signing in.
    arm(kTimerShare, kRetryPoll);
  }
}

namespace {
const SubsystemRegistrar poll_registrar([](Subsystems& s) {
  s.timers[kTimerShare] = [](World& w) { game(w).share_poll(); };
});

Registrar share_registrar([](Registry& r) {
  r.ui_function(kUiShareGame, [](World& w, Button&) { start_share(w, "general"); });
  r.ui_function(kUiShareHero, [](World& w, Button&) { start_share(w, "hero"); });
});
}  // namespace

}  // namespace cw
