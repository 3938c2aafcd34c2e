// The hero roster's record: 17 cells, kept as typed fields. kHeroCells
// numbers them: cell j of a roster row (the save's "Hero[i,j]") is
// kHeroCells[j], a text or a number field.
#pragma once

#include <array>
#include <cstddef>
#include <string>

namespace cw {

// The longest hero name the player can give (in characters).
inline constexpr size_t kLongestHeroName = 12;

struct HeroRecord {
  std::string name;
  std::string heroclass;  // "D", "C", "B", "A" or "S"
  double rank = 0;
  double fans = 0;
  double maxhealth = 0;
  double health = 0;
  double maxenergy = 0;
  double energy = 0;
  double power = 0;
  std::string status;  // "Idle" or a zone
  std::string previousjob;
  double basehealth = 0;
  double baseenergy = 0;
  double basepower = 0;
  double deedcountdown = 0;
  std::string cataloguename;
  std::string assignment;  // "Idle" or a zone

  static constexpr int kCells = 17;
  bool empty() const { return name.empty(); }
};

// What a text cell holds, which sets the longest text it takes.
enum class HeroText { Name, Class, Place, Job, CatalogueName };

struct HeroCell {
  std::string HeroRecord::*text;  // a text cell, or
  double HeroRecord::*number;     // a number cell
  HeroText holds;                 // of a text cell
};

inline constexpr std::array<HeroCell, HeroRecord::kCells> kHeroCells = {{
    {&HeroRecord::name, nullptr, HeroText::Name},
    {&HeroRecord::heroclass, nullptr, HeroText::Class},
    {nullptr, &HeroRecord::rank, {}},
    {nullptr, &HeroRecord::fans, {}},
    {nullptr, &HeroRecord::maxhealth, {}},
    {nullptr, &HeroRecord::health, {}},
    {nullptr, &HeroRecord::maxenergy, {}},
    {nullptr, &HeroRecord::energy, {}},
    {nullptr, &HeroRecord::power, {}},
    {&HeroRecord::status, nullptr, HeroText::Place},
    {&HeroRecord::previousjob, nullptr, HeroText::Job},
    {nullptr, &HeroRecord::basehealth, {}},
    {nullptr, &HeroRecord::baseenergy, {}},
    {nullptr, &HeroRecord::basepower, {}},
    {nullptr, &HeroRecord::deedcountdown, {}},
    {&HeroRecord::cataloguename, nullptr, HeroText::CatalogueName},
    {&HeroRecord::assignment, nullptr, HeroText::Place},
}};

}  // namespace cw
