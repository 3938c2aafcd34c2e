/*
 * Covers finding the text and emoji fonts on a freedesktop system: which folders to search, which
 * file wins in them, and what to tell the user when no text font is there. The search tests fill a
 * user folder and a system folder with dummy files, pass both to find_fonts and hand its result to
 * missing_fonts, which returns an empty text when nothing needed is missing.
 */
#include "base/fonts.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

namespace cw {
namespace {

namespace fs = std::filesystem;

TEST(FontFolders, FollowTheFreedesktopLayoutAndItsDefaults) {
  using V = std::vector<std::string>;
  EXPECT_EQ(font_folders(nullptr, nullptr, "/home/ann"),
            (V{"/home/ann/.local/share/fonts", "/home/ann/.fonts", "/usr/local/share/fonts", "/usr/share/fonts"}));
  // The data folders are a colon-separated list, and the empty entry between the two colons is
  // skipped rather than turned into a folder.
  EXPECT_EQ(font_folders("/xdg", "/opt/share::/usr/share", "/home/ann"),
            (V{"/xdg/fonts", "/home/ann/.fonts", "/opt/share/fonts", "/usr/share/fonts"}));
  // Empty values count as unset, and without a home folder only the system folders are left.
  EXPECT_EQ(font_folders("", "", nullptr), (V{"/usr/local/share/fonts", "/usr/share/fonts"}));
  EXPECT_EQ(font_folders("/same", "/same", "/h"), (V{"/same/fonts", "/h/.fonts"})) << "a folder searched twice";
}

// Two font folders, each with what the case puts there.
class FontSearch : public ::testing::Test {
 protected:
  void SetUp() override {
    // The test's name keeps different tests run in parallel out of each other's folders; the
    // removal below clears what an interrupted run left.
    root_ = fs::temp_directory_path() /
            (std::string("capeworks_fonts_") + ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(root_);
    folders_ = {(root_ / "user").string(), (root_ / "system").string()};
    for (const std::string& f : folders_) fs::create_directories(f);
  }
  void TearDown() override { fs::remove_all(root_); }
  std::string put(int folder, const std::string& relative) {
    fs::path p = fs::path(folders_[static_cast<size_t>(folder)]) / relative;
    fs::create_directories(p.parent_path());
    // The content is not a font, so these tests pass only while find_fonts does not need a
    // readable one.
    std::ofstream(p) << "font";
    return p.string();
  }
  fs::path root_;
  std::vector<std::string> folders_;
};

TEST_F(FontSearch, FindsEachFontInSubfoldersTheFirstFolderWinning) {
  put(1, "truetype/dejavu/DejaVuSans.ttf");
  const std::string bold = put(1, "truetype/dejavu/DejaVuSans-Bold.ttf");
  put(1, "opentype/comic-neue/ComicNeue-Bold.otf");
  const std::string users = put(0, "ComicNeue-Bold.otf");
  const std::string emoji = put(1, "truetype/noto/NotoColorEmoji.ttf");
  FontFiles f = find_fonts(folders_);
  EXPECT_EQ(f.game, users);
  EXPECT_EQ(f.fallback, bold) << "the bold face before the regular one";
  EXPECT_EQ(f.emoji, emoji);
  EXPECT_EQ(missing_fonts(f, folders_), "");
}

TEST_F(FontSearch, EitherTextFontIsEnoughWithoutTheEmojiFont) {
  for (const char* file : {"ComicNeue-Bold.otf", "DejaVuSans-Bold.ttf"}) {
    // Emptied in each round, or the font of the round before would still be found and hide a
    // failure.
    fs::remove_all(root_);
    for (const std::string& f : folders_) fs::create_directories(f);
    put(1, file);
    FontFiles f = find_fonts(folders_);
    EXPECT_EQ(f.emoji, "");
    EXPECT_EQ(missing_fonts(f, folders_), "") << file;
  }
}

TEST_F(FontSearch, NamesWhatIsMissingWithItsPackageAndWhereItLooked) {
  struct Case {
    std::vector<std::string> present;
    std::vector<std::string> named, not_named;
  };
  const Case cases[] = {
      {{}, {"Comic Neue", "fonts-comic-neue", "DejaVu Sans", "fonts-dejavu-core"}, {"emoji"}},
      {{"NotoColorEmoji.ttf"}, {"fonts-comic-neue", "fonts-dejavu-core"}, {"emoji"}},
  };
  for (const Case& c : cases) {
    fs::remove_all(root_);
    for (const std::string& f : folders_) fs::create_directories(f);
    for (const std::string& file : c.present) put(1, "some/where/" + file);
    const std::string message = missing_fonts(find_fonts(folders_), folders_);
    ASSERT_NE(message, "") << c.present.size();
    for (const std::string& n : c.named) EXPECT_NE(message.find(n), std::string::npos) << n << ": " << message;
    // The emoji font is optional, so the message leaves it out even in the first case, where no
    // font is present.
    for (const std::string& n : c.not_named) EXPECT_EQ(message.find(n), std::string::npos) << n << ": " << message;
    for (const std::string& folder : folders_) EXPECT_NE(message.find(folder), std::string::npos) << message;
  }
}

}  // namespace
}  // namespace cw
