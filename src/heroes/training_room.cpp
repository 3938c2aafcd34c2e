// The Training Room screen: the trainers, the class menu of a trainer's
// four trainings, the training roster with its "Train" pop-up, the training
// window that shows the animation and the result, and the room's upgrade
// window.
#include "heroes/training_room.h"

#include <algorithm>
#include <cmath>

#include "core/game.h"
#include "core/subsystems.h"
#include "heroes/hero_row.h"
#include "ui/layout.h"
#include "ui/registry.h"
#include "ui/room_kit.h"
#include "ui/scroller.h"
#include "ui/widgets.h"
#include "ui/window_keys.h"

namespace cw {

namespace {

// The stored level is held to 1 to 3, so a level of 0 is treated as 1 and the trainer loop below
// can rely on the range.
int room_level(const Game& g) { return std::clamp(static_cast<int>(g.trainingroomlevel), 1, 3); }

constexpr int kTrainerSlot = 10;  // 10 to 12

// The trainers stand on the gym floor, beneath any window.
constexpr int kLayerTrainers = kLayerFigures + 1;

// Indexed by tier, 0 to 2, like the sounds on the next line.
constexpr const char* kTrainerPictures[3] = {"trainer_1", "trainer_2", "trainer_3"};
constexpr const char* kTrainerSounds[3] = {"snd_trainer_1", "snd_trainer_2", "snd_trainer_3"};
constexpr const char* kTrainingSound = "snd_training";

// The more trainers there are, the closer together they stand.
constexpr Point kTrainerPlaces[3][3] = {
    {{180, 380}, {0, 0}, {0, 0}},
    {{110, 380}, {250, 380}, {0, 0}},
    {{66, 380}, {180, 380}, {294, 380}},
};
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


// Turns the running beat into a frame by wrapping it at the picture's frame count: beat 10 of a
// 4-frame picture gives frame 2. A picture without frames counts as having one, which keeps the
// modulo from dividing by zero.
int animated_frame(const World& w, PictureId id, int ticks_per_frame) {
  const auto frames = static_cast<std::int64_t>(std::max<size_t>(1, w.pictures().info(id).frames.size()));
  return static_cast<int>(w.beat(ticks_per_frame) % frames);
}

void upgrade_training_room(World& w, Game& g) { upgrade_room(w, g.trainingroomlevel, training_buttons_spawn); }

// ------------------------------------------------------------ drawing

void draw_pointers(World& w) {
  // The trainers answer only once the tutorial is done; until then no
  // pointer invites a tap.
  if (game(w).tutorialcompleted != 1) return;
  const PictureId id = picture_id(w, "pointer");
  PictureDraw how;
  how.frame = animated_frame(w, id, 8);
  // A tier without a button gets no pointer. The position is read from the button itself, so the
  // pointers follow when the trainers move closer together at a higher level.
  for (int tier = 0; tier < 3; ++tier)
    if (Button* t = screen_button(w, kTrainerSlot + tier, kTrainer + tier))
      w.canvas().picture(id, t->x, t->y - kPointerRise, how);
}

void draw_class_menu(World& w) {
  Game& g = game(w);
  draw_heading(w, "Training");
  w.canvas().picture(picture_id(w, kTrainerPictures[training_tier(g)]), kMenuTrainer.x, kMenuTrainer.y, PictureDraw{});
  const double cost = training_cost(g);
  // The price turns red only when the balance is below it; a balance exactly equal to the price
  // stays white, since it still covers the training.
  draw_amount(w, "icon_herobucks", 180, kMenuPriceY, cost, g.herobucks < cost ? kRed : kWhite);
}

void draw_training_roster(World& w) {
  Game& g = game(w);
  draw_heading(w, g.trainingclass[training_tier(g)][training_column(g)]);
}

void training_row(World& w, ScrollRow& row, double x, double y) { draw_hero_stats_row(w, row, x, y); }

// Both function numbers are handled in the pop-up branch of training_button_function; a new button
// here needs a case there too.
void training_row_tap(World& w, ScrollRow&) { open_hero_row_popup(w, kTrain, "Train", kTrainingReturn, "Return"); }

// "Train": the animation of the training's tier and column, the music
// hushed, and the training window in place of the pop-up and the roster.
void train_tapped(World& w, Game& g) {
  // The start comes first because it takes the fee and applies the gain; the rest is only
  // presentation. With no hero, another training running or too few Hero Bucks, nothing below
  // happens and the pop-up stays open.
  if (start_training(g) != TrainingStart::Started) return;
  g.sound(kTrainingSound);
  set_music_volume(w, kHushedMusicVolume);
  close_windows(w);  // the pop-up
  close_windows(w);  // the roster
  // The picture's name is built from the choice: tier 1 and column 2 give "training_1_2". Every
  // tier and column pair therefore needs a picture named this way.
  g.tempsprite = picture_id(w, "training_" + std::to_string(training_tier(g)) + "_" +
                                   std::to_string(training_column(g)));
  // Despite its name, `spriteindex` holds the number of frames here, at least 1.
  // draw_training_window uses it as the divisor when it wraps the animation.
  g.spriteindex = static_cast<double>(std::max<size_t>(1, w.pictures().info(g.tempsprite).frames.size()));
  open_window(w, win::trainingmenu);
}

// Only reads what train_tapped and the sequence left in the Game: picture, frame count, current
// image and timer. Drawing never advances the training, so it may run any number of times per
// step.
void draw_training_window(World& w) {
  Game& g = game(w);
  if (const HeroRecord* h = training_hero(g)) draw_heading(w, h->name);
  const std::string training = g.trainingclass[training_tier(g)][training_column(g)];
  draw_text(w, 180, kTrainingNameY, training + "!", HAlign::Center, VAlign::Middle, kWhite, 1.1);
  if (g.tempsprite != kNoPicture) {
    PictureDraw how;
    const double frames = std::max(1.0, g.spriteindex);
    // The image counter may run past the last frame and is wrapped: image 7 of a 6-frame picture
    // shows frame 1. A negative counter is raised to 0 first, as fmod would keep its sign and give
    // a negative frame.
    how.frame = static_cast<int>(std::fmod(std::max(0.0, g.trainingimage), frames));
    how.xscale = how.yscale = kAnimationScale;
    w.canvas().picture(g.tempsprite, kAnimation.x, kAnimation.y, how);
  }
  // The comparison is strict, so with a gain step of 9 the line first appears at step 10. The gain
  // itself was applied at the start; this only reveals it.
  if (g.trainingtimer > kTrainingGainStep)
    draw_text(w, 180, kResultY, training_result_text(g), HAlign::Center, VAlign::Middle, kHighlight, 1.3);
}

}  // namespace

// ------------------------------------------------------------ the training

std::string training_result_text(const Game& g) { return kResultWords[training_column(g)] + shown_number(g.statsadd); }

void training_sequence_tick(World& w) {
  Game& g = game(w);
  // Idle and running steps end here, so the music and the windows are touched once, on the step
  // that finishes the sequence.
  if (training_step(g) != TrainingStep::Finished) return;
  set_music_volume(w, 1);
  close_windows(w);
  // The same tier and column stay chosen, so the next hero tapped gets
  // the same training.
  open_window(w, g.herobucks >= training_cost(g) ? win::trainingroster : win::classmenu);
}

// ------------------------------------------------------------ the screen

Point trainer_place(int level, int tier) {
  // Level 2 and tier 1 pick row 1, column 1, which is {250, 380}. Out-of-range arguments are
  // clamped, but a tier at or above the level yields the {0, 0} filler, so callers must not show a
  // trainer there.
  return kTrainerPlaces[idx(std::clamp(level, 1, 3) - 1)][idx(std::clamp(tier, 0, 2))];
}

void training_buttons_spawn(World& w) {
  Game& g = game(w);
  const int level = room_level(g);
  place_upgrade_button(w, level);
  // The loop covers all three tiers, whatever the level, and passes `tier < level` along: at level
  // 2 it is true for tiers 0 and 1 and false for tier 2, whose place is a filler.
  for (int tier = 0; tier < 3; ++tier) {
    const Point at = trainer_place(level, tier);
    place_screen_button(w, kTrainerSlot + tier, kTrainer + tier, kTrainerPictures[tier], at.x, at.y, tier < level,
                        kLayerTrainers);
  }
}

// Handles the pop-up first, then the windows and the floor buttons. Numbers without a case are
// ignored.
void training_button_function(World& w, int fn) {
  Game& g = game(w);
  // The pop-up over the roster answers alone while it is open, and only then.
  if (popup_open(w)) {
    if (fn == kTrain) {
      train_tapped(w, g);
    } else if (fn == kTrainingReturn) {
      g.sound(snd::close);
      // One call closes only the pop-up and leaves the roster beneath it open for another hero.
      close_windows(w);
    }
    return;
  }
  // The floor buttons for the upgrade and the trainers answer only while no window is open, so a
  // tap cannot start a second choice behind one.
  const bool no_window = g.windowopened.empty();
  switch (fn) {
    case kTrainingClose: {
      g.sound(snd::close);
      // Closing the roster steps back to the trainer's menu, where another training can be picked;
      // closing any other window leads back to the room.
      if (g.windowopened == win::trainingroster) open_window(w, win::classmenu);
      else close_windows(w);
      break;
    }
    case kTrainingUpgradeButton:
      if (g.tutorialcompleted != 1 || !no_window) break;
      g.sound(snd::select);
      open_window(w, win::trainingupgrade);
      break;
    case kTrainer:
    case kTrainer + 1:
    case kTrainer + 2:
      // A timer of -1 means that no training is running. Any other value blocks the trainers,
      // which keeps the chosen tier from changing while the sequence still uses it.
      if (g.tutorialcompleted != 1 || g.trainingtimer != -1 || !no_window) break;
      g.sound(kTrainerSounds[fn - kTrainer]);
      // Function 12 gives tier 2. The tier is stored before the menu opens, because the menu's
      // captions, picture and price all depend on it.
      g.trainingselect = fn - kTrainer;
      open_window(w, win::classmenu);
      break;
    case kTrainingUpgrade: upgrade_training_room(w, g); break;
    case kTrainingChoice:
    case kTrainingChoice + 1:
    case kTrainingChoice + 2:
    case kTrainingChoice + 3:
      g.sound(snd::select);
      // Function 16 gives column 2, max health. If the price is not covered, the choice is refused
      // and the class menu stays open, though the select sound has already played.
      if (choose_training(g, fn - kTrainingChoice)) open_window(w, win::trainingroster);
      break;
    default: break;
  }
}

void class_menu_spawn(World& w, MenuWindow& menu) {
  Game& g = game(w);
  menu.add(make_button(w, "room", kTrainingClose, "close_button", kCloseButton.x, kCloseButton.y));
  const auto& names = g.trainingclass[training_tier(g)];
  // Button order is column order: the functions run from 14 to 17 and the captions come from the
  // trainer's row of names. The centres lie at y 326, 380, 434 and 488.
  for (int c = 0; c < 4; ++c)
    menu.add(make_button(w, "room", kTrainingChoice + c, "button_wide_green", kChoiceX, kChoiceTop + c * kChoiceGap,
                         names[idx(c)], 0.7));
}

void training_roster_spawn(World& w, MenuWindow& menu) {
  Game& g = game(w);
  Scroller* s = make_scroller(w);
  // A row's offset follows its roster index, not a running count, so an empty record leaves a gap:
  // index 3 sits at 300 even if index 2 is empty. The same index is the row's function, by which
  // draw_hero_stats_row finds the hero.
  for (size_t i = 0; i < g.hero.size(); ++i)
    if (!g.hero[i].empty()) make_row(w, true, static_cast<double>(i) * kRowHeight, g.hero[i].name, "training",
                                     static_cast<double>(i));
  s->position = 150;
  menu.add(make_button(w, "room", kTrainingClose, "close_button", kCloseButton.x, kCloseButton.y));
}

namespace {
// Ties the screen, its button names, its windows and its row kind to the functions above. The
// "room" and "training" keys must match those given to make_button and make_row.
Registrar screen_registrar([](Registry& r) {
  ScreenKind s;
  s.title = "Training Room";
  s.entry_sound = "snd_room_training_room";
  s.spawn = training_buttons_spawn;
  s.room = training_button_function;
  s.draw = draw_pointers;
  r.screen(training_room, s);
  r.name_buttons("room", training_room,
                 {{kTrainingClose, "training.close"},
                  {kTrainingUpgradeButton, "training.upgrade-button"},
                  {kTrainer, "training.trainer-1"},
                  {kTrainer + 1, "training.trainer-2"},
                  {kTrainer + 2, "training.trainer-3"},
                  {kTrainingUpgrade, "training.upgrade"},
                  {kTrainingChoice, "training.fans"},
                  {kTrainingChoice + 1, "training.energy"},
                  {kTrainingChoice + 2, "training.health"},
                  {kTrainingChoice + 3, "training.power"},
                  {kTrain, "training.train"},
                  {kTrainingReturn, "training.return"}});

  r.window(win::trainingupgrade, upgrade_window("Training Room", &Game::trainingroomlevel));
  r.window(win::classmenu, WindowKind{class_menu_spawn, draw_class_menu, nullptr, false});
  r.window(win::trainingroster, WindowKind{training_roster_spawn, draw_training_roster, training_row, false});
  // The training window has no buttons: it ends with the sequence.
  r.window(win::trainingmenu, WindowKind{[](World&, MenuWindow&) {}, draw_training_window, nullptr, false});
  r.row("training", RowKind{training_row_tap});
});

// The sequence hangs on a Game timer rather than on the training window, so its steps and its end
// do not depend on drawing.
const SubsystemRegistrar sequence_registrar([](Subsystems& s) { s.timers[kTimerTraining] = training_sequence_tick; });
}  // namespace

}  // namespace cw
