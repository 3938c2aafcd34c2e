#include "base/ini.h"

#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <string>

namespace cw {
namespace {

// A cell as a look-up by its key reads it, and as the walk of its run does:
// the two must agree on every file, whatever its lines hold.
struct Cell {
  bool found = false;
  std::uint64_t number = 0;  // the bits, so that -0 differs from 0
  std::string text;
};

constexpr int kCells = 4;  // cells 0 and 2 texts, 1 and 3 numbers
bool is_text(int j) { return j % 2 == 0; }

Cell by_key(IniReader& r, long i, long j, int indices) {
  Cell c;
  const std::string_view* v = indices == 1 ? r.find("S", "K", j, 0, 1) : r.find("S", "K", i, j, 2);
  if (!v) return c;
  c.found = true;
  if (is_text(int(j)))
    parse_text_into(*v, c.text);
  else
    c.number = std::bit_cast<std::uint64_t>(read_number(*v).value_or(0));
  return c;
}

Cell by_walk(IniReader& r, const IniReader::Run& run, long i, long j, int indices) {
  Cell c;
  double number = 0;
  if (is_text(int(j)) ? r.next_text(run, j, c.text) : r.next_number(run, j, number)) {
    c.found = true;
    c.number = std::bit_cast<std::uint64_t>(number);
    return c;
  }
  return by_key(r, i, j, indices);
}

TEST(IniRun, TheWalkReadsEveryCellAsTheKeyLookUpDoes) {
  // "@" is the run's key start: "K[3," (row 3 of a table) or "K[" (a list).
  const char* files[] = {
      // As the game writes it, with and without the last line's end.
      "[S]\n@0]=\"Ann\"\n@1]=12\n@2]=\"Zone A\"\n@3]=-7\nAfter=1\n",
      "[S]\n@0]=\"\"\n@1]=0\n@2]=\"A text of more than thirty-two bytes, a feed line\"\n@3]=999999999999999",
      // Out of order, missing, given twice (an earlier copy counts, unless
      // the copy is the very next line).
      "[S]\n@1]=12\n@0]=\"Ann\"\n@2]=\"B\"\n@3]=4\nAfter=1\n",
      "[S]\n@0]=\"Ann\"\n@2]=\"B\"\n@3]=4\nAfter=1\n",
      "[S]\n@0]=\"Ann\"\n@3]=1\n@1]=12\n@0]=\"Bob\"\n@2]=\"B\"\n@3]=4\n",
      "[S]\n@2]=\"early\"\n@0]=\"Ann\"\n@1]=2\n@2]=\"late\"\n@3]=4\n",
      // Numbers the walk leaves to read_number.
      "[S]\n@0]=\"A\"\n@1]=1.5\n@2]=\"B\"\n@3]=1e3\n",
      "[S]\n@0]=\"A\"\n@1]= 12\n@2]=\"B\"\n@3]=12 \n",
      "[S]\n@0]=\"A\"\n@1]=12\r\n@2]=\"B\"\n@3]=-0\n",
      "[S]\n@0]=\"A\"\n@1]=\n@2]=\"B\"\n@3]=-\n",
      "[S]\n@0]=\"A\"\n@1]=123456789012345678901\n@2]=\"B\"\n@3]=007\n",
      "[S]\n@0]=\"A\"\n@1]=12x\n@2]=\"B\"\n@3]=+5\n",
      // Texts the walk leaves to parse_text_into.
      "[S]\n@0]=\"A\\\"b\"\n@1]=1\n@2]=\"Ann\" \n@3]=2\n",
      "[S]\n@0]=\"Ann\"x\n@1]=1\n@2]=\"Ann\n@3]=2\n",
      "[S]\n@0]=Ann\n@1]=1\n@2]= \"Ann\"\n@3]=2\n",
      "[S]\n@0]=\"A text of more than thirty-two bytes \\x41 escaped\"\n@1]=1\n"
      "@2]=\"A text of more than thirty-two bytes\" and more\"\n@3]=2\n",
      "[S]\n@0]=\"A text of more than thirty-two bytes, unclosed\n@1]=1\n@2]=\"x\"\r\n@3]=2\n",
      // Keys that only look like the next cell.
      "[S]\n@01]=\"A\"\n@10]=1\n@0]x=\"B\"\n@0] =\"C\"\n@0]=\"D\"\n@1]=2\n",
      "[S]\nK[30,0]=\"A\"\nK[4,0]=\"B\"\nK[3,0]=\"C\"\nK[0]=\"E\"\n@1]=1\n",
      // The same key in another section.
      "[S]\n@0]=\"A\"\n[T]\n@1]=1\n@2]=\"B\"\n[S]\n@3]=3\n",
      "[T]\n@0]=\"A\"\n@1]=1\n[S]\n@2]=\"B\"\n@3]=3\n",
  };
  for (const char* file : files) {
    for (const int indices : {1, 2}) {
      std::string text = file;
      const std::string start = indices == 1 ? "K[" : "K[3,";
      for (size_t at = text.find('@'); at != std::string::npos; at = text.find('@', at)) text.replace(at, 1, start);
      IniReader keys(text), walk(text);
      const IniReader::Run run = walk.run("S", "K", 3, indices);
      for (long j = 0; j < kCells; ++j) {
        const Cell a = by_key(keys, 3, j, indices), b = by_walk(walk, run, 3, j, indices);
        EXPECT_EQ(a.found, b.found) << text << "cell " << j;
        EXPECT_EQ(a.number, b.number) << text << "cell " << j;
        EXPECT_EQ(a.text, b.text) << text << "cell " << j;
      }
      EXPECT_EQ(keys.number("S", "After"), walk.number("S", "After")) << text;
    }
  }
}

}  // namespace
}  // namespace cw
