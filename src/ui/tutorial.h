// The tutorial: a guide's lines over a darkened screen, stage by stage,
// waiting between stages for the player to do what the last line asked.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/runtime.h"

namespace cw {

class Tutorial : public Object {
 public:
  Tutorial();
  std::vector<std::vector<std::string>> tutorialtext;  // [stage][line]
  double tutorialx = 0;       // the current stage; 8 when finished
  double tutorialy = 0;       // the line shown
  double tutorialheight = 0;  // stages ended
  double tutoriallength = 5;  // lines of the current stage
  double tutorialpause = 0;   // 1 while waiting for the player

  void create(World& w) override;
  // Whether the tutorial was waiting when the current release began: the
  // bottom buttons judge by it, so the release that ends a stage's text
  // does not also resume the next stage, and a resumed stage opens on its
  // first line.
  double pausedatrelease = 0;
  void before_release(World& w, double x, double y) override;
  void step(World& w) override;
  void timer(World& w, int index) override;
  void draw(World& w) override;
  // The one-second resume used by the hire and the lab's "Done".
  void resume_in_a_second() { arm(0, kFps); }
  // Whether the "tap to continue" cue shows: once the line on screen has
  // stood for a moment.
  bool cue_showing(const World& w) const;

 private:
  double line_key_ = -1;           // the stage and line on screen, -1 for none
  std::int64_t line_since_ = 0;    // the frame that line appeared in
};

// The cue under the guide's line, and the frames a line stands before it.
inline constexpr const char* kTutorialCue = "Tap to continue";
inline constexpr int kTutorialCueDelay = 40;

// The bottom button (navigation function 4 to 8) a waiting stage points at,
// or 0 when the stage waits for something else.
int tutorial_button_for_stage(int stage);
// The guide's lines from content/text/tutorial.txt, by stage.
const std::vector<std::vector<std::string>>& tutorial_lines();

}  // namespace cw
