// The settings window of the top bar and what it leads to: the sound and
// music switches, the credits, and the two galleries with their detail
// windows. The galleries only read the catalogues' discovered and found
// flags; a hidden entry shows as "???" and can still be opened.
#include "ui/settings.h"

#include <algorithm>
#include <string>

#include "core/content_texts.h"
#include "core/game.h"
#include "ui/layout.h"
#include "ui/registry.h"
#include "ui/save_copy.h"
#include "ui/scroller.h"
#include "ui/widgets.h"
#include "ui/window_keys.h"

namespace cw {

namespace {

// The settings grid: the two switches on top, then the galleries and the
// achievements, then the credits, the super codes and sharing.
constexpr double kGridX[3] = {70, 180, 290};
// The two switches sit 55 pixels either side of the middle, 180, not in the columns of the
// three-wide grid.
constexpr double kSwitchX[2] = {125, 235};
constexpr double kGridY[3] = {200, 330, 460};
constexpr double kBigButton = 1.5;

// The galleries use thin rows.
constexpr double kRowHeight = 50;
// Relative to the row's centre: a row at x = 180 has its picture at 62.
constexpr double kRowPictureDx = -118;

// A hero's gallery details: the portrait under the heading, the recipe,
// then the powers.
constexpr Point kHeroPicture{180, 172};
constexpr double kMaterialsY = 250, kMaterialLineY = 280, kMaterialLineStep = 28;
// The powers follow the recipe's last line.
constexpr double kPowersGap = 22, kPowersTextGap = 24;
constexpr double kPowersWrap = kTextWrap;

// A material's gallery details.
constexpr Point kMaterialPicture{180, 180};
constexpr double kDescriptionY = 262;
constexpr double kDescriptionWrap = kTextWrap;
// The smallest size of the credits' text.
constexpr double kCreditsSmallest = 0.7;

const char* const kHidden = "???";

// The recipe chosen by the last tapped row, whose index ScrollRow::released stored in
// buttonnumber. Null when that number is outside the grid, so callers must test it. The pointer
// leads into the Game's own grid and is not a copy.
const HeroRecipe* shown_recipe(const Game& g) {
  if (g.buttonnumber < 0 || g.buttonnumber >= static_cast<double>(g.herocombinationgrid.size())) return nullptr;
  return &g.herocombinationgrid[idx(g.buttonnumber)];
}

// The same lookup for materials; buttonnumber is shared by both galleries, so its meaning depends
// on which details window is open.
const Material* shown_material(const Game& g) {
  if (g.buttonnumber < 0 || g.buttonnumber >= static_cast<double>(g.materialgrid.size())) return nullptr;
  return &g.materialgrid[idx(g.buttonnumber)];
}

void draw_frame_of(World& w, const char* picture, int frame, double x, double y, double scale) {
  PictureDraw how;
  how.frame = frame;
  how.xscale = how.yscale = scale;
  w.canvas().picture(picture_id(w, picture), x, y, how);
}

void add_close(World& w, MenuWindow& menu) {
  menu.add(make_button(w, "ui", kUiClose, "close_button", kCloseButton.x, kCloseButton.y));
}

// Returns the button after handing it to the menu, so that the caller can still adjust it, as
// settings_spawn does with the switches' frames.
Button* add_big(World& w, MenuWindow& menu, int fn, const char* picture, double x, double y) {
  Button* b = make_button(w, "ui", fn, picture, x, y);
  b->xscale = b->yscale = kBigButton;
  menu.add(b);
  return b;
}

// ------------------------------------------------------------ rows

void hero_row(World& w, ScrollRow& row, double x, double y) {
  Game& g = game(w);
  draw_text(w, x, y, row.buttontext, HAlign::Center);
  const size_t h = idx(row.buttonfunction);
  // The grid index doubles as the frame number, so the frames of hero_portraits must stay in the
  // order of herocombinationgrid. An undiscovered hero's row shows its text alone.
  if (h < g.herocombinationgrid.size() && g.herocombinationgrid[h].discovered == 1)
    draw_frame_of(w, "hero_portraits", static_cast<int>(h), x + kRowPictureDx, y, 0.5);
}

void material_row(World& w, ScrollRow& row, double x, double y) {
  Game& g = game(w);
  draw_text(w, x, y, row.buttontext, HAlign::Center);
  const size_t m = idx(row.buttonfunction);
  // As with the heroes, the frames of material_icons must follow the order of materialgrid.
  if (m < g.materialgrid.size() && g.materialgrid[m].found == 1)
    draw_frame_of(w, "material_icons", static_cast<int>(m), x + kRowPictureDx, y, 0.7);
}

// The row itself is not needed: its index is already in buttonnumber, from which the details
// window reads it.
void open_hero_details(World& w, ScrollRow&) {
  close_windows(w);
  open_window(w, win::herogalleryinfo);
}

void open_material_details(World& w, ScrollRow&) {
  close_windows(w);
  open_window(w, win::materialgalleryinfo);
}

// ------------------------------------------------------------ details

void draw_hero_details(World& w) {
  Game& g = game(w);
  const HeroRecipe* r = shown_recipe(g);
  if (!r) return;
  const bool known = r->discovered == 1;
  draw_heading(w, known ? r->name : kHidden);
  if (known) draw_frame_of(w, "hero_portraits", static_cast<int>(g.buttonnumber), kHeroPicture.x, kHeroPicture.y, 1);
  draw_text(w, 180, kMaterialsY, "Materials:", HAlign::Center, VAlign::Middle, kHighlight, 1);
  double y = kMaterialLineY;
  for (const std::string* c : {&r->component1, &r->component2, &r->component3}) {
    if (known && *c == kNoMaterial) continue;
    draw_text(w, 180, y, known ? *c : kHidden, HAlign::Center, VAlign::Middle, kWhite, 0.9);
    y += kMaterialLineStep;
  }
  if (!known) return;
  const double powers_y = y + kPowersGap;
  draw_heading(w, "Powers", powers_y);
  draw_text(w, 180, powers_y + kPowersTextGap, prose_lines(w, r->powers, kPowersWrap, 0.9), HAlign::Center,
            VAlign::Top, kWhite, 0.9, kPowersWrap);
}

void draw_material_details(World& w) {
  Game& g = game(w);
  const Material* m = shown_material(g);
  if (!m || m->found != 1) return;
  draw_heading(w, m->name);
  draw_frame_of(w, "material_icons", static_cast<int>(g.buttonnumber), kMaterialPicture.x, kMaterialPicture.y,
                kBigButton);
  draw_text(w, 180, kDescriptionY, prose_lines(w, m->description, kDescriptionWrap, 0.9), HAlign::Center,
            VAlign::Top, kWhite, 0.9, kDescriptionWrap);
}

}  // namespace

// Joins the file's entries with "#" between them: a, b and c become "a#b#c". A file with no
// entries throws a ContentError, so the result always stands for at least one line.
std::string credits_text() {
  const KeyedText& file = content_text("text/credits.txt");
  if (file.list("line").empty()) throw ContentError(file.file(), 0, "no 'line = ...' entries");
  std::string text;
  bool first = true;
  for (const std::string& line : file.list("line")) {
    // A flag is used rather than a test for empty text, so that an empty first entry still gets
    // its separator.
    if (!first) text += "#";
    text += line;
    first = false;
  }
  return text;
}

namespace {
// The text is thrown away; the check is there for the error that credits_text raises on a file
// without entries.
const ContentCheck kCreditsCheck("credits", [] { credits_text(); });
}  // namespace

void settings_spawn(World& w, MenuWindow& menu) {
  Game& g = game(w);
  add_close(w, menu);
  // The switches show the state the game holds as the window opens.
  add_big(w, menu, kUiSoundSwitch, "switch_sound", kSwitchX[0], kGridY[0])->frame = g.soundtoggle == 1 ? 0 : 1;
  add_big(w, menu, kUiMusicSwitch, "switch_music", kSwitchX[1], kGridY[0])->frame = g.musictoggle == 1 ? 0 : 1;
  add_big(w, menu, kUiHeroGallery, "btn_hero_gallery", kGridX[0], kGridY[1]);
  add_big(w, menu, kUiMaterialGallery, "btn_material_gallery", kGridX[1], kGridY[1]);
  add_big(w, menu, kUiAchievements, "btn_achievements", kGridX[2], kGridY[1]);
  add_big(w, menu, kUiCredits, "btn_credits", kGridX[0], kGridY[2]);
  add_big(w, menu, kUiSuperCode, "btn_supercode", kGridX[1], kGridY[2]);
  menu.add(make_button(w, "ui", kUiShareGame, "btn_share", kGridX[2], kGridY[2]));
  save_copy_buttons(w, menu);
}

void credits_spawn(World& w, MenuWindow& menu) {
  add_close(w, menu);
  // Read once: the credits do not change while the game runs. Each
  // credit keeps its line, name and address together: the credits are set
  // as large as lets the widest line fit, but no smaller than still reads
  // well; a line that still does not fit is laid out as prose.
  static const std::string text = credits_text();
  double scale = 1;
  size_t start = 0;
  while (true) {
    const size_t hash = text.find('#', start);
    const std::string line = text.substr(start, hash == std::string::npos ? std::string::npos : hash - start);
    scale = std::min(scale, std::max(kCreditsSmallest, fitted_scale(w, line, 1, kTextWrap - 4)));
    if (hash == std::string::npos) break;
    start = hash + 1;
  }
  make_scroller(w)->set_text(w, prose_lines(w, text, kTextWrap, scale), kTextWrap, false, scale);
}

// Builds both galleries and tells them apart by windowopened, which must already name the window
// being built. Every entry gets a row, hidden ones too, so a row's number is always its index in
// the grid.
void gallery_spawn(World& w, MenuWindow& menu) {
  Game& g = game(w);
  add_close(w, menu);
  // The scroller has to exist before the rows: make_row takes each row's height on screen from its
  // position and leaves the last row's offset in it. With 20 rows that offset is 950, and
  // apply_bounds then stops the list at -500, with the last row at 450.
  Scroller* s = make_scroller(w);
  // Back from a detail window the list shows where it was left.
  s->position = g.tempscrollery;
  if (g.windowopened == win::herogallery) {
    for (size_t h = 0; h < g.herocombinationgrid.size(); ++h) {
      const HeroRecipe& r = g.herocombinationgrid[h];
      // Entry 3, for example, lies at offset 150 and carries 3 as its function, which a tap copies
      // to buttonnumber.
      make_row(w, false, static_cast<double>(h) * kRowHeight, r.discovered == 1 ? r.name : kHidden,
               "herogalleryinfo", static_cast<double>(h));
    }
  } else {
    for (size_t m = 0; m < g.materialgrid.size(); ++m) {
      const Material& mat = g.materialgrid[m];
      make_row(w, false, static_cast<double>(m) * kRowHeight, mat.found == 1 ? mat.name : kHidden,
               "materialgalleryinfo", static_cast<double>(m));
    }
  }
}

// Only the close button is made here; the draw routines read the chosen entry from the Game each
// time.
void gallery_info_spawn(World& w, MenuWindow& menu) { add_close(w, menu); }

namespace {
Registrar settings_registrar([](Registry& r) {
  r.window(win::settings, WindowKind{settings_spawn, nullptr, nullptr, false});
  r.window(win::credits, WindowKind{credits_spawn, nullptr, nullptr, false});
  r.window(win::herogallery, WindowKind{gallery_spawn, nullptr, hero_row, false});
  r.window(win::materialgallery, WindowKind{gallery_spawn, nullptr, material_row, false});
  r.window(win::herogalleryinfo, WindowKind{gallery_info_spawn, draw_hero_details, nullptr, false});
  r.window(win::materialgalleryinfo, WindowKind{gallery_info_spawn, draw_material_details, nullptr, false});
  // These row types must match the strings gallery_spawn gives to make_row, or a tap would find no
  // handler and only play its sound.
  r.row("herogalleryinfo", RowKind{open_hero_details});
  r.row("materialgalleryinfo", RowKind{open_material_details});
});
}  // namespace

}  // namespace cw
