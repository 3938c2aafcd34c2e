/*
 * Runs the guide as a small state machine driven by releases. While a line shows, a release moves
 * to the next one, and a release on a stage's last line steps to the next stage and starts
 * waiting. The wait ends through the alarm set by resume_in_a_second or when change_screen clears
 * tutorialpause. Each frame step notes when the line on screen last changed, which times the cue,
 * and draw shows either the darkened text or the arrow from the same fields.
 */
#include "ui/tutorial.h"

#include <map>

#include "base/content.h"
#include "core/content_texts.h"
#include "core/game.h"
#include "core/subsystems.h"
#include "ui/layout.h"
#include "ui/widgets.h"

namespace cw {

namespace {
// How many lines the loader asks for in each stage: stage 0 reads the keys 0.0 to 0.4, stage 7
// reads 7.0 to 7.8. A line added to the text file shows only once its stage's count here is
// raised.
constexpr int kStageLines[8] = {5, 2, 1, 3, 2, 6, 5, 9};
// The cue stands at the lower left, beside the guide's picture.
constexpr Point kCue{24, 548};
constexpr double kCueScale = 0.8;
constexpr Color kCueColor{255, 224, 58, 255};
}

const std::vector<std::vector<std::string>>& tutorial_lines() {
  // Kept per content folder, as the other texts are.
  static std::map<std::string, std::vector<std::vector<std::string>>> cache;
  const KeyedText& t = content_text("text/tutorial.txt");
  auto it = cache.find(t.file());
  if (it != cache.end()) return it->second;
  std::vector<std::vector<std::string>> out(8);
  for (int stage = 0; stage < 8; ++stage)
    for (int line = 0; line < kStageLines[stage]; ++line)
      out[static_cast<size_t>(stage)].push_back(required_text(t, std::to_string(stage) + "." + std::to_string(line)));
  // The reference stays good when another content file is added later, because a std::map does not
  // move its entries.
  return cache.emplace(t.file(), std::move(out)).first->second;
}

namespace {
const ContentCheck kTutorialCheck("tutorial", [] { tutorial_lines(); });
}  // namespace

// During a wait tutorialx already holds the stage to come, so case 1 is the button that leads to
// stage 1's text, pressed after stage 0 has been read.
int tutorial_button_for_stage(int stage) {
  switch (stage) {
    case 1: return kUiGoRecruitment;
    case 4: return kUiGoLab;
    case 6: return kUiGoTraining;
    case 7: return kUiGoControl;
    default: return 0;
  }
}

Tutorial::Tutorial() {
  persistent = true;
  layer = kLayerTutorial;
}

void Tutorial::create(World&) {
  tutorialtext = tutorial_lines();
  tutorialx = tutorialy = tutorialheight = 0;
  tutoriallength = static_cast<double>(tutorialtext[0].size());
  tutorialpause = 0;
}

void Tutorial::timer(World&, int) { tutorialpause = 0; }

void Tutorial::step(World& w) {
  const double key = tutorialpause == 0 ? tutorialx * 100 + tutorialy : -1;
  if (key == line_key_) return;
  line_key_ = key;
  line_since_ = w.frame_number();
}

bool Tutorial::cue_showing(const World& w) const {
  return tutorialpause == 0 && line_key_ >= 0 && w.frame_number() - line_since_ >= kTutorialCueDelay;
}

void Tutorial::before_release(World& w, double, double) {
  pausedatrelease = tutorialpause;
  if (tutorialpause != 0) return;
  if (tutorialy < tutoriallength - 1) {
    tutorialy += 1;
    return;
  }
  // Stage 0 has five lines: four releases bring tutorialy to 4, and the fifth lands here, setting
  // tutorialx to 1 and tutoriallength to 2. After stage 7 there is no next entry, so the length
  // becomes 0 and the guide ends below.
  tutorialpause = 1;
  tutorialheight += 1;
  size_t next = static_cast<size_t>(tutorialheight);
  tutoriallength = next < tutorialtext.size() ? static_cast<double>(tutorialtext[next].size()) : 0;
  tutorialx = tutorialheight;
  tutorialy = 0;
  if (tutorialx == 8) {
    game(w).tutorialcompleted = 1;
    w.destroy(this);
  }
}

void Tutorial::draw(World& w) {
  Game& g = game(w);
  if (g.tutorialcompleted != 0 || w.first<Transition>()) return;
  Canvas& c = w.canvas();
  if (tutorialpause == 0) {
    // A newly made surface is left for the next frame, so the guide first shows one frame late.
    if (!c.surface_exists(kSurfaceTutorial)) {
      c.surface_create(kSurfaceTutorial, 360, 640);
      return;
    }
    c.surface_clear(kSurfaceTutorial, Color{0, 0, 0, 0}, 0);
    c.surface_target(kSurfaceTutorial);
    c.rect(0, 0, 360, 640, kBlack, 0.95);
    c.picture(picture_id(w, "tutorial_guide"), 290, 490, PictureDraw{});
    size_t stage = static_cast<size_t>(tutorialx), line = static_cast<size_t>(tutorialy);
    if (stage < tutorialtext.size() && line < tutorialtext[stage].size())
      draw_text(w, 20, 150, tutorialtext[stage][line], HAlign::Left, VAlign::Top, kWhite, 1, 300);
    // In the yellow of the badges' rims; still, so a still screen stays
    // still.
    if (cue_showing(w))
      draw_text(w, kCue.x, kCue.y, kTutorialCue, HAlign::Left, VAlign::Middle, kCueColor, kCueScale);
    c.screen_target();
    c.surface_draw(kSurfaceTutorial, 0, 0);
    return;
  }
  // The arrow points at a bottom button; an open window lies over that
  // corner of the screen, and the arrow never lies over a window.
  int button = tutorial_button_for_stage(static_cast<int>(tutorialx));
  // Function 4 leads to screen 1 and so on, hence the 3. A player already in that room gets no
  // arrow.
  if (button == 0 || w.screen() == button - 3 || open_menu(w)) return;
  PictureDraw how;
  how.frame = static_cast<int>(w.beat(8));
  c.picture(picture_id(w, "tutorial_arrow"), kGeneralButtons[button - 1].x, 530, how);
}

namespace {
// The Game's step makes the guide of a new game.
const SubsystemRegistrar registrar([](Subsystems& s) {
  s.tutorial = [](World& w) {
    if (!w.first<Tutorial>()) w.spawn<Tutorial>();
  };
});
}  // namespace

}  // namespace cw
