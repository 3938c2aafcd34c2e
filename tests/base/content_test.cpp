// Damaged content: every fault is a ContentError naming the file and the
// line, found when the game starts rather than when play first needs it.
#include "base/content.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>

#include <unistd.h>

#include "engine/pictures.h"

namespace cw {
namespace {

namespace fs = std::filesystem;

// A scratch folder of its own, removed at the end of the test.
class Scratch {
 public:
  Scratch() {
    static int counter = 0;
    dir_ = fs::temp_directory_path() /
           ("capeworks_content_" + std::to_string(::getpid()) + "_" + std::to_string(counter++));
    fs::create_directories(dir_);
  }
  ~Scratch() { fs::remove_all(dir_); }
  const fs::path& dir() const { return dir_; }
  void write(const std::string& relative, const std::string& text) const {
    fs::create_directories((dir_ / relative).parent_path());
    std::ofstream(dir_ / relative, std::ios::binary) << text;
  }

 private:
  fs::path dir_;
};

void expect_fault(const std::function<void()>& load, const std::string& file, int line, const std::string& mentions) {
  try {
    load();
    ADD_FAILURE() << "accepted";
  } catch (const ContentError& e) {
    EXPECT_NE(e.file().find(file), std::string::npos) << e.what();
    EXPECT_EQ(e.line(), line) << e.what();
    EXPECT_NE(std::string(e.what()).find(mentions), std::string::npos) << e.what();
  }
}

TEST(ContentLines, EveryKindOfBlankSplitsFieldsAndABlankLineIsSkipped) {
  // A vertical tab or form feed alone used to survive trimming and give a
  // line with no fields, whose first field the loaders then read.
  const auto lines = parse_content_lines("\v\n\f \r\n a\vb\fc \n// note\n\td\te");
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_EQ(lines[0].number, 3);
  EXPECT_EQ(lines[0].fields, (std::vector<std::string>{"a", "b", "c"}));
  EXPECT_EQ(lines[1].number, 5);
  EXPECT_EQ(lines[1].fields, (std::vector<std::string>{"d", "e"}));
  // Each loader on such a file sees nothing to complain about.
  EXPECT_NO_THROW(KeyedText::parse("blank.txt", "\v\n\f\nkey = value\n"));
  Pictures p;
  EXPECT_NO_THROW(p.load_text("blank.pics", "\v\n[a] 10 10\n\f\n0 a.svg\n"));
}

TEST(ContentErrors, AFaultOfTheWholeFileNamesTheFileAlone) {
  EXPECT_STREQ(ContentError("a.txt", 3, "bad").what(), "a.txt:3: bad");
  EXPECT_STREQ(ContentError("a.txt", 0, "missing key 'k'").what(), "a.txt: missing key 'k'");
}

TEST(PictureMappings, NumbersOutOfRangeAreRefusedNamingTheirLine) {
  struct Case {
    const char* text;
    int line;
    const char* mentions;
  };
  const Case cases[] = {
      {"[a] 10 10\n1e308 a.svg\n", 2, "frame index"},
      {"[a] 10 10\n-1 a.svg\n", 2, "frame index"},
      {"[a] 10 10\nnan a.svg\n", 2, "frame index"},
      {"[a] 10 10\n0.5 a.svg\n", 2, "frame index"},
      {"[a] 10 10\n0 a.svg\n2 b.svg\n", 3, "out of order"},
      {"[a] nan 10\n0 a.svg\n", 1, "width"},
      {"[a] 10 0\n0 a.svg\n", 1, "height"},
      {"[a] 1e9 10\n0 a.svg\n", 1, "width"},
      {"[a] 10 10 inf 5\n0 a.svg\n", 1, "origin x"},
      {"[a] 10 10\n0 a.svg X 5 5 nan\n", 2, "emoji size"},
      {"[a] 10 10\n0 a.svg X 1e999 5 5\n", 2, "emoji x"},
      {"[a] 10 10\n", 1, "no frames"},
      {"0 a.svg\n", 1, "before any"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    Pictures p;
    expect_fault([&] { p.load_text("test.pics", c.text); }, "test.pics", c.line, c.mentions);
  }
}

TEST(PictureMappings, EveryFrameFileIsCheckedAtStart) {
  const std::string whole = "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"4\" height=\"4\"></svg>\n";
  struct Case {
    const char* file;  // the frame's file as it lies in the folder, or nullptr for none
    const char* bytes;
    const char* mentions;
  };
  const Case cases[] = {
      {nullptr, "", "cannot read"},
      {"b.svg", "", "is empty"},
      {"b.svg", "<svg xmlns=\"http://www.w3.org/2000/svg\"><rect width=\"4\"", "not a whole SVG"},
      {"b.svg", "\x89PNG\r\n", "not a whole SVG"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.mentions);
    Scratch s;
    s.write("a.svg", whole);
    if (c.file) s.write(c.file, c.bytes);
    s.write("test.pics", "// two frames\n[a] 4 4\n0 a.svg\n1 b.svg\n");
    Pictures p;
    p.load_folder(s.dir().string());
    expect_fault([&] { p.check_files(); }, "test.pics", 4, c.mentions);
  }
  // A folder where a frame's file should be.
  Scratch s;
  s.write("a.svg", whole);
  fs::create_directories(s.dir() / "b.svg");
  s.write("test.pics", "[a] 4 4\n0 a.svg\n1 b.svg\n");
  Pictures p;
  p.load_folder(s.dir().string());
  expect_fault([&] { p.check_files(); }, "test.pics", 3, "cannot read");
}

// The game's own texts in a folder of their own, with one fault put in.
class DamagedTexts {
 public:
  explicit DamagedTexts(const std::string& from) {
    for (const char* f : {"text", "release.txt", "pictures/zone_regions.txt"}) {
      fs::create_directories((s_.dir() / f).parent_path());
      fs::copy(fs::path(from) / f, s_.dir() / f, fs::copy_options::recursive);
    }
  }
  // Replaces the first line starting with `line_start` by `with` and gives
  // its number; the whole file when `line_start` is empty.
  int change(const std::string& relative, const std::string& line_start, const std::string& with) {
    if (line_start.empty()) {
      s_.write(relative, with + "\n");
      return 0;
    }
    std::ifstream in(s_.dir() / relative);
    std::string text, line;
    int number = 0, changed = 0;
    while (std::getline(in, line)) {
      ++number;
      if (!changed && line.rfind(line_start, 0) == 0) {
        line = with;
        changed = number;
      }
      text += line + "\n";
    }
    EXPECT_NE(changed, 0) << line_start << " is not in " << relative;
    s_.write(relative, text);
    return changed;
  }
  std::string dir() const { return s_.dir().string(); }

 private:
  Scratch s_;
};

TEST(ContentChecks, AFaultInAFileReadOnlyInPlayStopsTheStart) {
  struct Case {
    const char* file;
    const char* line_start;  // the line changed; "" for the whole file
    const char* with;
    bool names_line;  // false when the fault has no line of its own (a key missing)
    const char* mentions;
  };
  const Case cases[] = {
      {"text/tutorial.txt", "7.8 =", "", false, "'7.8'"},
      {"text/tutorial.txt", "3.0 =", "3.0 =", true, "empty value"},
      {"text/credits.txt", "", "// no lines at all", false, "no 'line"},
      {"release.txt", "store.ios", "", false, "'store.ios'"},
      {"release.txt", "share.game", "share.game =", true, "empty value"},
      {"release.txt", "video.zone.app.ios", "", false, "'video.zone.app.ios'"},
      {"release.txt", "achievement.ios.discovery.120", "", false, "'achievement.ios.discovery.120'"},
      {"release.txt", "achievement.android.secret.123", "", false, "'achievement.android.secret.123'"},
      {"pictures/zone_regions.txt", "region 3", "region 3 0,0 1,0", true, "three points"},
      {"pictures/zone_regions.txt", "region 4", "region nan 0,0 1,0 1,1", true, "zone index"},
      {"pictures/zone_regions.txt", "region 5", "region 4 0,0 1,0 1,1", true, "given twice"},
      {"pictures/zone_regions.txt", "region 2", "region 2 0,0 1,0 \v", true, "three points"},
  };
  const std::string saved = content_dir();
  {
    // The texts as they ship pass.
    DamagedTexts t(saved);
    set_content_dir(t.dir());
    EXPECT_NO_THROW(check_content());
  }
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.file) + " " + c.with);
    DamagedTexts t(saved);
    const int line = t.change(c.file, c.line_start, c.with);
    set_content_dir(t.dir());
    expect_fault([] { check_content(); }, c.file, c.names_line ? line : 0, c.mentions);
  }
  set_content_dir(saved);
}

}  // namespace
}  // namespace cw
