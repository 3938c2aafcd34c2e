// What the platform's frame loop asks of the game: how to build a screen
// when it is entered, what to do when the game ends, and the views the
// headless scripted mode dumps (buttons with their names, the save text).
// The top of the game: it knows the screens, so it lives with them.
#pragma once

#include <string>
#include <vector>

#include "engine/runtime.h"
#include "script/script.h"
#include "standins/standins.h"

namespace cw {

// Builds a screen's objects when the world enters it.
void enter_screen(World& w, int screen);
// The platform ends the game: the game-end save.
void game_end(World& w);
// The app is going to the background: the last save before the pause.
void app_paused(World& w);
// The platform's back key (Escape, Android's back button): closes the open
// pop-up, else the open window as its close button would. False, and
// nothing changes, when nothing is open.
bool back_pressed(World& w);
// Every button a player can reach now (not those an open window or pop-up
// lies over), pop-up button and visible list row.
std::vector<ButtonInfo> list_buttons(World& w);
// The whole state in the save file's format, whatever the tutorial state.
std::string save_text(World& w);

// The scripted mode's view of a front end's run, whose parts go by the
// same names in every front end (as for platform_of): all but the
// screenshot, which each front end takes its own way.
template <class Run>
class RunScriptHost : public ScriptHost {
 public:
  explicit RunScriptHost(Run& run) : run_(run) {}
  void run_frame(const TouchFrame& touch, bool draw) override {
    run_.frame(past_dialogs(touch, *run_.text_input, *run_.message_box), draw);
  }
  std::vector<ButtonInfo> buttons() override { return list_buttons(*run_.world); }
  const std::vector<TextRecord>& texts() override { return run_.recorder->texts(); }
  std::string save_text() override { return cw::save_text(*run_.world); }
  bool text_input_open() override { return run_.text_input->is_open(); }
  void text_input_confirm(const std::string& text) override { run_.text_input->confirm_with(text); }
  void text_input_cancel() override { run_.text_input->cancel(); }
  bool message_open() override { return run_.message_box->is_open(); }
  void message_dismiss() override { run_.message_box->dismiss(); }
  void background(double seconds) override {
    app_paused(*run_.world);
    run_.clock->jump(seconds);
    run_.life->report_resumed();
    run_.recorder->force_redraw();
  }

 protected:
  Run& run_;
};

}  // namespace cw
