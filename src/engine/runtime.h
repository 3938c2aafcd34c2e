// The game's small runtime: objects with a per-frame step, timers counted in
// frames and a drawing turn by layer, screens entered by number, and objects
// that outlive a screen change. It knows nothing of SDL: the frame loop of
// the desktop front end, the headless runner and the tests all drive it the same
// way, one frame() at a time at a fixed 60 frames per second.
#pragma once

#include <algorithm>
#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "audio/audio.h"
#include "base/clock.h"
#include "base/journal.h"
#include "base/random.h"
#include "base/services.h"
#include "base/storage.h"
#include "engine/canvas.h"
#include "engine/pictures.h"

namespace cw {

inline constexpr int kFps = 60;
inline constexpr int kCanvasWidth = 360;
inline constexpr int kCanvasHeight = 640;

// Screen numbers, as buttons and the navigation bar name them.
enum Screen : int {
  splash_screen = 0,
  recruitment_room = 1,
  metagen_lab = 2,
  control_room = 3,
  training_room = 4,
  shop_room = 5,
};

// Everything the game reaches of the platform, one interface per concern.
struct Platform {
  Canvas* canvas = nullptr;
  Audio* audio = nullptr;
  Storage* storage = nullptr;
  Clock* clock = nullptr;
  Random* random = nullptr;
  LifeCycle* life = nullptr;
  TextInput* text_input = nullptr;
  MessageBox* message_box = nullptr;
  VideoService* cached_video = nullptr;
  VideoService* zone_video = nullptr;
  Social* social = nullptr;
  Achievements* achievements = nullptr;
  Notifications* notifications = nullptr;
  Journal* journal = nullptr;  // may be null
  const Pictures* pictures = nullptr;
  SaveCopies* save_copies = nullptr;  // none: the game offers no copies
};

// The platform a front end hands the world: its own parts, kept under these
// names (each a pointer-like owner), behind the canvas and audio it chose.
template <class Parts>
Platform platform_of(Parts& run, Canvas* canvas, Audio* audio) {
  Platform p;
  p.canvas = canvas;
  p.audio = audio;
  p.storage = run.storage.get();
  p.clock = run.clock.get();
  p.random = &run.random;
  p.life = run.life.get();
  p.text_input = run.text_input.get();
  p.message_box = run.message_box.get();
  p.cached_video = run.cached_video.get();
  p.zone_video = run.zone_video.get();
  p.social = run.social.get();
  p.achievements = run.achievements.get();
  p.notifications = run.notifications.get();
  p.journal = run.journal.get();
  p.pictures = &run.pictures;
  return p;
}

class World;
using ObjectId = std::uint64_t;
inline constexpr ObjectId kNoObject = 0;

// A live thing of the game: a button, a window, a figure, the game itself.
class Object {
 public:
  static constexpr int kTimers = 12;

  Object() { timers_.fill(-1); }
  virtual ~Object() = default;
  Object(const Object&) = delete;
  Object& operator=(const Object&) = delete;

  // Called once when the object joins the world.
  virtual void create(World&) {}
  virtual void step(World&) {}
  virtual void draw(World& w) { draw_self(w); }
  virtual void timer(World&, int) {}
  // A touch began anywhere / ended anywhere on the canvas.
  virtual void touch_began(World&, double, double) {}
  virtual void touch_ended(World&, double, double) {}
  // A touch is about to be released: runs for every object before any
  // object under the release point receives it.
  virtual void before_release(World&, double, double) {}
  // A touch was released over this object's picture.
  virtual void released(World&, double, double) {}
  // Called just before the object leaves the world.
  virtual void destroyed(World&) {}
  // Whether (px, py) lies over the object's picture: its bounding box.
  virtual bool hit(const World& w, double px, double py) const;
  // A point that hit() accepts, for objects whose shape is not their box
  // (the scripted mode taps there); false to use the box's centre.
  virtual bool tap_point(const World&, double&, double&) const { return false; }

  void draw_self(World& w);
  void arm(int index, int frames);  // fires once after that many frames
  void disarm(int index) { timers_[static_cast<size_t>(index)] = -1; }
  bool armed(int index) const { return timers_[static_cast<size_t>(index)] >= 0; }
  std::int64_t fires_at(int index) const { return timers_[static_cast<size_t>(index)]; }

  ObjectId id() const { return id_; }
  bool alive() const { return alive_; }

  double x = 0, y = 0;
  int layer = 0;  // a lower layer is drawn later, on top
  bool persistent = false;
  bool visible = true;
  PictureId picture = kNoPicture;
  double frame = 0;
  double anim_speed = 0;  // picture frames advanced each frame
  double xscale = 1, yscale = 1, angle = 0, alpha = 1;

 private:
  friend class World;
  ObjectId id_ = kNoObject;
  bool alive_ = true;
  std::array<std::int64_t, kTimers> timers_{};
  World* world_ = nullptr;
};

// The touch of one frame, as the platform delivers it.
struct TouchFrame {
  bool began = false;
  bool ended = false;
  bool down = false;
  double x = 0, y = 0;
};

class World {
 public:
  explicit World(Platform platform);
  ~World();

