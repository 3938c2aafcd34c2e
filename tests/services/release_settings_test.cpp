// Every identifier the game hands the phone's services is a release
// setting of content/release.txt, as the share pictures are: a release
// file of other values is what the services are given.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "base/content.h"
#include "creation/metagen_lab.h"
#include "creation/super_codes.h"
#include "support/game_fixture.h"
#include "ui/widgets.h"

namespace cw {
namespace {

// Points the content folder at a copy whose release settings each read
// "X-" followed by their key, for as long as it lives.
class OtherRelease {
 public:
  OtherRelease() : real_(content_dir()), dir_(testing::TempDir() + "/other-release") {
    std::filesystem::create_directories(dir_);
    std::ofstream out(dir_ + "/release.txt");
    for (const std::string& key : KeyedText::load(real_ + "/release.txt").keys()) out << key << " = X-" << key << "\n";
    out.close();
    set_content_dir(dir_);
  }
  ~OtherRelease() { set_content_dir(real_); }

 private:
  std::string real_, dir_;
};

std::vector<std::string> lines_from(const test::FakePlatform& fake, size_t from, const std::string& start) {
  std::vector<std::string> out;
  for (size_t i = from; i < fake.journal.lines().size(); ++i)
    if (fake.journal.lines()[i].rfind(start, 0) == 0) out.push_back(fake.journal.lines()[i]);
  return out;
}

TEST(ReleaseSettings, EveryServiceIdentifierComesFromTheReleaseFile) {
  for (PlatformKind kind : {PlatformKind::Android, PlatformKind::IOS}) {
    const std::string p = platform_name(kind);
    SCOPED_TRACE(p);
    test::GameFixture f(control_room, true, kind);
    f.world.set_drawing(false);
    Game& g = *f.g;
    OtherRelease release;
    const size_t from = f.fake.journal.lines().size();

    g.start_video_services();
    EXPECT_EQ(lines_from(f.fake, from, "cachedvideo init"),
              std::vector<std::string>{"cachedvideo init \"X-video.cached.app." + p + "\" \"X-video.cached.signature." +
                                       p + "\""});
    EXPECT_EQ(lines_from(f.fake, from, "cachedvideo cache"),
              std::vector<std::string>{"cachedvideo cache \"X-video.location\""});
    EXPECT_EQ(lines_from(f.fake, from, "zonevideo init"),
              std::vector<std::string>{"zonevideo init \"X-video.zone.app." + p + "\" \"X-video.zone.zone." + p + "\""});

    f.fake.achievements.login();
    for (HeroRecipe& r : g.herocombinationgrid) r.discovered = 1;
    hero_discovered(f.world);
    std::vector<std::string> discovery;
    for (int n = 1; n <= 12; ++n) {
      discovery.push_back(kind == PlatformKind::Android
                              ? "achievements increment \"X-achievement.android.discovery." + std::to_string(n) + "\" 1"
                              : "achievements post \"X-achievement.ios.discovery." + std::to_string(n * 10) + "\" 100");
    }
    EXPECT_EQ(lines_from(f.fake, from, kind == PlatformKind::Android ? "achievements increment" : "achievements post"),
              discovery);

    // The secret heroes: their Android achievements are settings, the iOS
    // ones are the game's own.
    const size_t secret = f.fake.journal.lines().size();
    open_window(f.world, "supercode");
    g.tempsupercode = "SCK4MU";
    ASSERT_TRUE(super_code_ok(f.world));
    EXPECT_EQ(lines_from(f.fake, secret, "achievements post"),
              std::vector<std::string>{kind == PlatformKind::Android
                                           ? "achievements post \"X-achievement.android.secret.120\" 100"
                                           : "achievements post \"UnlockedNeinGaag\" 100"});
  }
}

}  // namespace
}  // namespace cw
