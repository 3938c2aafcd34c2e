/*
 * Hands argument lists to parse_options and checks both outcomes: an empty error with the options
 * filled in, or an error that mentions what was wrong.
 */
#include "platform/options.h"

#include <gtest/gtest.h>

namespace cw {
namespace {

TEST(Options, UnderstoodLines) {
  auto r = parse_options({"--headless", "--script", "s.txt", "--seed", "42", "--platform", "ios", "--offline",
                          "--now", "2026-12-22T09:00:00Z", "--journal", "j.txt", "--data-dir", "d", "--scale", "1.5"});
  // The test stops here on an error, so that seed and now are not dereferenced without a value.
  ASSERT_EQ(r.error, "");
  const Options& o = r.options;
  EXPECT_TRUE(o.headless);
  EXPECT_EQ(o.script, "s.txt");
  EXPECT_EQ(*o.seed, 42u);
  EXPECT_EQ(o.platform, PlatformKind::IOS);
  EXPECT_TRUE(o.offline);
  EXPECT_DOUBLE_EQ(*o.now, 20809.375);
  EXPECT_EQ(o.journal, "j.txt");
  EXPECT_EQ(o.data_dir, "d");
  EXPECT_DOUBLE_EQ(o.scale, 1.5);
}

TEST(Options, WrongLinesAreRefusedWithAReason) {
  struct Case {
    std::vector<std::string> args;
    const char* mentions;
  };
  // The text to find is the bad value where there is one, otherwise the option. A script without
  // --headless is refused by naming the option it lacks.
  const Case cases[] = {
      {{"--bogus"}, "--bogus"},
      {{"--seed"}, "--seed"},
      {{"--seed", "-3"}, "-3"},
      {{"--seed", "12abc"}, "12abc"},
      {{"--platform", "windows"}, "windows"},
      {{"--scale", "0"}, "--scale"},
      {{"--now", "tomorrow"}, "tomorrow"},
      {{"--script", "x"}, "--headless"},
      {{"--data-dir"}, "--data-dir"},
  };
  for (const Case& c : cases) {
    auto r = parse_options(c.args);
    // An accepted line has an empty error, in which nothing is found, so it fails here too.
    EXPECT_NE(r.error.find(c.mentions), std::string::npos) << r.error;
  }
}

}  // namespace
}  // namespace cw
