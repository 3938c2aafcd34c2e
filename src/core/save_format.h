// The save file's names and limits, shared by the save, the start-up's
// check and the tests. The format itself is the tables of save_file.cpp;
// the INI lines are base/ini.h's.
#pragma once

#include <array>
#include <cstddef>
#include <string>
#include <string_view>

namespace cw {

inline constexpr const char* kSaveFile = "CapeworksSaveFile.ini";
// Its sections, in the order they are written.
inline constexpr std::array<std::string_view, 6> kSaveSections = {"PlayerStats",  "Dialogue",     "HeroInfo",
                                                                  "Recruitment", "Modification", "Time"};
inline constexpr int kSaveBackups = 3;
// "CapeworksSaveFile.ini.backup1" (newest) .. ".backup3"; ".backup0" is a
// new copy until the older ones have moved down (a kill can leave it: it is
// then the newest copy, the first a restore looks at).
std::string save_backup_name(int n);
// Where a damaged save is kept aside: the first free
// "CapeworksSaveFile.ini.damaged-<n>".
inline constexpr const char* kDamagedPrefix = "CapeworksSaveFile.ini.damaged-";

// Most rows, cells and entries a load accepts; a file that claims more is
// read up to these (the game itself never writes more).
namespace save_bounds {
inline constexpr size_t kHeroRows = 1000;       // the lab stops at 200
inline constexpr size_t kClassList = kHeroRows + 1;
inline constexpr size_t kFeedLines = 60;
inline constexpr size_t kRecruitList = 50;
}  // namespace save_bounds

// Seconds of hero replay allowed for a roster of `rows` rows (closing row
// included): the more heroes, the shorter.
double replay_cap(size_t rows);

}  // namespace cw
