/*
 * Draws the current room's picture, with the room's level choosing the frame; the control room has
 * no level of its own and takes its grade from the other three. A screen outside the switch draws
 * nothing.
 */
#include "ui/background.h"

#include <algorithm>

#include "core/game.h"

namespace cw {

// The weakest room sets the grade: levels 3, 2 and 3 give 2.
int control_room_grade(double recruit_level, double lab_level, double training_level) {
  double lowest = std::min({recruit_level, lab_level, training_level});
  if (lowest >= 3) return 3;
  if (lowest >= 2) return 2;
  return 1;
}

void Background::draw(World& w) {
  Game& g = game(w);
  const Pictures& p = w.pictures();
  const char* name = nullptr;
  int f = 0;
  switch (w.screen()) {
    case recruitment_room: name = "bg_recruitment"; f = static_cast<int>(g.recruitroomlevel) - 1; break;
    case metagen_lab: name = "bg_lab"; f = static_cast<int>(g.metagenlablevel) - 1; break;
    case control_room:
      name = "bg_control";
      f = control_room_grade(g.recruitroomlevel, g.metagenlablevel, g.trainingroomlevel) - 1;
      break;
    case training_room: name = "bg_training"; f = static_cast<int>(g.trainingroomlevel) - 1; break;
    case shop_room: name = "bg_shop"; break;
    default: return;
  }
  PictureDraw how;
  // Levels count from 1 and frames from 0, so a level of 0 still shows the first frame.
  how.frame = std::max(0, f);
  w.canvas().picture(p.id(name), 180, 320, how);
}

}  // namespace cw
