// The Metagen Lab's rules, on the Game's fields and without the interface:
// the tubes and the price, starting a modification and its countdown,
// collecting and naming the new hero, and the super codes' free
// modification. Each returns what happened; the lab's screen and the
// super-code window turn that into windows, sounds and the music.
#pragma once

#include <string>

#include "core/game.h"

namespace cw {

// The lab's state, read from the modification in progress.
enum class LabState { Free, CountingDown, OutcomeReady };
LabState lab_state(const Game& g);

// The level the lab's rules and pictures go by: 1 to 3.
int lab_level(const Game& g);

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
// The hired recruit in cell `cell` of the recruit list (its row in the
// choose list) becomes the chosen one; false for a hole or past the end.
bool choose_recruit(Game& g, size_t cell);

// ---- the modification
enum class ModifyStart { Started, Busy, NoRecruit, HeroLimit, NoMaterials, TooPoor };
// "Modify": the chosen recruit and the tubes' materials go into the chamber
// when the lab is free, the roster has room and the Hero Bucks cover the
// price. The price is paid, the recruit leaves the list, the tubes are
// emptied and the three-second countdown starts.
ModifyStart start_modification(Game& g);
// The chamber closes on `recruit` and `materials` and timer 1 counts three
// seconds down; shared by "Modify" and the super codes.
void begin_modification(Game& g, const std::string& recruit, const std::array<std::string, 3>& materials);
// Timer 1 runs once armed; after a restart it is armed again here while a
// modification is still counting down.
void resume_countdown(Game& g);

struct ModifyOutcome {
  bool made = false;        // a hero, not "Modify Failed"
  bool discovered = false;  // a hero-catalogue row was discovered by it
};
// modify_calculate, with what it made and whether it discovered a hero.
ModifyOutcome complete_modification(Game& g);
// One second of timer 1: the countdown, then the outcome once it reaches
// 0. True when the outcome was calculated in this second.
bool modification_second(Game& g, ModifyOutcome& outcome);

// ---- the new hero
// Whether a roster hero bears the name.
bool hero_name_taken(const Game& g, const std::string& name);
enum class Rename { Renamed, Empty, TooLong, Taken };
// The name typed for the new hero: at most 12 characters, not empty, and no
// roster hero's.
Rename rename_hero(Game& g, const std::string& name);
enum class Collect { Joined, Cleared, NameTaken };
// "Done": a made hero joins the roster unless its name is taken meanwhile;
// a failure is cleared. Either way the chamber is free again.
Collect collect_modification(Game& g);

// ---- super codes
// The secret heroes are the last four rows of the hero catalogue.
inline constexpr int kFirstSecretRow = 120;
inline constexpr int kSecretRows = 4;
// The codes wait for an empty chamber (its active flag 0).
bool lab_takes_codes(const Game& g);
// The hero-catalogue row (120 to 123) whose code is exactly `code`; -1 for
// none.
int secret_hero_row(const Game& g, const std::string& code);
enum class CodeEntry { Kept, Empty, TooLong };
// A code typed into the dialog: kept as tempsupercode when it fits.
CodeEntry enter_code(Game& g, const std::string& code);
struct Redeem {
  bool started = false;
  int row = -1;  // the secret hero's catalogue row, when started
};
// "OK": a valid code for a secret hero not yet owned starts a free
// modification past the hero limit, with the recruit "Secret" and the
// code in the first tube, while the lab takes codes.
Redeem redeem_super_code(Game& g);

}  // namespace cw
