// The Metagen Lab screen: the chambers, the modify window, the choose lists
// and the upgrade window; the rules they follow are in lab_logic.cpp.
#include "creation/metagen_lab.h"

#include <algorithm>
#include <cmath>

#include "core/game.h"
#include "creation/lab_figures.h"
#include "ui/deco.h"
#include "ui/layout.h"
#include "ui/registry.h"
#include "ui/room_kit.h"
#include "ui/scroller.h"
#include "ui/widgets.h"
#include "ui/window_keys.h"

namespace cw {

namespace {

// Slots of the screen's own buttons.
constexpr int kChamberSlot = 10;  // 10 to 12

// The screen.
constexpr Point kChamberPlaces[3][3] = {
    {{70, 300}, {180, 300}, {290, 300}},
    {{70, 290}, {180, 265}, {290, 290}},
    {{66, 270}, {180, 240}, {294, 270}},
};
constexpr Point kScientists[2] = {{118, 452}, {250, 452}};
constexpr Point kMachines[2] = {{36, 440}, {324, 440}};
// The same height as kMarkerRise in lab_figures.cpp, which places the countdown badge; change the
// two together.
constexpr double kMarkerRise = 100;

// The modify window: the panel fills the window below its heading strip;
// the recruit slot and the tube sockets sit where the panel has them, and
// the price and "Modify" share the display at its foot.
constexpr Point kPanel{180, 321};
constexpr Point kRecruitSlot{180, 221};
constexpr double kTubeY = 372;
// Rows go by lab level and columns by tube. The zeros are fillers: modify_menu_spawn makes only as
// many tubes as the level, so they are not read.
constexpr double kTubeX[3][3] = {{180, 0, 0}, {120, 240, 0}, {80, 180, 280}};
constexpr Point kPrice{102, 478};
constexpr Point kModifyButton{245, 478};

// The choose lists.
constexpr double kRowHeight = 50;
constexpr Point kEmptyListText{180, 300};

// Can be null when the button is not on screen, so callers test the result.
Button* chamber_button(World& w, int chamber) {
  return screen_button(w, kChamberSlot + chamber, kLabChamber + chamber);
}

// The recruit slot and the tubes draw what they hold over their picture.
class LabSlot : public Button {
 public:
  int tube = -1;  // -1: the recruit slot
  // A tube below 0 selects the recruit slot's drawing; otherwise tube is an index into
  // materialchoosen. In both cases a choice that is missing from its catalogue is drawn as the
  // prompt, which keeps -1 from being used as a row or frame.
  void draw(World& w) override {
    draw_self(w);
    Game& g = game(w);
    if (tube < 0) {
      const int r = recruit_row(g.recruitgrid, g.recruitchoosen);
      if (g.recruitchoosen.empty() || r < 0) {
        draw_text(w, x, y, "Choose#Recruit", HAlign::Center, VAlign::Middle, kWhite, 0.7);
        return;
      }
      PictureDraw how;
      how.frame = g.recruitgrid[idx(r)].portrait;
      how.xscale = how.yscale = 0.85;
      w.canvas().picture(picture_id(w, "recruit_portraits"), x, y, how);
      return;
    }
    const std::string& name = g.materialchoosen[idx(tube)];
    const int m = material_row(g.materialgrid, name);
    if (name == kNoMaterial || m < 0) {
      draw_text(w, x, y, "Choose#Material", HAlign::Center, VAlign::Middle, kWhite, 0.6);
      return;
    }
    PictureDraw how;
    // The catalogue row doubles as the icon's frame, so the icon strip must keep the order of
    // materialgrid.
    how.frame = m;
    how.xscale = how.yscale = 0.9;
    w.canvas().picture(picture_id(w, "material_icons"), x, y, how);
  }
};

// For a tube, fn must be kLabTube + tube: the tap handler works out the tube from fn, while the
// drawing goes by the tube field.
LabSlot* make_slot(World& w, int fn, const char* pic, double x, double y, int tube) {
  LabSlot* b = w.spawn<LabSlot>();
  b->buttontype = "room";
  b->buttonfunction = fn;
  b->picture = picture_id(w, pic);
  b->x = x;
  b->y = y;
  b->tube = tube;
  return b;
}

// Keeps timer 1 running while the lab is on screen: a modification that
// was counting down when the game closed completes after the restart.
// Also shows the chambers closed while the countdown runs.
class CountdownWatch : public Object {
 public:
  void step(World& w) override {
    Game& g = game(w);
    resume_countdown(g);
    // Each level has two frames, closed and then open: level 1 uses 0 and 1, level 2 uses 2 and 3,
    // level 3 uses 4 and 5. They are set again on every step, so the chambers follow the lab's
    // state without being told of a change.
    const int closed = (lab_level(g) - 1) * 2;
    const bool counting = lab_state(g) == LabState::CountingDown;
    for (int c = 0; c < 3; ++c)
      if (Button* b = chamber_button(w, c)) b->frame = counting ? closed : closed + 1;
  }
};

void draw_markers(World& w) {
  const PictureId marker = picture_id(w, "marker_tap");
  // A counting chamber opens nothing: it shows its count alone.
  const bool counting = lab_state(game(w)) == LabState::CountingDown;
  // A finished outcome keeps its markers, since tapping a chamber is then the way to the result.
  for (int c = 0; c < 3 && !counting; ++c) {
    Button* b = chamber_button(w, c);
    if (!b) continue;
    PictureDraw how;
    how.frame = static_cast<int>(w.beat(8) % 4);
    w.canvas().picture(marker, b->x, b->y - kMarkerRise, how);
  }
  draw_chamber_countdowns(w);
}

void draw_modify_menu(World& w) {
  Game& g = game(w);
  PictureDraw panel;
  panel.frame = lab_level(g) - 1;
  w.canvas().picture(picture_id(w, "modify_panel"), kPanel.x, kPanel.y, panel);
  // The same test as in start_modification, so the notice stands in for the price exactly when the
  // roster would refuse the hero.
  if (static_cast<double>(g.hero.size()) >= g.herolimit) {
    draw_text(w, kPrice.x, kPrice.y, "Hero limit!", HAlign::Center, VAlign::Middle, kRed, 0.9);
    return;
  }
  const double price = modify_price(g);
  // Red means start_modification would answer TooPoor; having exactly the price is enough and
  // stays white.
  draw_amount(w, "icon_herobucks", kPrice.x, kPrice.y, price, g.herobucks < price ? kRed : kWhite);
}

void draw_component_menu(World& w) {
  // The scroller's presence tells that the list has rows: component_menu_spawn destroys it when it
  // made none.
  if (w.first<Scroller>()) return;
  const bool recruits = game(w).windowopened == win::chooserecruitmenu;
  draw_text(w, kEmptyListText.x, kEmptyListText.y, recruits ? "No Recruits#Available" : "No Materials#Available",
            HAlign::Center, VAlign::Middle, kWhite, 1.1);
}

void draw_recruit_row(World& w, ScrollRow& row, double x, double y) {
  Game& g = game(w);
  draw_text(w, x, y, row.buttontext, HAlign::Center);
  // The row carries only the recruit's name, so the portrait is looked up by it among the first
  // ten catalogue rows. Without a match the name stands alone.
  for (size_t r = 0; r < g.recruitgrid.size() && r < 10; ++r) {
    if (g.recruitgrid[r].name != row.buttontext) continue;
    PictureDraw how;
    how.frame = g.recruitgrid[r].portrait;
    how.xscale = how.yscale = 0.5;
    w.canvas().picture(picture_id(w, "recruit_portraits"), x - 130, y, how);
    break;
  }
}

// The group a material belongs to, by its catalogue row.
std::pair<const char*, const char*> material_kind(int row) {
  // The bounds are exclusive: row 9 is still Secondary, 10 to 49 are Tier 1, 50 to 89 Tier 2 and
  // 90 onwards Tier 3. Reordering the catalogue would move materials into other groups.
  if (row < 10) return {"Secondary", ""};
  if (row < 50) return {"Primary", "Tier 1"};
  if (row < 90) return {"Primary", "Tier 2"};
  return {"Primary", "Tier 3"};
}

void draw_material_row(World& w, ScrollRow& row, double x, double y) {
  Game& g = game(w);
  // For a material the row's number is its catalogue row, which component_menu_spawn gave it; it
  // picks both the stock figure and the icon.
  const int m = static_cast<int>(row.buttonfunction);
  if (m < 0 || m >= static_cast<int>(g.materialgrid.size())) return;
  const Material& mat = g.materialgrid[idx(m)];
  PictureDraw icon;
  icon.frame = m;
  icon.xscale = icon.yscale = 0.6;
  w.canvas().picture(picture_id(w, "material_icons"), x - 132, y, icon);
  draw_text(w, x - 95, y - 10, row.buttontext + " x" + shown_number(mat.amount), HAlign::Left, VAlign::Middle,
            kHighlight, 0.8);
  const auto [group, tier] = material_kind(m);
  draw_text(w, x - 95, y + 12, group, HAlign::Left, VAlign::Middle, kWhite, 0.6);
  if (*tier) draw_text(w, x + 150, y + 12, tier, HAlign::Right, VAlign::Middle, kWhite, 0.6);
}

void recruit_row_tapped(World& w, ScrollRow&) {
  Game& g = game(w);
  // List rows are numbered from the cell minus one, so the one is added back: the recruit in cell
  // 3 has number 2. If the cell is empty, the list stays open.
  if (choose_recruit(g, idx(g.buttonnumber) + 1)) open_window(w, win::modifymenu);
}

void material_row_tapped(World& w, ScrollRow&) {
  Game& g = game(w);
  const int m = static_cast<int>(g.buttonnumber);
  // The stock is checked here as well because fill_tube returns nothing: without this the window
  // would change although no tube was filled.
  if (m < 0 || m >= static_cast<int>(g.materialgrid.size()) || g.materialgrid[idx(m)].amount <= 0) return;
  fill_tube(g, static_cast<int>(g.materialselect), m);
  open_window(w, win::modifymenu);
}

void upgrade_lab(World& w, Game& g) { upgrade_room(w, g.metagenlablevel, metagen_buttons_spawn); }

void chamber_tapped(World& w, Game& g) {
  g.sound(snd::select);
  // Each tap on a chamber starts from an empty selection, whatever the state. This takes nothing
  // from a running modification, which holds its own recruit and materials in heromodification.
  g.recruitchoosen = "";
  give_selection_back(g);
  switch (lab_state(g)) {
    case LabState::Free: open_window(w, win::modifymenu); break;
    case LabState::OutcomeReady: open_window(w, win::completedmodifymenu); break;
    case LabState::CountingDown: break;
  }
}

void tube_tapped(World& w, Game& g, int tube) {
  // Level 1 opens tube 0 alone, level 2 tubes 0 and 1, and level 3 all three.
  if (tube >= lab_level(g)) return;
  g.sound("snd_select_material");
  if (g.materialchoosen[idx(tube)] == kNoMaterial) {
    // The list's rows know only their material, so the tube is remembered here for
    // material_row_tapped. A filled tube is emptied instead, and it takes a second tap to reach
    // the list.
    g.materialselect = tube;
    open_window(w, win::choosematerialmenu);
  } else {
    empty_tube(g, tube);
  }
}

// "Modify": the chamber closes on the selection and its window follows the
// countdown, with the music hushed until the outcome.
void modify_tapped(World& w, Game& g) {
  // Any refusal leaves the window and the selection as they were, without telling the player which
  // check failed.
  if (start_modification(g) != ModifyStart::Started) return;
  close_windows(w);
  open_window(w, win::completedmodifymenu);
  g.sound("snd_metagen_chamber_open");
  // The volume comes back through after_modify_calculate, which timer 1 calls when the countdown
  // ends.
  set_music_volume(w, kHushedMusicVolume);
}

}  // namespace

// Levels count from 1 and chambers from 0, and both are clamped: level 2 with chamber 1 gives
// (180, 265), while level 5 with chamber -1 gives (66, 270).
Point chamber_place(int level, int chamber) {
  return kChamberPlaces[idx(std::clamp(level, 1, 3) - 1)][idx(std::clamp(chamber, 0, 2))];
}

// ------------------------------------------------------------ the screen

void metagen_buttons_spawn(World& w) {
  Game& g = game(w);
  const int level = lab_level(g);
  place_upgrade_button(w, level);
  for (int c = 0; c < 3; ++c) {
    // Beneath the windows.
    const Point at = chamber_place(level, c);
    Button* b = place_screen_button(w, kChamberSlot + c, kLabChamber + c, "chamber", at.x, at.y, true, kLayerFigures);
    // The chambers start open; CountdownWatch closes them on its step if a modification is
    // counting down.
    b->frame = (level - 1) * 2 + 1;
  }
  // The counts let this function run again on a screen already set up without doubling the staff
  // or the machines. The buttons above carry no such check here.
  if (w.count<Deco>() == 0) {
    static constexpr const char* kPictures[2] = {"scientist_1", "scientist_2"};
    for (size_t i = 0; i < 2; ++i) {
      Deco* d = w.spawn<Deco>();
      d->picture = picture_id(w, kPictures[i]);
      // Three equal waypoints give the scientist a single place to be.
      d->set_waypoints({kScientists[i].x, kScientists[i].x, kScientists[i].x},
                       {kScientists[i].y, kScientists[i].y, kScientists[i].y});
      d->sounds = {"snd_lab_staff_1", "snd_lab_staff_2", "snd_lab_staff_3"};
      if (i == 1) d->xscale = -1;
    }
  }
  // Tested apart from the scientists, so that a lab reaching level 3 gets its machines even though
  // the staff already stands there.
  if (level == 3 && w.count<StationaryDeco>() == 0) {
    static constexpr const char* kPictures[2] = {"machine_1", "machine_2"};
    for (size_t i = 0; i < 2; ++i) {
      StationaryDeco* m = w.spawn<StationaryDeco>();
      m->picture = picture_id(w, kPictures[i]);
      m->x = kMachines[i].x;
      m->y = kMachines[i].y;
    }
  }
  // One watch is enough for all three chambers, since they share one modification.
  if (!w.first<CountdownWatch>()) w.spawn<CountdownWatch>();
}

void metagen_button_function(World& w, int fn) {
  Game& g = game(w);
  // A reference, not a copy: it follows windowopened as windows open and close. Each case
  // therefore tests it before calling anything that changes windows.
  const std::string& key = g.windowopened;
  switch (fn) {
    case kLabClose:
      if (key.empty()) break;
      g.sound(snd::close);
      if (key == win::modifymenu) {
        // Leaving the modify window gives up the selection, so the materials go back to the stock
        // first. Closing a choose list only steps back to the modify window and leaves the tubes
        // filled.
        give_selection_back(g);
        close_windows(w);
      } else if (key == win::chooserecruitmenu || key == win::choosematerialmenu) {
        close_windows(w);
        open_window(w, win::modifymenu);
      } else {
        close_windows(w);
      }
      break;
    case kLabUpgradeButton:
      // Locked until the tutorial is completed, and while any window is open.
      if (g.tutorialcompleted != 1 || !key.empty()) break;
      g.sound(snd::select);
      open_window(w, win::metagenupgrade);
      break;
    case kLabChamber:
    case kLabChamber + 1:
    case kLabChamber + 2:
      // Ignored under an open window; otherwise a tap would empty the tubes while the player is
      // still choosing.
      if (key.empty()) chamber_tapped(w, g);
      break;
    case kLabUpgrade:
      if (key == win::metagenupgrade) upgrade_lab(w, g);
      break;
    case kLabModify:
      if (key != win::modifymenu) break;
      g.sound(snd::proceed);
      modify_tapped(w, g);
      break;
    case kLabRecruitSlot:
      if (key != win::modifymenu) break;
      g.sound("snd_select_hero_recruit");
      open_window(w, win::chooserecruitmenu);
      break;
    case kLabTube:
    case kLabTube + 1:
    case kLabTube + 2:
      // The tubes' function numbers are consecutive, so the difference is the tube index, 0 to 2.
      if (key == win::modifymenu) tube_tapped(w, g, fn - kLabTube);
      break;
    case kLabRename:
      // The same condition under which OutcomeWatch shows the button, so a failure cannot be
      // renamed.
      if (key != win::completedmodifymenu || lab_state(g) != LabState::OutcomeReady || g.modifysuccess != 1) break;
      g.sound(snd::select);
      // tempname holds the dialog's request, not a name. While it is set, OutcomeWatch reads
      // replies, and rename_reply accepts only the one whose request matches it.
      g.tempname = w.platform().text_input->open(kRenameTitle, "");
      break;
    case kLabDone:
      if (key != win::completedmodifymenu || lab_state(g) != LabState::OutcomeReady) break;
      g.sound(snd::proceed);
      lab_done(w);
      break;
    default: break;
  }
}

void modify_menu_spawn(World& w, MenuWindow& menu) {
  Game& g = game(w);
  const int level = lab_level(g);
  menu.add(make_button(w, "room", kLabClose, "close_button", kCloseButton.x, kCloseButton.y));
  menu.add(make_button(w, "room", kLabModify, "button_long_green", kModifyButton.x, kModifyButton.y, "Modify", 0.8));
  menu.add(make_slot(w, kLabRecruitSlot, "recruit_slot", kRecruitSlot.x, kRecruitSlot.y, -1));
  // Locked tubes are not made at all, so the level alone decides how many materials can go in.
  for (int t = 0; t < level; ++t)
    menu.add(make_slot(w, kLabTube + t, "material_tube", kTubeX[level - 1][t], kTubeY, t));
}

void component_menu_spawn(World& w, MenuWindow& menu) {
  Game& g = game(w);
  menu.add(make_button(w, "room", kLabClose, "close_button", kCloseButton.x, kCloseButton.y));
  Scroller* s = make_scroller(w);
  s->position = 150;
  int rows = 0;
  // Both choose lists share this function, and the open window's key tells which one to fill.
  if (g.windowopened == win::chooserecruitmenu) {
    // A hole keeps its place, so the rows keep the list's order and gaps.
    for (size_t cell = 1; cell < g.selectedrecruit.size(); ++cell) {
      if (g.selectedrecruit[cell].empty()) continue;
      // Serves as both position and number. With cells 1 and 3 filled, the rows stand at 0 and 100
      // with numbers 0 and 2, and the hole between them stays blank.
      const double k = static_cast<double>(cell - 1);
      make_row(w, false, k * kRowHeight, g.selectedrecruit[cell], "recruit", k);
      ++rows;
    }
  } else {
    for (size_t m = 0; m < g.materialgrid.size(); ++m) {
      const Material& mat = g.materialgrid[m];
      if (mat.found != 1 || mat.amount <= 0) continue;
      // Materials close up instead: the position counts the rows made so far, while the number is
      // the catalogue row. If row 14 is the second material in stock, it stands at 50 with number
      // 14.
      make_row(w, false, rows * kRowHeight, mat.name, "material", static_cast<double>(m));
      ++rows;
    }
  }
  // With no scroller left, draw_component_menu shows its message that nothing is available.
  if (rows == 0) w.destroy(s);
}

namespace {
// Joins the screen, its windows and its list rows to the registry. The button names must cover the
// same function numbers that metagen_button_function handles.
Registrar screen_registrar([](Registry& r) {
  ScreenKind s;
  s.title = "Metagen Lab";
  s.entry_sound = "snd_room_metagen_lab";
  s.spawn = metagen_buttons_spawn;
  s.room = metagen_button_function;
  s.draw = draw_markers;
  r.screen(metagen_lab, s);
  r.name_buttons("room", metagen_lab,
                 {{kLabClose, "lab.close"},
                  {kLabUpgradeButton, "lab.upgrade-button"},
                  {kLabChamber, "lab.chamber-1"},
                  {kLabChamber + 1, "lab.chamber-2"},
                  {kLabChamber + 2, "lab.chamber-3"},
                  {kLabUpgrade, "lab.upgrade"},
                  {kLabModify, "lab.modify"},
                  {kLabRecruitSlot, "lab.recruit-slot"},
                  {kLabTube, "lab.tube-1"},
                  {kLabTube + 1, "lab.tube-2"},
                  {kLabTube + 2, "lab.tube-3"},
                  {kLabRename, "lab.rename"},
                  {kLabDone, "lab.done"}});

  WindowKind modify;
  modify.spawn = modify_menu_spawn;
  modify.draw = draw_modify_menu;
  r.window(win::modifymenu, modify);

  WindowKind recruits;
  recruits.spawn = component_menu_spawn;
  recruits.draw = draw_component_menu;
  recruits.row = draw_recruit_row;
  r.window(win::chooserecruitmenu, recruits);

  // Copied once the recruits' window is complete, so both lists have the same spawn and draw and
  // differ only in how a row is drawn.
  WindowKind materials = recruits;
  materials.row = draw_material_row;
  r.window(win::choosematerialmenu, materials);

  r.window(win::metagenupgrade, upgrade_window("Metagen Lab", &Game::metagenlablevel));

  // These keys must match the kinds that component_menu_spawn passes to make_row, or a tapped row
  // would not find its handler.
  r.row("recruit", RowKind{recruit_row_tapped});
  r.row("material", RowKind{material_row_tapped});
});
}  // namespace

}  // namespace cw
