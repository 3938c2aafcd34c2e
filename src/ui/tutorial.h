// The tutorial: a guide's lines over a darkened screen, stage by stage,
// waiting between stages for the player to do what the last line asked.
#pragma once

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
  void timer(World& w, int index) override;
  void draw(World& w) override;
  // The one-second resume used by the hire and the lab's "Done".
  void resume_in_a_second() { arm(0, kFps); }
};

// The bottom button (navigation function 4 to 8) a waiting stage points at,
// or 0 when the stage waits for something else.
int tutorial_button_for_stage(int stage);
// The guide's lines from content/text/tutorial.txt, by stage.
const std::vector<std::vector<std::string>>& tutorial_lines();

}  // namespace cw
