#include "base/storage.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

namespace cw {
namespace {

namespace fs = std::filesystem;

TEST(FolderStorage, AFailedChangeSaysWhyAndLeavesTheOldFile) {
  const fs::path root = fs::temp_directory_path() / ("capeworks_storage_" + std::to_string(::getpid()));
  fs::remove_all(root);
  fs::create_directories(root / "folder");
  FolderStorage storage((root / "folder").string());
  ASSERT_TRUE(storage.write("save.ini", "good", true));
  EXPECT_EQ(storage.failure(), "");

  // A folder where the file should be: the new bytes are written beside
  // it and cannot take its place; nothing is left behind.
  fs::create_directories(root / "folder" / "taken.ini");
  EXPECT_FALSE(storage.write("taken.ini", "new", false));
  EXPECT_NE(storage.failure().find("rename: Is a directory"), std::string::npos) << storage.failure();
  EXPECT_FALSE(fs::exists(root / "folder" / "taken.ini.writing"));

  EXPECT_FALSE(storage.rename("missing.ini", "other.ini"));
  EXPECT_NE(storage.failure().find("No such file"), std::string::npos) << storage.failure();
  EXPECT_EQ(storage.read("save.ini"), "good");

  // The data folder is a file: nothing can be written into it.
  std::ofstream(root / "plain") << "x";
  FolderStorage in_a_file((root / "plain").string());
  EXPECT_FALSE(in_a_file.write("save.ini", "bytes", false));
  EXPECT_NE(in_a_file.failure().find("Not a directory"), std::string::npos) << in_a_file.failure();
  fs::remove_all(root);
}

}  // namespace
}  // namespace cw
