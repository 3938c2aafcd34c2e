// The Metagen Lab's screen: three modifying chambers, the modify window
// where a recruit and one to three materials are chosen, the two choose
// lists, the room's upgrade window, and the completed-modification window
// where the outcome waits to be named and collected. The rules are in
// creation/lab_logic.h.
#pragma once

#include <string>

#include "creation/lab_logic.h"
#include "engine/runtime.h"
#include "ui/layout.h"

namespace cw {

class Game;
class MenuWindow;
struct TextInputReply;

// The lab's room functions.
enum LabFunction : int {
  kLabClose = 8,
  kLabUpgradeButton = 9,
  kLabChamber = 10,  // 10, 11, 12
  kLabUpgrade = 13,
  kLabModify = 14,
  kLabRecruitSlot = 15,
  kLabTube = 16,  // 16, 17, 18
  kLabRename = 19,
  kLabDone = 20,
};

// Where the chambers stand at a lab level (1 to 3), chamber 0 to 2.
Point chamber_place(int level, int chamber);

// ---- the outcome
// What follows the outcome's calculation: the success or failure sound,
// the music back to full volume, and the discovery report.
void after_modify_calculate(World& w, bool newly_discovered);
// The outcome calculated, followed by after_modify_calculate, as the
// countdown's end does it.
void modification_outcome(World& w);
// The discovery achievements after a hero-catalogue row was discovered.
void hero_discovered(World& w);
// A reply of the rename dialog, while the completed-modification window
// is open.
void rename_reply(World& w, const TextInputReply& reply);
// "Done": the new hero joins the roster (or a failure is cleared) and the
// window closes; a name taken meanwhile asks for another.
void lab_done(World& w);

// ---- the screen and its windows
void metagen_buttons_spawn(World& w);
void metagen_button_function(World& w, int fn);
void modify_menu_spawn(World& w, MenuWindow& menu);
void component_menu_spawn(World& w, MenuWindow& menu);
void completed_modify_menu_spawn(World& w, MenuWindow& menu);
void draw_completed_modify_menu(World& w);

// The rename dialog's titles.
inline constexpr const char* kRenameTitle = "Change Hero Name";
inline constexpr const char* kRenameTooLong = "Change Hero Name(Enter up to 12 Characters)";
inline constexpr const char* kRenameTaken = "Change Hero Name(Theres a hero with same name)";

}  // namespace cw
