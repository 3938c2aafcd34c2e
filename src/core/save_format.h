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
// A game replaced by an imported copy is kept under the first free
// "CapeworksSaveFile.ini.replaced-<n>", never deleted.
inline constexpr const char* kReplacedPrefix = "CapeworksSaveFile.ini.replaced-";

// Most rows, cells and entries a load accepts; a file that claims more is
// read up to these (the game itself never writes more).
namespace save_bounds {
inline constexpr size_t kHeroRows = 1000;       // the lab stops at 200
inline constexpr size_t kClassList = kHeroRows + 1;
inline constexpr size_t kFeedLines = 60;
inline constexpr size_t kRecruitList = 50;
// The largest file the game can write: a line per roster cell (17 of
// them), per class-list entry, zone-feed line and chosen recruit, and room
// for the catalogues and single values, each line at most 256 bytes (the
// longest key and text with every character in four bytes). A save or
// backup larger than this is set aside unread.
inline constexpr size_t kLines = kHeroRows * 17 + 5 * kClassList + 6 * kFeedLines + kRecruitList + 4096;
inline constexpr size_t kFileBytes = kLines * 256;
}  // namespace save_bounds

// Seconds of hero replay allowed for a roster of `rows` rows (closing row
// included): the more heroes, the shorter.
double replay_cap(size_t rows);

}  // namespace cw
