/*
 * Plays the phone's services inside the process: two dialogs drawn on the canvas, and video,
 * social, achievement and notification services that only record calls and make up results.
 * Results that come later, such as a dialog's reply or a video's events, wait in a queue owned by
 * the service and leave oldest first, one for each take call. The dialogs draw and test taps in
 * the same 360 by 640 coordinates, so a button's drawn rectangle and its tap rectangle must change
 * together. Touches go through past_dialogs, which decides whether the game sees them.
 */
#include "standins/standins.h"

#include <algorithm>

#include "base/clock.h"
#include "engine/pictures.h"

namespace cw {

const char* platform_name(PlatformKind kind) {
  switch (kind) {
    case PlatformKind::Android: return "android";
    case PlatformKind::IOS: return "ios";
    case PlatformKind::Other: return "other";
  }
  // Reached only by a value outside the named kinds, since each case above returns.
  return "other";
}

namespace {
// A null journal turns logging off, so the services can run without one.
void log(Journal* j, const std::string& service, const std::string& op, const std::string& args = "") {
  if (j) j->log(service, op, args);
}

// The dialogs look like the game's own windows: a framed panel with a title
// strip, a sunk white text field, the game's pill buttons. Each picture is
// drawn centred on a rectangle that keeps the dialog's tap places; without
// the pictures (a bare test canvas) a plain panel stands in.
void panel(Canvas& c, double x1, double y1, double x2, double y2, Color fill) {
  // The black rectangle is 3 larger on each side and goes first; the fill then covers all but that
  // rim.
  c.rect(x1 - 3, y1 - 3, x2 + 3, y2 + 3, kBlack, 1);
  c.rect(x1, y1, x2, y2, fill, 1);
}
// The rectangle gives only the centre: the picture is not scaled to it. False means that nothing
// was drawn, which tells the caller to draw a panel instead.
bool picture(Canvas& c, const Pictures& pictures, const char* name, double x1, double y1, double x2, double y2) {
  PictureId id = pictures.id(name);
  if (id == kNoPicture) return false;
  c.picture(id, (x1 + x2) / 2, (y1 + y2) / 2, PictureDraw{});
  return true;
}
void button(Canvas& c, const Pictures& pictures, const char* name, double x1, double y1, double x2, double y2,
            Color fill, const char* label) {
  if (!picture(c, pictures, name, x1, y1, x2, y2)) panel(c, x1, y1, x2, y2, fill);
  TextStyle s;
  s.halign = HAlign::Center;
  s.valign = VAlign::Middle;
  c.text((x1 + x2) / 2, (y1 + y2) / 2 - 2, label, s);
}
bool inside(double x, double y, double x1, double y1, double x2, double y2) {
  return x >= x1 && x <= x2 && y >= y1 && y <= y2;
}

constexpr Color kPanel{40, 30, 140, 255};
constexpr Color kField{255, 255, 255, 255};
constexpr Color kGreen{46, 184, 76, 255};
constexpr Color kRedButton{220, 50, 50, 255};
constexpr Color kCaret{22, 18, 31, 255};
// The caret blinks: on for 36 frames, off for 24.
constexpr int kCaretCycle = 60, kCaretOn = 36;
}  // namespace

std::string StandinTextInput::open(const std::string& title, const std::string& text) {
  // Each open takes a fresh id, "1", then "2" and so on. Opening over an unfinished dialog
  // replaces its id, text and title, and queues no reply for the earlier request.
  request_ = std::to_string(next_request_++);
  // Restarts the caret's clock, so a new dialog begins with the caret showing.
  drawn_ = 0;
  title_ = title;
  text_ = text;
  open_ = true;
  log(journal_, "textinput", "open", request_ + " " + quoted(title) + " " + quoted(text));
  return request_;
}

// When no reply waits, the caller's record is left as it was.
bool StandinTextInput::take_reply(TextInputReply& reply) {
  if (replies_.empty()) return false;
  reply = replies_.front();
  replies_.pop_front();
  return true;
}

void StandinTextInput::type(const std::string& utf8) {
  if (open_) text_ += utf8;
}

void StandinTextInput::backspace() {
  if (!open_ || text_.empty()) return;
  // Removes one whole UTF-8 code point, not one byte: continuation bytes have the top bits 10 and
  // are stepped over. For "aé" (61 C3 A9) i goes from 2 to 1, stops at C3, and the erase leaves
  // "a". The test i > 0 keeps the walk inside the string.
  size_t i = text_.size() - 1;
  while (i > 0 && (static_cast<unsigned char>(text_[i]) & 0xC0) == 0x80) --i;
  text_.erase(i);
}

void StandinTextInput::finish(bool confirmed) {
  // Both buttons end here, and this test keeps it to one reply for each open: a second confirm or
  // cancel does nothing.
  if (!open_) return;
  open_ = false;
  // A cancel carries an empty text, as does OK on an empty field, so the reader must tell them
  // apart by the confirmed flag.
  replies_.push_back({request_, confirmed, confirmed ? text_ : std::string()});
  log(journal_, "textinput", confirmed ? "confirm" : "cancel", request_ + (confirmed ? " " + quoted(text_) : ""));
}

void StandinTextInput::close(const std::string& request) {
  // A stale id must not close a newer dialog. Unlike finish, this way out queues no reply.
  if (!open_ || request != request_) return;
  open_ = false;
  log(journal_, "textinput", "close", request_);
}

void StandinTextInput::confirm() { finish(true); }
void StandinTextInput::confirm_with(const std::string& text) {
  // The given text replaces what was typed, then takes the same path as the OK button.
  text_ = text;
  finish(true);
}
void StandinTextInput::cancel() { finish(false); }

TouchFrame past_dialogs(const TouchFrame& touch, StandinTextInput& text_input, StandinMessageBox& message_box) {
  // Only the end of a touch is offered to the dialogs. The text input is asked first, and if it is
  // open the message box never gets that tap.
  if (touch.ended && (text_input.tap(touch.x, touch.y) || message_box.tap(touch.x, touch.y))) return TouchFrame{};
  return touch;
}

bool StandinTextInput::tap(double x, double y) {
  // While open the dialog takes taps anywhere, also beside its buttons, so nothing beneath reacts.
  // The two rectangles below are those of the buttons in draw.
  if (!open_) return false;
  if (inside(x, y, 50, 350, 170, 395)) confirm();
  else if (inside(x, y, 190, 350, 310, 395)) cancel();
  return true;
}

void StandinTextInput::draw(Canvas& c, const Pictures& pictures) {
  if (!open_) return;
  ++drawn_;
  c.rect(0, 0, 360, 640, kBlack, 0.6);
  if (!picture(c, pictures, "dialog_input", 20, 200, 340, 415)) panel(c, 20, 200, 340, 415, kPanel);
  TextStyle title;
  title.halign = HAlign::Center;
  title.valign = VAlign::Middle;
  title.color = kHighlight;
  title.wrap = 290;
  title.xscale = title.yscale = 0.9;
  c.text(180, 233, title_, title);
  if (!picture(c, pictures, "dialog_field", 40, 290, 320, 330)) panel(c, 40, 290, 320, 330, kField);
  TextStyle field;
  field.valign = VAlign::Middle;
  field.color = kBlack;
  c.text(52, 311, text_, field);
  // drawn_ is already 1 on the first frame, hence the subtraction: frames 1 to 36 show the caret,
  // 37 to 60 hide it, and 61 shows it again.
  if ((drawn_ - 1) % kCaretCycle < kCaretOn) {
    // The caret follows the end of the text, measured at the scale it is drawn in: a text 40 wide
    // puts it at 93, an empty one at 53.
    const double x = 53 + (text_.empty() ? 0 : c.text_width(text_, 1));
    c.rect(x, 298, x + 2.5, 324, kCaret, 1);
  }
  button(c, pictures, "dialog_ok", 50, 350, 170, 395, kGreen, "OK");
  button(c, pictures, "dialog_cancel", 190, 350, 310, 395, kRedButton, "Cancel");
}

void StandinMessageBox::show(const std::string& title, const std::string& text) {
  title_ = title;
  text_ = text;
  open_ = true;
  log(journal_, "message", "show", quoted(title) + " " + quoted(text));
}

void StandinMessageBox::dismiss() {
  if (!open_) return;
  open_ = false;
  log(journal_, "message", "dismiss");
}

bool StandinMessageBox::tap(double x, double y) {
  if (!open_) return false;
  // The button moves with the height of the text, so the tap is tested against the place stored by
  // the last draw.
  if (inside(x, y, 120, button_top_, 240, button_top_ + 40)) dismiss();
  return true;
}

void StandinMessageBox::draw(Canvas& c, const Pictures& pictures) {
  if (!open_) return;
  c.rect(0, 0, 360, 640, kBlack, 0.6);
  // A text longer than the box's three lines makes the box taller, down
  // from its top: the picture stretched (its strip and the text's band in
  // proportion), the button under the last line.
  constexpr double kTop = 230, kBottom = 415, kBand = 60, kButtonRoom = 55, kLines = 66;
  const double lines = std::max(kLines, c.text_height(text_, 290, 1));
  // At the minimum of 66 this is (66 + 55 + 4) / 125 = 1, the plain box. A text 116 high gives 175
  // / 125 = 1.4: bottom 489, text from 314 to 430, button at 434, so the gap of 4 is kept.
  const double stretch = std::max(1.0, (lines + kButtonRoom + 4) / (kBottom - kTop - kBand));
  const double bottom = kTop + (kBottom - kTop) * stretch;
  const double text_top = kTop + kBand * stretch;
  button_top_ = bottom - kButtonRoom;
  const PictureId frame = pictures.id("dialog_message");
  // Only a taller box needs the scaled picture. Otherwise the plain one is drawn, and without a
  // picture the panel takes the full stretched rectangle.
  if (frame != kNoPicture && stretch > 1) {
    PictureDraw tall;
    tall.yscale = stretch;
    c.picture(frame, 180, (kTop + bottom) / 2, tall);
  } else if (!picture(c, pictures, "dialog_message", 20, kTop, 340, bottom)) {
    panel(c, 20, kTop, 340, bottom, kPanel);
  }
  TextStyle s;
  s.halign = HAlign::Center;
  s.valign = VAlign::Middle;
  s.color = kHighlight;
  s.wrap = 290;
  c.text(180, kTop + 29 * stretch, title_, s);
  // The style still holds the title's centring and wrap of 290, the same width the text's height
  // was measured with.
  s.color = kWhite;
  s.valign = VAlign::Top;
  c.text(180, text_top, text_, s);
  button(c, pictures, "message_ok", 120, button_top_, 240, button_top_ + 40, kGreen, button_.c_str());
}

void StandinVideo::init(const std::string& app_id, const std::string& key) {
  initialised_ = true;
  log(journal_, name_, "init", quoted(app_id) + " " + quoted(key));
  // Success is reported on the desktop too; it is ready that holds videos back there.
  events_.push_back({VideoEvent::InitialisedOk, -1});
}

void StandinVideo::cache(const std::string& location) {
  log(journal_, name_, "cache", quoted(location));
  if (phone_ && available_) events_.push_back({VideoEvent::Cached, -1});
}

void StandinVideo::auto_cache(bool on) { log(journal_, name_, "autocache", on ? "1" : "0"); }

// The answer is the same for every location and does not depend on an earlier cache call.
bool StandinVideo::ready(const std::string&) { return phone_ && initialised_ && available_; }

void StandinVideo::show(const std::string& location) {
  log(journal_, name_, "show", quoted(location));
  // A show without a ready video is logged but queues no events.
  if (!ready(location)) return;
  // All three events are queued at once, in the order a reader expects from a watched video.
  events_.push_back({VideoEvent::Displayed, -1});
  events_.push_back({VideoEvent::Completed, -1});
  events_.push_back({VideoEvent::Closed, -1});
  // A video sends the app to the background and brings it back.
  if (life) life->report_resumed();
}

bool StandinVideo::take_event(VideoEventRecord& event) {
  if (events_.empty()) return false;
  event = events_.front();
  events_.pop_front();
  return true;
}

void StandinSocial::init() {
  polls_ = 0;
  asked_ = false;
  log(journal_, "social", "init");
}

void StandinSocial::login(const std::vector<std::string>& permissions, int behaviour) {
  std::string args;
  for (const auto& p : permissions) args += quoted(p) + " ";
  args += std::to_string(behaviour);
  log(journal_, "social", "login", args);
  asked_ = true;
  polls_ = 0;
}

// Asking changes the state, as each call on a working network counts as a poll: after login the
// first answer is "BUSY", the second and later ones "AUTHORISED". Without a network the first
// answer is already "FAILED".
std::string StandinSocial::status() {
  if (!asked_) return "IDLE";
  if (!network_) return "FAILED";
  // Signing in takes a couple of polls, as a real network would.
  return ++polls_ >= 2 ? "AUTHORISED" : "BUSY";
}

void StandinSocial::dialog(const std::string& kind, const std::map<std::string, std::string>& fields) {
  std::string args = quoted(kind);
  // The map is walked in key order, so the same fields give the same journal line.
  for (const auto& [k, v] : fields) args += " " + k + "=" + quoted(v);
  log(journal_, "social", "dialog", args);
}

void StandinAchievements::login() {
  log(journal_, "achievements", "login");
  // An attempt that cannot succeed is still logged, and leaves an earlier login standing.
  if (phone_ && network_) logged_in_ = true;
}

void StandinAchievements::show() { log(journal_, "achievements", "show"); }

void StandinAchievements::post(const std::string& id, double percent) {
  log(journal_, "achievements", "post", quoted(id) + " " + number_text(percent));
}

void StandinAchievements::increment(const std::string& id, double steps) {
  log(journal_, "achievements", "increment", quoted(id) + " " + number_text(steps));
}

void StandinNotifications::schedule(double when_days, const std::string& title, const std::string& text,
                                    const std::string& data) {
  log(journal_, "notification", "schedule", iso8601(when_days) + " " + quoted(title) + " " + quoted(text) + " " + quoted(data));
  // The registration event is queued at once, whatever the scheduled time; the notification itself
  // is only logged.
  events_.push_back({"register", 1, 0, "local", ""});
}

bool StandinNotifications::take_event(NotificationEvent& event) {
  if (events_.empty()) return false;
  event = events_.front();
  events_.pop_front();
  return true;
}

}  // namespace cw
