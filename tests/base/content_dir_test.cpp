/*
 * Checks that content is looked for beside the program first and then in the share folder next to
 * the program's own. The search steps build on each other: one scratch tree gains release.txt in
 * the later candidate, then in the earlier one, which takes over.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "base/content.h"

namespace cw {
namespace {

namespace fs = std::filesystem;

TEST(ContentDir, LooksBesideTheProgramThenInTheInstalledLayout) {
  using V = std::vector<std::string>;
  EXPECT_EQ(content_dir_candidates("/opt/cw/bin"), (V{"/opt/cw/bin/content", "/opt/cw/share/capeworks"}));
  // The form SDL gives the program's folder in.
  EXPECT_EQ(content_dir_candidates("/usr/games/"), (V{"/usr/games/content", "/usr/share/capeworks"}));

  const fs::path root = fs::temp_directory_path() / "capeworks_content_dir_test";
  fs::remove_all(root);
  fs::create_directories(root / "bin" / "content");  // a folder without the content's files
  fs::create_directories(root / "share" / "capeworks");
  const V candidates = content_dir_candidates((root / "bin").string());
  // A folder that merely exists is passed over; it counts once release.txt is in it.
  EXPECT_EQ(find_content_dir(candidates), "");
  std::ofstream((root / "share" / "capeworks" / "release.txt").string()) << "// release\n";
  EXPECT_EQ(find_content_dir(candidates), candidates[1]);
  std::ofstream((root / "bin" / "content" / "release.txt").string()) << "// release\n";
  EXPECT_EQ(find_content_dir(candidates), candidates[0]) << "a build folder's own content comes first";
  fs::remove_all(root);
}

}  // namespace
}  // namespace cw
