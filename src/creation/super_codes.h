// Super codes: a short text typed into the super-code window (reached from
// the settings) unlocks one of the four secret heroes. A valid code for a
// secret hero not yet owned starts a free modification in the lab, with
// the recruit "Secret" and the code in the first tube; the hero is then
// collected in the lab like any other. The rules are in lab_logic.h.
#pragma once

#include <string>

#include "creation/lab_logic.h"
#include "engine/runtime.h"

namespace cw {

class Game;
class MenuWindow;
struct TextInputReply;

// The code-entry dialog's titles.
inline constexpr const char* kSuperCodeTitle = "Enter Super Code";
inline constexpr const char* kSuperCodeTooLong = "Enter Super Code(No code is longer than 12 Characters)";
// What the window says while the lab is busy.
inline constexpr const char* kSuperCodeBusy = "Check Metagen Lab#for your hero!";

// The entry button: opens the code-entry dialog.
void enter_super_code(World& w);
// A reply of the code-entry dialog, while the window is open.
void super_code_reply(World& w, const TextInputReply& reply);
// "OK": redeems tempsupercode (the rule is redeem_super_code, in
// creation/lab_logic.h) with the chamber's sound, the music hushed and the
// unlock achievement. True when a secret modification started.
bool super_code_ok(World& w);

void super_code_spawn(World& w, MenuWindow& menu);
void draw_super_code(World& w);

}  // namespace cw
