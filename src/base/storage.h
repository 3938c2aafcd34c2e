// The key/value INI file in the app's private folder, and the few file
// operations the save rules need (backups, atomic replacement).
#pragma once

#include <sys/stat.h>
#include <sys/types.h>

#include <cstddef>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace cw {

// What reading a file found. Only `Missing` means there is no such file:
// a file that is there but cannot be read is `Unreadable` (the next start
// may read it), one that is no plain file or is larger than asked for is
// `Unfit` (no start will ever read it as a save).
struct StoredFile {
  enum class State { Read, Missing, Unreadable, Unfit };
  State state = State::Missing;
  std::string bytes;  // when Read
  std::string why;    // when Unreadable or Unfit: "open: Permission denied", "it is a FIFO"
  bool read() const { return state == State::Read; }
};

class Storage {
 public:
  // The most bytes `read` takes in when not told otherwise.
  static constexpr size_t kReadLimit = size_t(16) << 20;

  virtual ~Storage() = default;
  // Whether anything at all goes by `name` (a link or a folder too).
  virtual bool exists(const std::string& name) = 0;
  // Reads a plain file of at most `limit` bytes, never through a link and
  // never waiting on a pipe or a device.
  virtual StoredFile fetch(const std::string& name, size_t limit) = 0;
  // The bytes of `name`, or nothing when it cannot be read for any reason.
  std::optional<std::string> read(const std::string& name, size_t limit = kReadLimit) {
    StoredFile f = fetch(name, limit);
    if (!f.read()) return std::nullopt;
    return std::move(f.bytes);
  }
  // Replaces the file atomically: written beside it, then renamed over it.
  // With durable set the data reaches the disk before the rename and the
  // rename reaches it before the call returns.
  virtual bool write(const std::string& name, const std::string& bytes, bool durable) = 0;
  // Both reach the disk before they return.
  virtual bool remove(const std::string& name) = 0;
  virtual bool rename(const std::string& from, const std::string& to) = 0;
  virtual std::vector<std::string> list() = 0;
  // Why the last write, remove or rename that failed did ("No space left
  // on device"); empty while none has.
  const std::string& failure() const { return failure_; }
  // Why the stored files could not be read at all (the browser's storage
  // did not open); empty when they could. Such a storage must not pass for
  // an empty one: the game writes nothing over what it may hold.
  const std::string& unreadable() const { return unreadable_; }
  void set_unreadable(std::string why) { unreadable_ = std::move(why); }

 protected:
  bool fail(std::string why) {
    failure_ = std::move(why);
    return false;
  }

 private:
  std::string failure_;
  std::string unreadable_;
};

// The system calls a folder storage makes, each as the C library's (-1 and
// errno on failure). Tests put their own in between to fail one of them or
// to record what reaches the disk.
class SystemCalls {
 public:
  virtual ~SystemCalls() = default;
  virtual int open(const char* path, int flags, mode_t mode);
  virtual ssize_t read(int fd, void* buffer, size_t size);
  virtual ssize_t write(int fd, const void* buffer, size_t size);
  virtual int fstat(int fd, struct stat* st);
  virtual int fsync(int fd);
  virtual int close(int fd);
  virtual int rename(const char* from, const char* to);
  virtual int unlink(const char* path);
  virtual int lstat(const char* path, struct stat* st);
  // The C library's, shared.
  static SystemCalls& posix();
};

// A storage in a folder of the file system. Every file is written as
// "<name>.writing", created afresh (never through a link), flushed, renamed
// over the name and the folder flushed; a durable write that has returned
// survives a power cut.
class FolderStorage : public Storage {
 public:
  explicit FolderStorage(std::string folder, SystemCalls& calls = SystemCalls::posix());
  bool exists(const std::string& name) override;
  StoredFile fetch(const std::string& name, size_t limit) override;
  bool write(const std::string& name, const std::string& bytes, bool durable) override;
  bool remove(const std::string& name) override;
  bool rename(const std::string& from, const std::string& to) override;
  std::vector<std::string> list() override;
  const std::string& folder() const { return folder_; }

 private:
  std::string path(const std::string& name) const;
  bool sync_folder();
  std::string folder_;
  SystemCalls& calls_;
};

// A storage in memory, for tests.
class MemoryStorage : public Storage {
 public:
  bool exists(const std::string& name) override { return files.count(name) != 0 || broken.count(name) != 0; }
  StoredFile fetch(const std::string& name, size_t limit) override;
  bool write(const std::string& name, const std::string& bytes, bool durable) override;
  bool remove(const std::string& name) override;
  bool rename(const std::string& from, const std::string& to) override;
  std::vector<std::string> list() override;
  std::map<std::string, std::string> files;
  // Files that are there but cannot be read: what a read of each finds
  // (Unreadable or Unfit, with its reason).
  std::map<std::string, StoredFile> broken;
  int durable_writes = 0;
  // Failures on demand: once `working_changes` writes, removes and renames
  // have been done, every later one fails with `failure_text` and changes
  // nothing (a full disk, a read-only folder, or a kill: nothing more
  // reaches the disk). Negative: none fails.
  long working_changes = -1;
  std::string failure_text = "No space left on device";

 private:
  bool may_change();
};

}  // namespace cw
