// The window keys: the values of the Game's `windowopened`, each the key a
// window registers under (ui/registry.h). A key is named here once, so a
// typo does not compile; the texts are the game's own.
#pragma once

namespace cw::win {

// The top bar and what it leads to.
inline constexpr const char* heroroster = "heroroster";
inline constexpr const char* heroinfo = "heroinfo";
inline constexpr const char* dismissconfirm = "dismissconfirm";
inline constexpr const char* classup = "classup";
inline constexpr const char* itemmenu = "itemmenu";
inline constexpr const char* iteminfo = "iteminfo";
inline constexpr const char* settings = "settings";
inline constexpr const char* credits = "credits";
inline constexpr const char* herogallery = "herogallery";
inline constexpr const char* herogalleryinfo = "herogalleryinfo";
inline constexpr const char* materialgallery = "materialgallery";
inline constexpr const char* materialgalleryinfo = "materialgalleryinfo";
inline constexpr const char* supercode = "supercode";
inline constexpr const char* importconfirm = "importconfirm";
inline constexpr const char* offlinereport = "offlinereport";

// The recruitment room.
inline constexpr const char* selectrecruitmenu = "selectrecruitmenu";
inline constexpr const char* recruitupgrade = "recruitupgrade";

// The metagen lab.
inline constexpr const char* modifymenu = "modifymenu";
inline constexpr const char* chooserecruitmenu = "chooserecruitmenu";
inline constexpr const char* choosematerialmenu = "choosematerialmenu";
inline constexpr const char* completedmodifymenu = "completedmodifymenu";
inline constexpr const char* metagenupgrade = "metagenupgrade";

// The control room.
inline constexpr const char* zonemap = "zonemap";
inline constexpr const char* zonemenu = "zonemenu";
inline constexpr const char* zoneroster = "zoneroster";

// The training room.
inline constexpr const char* classmenu = "classmenu";
inline constexpr const char* trainingroster = "trainingroster";
inline constexpr const char* trainingmenu = "trainingmenu";
inline constexpr const char* trainingupgrade = "trainingupgrade";

// The shop.
inline constexpr const char* shopmenu = "shopmenu";
inline constexpr const char* shopiteminfo = "shopiteminfo";
inline constexpr const char* adinfo = "adinfo";
inline constexpr const char* shopconfirm = "shopconfirm";

}  // namespace cw::win
