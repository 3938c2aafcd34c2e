/*
 * Builds and runs the interface's buttons, windows and pop-ups, and looks up what each kind does
 * in the registry. A released button goes by its type to ui_function or to the current screen's
 * room handler. Opening a window stores its key in the Game first and then spawns a MenuWindow,
 * which reads that key and lets the registered kind fill it. The bottom bar goes through
 * change_screen, which starts a Transition that the pressed button's own alarm later removes.
 * Game::uibutton holds the ids of the bars' buttons in slots 1 to 8 and is cleared from slot 9 up
 * when the screen changes.
 */
#include "ui/widgets.h"

#include <algorithm>
#include <cassert>
#include <cmath>
#include <utility>

#include "core/game.h"
#include "core/subsystems.h"
#include "ui/layout.h"
#include "ui/registry.h"
#include "ui/scroller.h"
#include "ui/tutorial.h"
#include "ui/window_keys.h"

namespace cw {

// The find functions return a pointer to the registry's own entry, or null when nothing is
// registered under the key, so callers test the result before using it.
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
void Registry::name_buttons(const std::string& type, int screen,
                            std::initializer_list<std::pair<int, const char*>> names) {
  // Calls for the same type and screen add to one map. The two checks cover that map alone, so a
  // screen may give its own name to a function that is also named for any screen.
  std::map<int, std::string>& named = names_[{type, screen}];
  for (const auto& entry : names) {
    // Plain names rather than a structured binding: clang 14 (the fuzz
    // build) cannot capture a binding in the lambda below.
    const int fn = entry.first;
    const char* const name = entry.second;
    assert(named.count(fn) == 0 && "a button function named twice");
    assert(std::none_of(named.begin(), named.end(), [&](const auto& n) { return n.second == name; }) &&
           "a button name given twice");
    named[fn] = name;
  }
}
std::string Registry::button_name(const std::string& type, int screen, double fn) const {
  // The screen's own names are tried before the shared ones, so a specific name wins.
  for (int on : {screen, kAnyScreen}) {
    auto it = names_.find({type, on});
    if (it == names_.end()) continue;
    auto name = it->second.find(static_cast<int>(fn));
    // The cast cuts off a fraction, so 4.5 would find the entry for 4; comparing with the uncut
    // value rejects it and the search goes on.
    if (name != it->second.end() && name->first == fn) return name->second;
  }
  return "";
}
Registry& registry() {
  // Built on the first call, so it can be used during static initialisation whatever order the
  // source files are initialised in.
  static Registry r;
  return r;
}

namespace {
const SubsystemRegistrar registrar([](Subsystems& s) { s.close_windows = close_windows; });

Registrar ui_names([](Registry& r) {
  r.name_buttons("ui", Registry::kAnyScreen,
                 {{kUiClose, "close"},
                  {kUiHeroRoster, "hero-roster"},
                  {kUiItems, "items"},
                  {kUiSettings, "settings"},
                  {kUiGoRecruitment, "go-recruitment"},
                  {kUiGoLab, "go-lab"},
                  {kUiGoControl, "go-control"},
                  {kUiGoTraining, "go-training"},
                  {kUiGoShop, "go-shop"},
                  {kUiClassUp, "class-up"},
                  {kUiDismiss, "dismiss"},
                  {kUiDismissOk, "dismiss-ok"},
                  {kUiSoundSwitch, "sound"},
                  {kUiMusicSwitch, "music"},
                  {kUiHeroGallery, "hero-gallery"},
                  {kUiMaterialGallery, "material-gallery"},
                  {kUiAchievements, "achievements"},
                  {kUiCredits, "credits"},
                  {kUiSuperCode, "super-code"},
                  {kUiShareGame, "share-game"},
                  {kUiShareHero, "share-hero"},
                  {kUiCodeField, "code-field"},
                  {kUiCodeOk, "code-ok"}});
});
}  // namespace

// ---------------------------------------------------------------- buttons

void Button::released(World& w, double, double) {
  Game& g = game(w);
  if (buttontype == "ui") {
    // Interface taps wait for the upgrade overlay, the screen change and a
    // training to finish.
    if (g.upgradeindex != -1 || w.first<Transition>() || g.trainingtimer != -1) return;
    ui_function(w, *this);
  } else if (buttontype == "room") {
    // Room buttons are held back only by the upgrade overlay; a running training or screen change
    // does not stop them here.
    if (g.upgradeindex != -1) return;
    if (const ScreenKind* s = registry().find_screen(w.screen()))
      if (s->room) s->room(w, static_cast<int>(buttonfunction));
  }
}

namespace {
// The pill buttons (long and wide) carry their label on their face, whose
// middle stands 3 pixels, at the picture's size, above the picture's.
double label_rise(const World& w, const Button& b) {
  if (b.picture == kNoPicture) return 0;
  const std::string& name = w.pictures().info(b.picture).name;
  // rfind with position 0 matches only at the start of the name. A pill drawn at scale 1.5 gets
  // its label 4.5 pixels higher, any other picture 0.
  const bool pill = name.rfind("button_long_", 0) == 0 || name.rfind("button_wide_", 0) == 0;
  return pill ? 3 * std::abs(b.yscale) : 0;
}
}  // namespace

void Button::draw(World& w) {
  draw_self(w);
  if (buttontext.empty()) return;
  TextStyle s;
  s.halign = HAlign::Center;
  s.valign = VAlign::Middle;
  s.xscale = xtextscale;
  s.yscale = ytextscale;
  s.color = textcolor;
  w.canvas().text(x, y - label_rise(w, *this), buttontext, s);
}

void Button::timer(World& w, int index) {
  // change_screen sets alarm 0 on the button that was pressed. The bars' buttons are persistent,
  // so the alarm still runs in the new room, and w.screen() below is that room. A null or an empty
  // entry_sound both mean silence.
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
  // The key comes from the Game, so windowopened must be set before the window is spawned, as
  // open_window does.
  key = g.windowopened;
  windowbutton.clear();
  const WindowKind* kind = registry().find_window(key);
  // An unknown key leaves kind null: the large frame is used and the window gets nothing but a
  // close button. A kind with its own spawn has to add its close button itself.
  small = kind && kind->small;
  picture = picture_id(w, small ? "window_frame_small" : "window_frame_large");
  x = 180;
  y = 320;
  // The strip is an object of its own, so its id is kept for destroyed to remove it with the
  // window.
  top = w.spawn<WindowTop>()->id();
  if (kind && kind->spawn) kind->spawn(w, *this);
  else add(make_button(w, "ui", kUiClose, "close_button", kCloseButton.x, kCloseButton.y));
}

void MenuWindow::destroyed(World& w) {
  // The window owns the buttons listed in windowbutton, the scroller and the strip; whatever way
  // it is closed, they go with it.
  for (ObjectId id : windowbutton) w.destroy(id);
  windowbutton.clear();
  w.destroy_all<Scroller>();
  w.destroy(top);
}

void MenuWindow::draw(World& w) {
  draw_self(w);
  Scroller* sc = w.first<Scroller>();
  // A scroller without text belongs to a list, whose rows draw themselves.
  if (!sc || sc->text.empty()) return;
  Canvas& c = w.canvas();
  // The zone feed has a box of its own; the other texts show in the band
  // under the strip, like lists. Both keep clear of the frame's rim.
  const bool feed = key == win::zonemenu;
  const int width = feed ? 338 : kCanvasWidth, height = feed ? 330 : static_cast<int>(kListBottom - kListTop);
  // The zone feed and the other texts share one surface but clip to
  // different sizes: a surface made for the other kind is made again.
  static std::pair<int, int> made{0, 0};
  // made remembers the size of the last surface created here, across windows. Going from the zone
  // feed to the credits, for example, frees the 338 by 330 surface and makes one of the canvas's
  // width; the text then appears a frame later.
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
  s.wrap = kTextWrap;
  s.xscale = s.yscale = sc->textscale;
  // Coordinates here are inside the surface. The feed's surface is placed at x 10, so 10 is taken
  // off to put the text at kFrameLeft + kTextMargin on screen. position is the height of the
  // text's middle, counted from the surface's top edge.
  c.text(feed ? kFrameLeft + kTextMargin - 10 : 180, sc->position, sc->text, s);
  c.screen_target();
  c.surface_draw(kSurfaceWindowText, feed ? 10 : 0, feed ? 120 : kListTop);
}

void WindowTop::draw(World& w) {
  MenuWindow* m = open_menu(w);
  if (!m) return;
  // The map is drawn before the strip, so the strip covers its upper edge where they overlap.
  if (m->key == win::zonemap) w.canvas().picture(picture_id(w, "city_map"), kZoneMapX, kZoneMapY, PictureDraw{});
  if (m->key != win::dismissconfirm && m->key != win::supercode && !m->small)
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
  // A release inside the frame is left to the pop-up's buttons; one outside closes the pop-up and
  // nothing more here.
  if (!hit(w, px, py)) w.destroy(this);
}

void MiniWindow::destroyed(World& w) {
  for (ObjectId id : minibutton) w.destroy(id);
  // Set for the next frame and not done at once, so the release that closed the pop-up is over by
  // then.
  if (Scroller* s = w.first<Scroller>()) s->enable_taps_next_frame();
}

void MiniWindow::draw(World& w) {
  draw_self(w);
  TextStyle s;
  s.valign = VAlign::Middle;
  s.xscale = s.yscale = 0.7;
  // In the recruitment room the text stands beside the currency icon and so starts 15 pixels
  // further right than elsewhere.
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
  // Only the right and bottom edges are limited: a frame 150 wide asked for at x 300 opens at 198,
  // while one asked for at x 20 stays there.
  const PictureInfo& frame = w.pictures().info(picture_id(w, "popup_frame"));
  MiniWindow* mini = w.spawn<MiniWindow>();
  // Kept on screen: right edge at most x 348, bottom at most y 530.
  mini->x = std::min(x, 348 - frame.width);
  mini->y = std::min(y, 530 - frame.height);
  for (int i = 0; i < 2; ++i) {
    Button* b = mini->button(w, i);
    // create has already made both buttons, but before the pop-up had its place, so their
    // positions are set again from the final corner. Button 0 is the green one, button 1 the red
    // one below it.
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
  // Spawned just before goto_screen, the overlay has to outlive the change of screen;
  // Button::timer removes it.
  persistent = true;
  picture = picture_id(w, "transition");
}

MenuWindow* open_menu(World& w) { return w.first<MenuWindow>(); }
bool popup_open(World& w) { return w.first<MiniWindow>() != nullptr; }

namespace {

// Whether a point lies on the full-size window's opaque frame: a rectangle
// whose corners are rounded a little less than a circle of 18 pixels.
bool under_window_frame(double px, double py) {
  constexpr double kLeft = 8, kTop = 56, kRight = 352, kBottom = 566, kRadius = 18;
  if (px < kLeft || px > kRight || py < kTop || py > kBottom) return false;
  // The distance to the nearest point of the rectangle shrunk by the radius. The corner (8, 56) is
  // 18 off in both directions, and 648 is more than 324, so it lies outside. The point (8, 300) is
  // 18 off in x alone, and 324 just passes.
  const double dx = px - std::clamp(px, kLeft + kRadius, kRight - kRadius);
  const double dy = py - std::clamp(py, kTop + kRadius, kBottom - kRadius);
  return dx * dx + dy * dy <= kRadius * kRadius;
}

}  // namespace

void draw_unless_hidden(World& w, PictureId id, double x, double y, const PictureDraw& how) {
  const MenuWindow* m = open_menu(w);
  // Skipping is limited to cases where the box is exact and the frame large: a turned picture, a
  // small window or an invalid id goes straight to the canvas.
  if (m && !m->small && how.angle == 0 && w.pictures().valid(id)) {
    const PictureInfo& p = w.pictures().info(id);
    const double ax = std::fabs(how.xscale), ay = std::fabs(how.yscale);
    // A negative scale mirrors the picture about its origin, so the far side becomes the near one.
    // With width 40, origin 10 and xscale -1 at x 100, the box runs from 70 to 110, not from 90 to
    // 130.
    const double left = x - (how.xscale < 0 ? p.width - p.origin_x : p.origin_x) * ax;
    const double top = y - (how.yscale < 0 ? p.height - p.origin_y : p.origin_y) * ay;
    const double right = left + p.width * ax, bottom = top + p.height * ay;
    // The frame is convex: a box is under it when its four corners are.
    if (under_window_frame(left, top) && under_window_frame(right, top) && under_window_frame(left, bottom) &&
        under_window_frame(right, bottom))
      return;
  }
  w.canvas().picture(id, x, y, how);
}

void close_windows(World& w) {
  // One layer per call: with a pop-up over a window only the pop-up goes, and the window and its
  // key stay.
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
  // Every key names a registered window (ui/window_keys.h); an unknown one
  // is a fault of the caller, caught here in debug builds (a release build
  // shows the empty window with its close button).
  assert(registry().find_window(key) && "unknown window key");
  // Whatever is open goes first: one window at a time.
  w.destroy_all<MiniWindow>();
  w.destroy_all<MenuWindow>();
  // Must come before the spawn, since MenuWindow::create picks its kind by this key.
  game(w).windowopened = key;
  return w.spawn<MenuWindow>();
}

// ---------------------------------------------------------------- navigation

void set_screen_button(Game& g, int slot, Object* o) { g.uibutton[static_cast<size_t>(slot)] = o ? o->id() : kNoObject; }

Button* screen_button(World& w, int slot, int fn) {
  Button* b = w.get_as<Button>(game(w).uibutton[static_cast<size_t>(slot)]);
  // A slot can hold a different button than the caller means, so the type and function are
  // compared and a mismatch counts as no button.
  if (b && (b->buttontype != "room" || static_cast<int>(b->buttonfunction) != fn)) return nullptr;
  return b;
}

Button* place_screen_button(World& w, int slot, int fn, const char* picture, double x, double y, bool present,
                            int layer) {
  Game& g = game(w);
  // Can be called again and again for the same slot: a button that is there is only moved, a
  // missing one is made, and an unwanted one is destroyed. The picture and the layer are applied
  // only when the button is made.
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
    // The bars' buttons persist between screens, so coming back to the control room makes only
    // those that are gone.
    if (w.get(g.uibutton[static_cast<size_t>(slot)])) continue;
    const bool top = slot <= 3;
    Button* b = make_button(w, "ui", slot, top ? "top_buttons" : "bottom_buttons", kGeneralButtons[slot - 1].x,
                            kGeneralButtons[slot - 1].y);
    // The slot number is also the button's function. Slots 1 to 3 take frames 0 to 2 of the top
    // picture, slots 4 to 8 frames 0 to 4 of the bottom one, and those lead to rooms 1 to 5.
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
    // The slots from 9 up belong to the room being left. They are emptied so that the new room
    // does not take an old id for one of its own; the bars' slots are kept.
    for (size_t slot = 9; slot < g.uibutton.size(); ++slot) g.uibutton[slot] = kNoObject;
    // With a pop-up open, close_windows has removed only that and left the key set, so it is
    // cleared here as well.
    g.windowopened = "";
    w.goto_screen(target);
    // Four tenths of a second later this button's timer takes the overlay away and plays the
    // room's entry sound.
    button.arm(0, kFps * 4 / 10);
  };
  if (g.tutorialcompleted == 1) {
    g.sound("snd_room_transition");
    // Pressing the button of the current room makes its sound but leaves any open window as it is.
    if (target == w.screen()) return;
    g.offlinereportcheck = 0;
    go();
    return;
  }
  // While the tutorial runs only the button its waiting stage points at acts.
  Tutorial* t = w.first<Tutorial>();
  // tutorialpause alone is not enough: a tap on this button that also ends a stage's text has just
  // set it to 1 in before_release, while pausedatrelease is still 0.
  if (!t || t->pausedatrelease != 1 || t->tutorialpause != 1) return;
  if (tutorial_button_for_stage(static_cast<int>(t->tutorialx)) != static_cast<int>(button.buttonfunction)) return;
  g.sound("snd_room_transition");
  // The guide resumes even when the player is already in the right room. Otherwise its text stays
  // hidden until the Transition is gone, because Tutorial::draw waits for that.
  if (target != w.screen()) go();
  t->tutorialpause = 0;
}

void ui_function(World& w, Button& b) {
  Game& g = game(w);
  const int fn = static_cast<int>(b.buttonfunction);
  switch (fn) {
    case kUiClose: {
      // A copy, because close_windows empties windowopened before the parent is looked at.
      const std::string key = g.windowopened;
      static const std::map<std::string, std::string> parent{
          {win::heroinfo, win::heroroster},
          {win::iteminfo, win::itemmenu},
          {win::dismissconfirm, win::heroinfo},
          {win::herogalleryinfo, win::herogallery},
          {win::materialgalleryinfo, win::materialgallery},
          {win::classup, win::heroinfo},
      };
      g.sound(key == win::dismissconfirm ? snd::cancel : snd::close);
      auto it = parent.find(key);
      if (key == win::offlinereport) {
        g.offlinereportcheck = 0;
      } else if (it == parent.end()) {
        // Only closing a window without a parent resets the list's place. Going from a hero's
        // gallery details back to the gallery keeps it, and gallery_spawn reads it again.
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
      open_window(w, fn == kUiHeroRoster ? win::heroroster : fn == kUiItems ? win::itemmenu : win::settings);
      break;
    case kUiGoRecruitment:
    case kUiGoLab:
    case kUiGoControl:
    case kUiGoTraining:
    case kUiGoShop:
      // The shop stays shut for the whole tutorial; for the other rooms change_screen decides.
      if (fn == kUiGoShop && g.tutorialcompleted != 1) break;
      change_screen(w, b, fn - 3);
      break;
    case kUiClassUp:
      // The window opens whether or not the promotion went through; only the sound depends on it.
      if (g.class_up()) g.sound("snd_promotion");
      open_window(w, win::classup);
      break;
    case kUiDismiss:
      g.sound(snd::select);
      open_window(w, win::dismissconfirm);
      break;
    case kUiDismissOk:
      g.sound(snd::proceed);
      // Done before the roster opens, so that the list is built from the state without the
      // dismissed hero.
      g.dismiss_hero();
      open_window(w, win::heroroster);
      break;
    case kUiSoundSwitch:
      g.soundtoggle = g.soundtoggle == 1 ? 0 : 1;
      // Frame 0 is on and 1 is off, the same as settings_spawn sets when the window opens.
      b.frame = g.soundtoggle == 1 ? 0 : 1;
      break;
    case kUiMusicSwitch: {
      g.musictoggle = g.musictoggle == 1 ? 0 : 1;
      b.frame = g.musictoggle == 1 ? 0 : 1;
      Audio& a = *w.platform().audio;
      // The switch's 0 or 1 serves directly as the volume, for the music and the room's ambience
      // alike, so both keep their handles and can be turned up again.
      a.set_volume(g.bgm, g.musictoggle);
      a.set_volume(g.ambience, g.musictoggle);
      break;
    }
    case kUiHeroGallery: g.sound(snd::select); open_window(w, win::herogallery); break;
    case kUiMaterialGallery: g.sound(snd::select); open_window(w, win::materialgallery); break;
    case kUiCredits: g.sound(snd::select); open_window(w, win::credits); break;
    case kUiSuperCode: g.sound(snd::select); open_window(w, win::supercode); break;
    case kUiAchievements: {
      g.sound(snd::select);
      Achievements& a = *w.platform().achievements;
      // When the service is not available the tap only asks for a login; showing the achievements
      // then takes another tap.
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
