/*
 * Runs parse_options over whole argument lists and checks either the options it fills in or the
 * error it returns; an empty error means the line was accepted. Parsing also touches the disk,
 * creating the journal file and the contact sheet folder, so these tests work in the temporary
 * directory.
 */
#include "base/options.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

namespace cw {
namespace {

TEST(Options, UnderstoodLines) {
  const std::string journal = ::testing::TempDir() + "capeworks_options_j.txt";
  auto r = parse_options({"--headless", "--script", "s.txt", "--seed", "42", "--platform", "ios", "--offline",
                          "--now", "2026-12-22T09:00:00Z", "--journal", journal, "--data-dir", "d", "--scale", "1.5",
                          "--content-dir", "c", "--verbose", "--stats", "--no-frame-skip", "--renderer", "software"});
  // Stops here on a refused line, before the optional seed and moment below are dereferenced.
  ASSERT_EQ(r.error, "");
  const Options& o = r.options;
  EXPECT_TRUE(o.headless);
  EXPECT_EQ(o.script, "s.txt");
  EXPECT_EQ(*o.seed, 42u);
  EXPECT_EQ(o.platform, PlatformKind::IOS);
  EXPECT_TRUE(o.offline);
  // Days since 1970-01-01 in UTC: 20809 whole days up to 2026-12-22, and 9 of 24 hours make .375.
  EXPECT_DOUBLE_EQ(*o.now, 20809.375);
  EXPECT_EQ(o.journal, journal);
  EXPECT_EQ(o.data_dir, "d");
  EXPECT_DOUBLE_EQ(o.scale, 1.5);
  EXPECT_EQ(o.content_dir, "c");
  EXPECT_TRUE(o.verbose);
  EXPECT_TRUE(o.stats);
  EXPECT_FALSE(o.frame_skip);
  // Frame skipping is on unless the flag turns it off, so the default is checked beside it.
  EXPECT_TRUE(parse_options({}).options.frame_skip);
  EXPECT_EQ(o.renderer, RendererChoice::Software);
  EXPECT_EQ(parse_options({}).options.renderer, RendererChoice::Auto);
  EXPECT_EQ(parse_options({"--renderer", "accelerated"}).options.renderer, RendererChoice::Accelerated);
}

TEST(Options, WrongLinesAreRefusedWithAReason) {
  struct Case {
    std::vector<std::string> args;
    std::string mentions;
  };
  // A plain file where a folder would have to be.
  const std::string file = ::testing::TempDir() + "capeworks_options_file";
  // The temporary stream closes at the end of this statement, so the file exists before any case
  // is parsed.
  std::ofstream(file) << "x";
  const Case cases[] = {
      {{"--now", "2026-12-22T09:00:nanZ"}, "nanZ"},
      {{"--now", "2026-02-31T09:00:00Z"}, "2026-02-31"},
      {{"--scale", "nan"}, "nan"},
      {{"--journal", ::testing::TempDir()}, "--journal"},
      {{"--journal", file + "/journal.txt"}, file + "/journal.txt"},
      {{"--contact-sheet", file + "/sheets"}, "--contact-sheet"},
      {{"--bogus"}, "--bogus"},
      {{"--seed"}, "--seed"},
      {{"--seed", "-3"}, "-3"},
      {{"--seed", "12abc"}, "12abc"},
      {{"--platform", "windows"}, "windows"},
      {{"--scale", "0"}, "--scale"},
      {{"--now", "tomorrow"}, "tomorrow"},
      {{"--script", "x"}, "--headless"},
      {{"--data-dir"}, "--data-dir"},
      {{"--content-dir"}, "--content-dir"},
      {{"--renderer", "vulkan"}, "vulkan"},
      {{"--renderer"}, "--renderer"},
  };
  for (const Case& c : cases) {
    auto r = parse_options(c.args);
    // Only a fragment of the reason is required, usually the bad value or the option's name, so
    // the wording may change. An accepted line fails too, as its empty error contains no fragment.
    EXPECT_NE(r.error.find(c.mentions), std::string::npos) << c.args[0] << ": " << r.error;
  }
  std::filesystem::remove(file);
}

TEST(Options, TheJournalAndContactSheetFolderAreMadeReady) {
  const std::filesystem::path dir = ::testing::TempDir() + "capeworks_options_outputs";
  // Clears what an earlier run may have left, so that the checks below can only pass through this
  // call's work.
  std::filesystem::remove_all(dir);
  std::filesystem::create_directories(dir);
  // Neither a nor b exists yet, so the parent folder has to be made as well.
  auto r = parse_options({"--journal", (dir / "j.txt").string(), "--contact-sheet", (dir / "a" / "b").string()});
  EXPECT_EQ(r.error, "");
  EXPECT_TRUE(std::filesystem::is_directory(dir / "a" / "b"));
  EXPECT_TRUE(std::filesystem::exists(dir / "j.txt"));
  std::filesystem::remove_all(dir);
}

}  // namespace
}  // namespace cw
