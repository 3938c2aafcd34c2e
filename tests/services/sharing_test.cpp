/*
 * Checks sharing to a social network, from the tap on a share button to the post or the failure
 * message. A tap starts a sign-in and arms a timer; the timer polls the sign-in status, and the
 * answer decides whether the game posts, waits, asks again or gives up. The choice of game or hero
 * post is kept in the game's state and the post's fields are built when the sign-in is authorised.
 * Most tests put a scripted network in place of the platform's, list the statuses it will answer,
 * and count polls, logins and posts over exact numbers of frames.
 */
#include "services/sharing.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <deque>

#include "core/content_texts.h"
#include "support/game_fixture.h"
#include "ui/widgets.h"

namespace cw {
namespace {

// A social network whose sign-in status the test decides.
class ScriptedSocial : public Social {
 public:
  void init() override { ++inits; }
  // The list of behaviours grows by one per login, so its size doubles as the number of logins;
  // the permissions are those of the latest login.
  void login(const std::vector<std::string>& permissions, int behaviour) override {
    asked = permissions;
    behaviours.push_back(behaviour);
  }
  // Uses up the list until one status is left and then repeats it. With BUSY and AUTHORISED the
  // first poll gets BUSY and later ones AUTHORISED; an empty list answers BUSY for ever.
  std::string status() override {
    ++polls;
    if (statuses.size() > 1) {
      std::string s = statuses.front();
      statuses.pop_front();
      return s;
    }
    return statuses.empty() ? "BUSY" : statuses.front();
  }
  void dialog(const std::string& kind, const std::map<std::string, std::string>& f) override {
    // Posts add up in the list of kinds, while the fields are those of the last post.
    kinds.push_back(kind);
    fields = f;
  }
  std::deque<std::string> statuses;  // the last one stays
  int inits = 0, polls = 0;
  std::vector<std::string> asked;
  std::vector<int> behaviours;
  std::vector<std::string> kinds;
  std::map<std::string, std::string> fields;
};

// Compared with whole journal lines, so it must match the recorded quoting and wording exactly.
constexpr const char* kFailureLine = "message show \"\" \"The share could not be made. Please try again later.\"";

struct Share : test::GameFixture {
  explicit Share(PlatformKind kind = PlatformKind::Android) : GameFixture(control_room, true, kind) {
    world.set_drawing(false);
    // The base fixture has already built the world with its own network; the scripted one replaces
    // it before any share begins.
    world.platform().social = &social;
  }
  // A tap on a share button of the settings or hero window.
  void press(int fn) {
    // The button exists just long enough to run its function, so no settings or hero window has to
    // be open.
    Button* b = make_button(world, "ui", fn, "btn_share", 0, 0);
    ui_function(world, *b);
    world.destroy(b);
  }
  size_t add_hero(const std::string& name, const std::string& catalogue) {
    HeroRecord h;
    h.name = name;
    h.cataloguename = catalogue;
    // Inserts before the last entry, which stays last, so the list must not be empty. With one
    // entry the first hero lands at index 0 and the size becomes 2, giving 2 - 2 = 0; the next
    // hero gets index 1.
    g->hero.insert(g->hero.end() - 1, h);
    return g->hero.size() - 2;
  }
  void frames(int n) { test::run_frames(world, n); }
  int failures() const { return journaled(kFailureLine); }
  ScriptedSocial social;
};

// Expected links and pictures are read from the same release settings, so the tests hold whatever
// values those contain.
const std::string& release(const char* key) { return release_settings().get(key); }

TEST(Share, TheGameIsPostedOnceTheSignInIsAuthorised) {
  Share f;
  f.social.statuses = {"BUSY", "AUTHORISED"};
  // The journal may already hold this sound, so the test compares with the count before the tap.
  const int selects = f.journaled("sound play sndselect");
  f.press(kUiShareGame);
  EXPECT_EQ(f.journaled("sound play sndselect"), selects + 1);
  EXPECT_EQ(f.social.inits, 1);
  EXPECT_EQ(f.social.asked, (std::vector<std::string>{"public_profile", "user_friends", "user_games_activity"}));
  EXPECT_EQ(f.social.behaviours, std::vector<int>{0});
  EXPECT_EQ(f.g->fbshare, "general");
  // The first poll comes on the first frame after the tap and the next one 30 frames later, on
  // frame 31.
  f.frames(1);
  EXPECT_EQ(f.social.polls, 1);
  f.frames(29);
  EXPECT_EQ(f.social.polls, 1);
  f.frames(1);
  EXPECT_EQ(f.social.polls, 2);
  // The post goes out in the same frame as the poll that was answered AUTHORISED.
  ASSERT_EQ(f.social.kinds, std::vector<std::string>{"feed"});
  // The whole map is compared, so an extra field fails the test just as a missing one does.
  EXPECT_EQ(f.social.fields, (std::map<std::string, std::string>{
                                 {"picture", release("share.game")},
                                 {"link", release("store.android")},
                                 {"name", "Check out this game, Capeworks!"},
                                 {"caption", "Capeworks."},
                                 {"description", "Check out this game, Capeworks!"}}));
  // The share is over: no more polling.
  f.frames(120);
  EXPECT_EQ(f.social.polls, 2);
  EXPECT_FALSE(f.g->armed(kTimerShare));
}

TEST(Share, SignInBehaviourAndStoreLinkFollowThePlatform) {
  struct Case {
    PlatformKind kind;
    int behaviour;
    const char* store;
  };
  // Android has its own sign-in behaviour and store link; the remaining kind shares those of iOS.
  for (const Case& c : {Case{PlatformKind::Android, 0, "store.android"}, Case{PlatformKind::IOS, 4, "store.ios"},
                        Case{PlatformKind::Other, 4, "store.ios"}}) {
    Share f(c.kind);
    f.social.statuses = {"AUTHORISED"};
    f.press(kUiShareGame);
    f.frames(1);
    EXPECT_EQ(f.social.behaviours, std::vector<int>{c.behaviour}) << platform_name(c.kind);
    EXPECT_EQ(f.social.fields["link"], release(c.store)) << platform_name(c.kind);
  }
}

TEST(Share, AHeroPostCarriesItsCataloguePictureWhenThereIsOne) {
  Share f;
  const HeroRecipe& secret = f.g->herocombinationgrid.at(121);
  // The button number holds the index of the hero whose window is open, and the post is built from
  // that hero.
  f.g->buttonnumber = static_cast<double>(f.add_hero("Tagz", secret.name));
  f.g->fbshare = "hero";
  auto fields = share_feed_fields(f.world);
  // The picture's key is made from the hero's row in the combination grid, here 121, found through
  // the catalogue name.
  EXPECT_EQ(fields["picture"], release("share.121"));
  EXPECT_EQ(fields["name"], "Check out my hero, Tagz! From Capeworks.");
  EXPECT_EQ(fields["description"], "Check out my hero, Tagz!");
  EXPECT_EQ(fields["caption"], "Capeworks.");

  f.g->buttonnumber = static_cast<double>(f.add_hero("Nobody", "No Such Row"));
  fields = share_feed_fields(f.world);
  // Counted instead of read with square brackets, which would add the missing key to the map.
  EXPECT_EQ(fields.count("picture"), 0u);
  EXPECT_EQ(fields["name"], "Check out my hero, Nobody! From Capeworks.");
}

TEST(Share, TheHeroButtonSharesTheHeroOpenWhenTheSignInCompletes) {
  Share f;
  const size_t first = f.add_hero("Roachy", f.g->herocombinationgrid.at(0).name);
  const size_t second = f.add_hero("Mossy", f.g->herocombinationgrid.at(1).name);
  f.social.statuses = {"BUSY", "AUTHORISED"};
  f.g->buttonnumber = static_cast<double>(first);
  f.press(kUiShareHero);
  EXPECT_EQ(f.g->fbshare, "hero");
  // The player moves to another hero while the sign-in is pending. The post must follow the button
  // number at the moment of posting, so the second hero is shared.
  f.g->buttonnumber = static_cast<double>(second);
  f.frames(31);
  EXPECT_EQ(f.social.fields["description"], "Check out my hero, Mossy!");
  EXPECT_EQ(f.social.fields["picture"], release("share.1"));
}

TEST(Share, AnIdleSignInIsAskedAgainEvery30FramesAFewTimesThenTheShareEndsWithAMessage) {
  Share f;
  f.social.statuses = {"IDLE"};
  f.press(kUiShareGame);
  f.frames(1);
  // One login from the tap and one from the first idle poll.
  EXPECT_EQ(f.social.behaviours, (std::vector<int>{0, 0}));
  EXPECT_EQ(f.g->AskedForLogin, 1);
  // Polls fall on frames 1, 31 and 61. After 29 more frames nothing has changed, and the thirtieth
  // brings the next login, up to four in all.
  for (int retry = 2; retry <= 3; ++retry) {
    f.frames(29);
    EXPECT_EQ(f.social.behaviours.size(), static_cast<size_t>(retry));
    f.frames(1);
    EXPECT_EQ(f.social.behaviours.size(), static_cast<size_t>(retry + 1));
  }
  EXPECT_EQ(f.failures(), 0);
  // The next idle status asks no more: the player is told instead.
  f.frames(30);
  EXPECT_EQ(f.social.behaviours.size(), 4u);
  EXPECT_EQ(f.failures(), 1);
  EXPECT_FALSE(f.g->armed(kTimerShare));
  // Long enough for twenty more polls, so a timer left running would show up as another login or
  // message.
  f.frames(600);
  EXPECT_EQ(f.social.behaviours.size(), 4u);
  EXPECT_EQ(f.failures(), 1);
  EXPECT_TRUE(f.social.kinds.empty());
  // A new tap starts over, with as many tries again.
  f.press(kUiShareGame);
  EXPECT_EQ(f.g->AskedForLogin, 0);
  EXPECT_EQ(f.social.inits, 2);
  // Frames 1, 31 and 61 ask again and frame 91 gives up, as in the first round: four more logins
  // make eight.
  f.frames(1 + 30 * 3);
  EXPECT_EQ(f.social.behaviours.size(), 8u);
  EXPECT_EQ(f.failures(), 2);
}

TEST(Share, WithoutANetworkTheShareEndsAtOnceWithAMessage) {
  // The desktop stand-ins offline, as `--offline` runs them.
  test::FakePlatform fake(PlatformKind::Android, false);
  World world(fake.platform());
  Game* g = world.spawn<Game>();
  // Set before the world starts, so the first screen already finds the tutorial done.
  g->tutorialcompleted = 1;
  world.start(control_room);
  world.set_drawing(false);
  Button* b = make_button(world, "ui", kUiShareGame, "btn_share", 0, 0);
  ui_function(world, *b);
  test::run_frames(world, 600);
  EXPECT_EQ(std::count(fake.journal.lines().begin(), fake.journal.lines().end(), kFailureLine), 1);
  // A search pinned to position 0 tests for a prefix: no journal line may begin with the network's
  // name for its calls.
  for (const std::string& line : fake.journal.lines()) EXPECT_NE(line.rfind("social", 0), 0u) << line;
  EXPECT_FALSE(g->armed(kTimerShare));
}

TEST(Share, StatusesEndOrGoOnAsTheyShould) {
  struct Case {
    const char* what;
    std::deque<std::string> statuses;
    size_t logins;  // after the first tap's, over 200 frames
    int polls;
  };
  // A denial ends the share, but one that comes before any retry still triggers one last login,
  // without another poll.
  for (const Case& c : {Case{"denied at once asks once more", {"DENIED"}, 1, 1},
                        Case{"denied after a retry asks no more", {"FAILED", "DENIED"}, 1, 2},
                        Case{"failed asks again", {"FAILED", "FAILED", "AUTHORISED"}, 2, 3},
                        Case{"busy only waits", {"BUSY", "BUSY", "AUTHORISED"}, 0, 3}}) {
    Share f;
    f.social.statuses = c.statuses;
    f.press(kUiShareGame);
    // Polls could fall on frames 1, 31 and so on up to 181, seven in all, so the smaller counts
    // expected show that polling has stopped.
    f.frames(200);
    // The added one is the login made by the tap itself.
    EXPECT_EQ(f.social.behaviours.size(), c.logins + 1) << c.what;
    EXPECT_EQ(f.social.polls, c.polls) << c.what;
    EXPECT_FALSE(f.g->armed(kTimerShare)) << c.what;
    const bool authorised = c.statuses.back() == "AUTHORISED";
    EXPECT_EQ(f.social.kinds.size(), authorised ? 1u : 0u) << c.what;
  }
}

TEST(Share, TheDesktopStandInPostsAfterTwoPolls) {
  test::GameFixture f(control_room, true, PlatformKind::Android);
  f.world.set_drawing(false);
  Button* b = make_button(f.world, "ui", kUiShareGame, "btn_share", 0, 0);
  ui_function(f.world, *b);
  test::run_frames(f.world, 31);
  // The fields appear in alphabetical order because they travel in a sorted map.
  const std::string dialog = "social dialog \"feed\" caption=\"Capeworks.\" description=\"Check out this game, "
                             "Capeworks!\" link=" + quoted(release("store.android")) +
                             " name=\"Check out this game, Capeworks!\" picture=" + quoted(release("share.game"));
  EXPECT_EQ(f.journaled(dialog), 1);
}

}  // namespace
}  // namespace cw
