/*
 * Runs the game on a fake phone and checks when the icon offering a rewarded video shows, what
 * watching pays and what the wait afterwards blocks. Phone wraps the game fixture and runs the
 * offer rule after each frame. Its ScriptedVideo replaces the cached service where a test must
 * choose the events itself. A zone video pays at once and a cached one on its Completed event;
 * either payment sets rewardadtimer to 900, and until that has run down no further video is
 * offered. Results are read from the game's fields and from the journal of the fake services.
 */
#include "services/rewarded_video.h"

#include <gtest/gtest.h>

#include <deque>

#include "shop/shop_room.h"
#include "support/game_fixture.h"
#include "support/ui_helpers.h"
#include "ui/deco.h"
#include "ui/scroller.h"
#include "ui/widgets.h"

namespace cw {
namespace {

// A video service whose events the test sends when it chooses.
class ScriptedVideo : public VideoService {
 public:
  void init(const std::string&, const std::string&) override {}
  void cache(const std::string&) override {}
  void auto_cache(bool) override {}
  // The location asked for is ignored: one switch answers for all of them.
  bool ready(const std::string&) override { return available; }
  void show(const std::string&) override { ++shown; }
  // Hands over one event per call, oldest first, and answers false once the queue is empty, so a
  // caller can loop until then.
  bool take_event(VideoEventRecord& e) override {
    if (events.empty()) return false;
    e = events.front();
    events.pop_front();
    return true;
  }
  bool available = true;
  int shown = 0;
  std::deque<VideoEventRecord> events;
};

// A phone game in the control room, tutorial done.
struct Phone : test::GameFixture {
  explicit Phone(int screen = control_room, bool tutorial = true, PlatformKind kind = PlatformKind::Android)
      : GameFixture(screen, tutorial, kind) {
    // Frames run without drawing. The boxes compared further down are worked out from the
    // pictures' sizes, not from pixels.
    world.set_drawing(false);
  }
  // Frames with the offer rule run after each (the Game's own step runs it
  // too once it is wired in; running it twice a frame changes nothing).
  void frames(int n) {
    for (int i = 0; i < n; ++i) {
      test::run_frames(world, 1);
      video_offer_step(world);
    }
  }
  RewardVideoOffer* offer() { return world.first<RewardVideoOffer>(); }
  // Opens the shop menu just to look for the row and closes the windows again, so a test that
  // needs its own window kept open can't call this in between.
  bool free_crystals_row() {
    open_window(world, "shopmenu");
    bool found = false;
    world.each<ScrollRow>([&](ScrollRow& r) { found = found || r.buttontype == "rewardad"; });
    close_windows(world);
    return found;
  }
  // Counts over the whole life of the Phone, so a test that expects silence checks that the number
  // has not grown.
  int messages() const { return journaled("message show \"\" \"No Ads available at the moment.\""); }
  // Only the cached service, under the test's control.
  ScriptedVideo* script_cached() {
    // The zone service is preferred when both have a video, so it has to be off before the cached
    // one is asked.
    fake.zone_video.set_available(false);
    world.platform().cached_video = &cached;
    return &cached;
  }
  ScriptedVideo cached;
};

// ------------------------------------------------------------ the offer rule

TEST(VideoOffer, ShowsOnlyOnPhonesOnAWorkScreenOnceTheTutorialIsDone) {
  struct Case {
    const char* what;
    int screen;
    bool tutorial;
    PlatformKind kind;
    bool icon;
  };
  // Each case without an icon differs from the first in a single condition, so a failure points at
  // the condition that was ignored.
  for (const Case& c : {Case{"work screen", control_room, true, PlatformKind::Android, true},
                        Case{"on iOS", shop_room, true, PlatformKind::IOS, true},
                        Case{"tutorial not done", control_room, false, PlatformKind::Android, false},
                        Case{"splash screen", splash_screen, true, PlatformKind::Android, false},
                        Case{"desktop", control_room, true, PlatformKind::Other, false}}) {
    Phone f(c.screen, c.tutorial, c.kind);
    // Thirty frames rather than one, so that an icon arriving late or a second one piling up would
    // be counted.
    f.frames(30);
    EXPECT_EQ(f.world.count<RewardVideoOffer>(), c.icon ? 1 : 0) << c.what;
  }
}

// A box with y growing downwards. The comparisons are strict, so boxes that only share an edge
// don't meet: one ending at x = 64 and one starting at 64 are apart.
struct Rect {
  double left, top, right, bottom;
  bool meets(const Rect& o) const { return left < o.right && o.left < right && top < o.bottom && o.top < bottom; }
};

// The box a picture covers when an object draws it at its place.
Rect drawn_box(const World& w, const Object& o, PictureId picture) {
  const PictureInfo& p = w.pictures().info(picture);
  // The origin is the point of the picture that lies on the object's place, and it scales with the
  // picture: at x = 100 with an origin of 20 and a scale of 0.5 the left edge is 90. The absolute
  // value keeps left below right for a mirrored picture.
  const double left = o.x - p.origin_x * std::abs(o.xscale), top = o.y - p.origin_y * std::abs(o.yscale);
  return {left, top, left + p.width * std::abs(o.xscale), top + p.height * std::abs(o.yscale)};
}

// What the rooms paint into their backgrounds to be seen, where the art tool
// (tools/art/rooms/rooms.py) puts it: the shop's neon sign, and the lab's and
// the training room's wall fixtures at each level (0: every level). Pipes,
// rails and tiles that run the whole width are wall, not fixtures.
struct Painted {
  int screen;
  double level;
  const char* what;
  Rect box;
};
// Each box gives left, top, right and bottom in room coordinates. A fixture moved in the art needs
// its box moved here, or the test goes on guarding the old place.
constexpr Painted kPainted[] = {
    {shop_room, 0, "neon sign", {152, 88, 318, 140}},
    {metagen_lab, 1, "tube lamp", {14, 90, 154, 101}},
    {metagen_lab, 1, "monitor", {125, 115, 205, 173}},
    {metagen_lab, 1, "tank", {18, 138, 76, 282}},
    {metagen_lab, 1, "beaker shelf", {250, 172, 350, 224}},
    {metagen_lab, 2, "left tank", {4, 118, 64, 292}},
    {metagen_lab, 2, "right tank", {296, 118, 356, 292}},
    {metagen_lab, 2, "helix monitor", {73, 105, 139, 175}},
    {metagen_lab, 2, "bars monitor", {145, 105, 211, 175}},
    {metagen_lab, 3, "left tank", {2, 98, 64, 292}},
    {metagen_lab, 3, "right tank", {296, 98, 358, 292}},
    {metagen_lab, 3, "radar monitor", {77, 91, 133, 135}},
    {metagen_lab, 3, "helix monitor", {77, 137, 133, 181}},
    {metagen_lab, 3, "DNA hologram", {146, 92, 214, 270}},
    {training_room, 1, "brick wall", {0, 118, 172, 262}},
    {training_room, 1, "bulb", {142, 82, 158, 103}},
    {training_room, 1, "poster", {188, 158, 252, 240}},
    {training_room, 1, "punching bag", {284, 156, 316, 266}},
    {training_room, 2, "mirror", {80, 90, 208, 190}},
    {training_room, 2, "punching bag", {34, 84, 66, 240}},
    {training_room, 2, "weight rack", {250, 241, 340, 330}},
    {training_room, 3, "banner", {92, 80, 212, 230}},
    {training_room, 3, "left punching bag", {34, 84, 66, 240}},
    {training_room, 3, "right punching bag", {294, 120, 326, 240}},
    {training_room, 3, "left spotlight", {28, 88, 52, 104}},
    {training_room, 3, "right spotlight", {308, 88, 332, 104}},
};

TEST(VideoOffer, TheIconMeetsNoLiveButtonNorTheRoomsFixturesOnAnyScreenAtAnyRoomLevel) {
  for (PlatformKind kind : {PlatformKind::Android, PlatformKind::IOS, PlatformKind::Other}) {
    // Walks the screens by number, so every screen numbered from recruitment_room to shop_room is
    // taken to be one that offers the icon.
    for (int screen = recruitment_room; screen <= shop_room; ++screen) {
      for (double level = 1; level <= 3; ++level) {
        SCOPED_TRACE(std::string(platform_name(kind)) + ", screen " + std::to_string(screen) + ", rooms at level " +
                     std::to_string(static_cast<int>(level)));
        // A new game for each combination, so no icon, button or fixture is left over from the one
        // before.
        Phone f(control_room, true, kind);
        // The levels are set before the move to the screen, so whatever a room sets up on entry
        // already sees them.
        f.g->recruitroomlevel = f.g->metagenlablevel = f.g->trainingroomlevel = level;
        f.world.goto_screen(screen);
        f.frames(3);
        RewardVideoOffer* icon = f.offer();
        // Without a phone there must be no icon on any of these screens, and the rest of the round
        // is then skipped.
        ASSERT_EQ(icon != nullptr, kind != PlatformKind::Other);
        if (!icon) continue;
        // The portal turning behind the icon is the larger of the two.
        const Rect covered = drawn_box(f.world, *icon, f.world.pictures().id("portal"));
        int buttons = 0;
        f.world.each<Button>([&](Button& b) {
          // A hidden button or one without a picture covers nothing the player can see, so it is
          // neither compared nor counted.
          if (!b.visible || b.picture == kNoPicture) return;
          ++buttons;
          EXPECT_FALSE(covered.meets(drawn_box(f.world, b, b.picture)))
              << "the icon meets the button " << b.buttontype << " " << b.buttonfunction;
        });
        // Guards the loop above: with no buttons on the screen it would pass without having
        // compared anything.
        EXPECT_GT(buttons, 8);  // the general buttons and the screen's own
        // Nor what the rooms show off: their fixtures drawn as objects (the
        // control room's lights, the door, the lab's machines) and those
        // painted on their walls.
        f.world.each<StationaryDeco>([&](StationaryDeco& d) {
          EXPECT_FALSE(covered.meets(drawn_box(f.world, d, d.picture)))
              << "the icon hides " << f.world.pictures().info(d.picture).name;
        });
        for (const Painted& fixture : kPainted) {
          // A level of 0 matches every round, so the neon sign is checked three times in the shop,
          // while the lab's tube lamp is checked only at level 1.
          if (fixture.screen != screen || (fixture.level != 0 && fixture.level != level)) continue;
          EXPECT_FALSE(covered.meets(fixture.box)) << "the icon hides the " << fixture.what;
        }
      }
    }
  }
}

TEST(VideoOffer, NeedsAVideoFromEitherServiceAndStaysSingle) {
  Phone f;
  f.fake.zone_video.set_available(false);
  f.fake.cached_video.set_available(false);
  // The fixture's first frame already offered a video; without one no
  // new icon comes.
  f.world.destroy_all<RewardVideoOffer>();
  f.frames(5);
  EXPECT_EQ(f.offer(), nullptr);
  // Only the zone service comes back, which shows that one of the two is enough.
  f.fake.zone_video.set_available(true);
  f.frames(5);
  EXPECT_EQ(f.world.count<RewardVideoOffer>(), 1);
  ASSERT_NE(f.offer(), nullptr);
  // The expected place comes from place_on, the same function the tapping tests aim with, so
  // moving the icon needs no change here.
  EXPECT_EQ(f.offer()->x, RewardVideoOffer::place_on(control_room).x);
  EXPECT_EQ(f.offer()->y, RewardVideoOffer::place_on(control_room).y);
  // It follows the player from room to room, to each room's place.
  f.world.goto_screen(shop_room);
  f.frames(3);
  EXPECT_EQ(f.world.count<RewardVideoOffer>(), 1);
  EXPECT_EQ(f.offer()->x, RewardVideoOffer::place_on(shop_room).x);
  EXPECT_EQ(f.offer()->y, RewardVideoOffer::place_on(shop_room).y);
}

TEST(VideoOffer, AfterARewardTheIconAndTheShopRowStayAwayFor900Ticks) {
  Phone f;
  f.frames(2);
  ASSERT_NE(f.offer(), nullptr);
  EXPECT_TRUE(f.free_crystals_row());
  ASSERT_EQ(watch_video(f.world), VideoShown::Zone);
  int ticks = 0;
  // The timer falls by ticks and not by frames, so the loop runs single frames and counts a tick
  // whenever the value has dropped.
  double last = f.g->rewardadtimer;
  // If each tick took off less than one, the timer would still be above 0 after 900 of them, and
  // the loop would give up at 902 and fail the count below.
  while (f.g->rewardadtimer > 0 && ticks <= 901) {
    f.frames(1);
    if (f.g->rewardadtimer < last) {
      ++ticks;
      last = f.g->rewardadtimer;
      if (f.g->rewardadtimer > 0) {
        ASSERT_EQ(f.offer(), nullptr) << "icon back after " << ticks << " ticks";
      }
      // The shop row is looked for once, half way through the wait, since each look opens and
      // closes the menu.
      if (ticks == 450) {
        EXPECT_FALSE(f.free_crystals_row());
      }
    }
  }
  EXPECT_EQ(ticks, 900);
  EXPECT_TRUE(f.free_crystals_row());
  EXPECT_NE(f.offer(), nullptr);
}

// ------------------------------------------------------------ watching

TEST(VideoWatch, TheZoneVideoPaysAsItStarts) {
  Phone f;
  f.g->heroiccrystals = 100;
  EXPECT_EQ(watch_video(f.world), VideoShown::Zone);
  EXPECT_EQ(f.g->heroiccrystals, 110);
  EXPECT_EQ(f.g->rewardadtimer, 900);
  // Set by the call itself, before any frame has run.
  EXPECT_EQ(f.g->pauseother, 1);
  EXPECT_EQ(f.journaled("cachedvideo show \"Default\""), 0);
  // The zone service's own reports bring nothing more.
  f.frames(3);
  EXPECT_EQ(f.g->heroiccrystals, 110);
}

TEST(VideoWatch, TheRewardStopsAtTheCrystalCap) {
  // 9995 gains only 4, and 9990 would reach 10000 and stops one short. 9999 is already full and
  // gains nothing.
  for (double held : {9995.0, 9990.0, 9999.0}) {
    Phone f;
    f.g->heroiccrystals = held;
    watch_video(f.world);
    EXPECT_EQ(f.g->heroiccrystals, std::min(9999.0, held + 10)) << held;
  }
}

TEST(VideoWatch, TheCachedVideoPaysOnlyWhenItReportsCompletion) {
  Phone f;
  ScriptedVideo* v = f.script_cached();
  // Five below the sum that would fit the full reward, so one test shows both that nothing is paid
  // early and that 9995 + 10 stops at 9999.
  f.g->heroiccrystals = 9995;
  EXPECT_EQ(watch_video(f.world), VideoShown::Cached);
  EXPECT_EQ(v->shown, 1);
  EXPECT_EQ(f.g->pauseother, 1);
  // Both events have to be taken in the one frame that follows, because the next assignment
  // replaces the queue. Were only the first taken, the 7 checked at the end would be lost.
  v->events = {{VideoEvent::Displayed, -1}, {VideoEvent::FailedToLoad, 7}};
  f.frames(1);
  EXPECT_EQ(f.g->heroiccrystals, 9995);
  EXPECT_EQ(f.g->rewardadtimer, 0);
  // Completion carries a 5 of its own, which must not overwrite the 7 left by the failed load.
  v->events = {{VideoEvent::Completed, 5}};
  f.frames(1);
  EXPECT_EQ(f.g->heroiccrystals, 9999);
  EXPECT_EQ(f.g->rewardadtimer, 900);
  EXPECT_EQ(f.g->result, "Did Complete Rewarded Video");
  EXPECT_EQ(f.g->error, 7) << "completion leaves the error as it was";
}

TEST(VideoWatch, TheCachedServiceEventsAreRecorded) {
  struct Case {
    VideoEvent event;
    double reported;
    const char* result;
    double error;
  };
  Phone f;
  ScriptedVideo* v = f.script_cached();
  // Only the two failures keep the number reported, 4 and 9. InitialisedKo stores 0 although 4 was
  // reported, and the others store -1.
  for (const Case& c : {Case{VideoEvent::Displayed, 4, "Did Display Rewarded Video", -1},
                        Case{VideoEvent::Cached, 4, "Did Cache Rewarded Video", -1},
                        Case{VideoEvent::FailedToLoad, 4, "Did Fail To Load Rewarded Video", 4},
                        Case{VideoEvent::Dismissed, 4, "Did Dismiss Rewarded Video", -1},
                        Case{VideoEvent::Closed, 4, "Did Close Rewarded Video", -1},
                        Case{VideoEvent::Clicked, 4, "Did Click Rewarded Video", -1},
                        Case{VideoEvent::InitialisedOk, 4, "Did Initialize: OK! :)", -1},
                        Case{VideoEvent::InitialisedKo, 4, "Did Initialize: KO :(", 0},
                        Case{VideoEvent::FailedToInitialise, 9, "Did Fail To Initialize", 9}}) {
    // A value none of the cases expects, so an event that left the error untouched would be
    // noticed.
    f.g->error = 123;
    v->events = {{c.event, c.reported}};
    f.frames(1);
    EXPECT_EQ(f.g->result, c.result);
    EXPECT_EQ(f.g->error, c.error) << c.result;
  }
  // None of these nine events pays; Completed is not among them.
  EXPECT_EQ(f.g->heroiccrystals, 0);
}

TEST(VideoWatch, WatchAdAnswersWhenNoVideoIsReadyAndIsSilentDuringTheCooldown) {
  Phone f;
  f.fake.zone_video.set_available(false);
  f.fake.cached_video.set_available(false);
  watch_video_from_shop(f.world);
  EXPECT_EQ(f.messages(), 1);
  EXPECT_EQ(f.g->pauseother, 0);

  f.fake.zone_video.set_available(true);
  // A video is ready again, so the remaining wait is the only reason left for nothing to happen.
  f.g->rewardadtimer = 300;
  f.g->heroiccrystals = 50;
  watch_video_from_shop(f.world);
  // Still the one message from before: during the wait the shop gives no answer at all.
  EXPECT_EQ(f.messages(), 1);
  EXPECT_EQ(f.journaled("zonevideo show \"" + video_zone(f.world) + "\""), 0);
  EXPECT_EQ(f.g->heroiccrystals, 50);
  EXPECT_EQ(f.g->rewardadtimer, 300);

  f.g->rewardadtimer = 0;
  // The same call with the wait over: it pays 50 + 10 and adds no message.
  watch_video_from_shop(f.world);
  EXPECT_EQ(f.g->heroiccrystals, 60);
  EXPECT_EQ(f.messages(), 1);
}

TEST(VideoWatch, TheIconWatchesOnlyWhileNoWindowIsOpen) {
  Phone f;
  f.frames(2);
  ASSERT_NE(f.offer(), nullptr);
  open_window(f.world, "settings");
  // The tap lands where the icon is, so only the open window can keep it from paying.
  test::tap(f.world, RewardVideoOffer::place_on(control_room).x, RewardVideoOffer::place_on(control_room).y);
  EXPECT_EQ(f.g->heroiccrystals, 0);
  close_windows(f.world);
  // The name of the open window is cleared along with its objects, so that neither can block the
  // next tap.
  f.g->windowopened = "";
  f.frames(1);
  test::tap(f.world, RewardVideoOffer::place_on(control_room).x, RewardVideoOffer::place_on(control_room).y);
  EXPECT_EQ(f.g->heroiccrystals, 10);
  f.frames(1);
  EXPECT_EQ(f.offer(), nullptr);
  // With nothing to show the icon stays quiet.
  f.fake.zone_video.set_available(false);
  f.fake.cached_video.set_available(false);
  // watch_video tells its caller that nothing was shown and puts up no message itself, unlike
  // watch_video_from_shop.
  EXPECT_EQ(watch_video(f.world), VideoShown::None);
  EXPECT_EQ(f.messages(), 0);
}

TEST(VideoWatch, ComingBackFromAVideoKeepsItsWindowOpenAndDoesNotReloadTheSave) {
  Phone f(shop_room);
  f.g->herobucks = 1000;
  f.g->save_game();
  // The save holds 1000 and the running game 2500, so the sum found later tells whether the save
  // was loaded again.
  f.g->herobucks = 2500;
  open_window(f.world, "adinfo");
  // The stand-in's video sends the app away and back at once.
  watch_video_from_shop(f.world);
  // Two seconds of frames, long enough for the return from the video to be handled and for a
  // reload to show.
  f.frames(2 * kFps);
  EXPECT_EQ(f.g->herobucks, 2500);
  EXPECT_EQ(f.g->heroiccrystals, 10);
  EXPECT_EQ(f.g->pauseother, 0);
  EXPECT_EQ(f.g->gamepaused, 0);
  // The window is still there, and its "Watch#Ad" rests with the cooldown.
  EXPECT_EQ(f.g->windowopened, "adinfo");
  Button* watch = test::room_button(f.world, kShopPurchase);
  ASSERT_NE(watch, nullptr);
  // The button is released directly at its own place, so the test doesn't depend on how a tap
  // finds it. The wait begun by the first video then keeps the crystals at 10, without a message.
  watch->released(f.world, watch->x, watch->y);
  f.frames(2);
  EXPECT_EQ(f.g->heroiccrystals, 10);
  EXPECT_EQ(f.messages(), 0);
  // A pause of the player's own closes it and reloads.
  f.g->herobucks = 1000;
  f.g->save_game();
  f.g->herobucks = 2500;
  // The same setup as before, but the return is reported without a video having been shown, and
  // this time the 1000 from the save must come back.
  f.fake.life.report_resumed();
  f.frames(2 * kFps);
  EXPECT_EQ(f.g->herobucks, 1000);
  EXPECT_NE(f.g->windowopened, "adinfo");
}

}  // namespace
}  // namespace cw
