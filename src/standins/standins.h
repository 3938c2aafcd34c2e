// Local stand-ins for the phone's services, so that every step of the game
// builds, runs and can be tested on a desktop. Each behaves as the game
// expects of the real service and writes every call to the journal.
#pragma once

#include <deque>
#include <string>

#include "base/journal.h"
#include "base/services.h"
#include "engine/canvas.h"
#include "engine/runtime.h"

namespace cw {

class Pictures;

class StandinLifeCycle : public LifeCycle {
 public:
  StandinLifeCycle(PlatformKind kind, bool network) : kind_(kind), network_(network) {}
  bool take_resumed() override {
    bool r = resumed_;
    resumed_ = false;
    return r;
  }
  PlatformKind platform() const override { return kind_; }
  bool network() const override { return network_; }
  // The front end calls this when the app comes back to the front.
  void report_resumed() { resumed_ = true; }

 private:
  PlatformKind kind_;
  bool network_;
  bool resumed_ = false;
};

// The text-input dialog, drawn by the game over everything in the look of
// its windows: a title, a text field with a blinking caret, OK and Cancel.
// The window feeds it typed text and keys.
class StandinTextInput : public TextInput {
 public:
  explicit StandinTextInput(Journal* journal) : journal_(journal) {}
  std::string open(const std::string& title, const std::string& text) override;
  bool take_reply(TextInputReply& reply) override;
  bool is_open() const override { return open_; }
  void close(const std::string& request) override;

  void type(const std::string& utf8);
  void backspace();
  void confirm();
  void confirm_with(const std::string& text);
  void cancel();
  // Taps on the dialog; true when the dialog took the touch.
  bool tap(double x, double y);
  void draw(Canvas& canvas, const Pictures& pictures);
  const std::string& title() const { return title_; }
  const std::string& text() const { return text_; }

 private:
  void finish(bool confirmed);
  Journal* journal_;
  bool open_ = false;
  std::string title_, text_, request_;
  int next_request_ = 1;
  int drawn_ = 0;  // frames drawn since it opened: the caret's clock
  std::deque<TextInputReply> replies_;
};

class StandinMessageBox : public MessageBox {
 public:
  explicit StandinMessageBox(Journal* journal) : journal_(journal) {}
  void show(const std::string& title, const std::string& text) override;
  bool is_open() const override { return open_; }
  // The label of its one button ("OK").
  void set_button(std::string label) { button_ = std::move(label); }
  void dismiss();
  bool tap(double x, double y);
  void draw(Canvas& canvas, const Pictures& pictures);

 private:
  Journal* journal_;
  bool open_ = false;
  std::string title_, text_;
  std::string button_ = "OK";
  double button_top_ = 360;  // where the button was last drawn
};

// A rewarded-video service. On the desktop ("other") no video is ever
// ready; on a simulated phone one is ready a moment after caching starts,
// and showing it completes at once.
class StandinVideo : public VideoService {
 public:
  StandinVideo(const char* name, Journal* journal, bool phone) : name_(name), journal_(journal), phone_(phone) {}
  void init(const std::string& app_id, const std::string& key) override;
  void cache(const std::string& location) override;
  void auto_cache(bool on) override;
  bool ready(const std::string& location) override;
  void show(const std::string& location) override;
  bool take_event(VideoEventRecord& event) override;
  void set_available(bool on) { available_ = on; }
  // Set by the front end to simulate the pause a video causes.
  StandinLifeCycle* life = nullptr;

 private:
  const char* name_;
  Journal* journal_;
  bool phone_;
  bool initialised_ = false;
  bool available_ = true;
  std::deque<VideoEventRecord> events_;
};

// The touch the game sees: a tap that ends on an open dialog belongs to
// the dialog, and the game sees no touch at all.
TouchFrame past_dialogs(const TouchFrame& touch, StandinTextInput& text_input, StandinMessageBox& message_box);

class StandinSocial : public Social {
 public:
  StandinSocial(Journal* journal, bool network) : journal_(journal), network_(network) {}
  void init() override;
  void login(const std::vector<std::string>& permissions, int behaviour) override;
  std::string status() override;
  void dialog(const std::string& kind, const std::map<std::string, std::string>& fields) override;

 private:
  Journal* journal_;
  bool network_;
  int polls_ = 0;
  bool asked_ = false;
};

class StandinAchievements : public Achievements {
 public:
  StandinAchievements(Journal* journal, bool phone, bool network)
      : journal_(journal), phone_(phone), network_(network) {}
  void login() override;
  bool logged_in() override { return logged_in_; }
  bool available() override { return phone_ && network_; }
  void show() override;
  void post(const std::string& id, double percent) override;
  void increment(const std::string& id, double steps) override;

 private:
  Journal* journal_;
  bool phone_, network_;
  bool logged_in_ = false;
};

class StandinNotifications : public Notifications {
 public:
  explicit StandinNotifications(Journal* journal) : journal_(journal) {}
  void schedule(double when_days, const std::string& title, const std::string& text,
                const std::string& data) override;
  bool take_event(NotificationEvent& event) override;

 private:
  Journal* journal_;
  std::deque<NotificationEvent> events_;
};

}  // namespace cw
