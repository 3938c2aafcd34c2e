// Finding and tapping what the interface shows, shared by the tests of the
// screens and windows.
#pragma once

#include <string>
#include <vector>

#include "core/game.h"
#include "engine/recording_canvas.h"
#include "support/game_fixture.h"
#include "ui/scroller.h"
#include "ui/widgets.h"

namespace cw::test {

// The first live button of a dispatcher and function, or null.
Button* button_of(World& w, const std::string& type, double fn);
// The first "room" button of a function, or null.
inline Button* room_button(World& w, double fn) { return button_of(w, "room", fn); }
// How many live "room" buttons have the function.
int room_buttons(World& w, double fn);
// A finger's tap where the button stands (it must be there), then `frames`
// more frames.
void tap_button(World& w, const std::string& type, double fn, int frames = 1);
// The first list row of a record number, or null.
ScrollRow* row_of(World& w, double fn);

// The texts of one whole frame, through off-screen surfaces too. The frame
// before it lets a new list make its drawing surface.
const std::vector<TextRecord>& texts_shown(GameFixture& f);

// Puts heroes into the roster before its closing row, with the zone counts
// their statuses call for.
void set_roster(Game& g, const std::vector<HeroRecord>& heroes);

}  // namespace cw::test
