// The interface's building blocks: buttons, the full-size window and its
// top cap, the two-button pop-up, and the screen transition.
#pragma once

#include <string>
#include <vector>

#include "core/draw_layers.h"
#include "engine/runtime.h"

namespace cw {

class Game;

// The "ui" functions of the central table.
enum UiFunction : int {
  kUiClose = 0,
  kUiHeroRoster = 1,
  kUiItems = 2,
  kUiSettings = 3,
  kUiGoRecruitment = 4,
  kUiGoLab = 5,
  kUiGoControl = 6,
  kUiGoTraining = 7,
  kUiGoShop = 8,
  kUiClassUp = 9,
  kUiDismiss = 10,
  kUiDismissOk = 11,
  kUiSoundSwitch = 12,
  kUiMusicSwitch = 13,
  kUiHeroGallery = 14,
  kUiMaterialGallery = 15,
  kUiAchievements = 16,
  kUiCredits = 17,
  kUiSuperCode = 18,
  kUiShareGame = 19,
  kUiShareHero = 20,
  kUiCodeField = 21,
  kUiCodeOk = 22,
  kUiExportSave = 23,
  kUiImportSave = 24,
  kUiImportReplace = 25,
};

class Button : public Object {
 public:
  Button() { layer = kLayerButtons; }
  std::string buttontext;
  double buttonfunction = 0;
  std::string buttontype;
  double roomtogo = 3;
  double xtextscale = 1, ytextscale = 1;
  Color textcolor = kWhite;

  void released(World& w, double x, double y) override;
  void draw(World& w) override;
  void timer(World& w, int index) override;
};

// Makes a button of a dispatcher and function with a picture at (x, y).
Button* make_button(World& w, const std::string& type, double function, const char* picture, double x, double y,
                    const std::string& text = "", double text_scale = 1);

class MenuWindow : public Object {
 public:
  MenuWindow() { layer = kLayerWindow; }
  std::vector<ObjectId> windowbutton;
  std::string key;  // the window key it was made for
  void add(Object* o) { windowbutton.push_back(o->id()); }
  void create(World& w) override;
  void draw(World& w) override;
  void destroyed(World& w) override;
  bool small = false;
  ObjectId top = kNoObject;
};

// Drawn after every button, row and pop-up of the window: the zone map
// picture and the window's top cap.
class WindowTop : public Object {
 public:
  WindowTop() { layer = kLayerWindowTop; }
  void draw(World& w) override;
};

class MiniWindow : public Object {
 public:
  MiniWindow() { layer = kLayerPopup; }
  std::string minitext;
  std::array<ObjectId, 2> minibutton{};
  void create(World& w) override;
  void touch_ended(World& w, double x, double y) override;
  void destroyed(World& w) override;
  void draw(World& w) override;
  Button* button(World& w, int i) const;
};

// Opens a pop-up at (x, y) with two buttons; the pop-up is moved left and up
// so it stays within x 348 and y 530.
MiniWindow* open_popup(World& w, double x, double y, const std::string& type, double fn_green,
                       const std::string& text_green, double fn_red, const std::string& text_red, double text_scale);

class Transition : public Object {
 public:
  Transition() {
    layer = kLayerTransition;
    x = 180;
    y = 320;
  }
  void create(World& w) override;
};

// close_windows: the pop-up if one is open, else the full-size window.
void close_windows(World& w);
// Opening a window: close what is open, set the key, make the window. The
// key must be registered (debug builds assert it).
MenuWindow* open_window(World& w, const std::string& key);
// The open window, if any.
MenuWindow* open_menu(World& w);
bool popup_open(World& w);
// Draws a picture unless the open full-size window hides every pixel of it:
// a figure of the room walks on behind the window without redrawing it.
void draw_unless_hidden(World& w, PictureId id, double x, double y, const PictureDraw& how);

// The eight general buttons and the Background.
void general_ui_buttons_spawn(World& w);
// A tap of a bottom button (functions 4 to 8).
void change_screen(World& w, Button& button, int target);
// The central table of "ui" functions.
void ui_function(World& w, Button& button);
// What the screen's own spawn routine creates: slots 9 to 14.
void set_screen_button(Game& g, int slot, Object* o);
// The "room" button of function `fn` in uibutton slot `slot`, or null (a
// slot may still name a button of another screen's making).
Button* screen_button(World& w, int slot, int fn);
// Lays out a screen's button: when `present`, makes it in its slot if it is
// missing and moves it to `at`; otherwise removes it and empties the slot.
Button* place_screen_button(World& w, int slot, int fn, const char* picture, double x, double y, bool present,
                            int layer);

}  // namespace cw
