// The hero roster's record: 17 cells, kept as typed fields; cell() and
// set_cell() address them by their numbers.
#pragma once

#include <string>
#include <variant>

namespace cw {

using Cell = std::variant<double, std::string>;

struct HeroRecord {
  std::string name;           // 0
  std::string heroclass;      // 1: "D", "C", "B", "A" or "S"
  double rank = 0;            // 2
  double fans = 0;            // 3
  double maxhealth = 0;       // 4
  double health = 0;          // 5
  double maxenergy = 0;       // 6
  double energy = 0;          // 7
  double power = 0;           // 8
  std::string status;         // 9: "Idle" or a zone
  std::string previousjob;    // 10
  double basehealth = 0;      // 11
  double baseenergy = 0;      // 12
  double basepower = 0;       // 13
  double deedcountdown = 0;   // 14
  std::string cataloguename;  // 15
  std::string assignment;     // 16: "Idle" or a zone

  static constexpr int kCells = 17;
  static bool is_text_cell(int cell) {
    return cell == 0 || cell == 1 || cell == 9 || cell == 10 || cell == 15 || cell == 16;
  }
  Cell cell(int index) const;
  void set_cell(int index, const Cell& value);
  bool empty() const { return name.empty(); }
};

}  // namespace cw
