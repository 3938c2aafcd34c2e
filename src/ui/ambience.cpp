#include "ui/ambience.h"

#include <cmath>
#include <cstring>

#include "core/game.h"
#include "ui/background.h"
#include "ui/layout.h"

namespace cw {

namespace {

// Every motion steps on the beat of the tap markers (a new picture every
// eight frames, 7.5 a second), in step with them: a room with a marker
// changes on those frames only, and the seven frames between look like the
// one on screen and are not drawn again.
constexpr int kBeat = 8;

// One motion: a picture placed on a room (at a level of it, 0 for any),
// stepped through `steps` one character every `beats` beats; a digit is the
// frame drawn, '-' draws nothing. w and h, when not 0, size the picture.
struct Motion {
  int screen;
  int level;
  bool front;
  const char* picture;
  double x, y, w, h;
  int beats;
  const char* steps;
};

// The neon sign is lit but for two stutters every five seconds; the cat
// blinks every six.
constexpr const char* kNeon = "--------------------------------0-00--";
constexpr const char* kCat = "-------------------------------------------0-";

constexpr Motion kMotions[] = {
    // control room, by its look grade: two status lights taking turns
    {control_room, 1, false, "ambient_led_red", 332, 97, 0, 0, 6, "01"},
    {control_room, 1, false, "ambient_led_green", 104, 196, 0, 0, 6, "10"},
    {control_room, 2, false, "ambient_led_red", 328, 95, 0, 0, 6, "01"},
    {control_room, 2, false, "ambient_led_green", 88, 173, 0, 0, 6, "10"},
    {control_room, 3, false, "ambient_led_red", 330, 97, 0, 0, 6, "01"},
    {control_room, 3, false, "ambient_led_green", 36, 306, 0, 0, 6, "10"},
    // the lab's tanks, by the lab's level
    {metagen_lab, 1, false, "ambient_bubbles", 47, 210, 42, 112, 3, "0123"},
    {metagen_lab, 2, false, "ambient_bubbles", 44, 205, 44, 142, 3, "0123"},
    {metagen_lab, 2, false, "ambient_bubbles", 316, 205, 44, 142, 3, "2301"},
    {metagen_lab, 3, false, "ambient_bubbles", 43, 195, 46, 162, 3, "0123"},
    {metagen_lab, 3, false, "ambient_bubbles", 317, 195, 46, 162, 3, "2301"},
    // the first recruiter's mug, wherever the room's level puts her
    {recruitment_room, 1, true, "ambient_steam", 203.5, 304, 0, 0, 3, "012"},
    {recruitment_room, 2, true, "ambient_steam", 135.5, 304, 0, 0, 3, "012"},
    {recruitment_room, 3, true, "ambient_steam", 89.5, 304, 0, 0, 3, "012"},
    // the shop's alley
    {shop_room, 0, false, "ambient_glow", 180, 330, 0, 0, 4, "0121"},
    {shop_room, 0, false, "ambient_neon_off", 235, 114, 0, 0, 1, kNeon},
    {shop_room, 0, false, "ambient_cat_blink", 42, 336, 0, 0, 1, kCat},
};

int room_level(const Game& g, int screen) {
  switch (screen) {
    case recruitment_room: return static_cast<int>(g.recruitroomlevel);
    case metagen_lab: return static_cast<int>(g.metagenlablevel);
    case training_room: return static_cast<int>(g.trainingroomlevel);
    case control_room: return control_room_grade(g.recruitroomlevel, g.metagenlablevel, g.trainingroomlevel);
    default: return 0;
  }
}

}  // namespace

void Ambience::draw(World& w) {
  if (!w.controller()) return;
  const Game& g = game(w);
  if (!g.windowopened.empty()) return;
  const int screen = w.screen();
  const int level = room_level(g, screen);
  const std::int64_t beat = w.beat(kBeat);
  for (const Motion& m : kMotions) {
    if (m.screen != screen || m.front != front || (m.level != 0 && m.level != level)) continue;
    const std::int64_t n = static_cast<std::int64_t>(std::strlen(m.steps));
    const char step = m.steps[(beat / m.beats) % n];
    if (step < '0' || step > '9') continue;
    const PictureId id = picture_id(w, m.picture);
    PictureDraw how;
    how.frame = step - '0';
    if (m.w > 0) {
      const PictureInfo& info = w.pictures().info(id);
      how.xscale = m.w / info.width;
      how.yscale = m.h / info.height;
    }
    w.canvas().picture(id, m.x, m.y, how);
  }
}

void FallingCoins::draw(World& w) {
  // A few coins on fixed lanes, each falling at its own pace and spinning;
  // they are laid out by hand so that every run looks the same and the
  // game's random numbers are left alone.
  struct Lane {
    double x, speed, start;
  };
  static constexpr Lane kLanes[] = {{28, 1.6, 40},  {74, 2.3, 300}, {118, 1.9, 520}, {162, 2.6, 150},
                                    {206, 1.7, 420}, {252, 2.2, 20}, {298, 2.0, 260}, {338, 2.5, 560}};
  const PictureId id = picture_id(w, "ambient_coin");
  const double t = static_cast<double>(w.frame_number());
  // The lanes over "Loading the agency..." (x 70 to 290, at y 560) end
  // above it, so that no coin ever crosses the text.
  for (const Lane& l : kLanes) {
    PictureDraw how;
    const double fall = std::abs(l.x - 180) < 120 ? 560.0 : 700.0;
    const double y = std::fmod(l.start + t * l.speed, fall) - 30;
    how.frame = static_cast<int>(t / 6 + l.start) % 4;
    w.canvas().picture(id, l.x, y, how);
  }
}

void ensure_ambience(World& w) {
  if (w.first<Ambience>()) return;
  w.spawn<Ambience>();
  Ambience* front = w.spawn<Ambience>();
  front->front = true;
  front->layer = 0;
}

}  // namespace cw
