// The key/value INI file in the app's private folder, and the few file
// operations the save rules need (backups, atomic replacement).
#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

namespace cw {

class Storage {
 public:
  virtual ~Storage() = default;
  virtual bool exists(const std::string& name) = 0;
  virtual std::optional<std::string> read(const std::string& name) = 0;
  // Replaces the file atomically: written beside it, then renamed over it.
  // With durable set the data and the folder are flushed to the disk.
  virtual bool write(const std::string& name, const std::string& bytes, bool durable) = 0;
  virtual bool remove(const std::string& name) = 0;
  virtual bool rename(const std::string& from, const std::string& to) = 0;
  virtual std::vector<std::string> list() = 0;
  // Why the last write, remove or rename that failed did ("No space left
  // on device"); empty while none has.
  const std::string& failure() const { return failure_; }

 protected:
  bool fail(std::string why) {
    failure_ = std::move(why);
    return false;
  }

 private:
  std::string failure_;
};

// A storage in a folder of the file system.
class FolderStorage : public Storage {
 public:
  explicit FolderStorage(std::string folder);
  bool exists(const std::string& name) override;
  std::optional<std::string> read(const std::string& name) override;
  bool write(const std::string& name, const std::string& bytes, bool durable) override;
  bool remove(const std::string& name) override;
  bool rename(const std::string& from, const std::string& to) override;
  std::vector<std::string> list() override;
  const std::string& folder() const { return folder_; }

 private:
  std::string path(const std::string& name) const;
  std::string folder_;
};

// A storage in memory, for tests.
class MemoryStorage : public Storage {
 public:
  bool exists(const std::string& name) override { return files.count(name) != 0; }
  std::optional<std::string> read(const std::string& name) override;
  bool write(const std::string& name, const std::string& bytes, bool durable) override;
  bool remove(const std::string& name) override;
  bool rename(const std::string& from, const std::string& to) override;
  std::vector<std::string> list() override;
  std::map<std::string, std::string> files;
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
