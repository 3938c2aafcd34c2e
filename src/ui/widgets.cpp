#include "ui/widgets.h"

#include <algorithm>
#include <utility>

#include "core/game.h"
#include "ui/layout.h"
#include "ui/registry.h"
#include "ui/scroller.h"
#include "ui/tutorial.h"

namespace cw {

const WindowKind* Registry::find_window(const std::string& key) const {
  auto it = windows_.find(key);
  return it == windows_.end() ? nullptr : &it->second;
}
const ScreenKind* Registry::find_screen(int screen) const {
  auto it = screens_.find(screen);
  return it == screens_.end() ? nullptr : &it->second;
}
const RowKind* Registry::find_row(const std::string& type) const {
  auto it = rows_.find(type);
  return it == rows_.end() ? nullptr : &it->second;
}
const std::function<void(World&, Button&)>* Registry::find_ui(int fn) const {
  auto it = ui_.find(fn);
  return it == ui_.end() ? nullptr : &it->second;
}
Registry& registry() {
  static Registry r;
  return r;
}

// ---------------------------------------------------------------- buttons

void Button::released(World& w, double, double) {
  Game& g = game(w);
  if (buttontype == "ui") {
    // Interface taps wait for the upgrade overlay, the screen change and a
    // training to finish.
    if (g.upgradeindex != -1 || w.first<Transition>() || g.trainingtimer != -1) return;
    ui_function(w, *this);
  } else if (buttontype == "room") {
    if (g.upgradeindex != -1) return;
    if (const ScreenKind* s = registry().find_screen(w.screen()))
      if (s->room) s->room(w, static_cast<int>(buttonfunction));
  }
}

void Button::draw(World& w) {
  draw_self(w);
  if (buttontext.empty()) return;
  TextStyle s;
  s.halign = HAlign::Center;
  s.valign = VAlign::Middle;
  s.xscale = xtextscale;
  s.yscale = ytextscale;
  s.color = textcolor;
  w.canvas().text(x, y, buttontext, s);
}

void Button::timer(World& w, int index) {
  if (index != 0) return;
  // The end of a screen change: the overlay goes, the room announces itself.
  w.destroy_all<Transition>();
  if (const ScreenKind* s = registry().find_screen(w.screen()))
    if (s->entry_sound && *s->entry_sound) game(w).sound(s->entry_sound);
}

Button* make_button(World& w, const std::string& type, double function, const char* pic, double x, double y,
                    const std::string& text, double text_scale) {
  Button* b = w.spawn<Button>();
  b->buttontype = type;
  b->buttonfunction = function;
  b->picture = picture_id(w, pic);
  b->x = x;
  b->y = y;
  b->buttontext = text;
  b->xtextscale = b->ytextscale = text_scale;
  return b;
}

// ---------------------------------------------------------------- windows

void MenuWindow::create(World& w) {
  Game& g = game(w);
  key = g.windowopened;
  windowbutton.clear();
  const WindowKind* kind = registry().find_window(key);
  small = kind && kind->small;
  picture = picture_id(w, small ? "window_frame_small" : "window_frame_large");
  x = 180;
  y = 320;
  top = w.spawn<WindowTop>()->id();
  if (kind && kind->spawn) kind->spawn(w, *this);
  else add(make_button(w, "ui", kUiClose, "close_button", kCloseButton.x, kCloseButton.y));
}

void MenuWindow::destroyed(World& w) {
  for (ObjectId id : windowbutton) w.destroy(id);
  windowbutton.clear();
  w.destroy_all<Scroller>();
  w.destroy(top);
}

void MenuWindow::draw(World& w) {
  draw_self(w);
  Scroller* sc = w.first<Scroller>();
  if (!sc || sc->text.empty()) return;
  Canvas& c = w.canvas();
  const bool feed = key == "zonemenu";
  const int width = feed ? 338 : 360, height = feed ? 330 : 450;
  // The zone feed and the other texts share one surface but clip to
  // different sizes: a surface made for the other kind is made again.
  static std::pair<int, int> made{0, 0};
  if (c.surface_exists(kSurfaceWindowText) && made != std::pair{width, height}) c.surface_free(kSurfaceWindowText);
  if (!c.surface_exists(kSurfaceWindowText)) {
    c.surface_create(kSurfaceWindowText, width, height);
    made = {width, height};
    return;
  }
  c.surface_clear(kSurfaceWindowText, Color{0, 0, 0, 0}, 0);
  c.surface_target(kSurfaceWindowText);
  TextStyle s;
  s.valign = VAlign::Middle;
  s.halign = feed ? HAlign::Left : HAlign::Center;
  s.wrap = feed ? 330 : 360;
  c.text(feed ? 10 : 180, sc->position, sc->text, s);
  c.screen_target();
  c.surface_draw(kSurfaceWindowText, feed ? 10 : 0, feed ? 120 : 80);
}

void WindowTop::draw(World& w) {
  MenuWindow* m = open_menu(w);
  if (!m) return;
  if (m->key == "zonemap") w.canvas().picture(picture_id(w, "city_map"), kZoneMapX, kZoneMapY, PictureDraw{});
  if (m->key != "dismissconfirm" && m->key != "supercode" && !m->small)
    w.canvas().picture(picture_id(w, "window_top"), 180, 320, PictureDraw{});
}

void MiniWindow::create(World& w) {
  picture = picture_id(w, "popup_frame");
  for (int i = 0; i < 2; ++i) {
    Button* b = w.spawn<Button>();
    b->layer = kLayerPopupButtons;
    b->x = x + 65;
    b->y = y + (i == 0 ? 58 : 98);
    minibutton[static_cast<size_t>(i)] = b->id();
  }
}

Button* MiniWindow::button(World& w, int i) const { return w.get_as<Button>(minibutton[static_cast<size_t>(i)]); }

void MiniWindow::touch_ended(World& w, double px, double py) {
  if (!hit(w, px, py)) w.destroy(this);
}

void MiniWindow::destroyed(World& w) {
  for (ObjectId id : minibutton) w.destroy(id);
  if (Scroller* s = w.first<Scroller>()) s->enable_taps_next_frame();
}

void MiniWindow::draw(World& w) {
  draw_self(w);
  TextStyle s;
  s.valign = VAlign::Middle;
  s.xscale = s.yscale = 0.7;
  if (w.screen() == recruitment_room) {
    PictureDraw icon;
    icon.xscale = icon.yscale = 0.7;
    w.canvas().picture(picture_id(w, "icon_herobucks"), x + 45, y + 25, icon);
    w.canvas().text(x + 75, y + 25, minitext, s);
  } else if (!minitext.empty()) {
    w.canvas().text(x + 60, y + 25, minitext, s);
  }
}

MiniWindow* open_popup(World& w, double x, double y, const std::string& type, double fn_green,
                       const std::string& text_green, double fn_red, const std::string& text_red, double text_scale) {
  const PictureInfo& frame = w.pictures().info(picture_id(w, "popup_frame"));
  MiniWindow* mini = w.spawn<MiniWindow>();
  // Kept on screen: right edge at most x 348, bottom at most y 530.
  mini->x = std::min(x, 348 - frame.width);
  mini->y = std::min(y, 530 - frame.height);
  for (int i = 0; i < 2; ++i) {
    Button* b = mini->button(w, i);
    b->x = mini->x + 65;
    b->y = mini->y + (i == 0 ? 58 : 98);
    b->buttontype = type;
    b->buttonfunction = i == 0 ? fn_green : fn_red;
    b->buttontext = i == 0 ? text_green : text_red;
    b->picture = picture_id(w, i == 0 ? "button_long_green" : "button_long_red");
    b->xtextscale = b->ytextscale = text_scale;
  }
  return mini;
}

void Transition::create(World& w) {
  persistent = true;
  picture = picture_id(w, "transition");
}

MenuWindow* open_menu(World& w) { return w.first<MenuWindow>(); }
bool popup_open(World& w) { return w.first<MiniWindow>() != nullptr; }

void close_windows(World& w) {
  if (w.first<MiniWindow>()) {
    w.destroy_all<MiniWindow>();
    return;
  }
  if (w.first<MenuWindow>()) {
    w.destroy_all<MenuWindow>();
    game(w).windowopened = "";
  }
}

MenuWindow* open_window(World& w, const std::string& key) {
  // Whatever is open goes first: one window at a time.
  w.destroy_all<MiniWindow>();
  w.destroy_all<MenuWindow>();
  game(w).windowopened = key;
  return w.spawn<MenuWindow>();
}

// ---------------------------------------------------------------- navigation

void set_screen_button(Game& g, int slot, Object* o) { g.uibutton[static_cast<size_t>(slot)] = o ? o->id() : kNoObject; }

Button* screen_button(World& w, int slot, int fn) {
  Button* b = w.get_as<Button>(game(w).uibutton[static_cast<size_t>(slot)]);
  if (b && (b->buttontype != "room" || static_cast<int>(b->buttonfunction) != fn)) return nullptr;
  return b;
}

Button* place_screen_button(World& w, int slot, int fn, const char* picture, double x, double y, bool present,
                            int layer) {
  Game& g = game(w);
  Button* b = screen_button(w, slot, fn);
  if (!present) {
    if (b) w.destroy(b);
    set_screen_button(g, slot, nullptr);
    return nullptr;
  }
  if (!b) {
    b = make_button(w, "room", fn, picture, x, y);
    b->layer = layer;
    set_screen_button(g, slot, b);
  }
  b->x = x;
  b->y = y;
  return b;
}

void general_ui_buttons_spawn(World& w) {
  Game& g = game(w);
  for (int slot = 1; slot <= 8; ++slot) {
    if (w.get(g.uibutton[static_cast<size_t>(slot)])) continue;
    const bool top = slot <= 3;
    Button* b = make_button(w, "ui", slot, top ? "top_buttons" : "bottom_buttons", kGeneralButtons[slot - 1].x,
                            kGeneralButtons[slot - 1].y);
    b->frame = top ? slot - 1 : slot - 4;
    b->persistent = true;
    if (!top) b->roomtogo = slot - 3;
    g.uibutton[static_cast<size_t>(slot)] = b->id();
  }
}

void change_screen(World& w, Button& button, int target) {
  Game& g = game(w);
  auto go = [&] {
    close_windows(w);
    w.spawn<Transition>();
    button.roomtogo = target;
    for (size_t slot = 9; slot < g.uibutton.size(); ++slot) g.uibutton[slot] = kNoObject;
    g.windowopened = "";
    w.goto_screen(target);
    button.arm(0, kFps * 4 / 10);
  };
  if (g.tutorialcompleted == 1) {
    g.sound("snd_room_transition");
    if (target == w.screen()) return;
    g.offlinereportcheck = 0;
    go();
    return;
  }
  // While the tutorial runs only the button its waiting stage points at acts.
  Tutorial* t = w.first<Tutorial>();
  if (!t || t->pausedatrelease != 1 || t->tutorialpause != 1) return;
  if (tutorial_button_for_stage(static_cast<int>(t->tutorialx)) != static_cast<int>(button.buttonfunction)) return;
  g.sound("snd_room_transition");
  if (target != w.screen()) go();
  t->tutorialpause = 0;
}

void ui_function(World& w, Button& b) {
  Game& g = game(w);
  const int fn = static_cast<int>(b.buttonfunction);
  switch (fn) {
    case kUiClose: {
      const std::string key = g.windowopened;
      static const std::map<std::string, std::string> parent{
          {"heroinfo", "heroroster"},          {"iteminfo", "itemmenu"},
          {"dismissconfirm", "heroinfo"},      {"herogalleryinfo", "herogallery"},
          {"materialgalleryinfo", "materialgallery"}, {"classup", "heroinfo"},
      };
      g.sound(key == "dismissconfirm" ? snd::cancel : snd::close);
      auto it = parent.find(key);
      if (key == "offlinereport") {
        g.offlinereportcheck = 0;
      } else if (it == parent.end()) {
        g.tempscrollery = 150;
      }
      close_windows(w);
      if (it != parent.end()) open_window(w, it->second);
      break;
    }
    case kUiHeroRoster:
    case kUiItems:
    case kUiSettings:
      if (g.tutorialcompleted != 1) break;
      g.sound(snd::topbuttons);
      g.offlinereportcheck = 0;
      open_window(w, fn == kUiHeroRoster ? "heroroster" : fn == kUiItems ? "itemmenu" : "settings");
      break;
    case kUiGoRecruitment:
    case kUiGoLab:
    case kUiGoControl:
    case kUiGoTraining:
    case kUiGoShop:
      if (fn == kUiGoShop && g.tutorialcompleted != 1) break;
      change_screen(w, b, fn - 3);
      break;
    case kUiClassUp:
      g.class_up();
      open_window(w, "classup");
      break;
    case kUiDismiss:
      g.sound(snd::select);
      open_window(w, "dismissconfirm");
      break;
    case kUiDismissOk:
      g.sound(snd::proceed);
      g.dismiss_hero();
      open_window(w, "heroroster");
      break;
    case kUiSoundSwitch:
      g.soundtoggle = g.soundtoggle == 1 ? 0 : 1;
      b.frame = g.soundtoggle == 1 ? 0 : 1;
      break;
    case kUiMusicSwitch: {
      g.musictoggle = g.musictoggle == 1 ? 0 : 1;
      b.frame = g.musictoggle == 1 ? 0 : 1;
      Audio& a = *w.platform().audio;
      a.set_volume(g.bgm, g.musictoggle);
      a.set_volume(g.ambience, g.musictoggle);
      break;
    }
    case kUiHeroGallery: g.sound(snd::select); open_window(w, "herogallery"); break;
    case kUiMaterialGallery: g.sound(snd::select); open_window(w, "materialgallery"); break;
    case kUiCredits: g.sound(snd::select); open_window(w, "credits"); break;
    case kUiSuperCode: g.sound(snd::select); open_window(w, "supercode"); break;
    case kUiAchievements: {
      g.sound(snd::select);
      Achievements& a = *w.platform().achievements;
      if (a.available()) a.show();
      else a.login();
      break;
    }
    default:
      // Sharing and super codes answer from their own files.
      if (const auto* f = registry().find_ui(fn)) (*f)(w, b);
      break;
  }
}

}  // namespace cw