  Platform& platform() { return platform_; }
  const Platform& platform() const { return platform_; }
  Canvas& canvas() { return *platform_.canvas; }
  Random& random() { return *platform_.random; }
  const Pictures& pictures() const { return *platform_.pictures; }
  void journal(const std::string& service, const std::string& op, const std::string& args = "") {
    if (platform_.journal) platform_.journal->log(service, op, args);
  }

  template <class T, class... Args>
  T* spawn(Args&&... args) {
    auto obj = std::make_unique<T>(std::forward<Args>(args)...);
    T* raw = obj.get();
    adopt(std::move(obj));
    return raw;
  }
  void destroy(Object* obj);
  void destroy(ObjectId id) { destroy(get(id)); }
  Object* get(ObjectId id) const;
  template <class T>
  T* get_as(ObjectId id) const {
    return dynamic_cast<T*>(get(id));
  }
  template <class T>
  T* first() const {
    for (const auto& o : objects_)
      if (o->alive_)
        if (auto* t = dynamic_cast<T*>(o.get())) return t;
    return nullptr;
  }
  template <class T>
  int count() const {
    int n = 0;
    for (const auto& o : objects_)
      if (o->alive_ && dynamic_cast<T*>(o.get())) ++n;
    return n;
  }
  template <class T, class F>
  void each(F&& f) const {
    for (size_t i = 0; i < objects_.size(); ++i) {
      Object* o = objects_[i].get();
      if (o->alive_)
        if (auto* t = dynamic_cast<T*>(o)) f(*t);
    }
  }
  template <class T>
  void destroy_all() {
    each<T>([this](T& t) { destroy(&t); });
  }

  // Screens. goto_screen takes effect at the end of the frame: every object
  // that is not persistent leaves, then the enter hook builds the screen.
  int screen() const { return screen_; }
  void goto_screen(int screen);
  void set_enter_hook(std::function<void(World&, int)> hook) { enter_hook_ = std::move(hook); }
  // Enters the first screen at once (start of the game).
  void start(int screen);
  // The game begins again from its start-up at the end of the frame, as a
  // new launch would: every object leaves, persistent ones and the
  // controller too, and the splash screen is entered.
  void restart();

  // One frame: touches, steps, timers, animation, drawing, clean-up.
  void frame(const TouchFrame& touch);
  // The frame number; read while drawing, it tells that the drawing may
  // change with every frame.
  std::int64_t frame_number() const {
    if (in_draw_) note_drawn_change(frame_ + 1);
    return frame_;
  }
  // frame_number() / period, for drawings that move on a beat: read while
  // drawing it tells that the drawing holds until the next beat.
  std::int64_t beat(std::int64_t period) const {
    const std::int64_t b = frame_ / period;
    if (in_draw_) note_drawn_change((b + 1) * period);
    return b;
  }
  // Whether the objects are drawing now.
  bool drawing_now() const { return in_draw_; }
  // For a drawing that follows something else that moves (the clock): it
  // may look different by `frame`.
  void note_drawn_change(std::int64_t frame) const { drawn_change_ = std::min(drawn_change_, frame); }
  // The first frame from the next on that may look different without a
  // touch: a timer fires, the last drawing's beat moves on, or a picture
  // animates. What an object's step changes by itself is seen in the
  // frames drawn, not here (the frame loop sleeps only on a still screen).
  std::int64_t next_change_frame() const;
  // The frame a timer armed now counts from: the frame running, or, between
  // frames, the one that just ended.
  std::int64_t timer_base() const { return in_frame_ ? frame_ : frame_ - 1; }

  // The touch as the objects may ask for it in their step.
  const TouchFrame& touch() const { return touch_; }
  double touch_x() const { return touch_.x; }
  double touch_y() const { return touch_.y; }

  // Called by the headless runner before drawing starts (drawing can be
  // switched off in tests to run frames faster).
  void set_drawing(bool on) { drawing_ = on; }

  const std::vector<std::unique_ptr<Object>>& objects() const { return objects_; }

  // The game's controller object, reachable from every other object.
  Object* controller() const { return controller_; }
  void set_controller(Object* o) { controller_ = o; }

 private:
  void adopt(std::unique_ptr<Object> obj);
  void run_timers();
  void draw_all();
  void collect();
  void change_screen();

  Platform platform_;
  std::vector<std::unique_ptr<Object>> objects_;
  ObjectId next_id_ = 1;
  int screen_ = splash_screen;
  int pending_screen_ = -1;
  bool restarting_ = false;
  std::int64_t frame_ = 0;
  TouchFrame touch_;
  bool drawing_ = true;
  bool in_frame_ = false;
  bool in_draw_ = false;
  mutable std::int64_t drawn_change_ = 0;  // by the last drawing's notes
  std::function<void(World&, int)> enter_hook_;
  std::vector<Object*> draw_order_;
  Object* controller_ = nullptr;
};

}  // namespace cw
