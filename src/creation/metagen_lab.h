// The Metagen Lab: three modifying chambers, the modify window where a
// recruit and one to three materials are chosen, the two choose lists, the
// room's upgrade window, and the completed-modification window where the
// outcome waits to be named and collected.
#pragma once

#include <string>

#include "platform/runtime.h"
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

// The lab's state, read from the modification in progress.
enum class LabState { Free, CountingDown, OutcomeReady };
LabState lab_state(const Game& g);

// ---- the selection and the stock
// Price of the materials in the tubes: 0 with none.
double modify_price(const Game& g);
// Number of tubes holding a material.
int filled_tubes(const Game& g);
// Puts material `row` into tube `tube`, out of the stock. Does nothing
// when none is held. A tube that already holds a material gives it back.
void fill_tube(Game& g, int tube, int row);
// Gives the material of a filled tube back to the stock.
void empty_tube(Game& g, int tube);
// Gives every material in the tubes back and empties them.
void give_selection_back(Game& g);
// "Modify": starts the modification when the selection and the Hero Bucks
// allow it. True when it started.
bool start_modification(World& w);
// Timer 1 runs once armed; after a restart it is armed again here while a
// modification is still counting down.
void resume_countdown(Game& g);

// ---- the outcome
// What follows the outcome's calculation: the success or failure sound,
// the music back to full volume, and the discovery report.
void after_modify_calculate(World& w, bool newly_discovered);
// modify_calculate followed by after_modify_calculate, for the countdown.
void modification_outcome(World& w);
// The discovery achievements after a hero-catalogue row was discovered.
void hero_discovered(World& w);
// A reply of the rename dialog, while the completed-modification window
// is open.
void rename_reply(World& w, const TextInputReply& reply);
// "Done": the new hero joins the roster (or a failure is cleared).
void collect_modification(World& w);
// Whether a roster hero bears the name.
bool hero_name_taken(const Game& g, const std::string& name);

// ---- the screen and its windows
void metagen_buttons_spawn(World& w);
void metagen_button_function(World& w, int fn);
void modify_menu_spawn(World& w, MenuWindow& menu);
void component_menu_spawn(World& w, MenuWindow& menu);
void metagen_upgrade_spawn(World& w, MenuWindow& menu);
void completed_modify_menu_spawn(World& w, MenuWindow& menu);
void draw_completed_modify_menu(World& w);

// The rename dialog's titles.
inline constexpr const char* kRenameTitle = "Change Hero Name";
inline constexpr const char* kRenameTooLong = "Change Hero Name(Enter up to 12 Characters)";
inline constexpr const char* kRenameTaken = "Change Hero Name(Theres a hero with same name)";

}  // namespace cw
