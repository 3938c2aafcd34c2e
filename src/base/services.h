// The phone's services, each behind a small interface of its own. On the
// desktop every one has a local stand-in (standins.h) that behaves as the
// game expects of the real service, and every call is written to the
// journal when one is kept.
#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

namespace cw {

enum class PlatformKind { Android, IOS, Other };
const char* platform_name(PlatformKind kind);

// The app's life cycle as the platform reports it.
class LifeCycle {
 public:
  virtual ~LifeCycle() = default;
  // True once, in the first frame after the app came back from a pause.
  virtual bool take_resumed() = 0;
  virtual PlatformKind platform() const = 0;
  virtual bool network() const = 0;
};

// Asynchronous text input: open() answers at once with a request id; the
// reply comes later through take_reply().
struct TextInputReply {
  std::string request;
  bool confirmed = false;
  std::string text;
};
class TextInput {
 public:
  virtual ~TextInput() = default;
  virtual std::string open(const std::string& title, const std::string& text) = 0;
  virtual bool take_reply(TextInputReply& reply) = 0;
  virtual bool is_open() const = 0;
  // Takes the dialog of `request` away unanswered while it is still open:
  // the window it was asked for has gone.
  virtual void close(const std::string& request) = 0;
};

class MessageBox {
 public:
  virtual ~MessageBox() = default;
  virtual void show(const std::string& title, const std::string& text) = 0;
  virtual bool is_open() const = 0;
};

// A rewarded-video service. Both the cached and the zone service speak it.
enum class VideoEvent {
  Displayed, Cached, FailedToLoad, Dismissed, Closed, Clicked, Completed,
  InitialisedOk, InitialisedKo, FailedToInitialise
};
struct VideoEventRecord {
  VideoEvent event;
  double error = -1;
};
class VideoService {
 public:
  virtual ~VideoService() = default;
  virtual void init(const std::string& app_id, const std::string& key) = 0;
  virtual void cache(const std::string& location) = 0;
  virtual void auto_cache(bool on) = 0;
  virtual bool ready(const std::string& location) = 0;
  virtual void show(const std::string& location) = 0;
  virtual bool take_event(VideoEventRecord& event) = 0;
};

class Social {
 public:
  virtual ~Social() = default;
  virtual void init() = 0;
  virtual void login(const std::vector<std::string>& permissions, int behaviour) = 0;
  // "AUTHORISED", "IDLE", "FAILED", "DENIED", or anything else while busy.
  virtual std::string status() = 0;
  virtual void dialog(const std::string& kind, const std::map<std::string, std::string>& fields) = 0;
};

class Achievements {
 public:
  virtual ~Achievements() = default;
  virtual void login() = 0;
  virtual bool logged_in() = 0;
  virtual bool available() = 0;
  virtual void show() = 0;
  virtual void post(const std::string& id, double percent) = 0;
  virtual void increment(const std::string& id, double steps) = 0;
};

struct NotificationEvent {
  std::string type;
  double status = 1;
  double error = 0;
  std::string id;
  std::string data;
};
class Notifications {
 public:
  virtual ~Notifications() = default;
  virtual void schedule(double when_days, const std::string& title, const std::string& text,
                        const std::string& data) = 0;
  virtual bool take_event(NotificationEvent& event) = 0;
};

// The player's own copy of the save, kept outside the game's storage: the
// browser downloads (or shares) the file and opens one the player picks;
// the desktop writes and reads a file of a fixed place. Both answer later,
// through take_reply.
struct SaveCopyReply {
  enum class Kind { Exported, Picked, Failed, Cancelled };
  Kind kind = Kind::Failed;
  std::string text;   // Picked: the file's text
  std::string where;  // Exported: where the copy went
  std::string why;    // Failed: why not
};
class SaveCopies {
 public:
  virtual ~SaveCopies() = default;
  virtual void put(const std::string& text) = 0;
  virtual void pick() = 0;
  virtual bool take_reply(SaveCopyReply& reply) = 0;
};

}  // namespace cw
