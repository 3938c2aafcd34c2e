/*
 * Runs the game one frame at a time: touch handlers, steps, timers, animation, drawing, then the
 * removal of dead objects and a screen change if one is pending. Objects stay in objects_ in the
 * order they joined. destroy() marks an object dead and collect() frees it late in the frame, so
 * pointers held by a running loop stay valid meanwhile. Loops over objects_ whose handlers may
 * spawn go by index, because spawning may move the vector.
 */
#include "engine/runtime.h"

#include <algorithm>

namespace cw {

bool Object::hit(const World& w, double px, double py) const {
  if (picture == kNoPicture || !w.pictures().valid(picture)) return false;
  const PictureInfo& p = w.pictures().info(picture);
  double left = x - p.origin_x * xscale;
  double right = left + p.width * xscale;
  double top = y - p.origin_y * yscale;
  double bottom = top + p.height * yscale;
  // A negative scale mirrors the box: with x 100, origin 10, width 40 and xscale -1, left is 110
  // and right 70, so they are swapped.
  if (left > right) std::swap(left, right);
  if (top > bottom) std::swap(top, bottom);
  return px >= left && px <= right && py >= top && py <= bottom;
}

void Object::draw_self(World& w) {
  if (picture == kNoPicture) return;
  PictureDraw how;
  how.frame = static_cast<int>(frame);
  how.xscale = xscale;
  how.yscale = yscale;
  how.angle = angle;
  how.alpha = alpha;
  w.canvas().picture(picture, x, y, how);
}

void Object::arm(int index, int frames) {
  // In a constructor world_ is still null, so the bare count is stored and adopt() adds the base.
  // Armed for 5 frames during frame 10, a timer fires in frame 15.
  std::int64_t now = world_ ? world_->timer_base() : 0;
  timers_[static_cast<size_t>(index)] = now + std::max(frames, 1);
}

World::World(Platform platform) : platform_(platform) {}

World::~World() {
  // Objects leave without their destroyed() hooks: the game is over.
  objects_.clear();
}

void World::adopt(std::unique_ptr<Object> obj) {
  obj->id_ = next_id_++;
  obj->world_ = this;
  // Timers armed in a constructor count from now.
  for (auto& t : obj->timers_)
    if (t >= 0) t += timer_base();
  Object* raw = obj.get();
  objects_.push_back(std::move(obj));
  raw->create(*this);
}

void World::destroy(Object* obj) {
  if (!obj || !obj->alive_) return;
  // Marked before the hook runs, so a destroyed() that destroys the same object again comes back
  // at once.
  obj->alive_ = false;
  obj->destroyed(*this);
}

Object* World::get(ObjectId id) const {
  if (id == kNoObject) return nullptr;
  // Ids grow with creation order, so a binary search finds them.
  auto it = std::lower_bound(objects_.begin(), objects_.end(), id,
                             [](const std::unique_ptr<Object>& o, ObjectId v) { return o->id_ < v; });
  if (it == objects_.end() || (*it)->id_ != id || !(*it)->alive_) return nullptr;
  return it->get();
}

void World::goto_screen(int screen) { pending_screen_ = screen; }

void World::restart() {
  restarting_ = true;
  pending_screen_ = splash_screen;
}

void World::start(int screen) {
  screen_ = screen;
  if (enter_hook_) enter_hook_(*this, screen_);
}

void World::frame(const TouchFrame& touch) {
  in_frame_ = true;
  // Between touches the position stays where the last touch left it.
  double last_x = touch_.x, last_y = touch_.y;
  touch_ = touch;
  if (!touch.began && !touch.ended && !touch.down) {
    touch_.x = last_x;
    touch_.y = last_y;
  }
  if (touch.began) {
    for (size_t i = 0; i < objects_.size(); ++i)
      if (objects_[i]->alive_) objects_[i]->touch_began(*this, touch_.x, touch_.y);
  }
  if (touch.ended) {
    for (size_t i = 0; i < objects_.size(); ++i)
      if (objects_[i]->alive_) objects_[i]->before_release(*this, touch_.x, touch_.y);
    // Every object under the release point receives the tap; nothing
    // captures input. The handlers check the state before they act.
    std::vector<Object*> under;
    // Gathered before any released() runs, so objects spawned or moved by one handler do not
    // change who gets this tap.
    for (const auto& o : objects_)
      if (o->alive_ && o->visible && o->hit(*this, touch_.x, touch_.y)) under.push_back(o.get());
    for (Object* o : under)
      if (o->alive_) o->released(*this, touch_.x, touch_.y);
    for (size_t i = 0; i < objects_.size(); ++i)
      if (objects_[i]->alive_) objects_[i]->touch_ended(*this, touch_.x, touch_.y);
  }
  for (size_t i = 0; i < objects_.size(); ++i)
    if (objects_[i]->alive_) objects_[i]->step(*this);
  run_timers();
  for (const auto& o : objects_) {
    if (!o->alive_ || o->anim_speed == 0 || o->picture == kNoPicture) continue;
    double frames = static_cast<double>(pictures().info(o->picture).frames.size());
    o->frame += o->anim_speed;
    // Takes off whole cycles and keeps the fraction: with 4 picture frames, 9.5 becomes 9.5 - 4 *
    // 2 = 1.5.
    if (o->frame >= frames) o->frame -= frames * static_cast<int>(o->frame / frames);
  }
  if (drawing_) draw_all();
  collect();
  if (pending_screen_ >= 0) change_screen();
  in_frame_ = false;
  ++frame_;
}

void World::run_timers() {
  for (size_t i = 0; i < objects_.size(); ++i) {
    Object* o = objects_[i].get();
    for (int t = 0; t < Object::kTimers && o->alive_; ++t) {
      auto& at = o->timers_[static_cast<size_t>(t)];
      if (at >= 0 && at <= frame_) {
        // Disarmed before the call, so the handler may arm the same timer again without losing it.
        at = -1;
        o->timer(*this, t);
      }
    }
  }
}

std::int64_t World::next_change_frame() const {
  std::int64_t next = drawn_change_;
  for (const auto& o : objects_) {
    if (!o->alive_) continue;
    if (o->visible && o->anim_speed != 0 && o->picture != kNoPicture) return frame_;
    // An overdue timer counts as due now. With frame_ at 100, a timer at 130 and a drawing noted
    // for 120, the result is 120.
    for (std::int64_t at : o->timers_)
      if (at >= 0) next = std::min(next, std::max(at, frame_));
  }
  return std::max(next, frame_);
}

void World::draw_all() {
  in_draw_ = true;
  drawn_change_ = INT64_MAX;
  draw_order_.clear();
  for (const auto& o : objects_)
    if (o->alive_ && o->visible) draw_order_.push_back(o.get());
  // Higher layers first; a lower layer is drawn later, on top.
  std::stable_sort(draw_order_.begin(), draw_order_.end(),
                   [](const Object* a, const Object* b) { return a->layer > b->layer; });
  for (Object* o : draw_order_)
    if (o->alive_) o->draw(*this);
  in_draw_ = false;
}

void World::collect() {
  // remove_if keeps the order of the survivors, which the binary search in get() depends on.
  objects_.erase(std::remove_if(objects_.begin(), objects_.end(),
                                [](const std::unique_ptr<Object>& o) { return !o->alive_; }),
                 objects_.end());
}

void World::change_screen() {
  int target = pending_screen_;
  // Cleared before any hook runs, so a goto_screen() from destroyed() or the enter hook is kept
  // for the end of the next frame.
  pending_screen_ = -1;
  const bool all = restarting_;
  restarting_ = false;
  for (size_t i = 0; i < objects_.size(); ++i)
    if (all || !objects_[i]->persistent) destroy(objects_[i].get());
  collect();
  // With every object gone the old pointer would dangle; the enter hook below can set a new one.
  if (all) controller_ = nullptr;
  screen_ = target;
  if (enter_hook_) enter_hook_(*this, screen_);
}

}  // namespace cw
