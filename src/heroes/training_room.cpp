// The Training Room screen: the trainers, the class menu of a trainer's
// four trainings, the training roster with its "Train" pop-up, the training
// window that shows the animation and the result, and the room's upgrade
// window.
#include "heroes/training_room.h"

#include "heroes/hero_row.h"
#include "ui/room_upgrade.h"

#include <algorithm>
#include <cmath>

#include "core/game.h"
#include "ui/layout.h"
#include "creation/recruitment_room.h"
#include "heroes/rank.h"
#include "platform/journal.h"
#include "ui/registry.h"
#include "ui/scroller.h"
#include "ui/widgets.h"

namespace cw {

namespace {

size_t idx(double v) { return static_cast<size_t>(v); }
int room_level(const Game& g) { return std::clamp(static_cast<int>(g.trainingroomlevel), 1, 3); }
size_t tier_of(const Game& g) { return idx(std::clamp(g.trainingselect, 0.0, 2.0)); }
size_t column_of(const Game& g) { return idx(std::clamp(g.classselect, 0.0, 3.0)); }
double tier_cost(const Game& g) { return g.trainingcost[tier_of(g)]; }

constexpr int kUpgradeSlot = 9;
constexpr int kTrainerSlot = 10;  // 10 to 12

// The trainers stand on the gym floor, beneath any window.
constexpr int kLayerRoomButtons = kLayerFigures;
constexpr int kLayerTrainers = kLayerFigures + 1;

constexpr const char* kTrainerPictures[3] = {"trainer_1", "trainer_2", "trainer_3"};
constexpr const char* kTrainerSounds[3] = {"snd_trainer_1", "snd_trainer_2", "snd_trainer_3"};
constexpr const char* kTrainingSound = "snd_training";

// The more trainers there are, the closer together they stand.
constexpr Point kTrainerPlaces[3][3] = {
    {{180, 380}, {0, 0}, {0, 0}},
    {{110, 380}, {250, 380}, {0, 0}},
    {{66, 380}, {180, 380}, {294, 380}},
};
constexpr double kUpgradeButtonX = 326, kUpgradeButtonY = 112;
constexpr double kPointerRise = 92;

// The class menu: the trainer, the price, then the four trainings.
constexpr Point kMenuTrainer{180, 182};
constexpr double kMenuPriceY = 270;
constexpr double kChoiceX = 180, kChoiceTop = 326, kChoiceGap = 54;

// The training roster.
constexpr double kRowHeight = 100;

// The training window.
constexpr double kTrainingNameY = 150;
constexpr Point kAnimation{180, 310};
constexpr double kAnimationScale = 1.5;
constexpr double kResultY = 470;

// Result lines by column.
constexpr const char* kResultWords[4] = {"Fans +", "Energy +", "Health +", "Power +"};


HeroRecord* chosen_hero(Game& g) {
  if (g.buttonnumber < 0 || g.buttonnumber >= static_cast<double>(g.hero.size())) return nullptr;
  HeroRecord& h = g.hero[idx(g.buttonnumber)];
  return h.empty() ? nullptr : &h;
}

void set_music_volume(World& w, Game& g, double volume) {
  if (g.musictoggle != 1) return;
  Audio& a = *w.platform().audio;
  a.set_volume(g.bgm, volume);
  a.set_volume(g.ambience, volume);
}

// Draws a currency sign followed by an amount, the pair centred on x.
void draw_amount(World& w, const char* icon, double x, double y, double amount, Color color) {
  const std::string text = shown_number(amount);
  const double text_w = w.canvas().text_width(text, 1);
  const double left = x - (24 + 6 + text_w) / 2;
  w.canvas().picture(picture_id(w, icon), left + 12, y, PictureDraw{});
  draw_text(w, left + 30, y, text, HAlign::Left, VAlign::Middle, color);
}

int animated_frame(const World& w, PictureId id, int ticks_per_frame) {
  const auto frames = static_cast<std::int64_t>(std::max<size_t>(1, w.pictures().info(id).frames.size()));
  return static_cast<int>(w.frame_number() / ticks_per_frame % frames);
}

void upgrade_training_room(World& w, Game& g) { upgrade_room(w, g.trainingroomlevel, training_buttons_spawn); }

// ------------------------------------------------------------ drawing

void draw_pointers(World& w) {
  const PictureId id = picture_id(w, "pointer");
  PictureDraw how;
  how.frame = animated_frame(w, id, 8);
  for (int tier = 0; tier < 3; ++tier)
    if (Button* t = screen_button(w, kTrainerSlot + tier, kTrainer + tier))
      w.canvas().picture(id, t->x, t->y - kPointerRise, how);
}

void draw_class_menu(World& w) {
  Game& g = game(w);
  draw_heading(w, "Training");
  w.canvas().picture(picture_id(w, kTrainerPictures[tier_of(g)]), kMenuTrainer.x, kMenuTrainer.y, PictureDraw{});
  const double cost = tier_cost(g);
  draw_amount(w, "icon_herobucks", 180, kMenuPriceY, cost, g.herobucks < cost ? kRed : kWhite);
}

void draw_training_roster(World& w) {
  Game& g = game(w);
  draw_heading(w, g.trainingclass[tier_of(g)][column_of(g)]);
}

void training_row(World& w, ScrollRow& row, double x, double y) { draw_hero_stats_row(w, row, x, y); }

void training_row_tap(World& w, ScrollRow&) { open_hero_row_popup(w, kTrain, "Train", kTrainingReturn, "Return"); }

void draw_training_window(World& w) {
  Game& g = game(w);
  if (const HeroRecord* h = chosen_hero(g)) draw_heading(w, h->name);
  draw_text(w, 180, kTrainingNameY, std::string(g.trainingclass[tier_of(g)][column_of(g)]) + "!", HAlign::Center,
            VAlign::Middle, kWhite, 1.1);
  if (g.tempsprite != kNoPicture) {
    PictureDraw how;
    const double frames = std::max(1.0, g.spriteindex);
    how.frame = static_cast<int>(std::fmod(std::max(0.0, g.trainingimage), frames));
    how.xscale = how.yscale = kAnimationScale;
    w.canvas().picture(g.tempsprite, kAnimation.x, kAnimation.y, how);
  }
  if (g.trainingtimer > kTrainingGainStep)
    draw_text(w, 180, kResultY, training_result_text(g), HAlign::Center, VAlign::Middle, kHighlight, 1.3);
}

}  // namespace

// ------------------------------------------------------------ the training

std::string training_result_text(const Game& g) { return kResultWords[column_of(g)] + shown_number(g.statsadd); }

bool start_training(World& w) {
  Game& g = game(w);
  HeroRecord* h = chosen_hero(g);
  const size_t tier = tier_of(g), column = column_of(g);
  if (!h || g.trainingtimer != -1 || g.herobucks < g.trainingcost[tier]) return false;
  g.sound(kTrainingSound);
  set_music_volume(w, g, kTrainingMusicVolume);
  g.use_hero_bucks(g.trainingcost[tier]);
  g.trainingtimer = 0;
  close_windows(w);  // the pop-up
  close_windows(w);  // the roster
  // Training ends any deployment; the hero does not go back out by itself.
  const int zone = zone_index(h->status);
  if (zone >= 0) g.zoneheronumber[idx(zone)] -= 1;
  g.tempsprite = picture_id(w, "training_" + std::to_string(tier) + "_" + std::to_string(column));
  g.spriteindex = static_cast<double>(std::max<size_t>(1, w.pictures().info(g.tempsprite).frames.size()));
  g.trainingimage = 0;
  h->deedcountdown = 0;
  h->status = "Idle";
  h->assignment = "Idle";
  g.arm(kTimerTraining, kTrainingStepFrames);
  open_window(w, "trainingmenu");
  return true;
}

void training_calculate(World& w) {
  Game& g = game(w);
  HeroRecord* h = chosen_hero(g);
  if (!h) return;
  static constexpr double kGain[3][2] = {{1, 5}, {5, 10}, {10, 20}};
  const size_t tier = tier_of(g);
  const double n = w.random().rounded(kGain[tier][0], kGain[tier][1]);
  g.statsadd = n;
  const int k = class_index(h->heroclass);
  const double limit = g.statslimit[idx(std::max(0, k))];
  switch (column_of(g)) {
    case 0:
      h->fans = std::min(h->fans + n, g.fanlimit);
      g.rank_update();
      break;
    case 1: h->maxenergy = std::min(h->maxenergy + n, limit); break;
    case 2: h->maxhealth = std::min(h->maxhealth + n, limit); break;
    default: h->power = std::min(h->power + n, limit); break;
  }
}

void training_sequence_tick(World& w) {
  Game& g = game(w);
  if (g.trainingtimer == -1) return;
  g.trainingtimer += 1;
  if (g.trainingtimer >= kTrainingSteps) {
    set_music_volume(w, g, 1);
    g.trainingtimer = -1;
    close_windows(w);
    // The same tier and column stay chosen, so the next hero tapped gets
    // the same training.
    open_window(w, g.herobucks >= tier_cost(g) ? "trainingroster" : "classmenu");
    return;
  }
  if (g.trainingimage >= g.spriteindex) g.trainingimage = 0;
  else g.trainingimage += 1;
  if (g.trainingtimer == kTrainingGainStep) training_calculate(w);
  g.arm(kTimerTraining, kTrainingStepFrames);
}

// ------------------------------------------------------------ the screen

Point trainer_place(int level, int tier) {
  return kTrainerPlaces[idx(std::clamp(level, 1, 3) - 1)][idx(std::clamp(tier, 0, 2))];
}

void training_buttons_spawn(World& w) {
  Game& g = game(w);
  const int level = room_level(g);
  place_screen_button(w, kUpgradeSlot, kTrainingUpgradeButton, "button_upgrade_small", kUpgradeButtonX,
                      kUpgradeButtonY, level < 3, kLayerRoomButtons);
  for (int tier = 0; tier < 3; ++tier) {
    const Point at = trainer_place(level, tier);
    place_screen_button(w, kTrainerSlot + tier, kTrainer + tier, kTrainerPictures[tier], at.x, at.y, tier < level,
                        kLayerTrainers);
  }
}

void training_button_function(World& w, int fn) {
  Game& g = game(w);
  // The pop-up over the roster answers alone while it is open, and only then.
  if (popup_open(w)) {
    if (fn == kTrain) {
      start_training(w);
    } else if (fn == kTrainingReturn) {
      g.sound(snd::close);
      close_windows(w);
    }
    return;
  }
  const bool no_window = g.windowopened.empty();
  switch (fn) {
    case kTrainingClose: {
      g.sound(snd::close);
      if (g.windowopened == "trainingroster") open_window(w, "classmenu");
      else close_windows(w);
      break;
    }
    case kTrainingUpgradeButton:
      if (g.tutorialcompleted != 1 || !no_window) break;
      g.sound(snd::select);
      open_window(w, "trainingupgrade");
      break;
    case kTrainer:
    case kTrainer + 1:
    case kTrainer + 2:
      if (g.tutorialcompleted != 1 || g.trainingtimer != -1 || !no_window) break;
      g.sound(kTrainerSounds[fn - kTrainer]);
      g.trainingselect = fn - kTrainer;
      open_window(w, "classmenu");
      break;
    case kTrainingUpgrade: upgrade_training_room(w, g); break;
    case kTrainingChoice:
    case kTrainingChoice + 1:
    case kTrainingChoice + 2:
    case kTrainingChoice + 3:
      g.sound(snd::select);
      if (g.herobucks < tier_cost(g)) break;
      g.classselect = fn - kTrainingChoice;
      open_window(w, "trainingroster");
      break;
    default: break;
  }
}

void training_upgrade_spawn(World& w, MenuWindow& menu) { recruitment_upgrade_spawn(w, menu); }

void class_menu_spawn(World& w, MenuWindow& menu) {
  Game& g = game(w);
  menu.add(make_button(w, "room", kTrainingClose, "close_button", kCloseButton.x, kCloseButton.y));
  const auto& names = g.trainingclass[tier_of(g)];
  for (int c = 0; c < 4; ++c)
    menu.add(make_button(w, "room", kTrainingChoice + c, "button_wide_green", kChoiceX, kChoiceTop + c * kChoiceGap,
                         names[idx(c)], 0.7));
}

void training_roster_spawn(World& w, MenuWindow& menu) {
  Game& g = game(w);
  Scroller* s = make_scroller(w);
  for (size_t i = 0; i < g.hero.size(); ++i)
    if (!g.hero[i].empty()) make_row(w, true, static_cast<double>(i) * kRowHeight, g.hero[i].name, "training",
                                     static_cast<double>(i));
  s->position = 150;
  menu.add(make_button(w, "room", kTrainingClose, "close_button", kCloseButton.x, kCloseButton.y));
}

namespace {
Registrar screen_registrar([](Registry& r) {
  ScreenKind s;
  s.title = "Training Room";
  s.entry_sound = "snd_room_training_room";
  s.spawn = training_buttons_spawn;
  s.room = training_button_function;
  s.draw = draw_pointers;
  r.screen(training_room, s);

  WindowKind upgrade_window;
  upgrade_window.spawn = training_upgrade_spawn;
  upgrade_window.draw = [](World& w) { draw_upgrade_offer(w, "Training Room", game(w).trainingroomlevel); };
  r.window("trainingupgrade", upgrade_window);

  r.window("classmenu", WindowKind{class_menu_spawn, draw_class_menu, nullptr, false});
  r.window("trainingroster", WindowKind{training_roster_spawn, draw_training_roster, training_row, false});
  // The training window has no buttons: it ends with the sequence.
  r.window("trainingmenu", WindowKind{[](World&, MenuWindow&) {}, draw_training_window, nullptr, false});
  r.row("training", RowKind{training_row_tap});
});
}  // namespace

}  // namespace cw
