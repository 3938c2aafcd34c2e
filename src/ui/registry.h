// Screens, windows and list rows register themselves here from their own
// files, so the central dispatch of taps, window keys and row types needs
// no list of every room:
//   static Registrar reg([](Registry& r) { r.window("zonemap", {...}); });
#pragma once

#include <functional>
#include <initializer_list>
#include <map>
#include <string>
#include <utility>

#include "engine/runtime.h"

namespace cw {

class Button;
class MenuWindow;
class ScrollRow;

struct WindowKind {
  // The content routine: makes the window's buttons and list.
  std::function<void(World&, MenuWindow&)> spawn;
  // The Game's drawing of the window's contents (texts, pictures), each frame.
  std::function<void(World&)> draw;
  // What a list row of this window draws, at the row's place (x, y) of
  // the list surface.
  std::function<void(World&, ScrollRow&, double x, double y)> row;
  // The window uses the small frame and no top cap.
  bool small = false;
};

struct ScreenKind {
  std::function<void(World&)> spawn;          // the screen's own buttons and figures
  std::function<void(World&, int)> room;      // handler of its "room" taps
  std::function<void(World&)> draw;           // title and markers while no window is open
  const char* title = "";
  const char* entry_sound = "";
};

struct RowKind {
  // A tapped row of this type, after the shared steps (position kept,
  // buttonnumber set, sound played).
  std::function<void(World&, ScrollRow&)> tap;
};

class Registry {
 public:
  void window(const std::string& key, WindowKind kind) { windows_[key] = std::move(kind); }
  void screen(int screen, ScreenKind kind) { screens_[screen] = std::move(kind); }
  void row(const std::string& type, RowKind kind) { rows_[type] = std::move(kind); }
  const WindowKind* find_window(const std::string& key) const;
  const ScreenKind* find_screen(int screen) const;
  const RowKind* find_row(const std::string& type) const;
  // "ui" functions answered outside the central table (sharing, codes).
  void ui_function(int fn, std::function<void(World&, Button&)> f) { ui_[fn] = std::move(f); }
  const std::function<void(World&, Button&)>* find_ui(int fn) const;

  // Names that scripts may use for button functions, as in
  // `tap-button room lab.modify`: a "room" function is named on its own
  // screen, a "ui" function (screen kAnyScreen) on every screen. A name or
  // a function given twice for the same type and screen is a fault.
  static constexpr int kAnyScreen = -1;
  void name_buttons(const std::string& type, int screen, std::initializer_list<std::pair<int, const char*>> names);
  // The name of a button function on a screen, or "" when it has none.
  std::string button_name(const std::string& type, int screen, double fn) const;

 private:
  std::map<std::string, WindowKind> windows_;
  std::map<int, ScreenKind> screens_;
  std::map<std::string, RowKind> rows_;
  std::map<int, std::function<void(World&, Button&)>> ui_;
  std::map<std::pair<std::string, int>, std::map<int, std::string>> names_;
};

Registry& registry();

struct Registrar {
  explicit Registrar(const std::function<void(Registry&)>& fill) { fill(registry()); }
};

}  // namespace cw
