/*
 * Plays a whole game on a platform that lives and dies with one Session. The constructor gives the
 * World pointers to the session's own clock, storage, sound and dialogs, while the pictures and
 * sounds come from tables that sessions share. The clock and the simulated sound take their time
 * from the frame count plus the seconds spent in the background, so time moves only as frames are
 * run or a pause is simulated.
 */
#include "fuzz_game.h"

#include <algorithm>
#include <cmath>

#include "base/content.h"
#include "ui/session.h"

namespace cw::fuzz {

double QuietCanvas::text_height(std::string_view text, double wrap, double scale) {
  // A '#' starts a new line, and wrapping is estimated over the text as a whole: "ab#cd" at scale
  // 1 and wrap 20 has 2 lines plus floor(40 / 20) = 2, so it is 80 high.
  double lines = 1 + static_cast<double>(std::count(text.begin(), text.end(), '#'));
  if (wrap > 0) lines += std::floor(static_cast<double>(text.size()) * 8 * scale / wrap);
  return lines * 20 * scale;
}

double QuietCanvas::text_width(std::string_view text, double scale) {
  return static_cast<double>(text.size()) * 8 * scale;
}

const Pictures& game_pictures() {
  static const Pictures pictures = [] {
    Pictures p;
    p.load_folder(content_dir() + "/pictures");
    return p;
  }();
  return pictures;
}

const SoundBank& game_sounds() {
  static const SoundBank sounds = [] {
    SoundBank s;
    s.load_folder(content_dir() + "/sounds");
    return s;
  }();
  return sounds;
}

Session::Session(PlatformKind kind) {
  journal_.keep_lines(false);
  const bool phone = kind != PlatformKind::Other;
  life_ = std::make_unique<StandinLifeCycle>(kind, true);
  text_input_ = std::make_unique<StandinTextInput>(&journal_);
  message_box_ = std::make_unique<StandinMessageBox>(&journal_);
  cached_video_ = std::make_unique<StandinVideo>("cachedvideo", &journal_, phone);
  zone_video_ = std::make_unique<StandinVideo>("zonevideo", &journal_, phone);
  cached_video_->life = life_.get();
  zone_video_->life = life_.get();
  social_ = std::make_unique<StandinSocial>(&journal_, true);
  achievements_ = std::make_unique<StandinAchievements>(&journal_, phone, true);
  notifications_ = std::make_unique<StandinNotifications>(&journal_);
  sim_audio_ = std::make_unique<SimulatedAudio>(game_sounds(), [this] { return seconds(); });
  audio_ = std::make_unique<JournaledAudio>(*sim_audio_, journal_);
  Platform p;
  p.canvas = &recorder_;
  p.audio = audio_.get();
  p.storage = &storage;
  p.clock = &clock_;
  p.random = &random_;
  p.life = life_.get();
  p.text_input = text_input_.get();
  p.message_box = message_box_.get();
  p.cached_video = cached_video_.get();
  p.zone_video = zone_video_.get();
  p.social = social_.get();
  p.achievements = achievements_.get();
  p.notifications = notifications_.get();
  p.journal = &journal_;
  p.pictures = &game_pictures();
  world_ = std::make_unique<World>(p);
  world_->set_enter_hook(enter_screen);
}

// The World holds raw pointers to the session's members, so it has to go while they still exist.
Session::~Session() { world_.reset(); }

Game* Session::game() { return world_->controller() ? &cw::game(*world_) : nullptr; }

void Session::start() { world_->start(splash_screen); }

Game& Session::spawn_game() { return *world_->spawn<Game>(); }

void Session::frame(const TouchFrame& touch, bool draw) {
  TouchFrame t = touch;
  // A tap on an open dialog goes to the dialog, not to the game.
  if (t.ended && (text_input_->tap(t.x, t.y) || message_box_->tap(t.x, t.y))) t = TouchFrame{};
  world_->set_drawing(draw);
  world_->frame(t);
  if (draw) {
    text_input_->draw(recorder_, game_pictures());
    message_box_->draw(recorder_, game_pictures());
    recorder_.finish_frame();
  }
  ++frames_;
}

void Session::idle(int n) {
  // Only the last two frames are drawn: for n = 5 those with i = 3 and 4.
  for (int i = 0; i < n; ++i) frame(TouchFrame{}, i + 2 >= n);
}

void Session::background(double s) {
  // The pause is reported before the clock jumps and the return after it, so `s` seconds lie
  // between the two.
  app_paused(*world_);
  jumped_ += s;
  life_->report_resumed();
}

std::vector<std::string> split_at(const std::string& text, const std::string& marker) {
  std::vector<std::string> parts(1);
  size_t pos = 0;
  // `pos` may equal the size: a text that ends in a newline has one last empty line, which adds
  // nothing and ends the loop.
  while (pos <= text.size()) {
    size_t end = text.find('\n', pos);
    std::string line = text.substr(pos, end == std::string::npos ? std::string::npos : end - pos);
    if (line == marker) {
      parts.emplace_back();
    } else {
      parts.back() += line;
      if (end != std::string::npos) parts.back() += '\n';
    }
    if (end == std::string::npos) break;
    pos = end + 1;
  }
  return parts;
}

}  // namespace cw::fuzz
