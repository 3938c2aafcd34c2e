// What survives a power cut, and what a failing file system leaves: the
// save code run over a folder storage whose system calls are a model of a
// disk (recorded, then cut after every operation) or fail on demand.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>

#include "core/save_check.h"
#include "core/save_format.h"
#include "support/core_fixture.h"

namespace cw {
namespace {

namespace fs = std::filesystem;

std::string agency(double herobucks) { return test::agency_save(herobucks); }

int messages_with(const test::FakePlatform& fake, const std::string& part) {
  int n = 0;
  for (const std::string& line : fake.journal.lines())
    if (line.rfind("message show", 0) == 0 && line.find(part) != std::string::npos) ++n;
  return n;
}

// A disk in memory, one folder deep, that records what would reach the
// platter: the names' changes in order, and a file's bytes only when it is
// flushed.
class ModelDisk : public SystemCalls {
 public:
  struct Op {
    enum Kind { Create, Rename, Unlink, SyncFile, SyncFolder } kind;
    std::string a, b;  // names
    int inode = -1;
    std::string bytes;  // SyncFile: what reached the disk
  };
  static Op op(Op::Kind k, std::string a = "", std::string b = "", int inode = -1, std::string bytes = "") {
    return Op{k, std::move(a), std::move(b), inode, std::move(bytes)};
  }

  // A file already on the disk before the recording.
  void put(const std::string& name, const std::string& bytes) {
    names_[name] = int(data_.size());
    data_.push_back(bytes);
    initial_names_[name] = int(data_.size()) - 1;
    initial_synced_[int(data_.size()) - 1] = bytes;
  }
  const std::vector<Op>& log() const { return log_; }

  // The folder after a power cut when the first `done` operations had been
  // made and the first `named` of them (no fewer than up to the last
  // folder flush) had reached the disk's names.
  std::map<std::string, std::string> after_cut(size_t done, size_t named) const {
    std::map<int, std::string> synced = initial_synced_;
    std::map<std::string, int> names = initial_names_;
    for (size_t i = 0; i < done; ++i) {
      const Op& o = log_[i];
      if (o.kind == Op::SyncFile) synced[o.inode] = o.bytes;
      if (i >= named) continue;
      if (o.kind == Op::Create) names[o.a] = o.inode;
      if (o.kind == Op::Rename) {
        names[o.b] = names[o.a];
        names.erase(o.a);
      }
      if (o.kind == Op::Unlink) names.erase(o.a);
    }
    std::map<std::string, std::string> files;
    // Bytes never flushed may be lost, whatever the name: the file is empty.
    for (auto& [name, inode] : names) files[name] = synced.count(inode) ? synced[inode] : "";
    return files;
  }
  // The first operation whose names may be lost in a cut after `done`.
  size_t names_sure(size_t done) const {
    size_t sure = 0;
    for (size_t i = 0; i < done; ++i)
      if (log_[i].kind == Op::SyncFolder) sure = i;
    return sure;
  }

  int open(const char* path, int flags, mode_t) override {
    if (flags & O_DIRECTORY) return descriptor(-1, false);
    const std::string name = fs::path(path).filename().string();
    auto it = names_.find(name);
    if (it == names_.end()) {
      if (!(flags & O_CREAT)) return error(ENOENT);
      names_[name] = int(data_.size());
      data_.push_back("");
      log_.push_back(op(Op::Create, name, "", names_[name]));
      return descriptor(names_[name], true);
    }
    if (flags & O_EXCL) return error(EEXIST);
    if (flags & O_TRUNC) data_[size_t(it->second)].clear();
    return descriptor(it->second, (flags & O_ACCMODE) != O_RDONLY);
  }
  ssize_t read(int fd, void* buffer, size_t size) override {
    Open& o = fds_.at(fd);
    const std::string& d = data_[size_t(o.inode)];
    const size_t n = std::min(size, d.size() - std::min(d.size(), o.at));
    std::memcpy(buffer, d.data() + o.at, n);
    o.at += n;
    return ssize_t(n);
  }
  ssize_t write(int fd, const void* buffer, size_t size) override {
    Open& o = fds_.at(fd);
    data_[size_t(o.inode)].append(static_cast<const char*>(buffer), size);
    return ssize_t(size);
  }
  int fstat(int fd, struct stat* st) override {
    *st = {};
    st->st_mode = S_IFREG | 0644;
    st->st_size = off_t(data_[size_t(fds_.at(fd).inode)].size());
    return 0;
  }
  int fsync(int fd) override {
    const Open& o = fds_.at(fd);
    if (o.inode < 0) log_.push_back(op(Op::SyncFolder));
    else log_.push_back(op(Op::SyncFile, "", "", o.inode, data_[size_t(o.inode)]));
    return 0;
  }
  int close(int fd) override { return fds_.erase(fd) ? 0 : error(EBADF); }
  int rename(const char* from, const char* to) override {
    const std::string a = fs::path(from).filename().string(), b = fs::path(to).filename().string();
    if (!names_.count(a)) return error(ENOENT);
    names_[b] = names_[a];
    names_.erase(a);
    log_.push_back(op(Op::Rename, a, b));
    return 0;
  }
  int unlink(const char* path) override {
    const std::string name = fs::path(path).filename().string();
    if (!names_.erase(name)) return error(ENOENT);
    log_.push_back(op(Op::Unlink, name));
    return 0;
  }
  int lstat(const char* path, struct stat* st) override {
    *st = {};
    st->st_mode = S_IFREG | 0644;
    return names_.count(fs::path(path).filename().string()) ? 0 : error(ENOENT);
  }

 private:
  struct Open {
    int inode;
    bool writable;
    size_t at = 0;
  };
  static int error(int e) {
    errno = e;
    return -1;
  }
  int descriptor(int inode, bool writable) {
    fds_[next_fd_] = {inode, writable};
    return next_fd_++;
  }
  std::vector<std::string> data_;
  std::map<std::string, int> names_;
  std::map<std::string, int> initial_names_;
  std::map<int, std::string> initial_synced_;
  std::map<int, Open> fds_;
  int next_fd_ = 3;
  std::vector<Op> log_;
};

// A start on `platform`: the game it loads.
struct Start {
  explicit Start(Platform p) : world(std::make_unique<World>(p)) { g = world->spawn<Game>(); }
  std::unique_ptr<World> world;
  Game* g;
};

TEST(SaveDurability, EveryPowerCutDuringStartsAndSavesLeavesAWholeRecentState) {
  ModelDisk disk;
  // A game played for a while: three backups and the save.
  for (int b = 1; b <= kSaveBackups; ++b) disk.put(save_backup_name(b), agency(1000 - b));
  disk.put(kSaveFile, agency(1000));
  // The floor from each operation on: no cut after it may load less.
  std::vector<std::pair<size_t, double>> floors{{0, 1000}};
  test::FakePlatform fake;
  FolderStorage storage(fs::temp_directory_path().string(), disk);
  Platform platform = fake.platform();
  platform.storage = &storage;

  double bucks = 1000;
  auto play = [&](int saves) {
    Start s(platform);
    ASSERT_EQ(s.g->tutorialcompleted, 1);
    for (int i = 0; i < saves; ++i) {
      s.g->herobucks = ++bucks;
      s.g->save_game();
      floors.push_back({disk.log().size(), bucks});
    }
  };
  // Outside the game: a file flushed with other bytes (what a sync tool or
  // a failing card can do).
  auto overwrite = [&](const std::string& name, const std::string& bytes) {
    const int fd = disk.open(name.c_str(), O_WRONLY | O_TRUNC, 0);
    disk.write(fd, bytes.data(), bytes.size());
    disk.fsync(fd);
    disk.close(fd);
  };

  play(4);  // a start that rotates the backups, then ordinary saves
  play(3);
  // A damaged save: the start loads the newest backup, made by the last
  // start from the save it found.
  const double backed_up = 1004;
  floors.push_back({disk.log().size(), backed_up});
  overwrite(kSaveFile, agency(bucks).substr(0, 500));
  bucks = backed_up;
  play(3);
  // A missing save.
  disk.unlink((fs::temp_directory_path() / kSaveFile).c_str());
  floors.push_back({disk.log().size(), backed_up});
  bucks = backed_up;
  play(3);

  const size_t ops = disk.log().size();
  size_t cuts = 0;
  for (size_t done = 0; done <= ops; ++done) {
    double floor = 0;
    for (auto [at, value] : floors)
      if (at <= done) floor = value;
    for (size_t named = disk.names_sure(done); named <= done; ++named) {
      SCOPED_TRACE("cut after " + std::to_string(done) + " operations, " + std::to_string(named) + " named");
      test::FakePlatform after;
      after.storage.files = disk.after_cut(done, named);
      Start s(after.platform());
      ASSERT_EQ(s.g->tutorialcompleted, 1);
      EXPECT_EQ(s.g->hero.size(), 4u);
      EXPECT_GE(s.g->herobucks, floor);
      ++cuts;
    }
  }
  EXPECT_GT(cuts, ops);
}

// The real calls, with one kind failing: its first call only, or every one.
class FailingCalls : public SystemCalls {
 public:
  enum Call { Open, Read, Write, Fsync, Close, Rename, Unlink, OpenFolder, FsyncFolder, Lstat, None };
  Call failing = None;
  bool for_good = false;
  int error = EIO;

  int open(const char* path, int flags, mode_t mode) override {
    if (fails((flags & O_DIRECTORY) ? OpenFolder : Open)) return -1;
    const int fd = SystemCalls::open(path, flags, mode);
    if (fd >= 0 && (flags & O_DIRECTORY)) folders_.insert(fd);
    return fd;
  }
  ssize_t read(int fd, void* b, size_t n) override { return fails(Read) ? -1 : SystemCalls::read(fd, b, n); }
  ssize_t write(int fd, const void* b, size_t n) override { return fails(Write) ? -1 : SystemCalls::write(fd, b, n); }
  int fsync(int fd) override { return fails(folders_.count(fd) ? FsyncFolder : Fsync) ? -1 : SystemCalls::fsync(fd); }
  int close(int fd) override {
    folders_.erase(fd);
    // The descriptor is gone even when close reports a failure.
    SystemCalls::close(fd);
    return fails(Close) ? -1 : 0;
  }
  int rename(const char* a, const char* b) override { return fails(Rename) ? -1 : SystemCalls::rename(a, b); }
  int unlink(const char* p) override { return fails(Unlink) ? -1 : SystemCalls::unlink(p); }
  int lstat(const char* p, struct stat* st) override { return fails(Lstat) ? -1 : SystemCalls::lstat(p, st); }

 private:
  bool fails(Call c) {
    if (c != failing || spent_) return false;
    spent_ = !for_good;
    errno = error;
    return true;
  }
  bool spent_ = false;
  std::set<int> folders_;
};

std::string read_file(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

TEST(SaveDurability, EachFailingCallLosesNothingAndIsToldOnce) {
  using C = FailingCalls;
  struct Case {
    C::Call call;
    bool for_good;
    int error;
    double loaded;       // at the start with the failing call
    const char* told;    // what that start or its next autosave tells ("": nothing)
    double next_start;   // what the next start loads, the calls all working
  };
  // The folder: the save (1004) and three backups; the start with the
  // failure then plays on to 5000 and saves once.
  const Case cases[] = {
      // The save cannot be read: every file stays, the newest backup is
      // played, and nothing is saved until a start reads the save.
      {C::Open, false, EMFILE, 1003, "could not be read (CapeworksSaveFile.ini: open: Too many open files)", 1004},
      {C::Open, true, EACCES, 0, "no other copy could be read", 1004},
      {C::Read, false, EIO, 1003, "could not be read (CapeworksSaveFile.ini: read: Input/output error)", 1004},
      {C::Read, true, EIO, 0, "no other copy could be read", 1004},
      {C::Lstat, false, EIO, 1003, "could not be read (CapeworksSaveFile.ini: lstat: Input/output error)", 1004},
      {C::Lstat, true, EIO, 0, "no other copy could be read", 1004},
      // The rotation at the start fails, and is told; the autosave works.
      {C::Write, false, ENOSPC, 1004, "cannot be saved (write: No space left on device)", 5000},
      {C::Fsync, false, EIO, 1004, "cannot be saved (fsync: Input/output error)", 5000},
      {C::Rename, false, EIO, 1004, "cannot be saved (rename: Input/output error)", 5000},
      {C::Unlink, false, EIO, 1004, "cannot be saved (unlink: Input/output error)", 5000},
      {C::OpenFolder, false, EMFILE, 1004, "cannot be saved (open folder: Too many open files)", 5000},
      {C::FsyncFolder, false, EIO, 1004, "cannot be saved (fsync folder: Input/output error)", 5000},
      // A read's close loses nothing.
      {C::Close, false, EIO, 1004, "", 5000},
      // Nothing can be written: the last save stays.
      {C::Write, true, ENOSPC, 1004, "cannot be saved (write: No space left on device)", 1004},
      {C::Fsync, true, EIO, 1004, "cannot be saved (fsync: Input/output error)", 1004},
      {C::Close, true, EIO, 1004, "cannot be saved (close: Input/output error)", 1004},
      {C::Rename, true, EROFS, 1004, "cannot be saved (rename: Read-only file system)", 1004},
      {C::Unlink, true, EIO, 1004, "cannot be saved (unlink: Input/output error)", 1004},
      // The rename was made, only its flush is not sure: told, and the
      // save in place is the new one.
      {C::OpenFolder, true, EMFILE, 1004, "cannot be saved (open folder: Too many open files)", 5000},
      {C::FsyncFolder, true, EIO, 1004, "cannot be saved (fsync folder: Input/output error)", 5000},
  };
  const fs::path folder = fs::temp_directory_path() / ("capeworks_faults_" + std::to_string(::getpid()));
  const char* names[] = {"open", "read", "write", "fsync", "close", "rename", "unlink", "folder open", "folder fsync", "lstat"};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(names[c.call]) + (c.for_good ? " failing for good" : " failing once"));
    fs::remove_all(folder);
    fs::create_directories(folder);
    std::map<std::string, std::string> before;
    for (int b = 0; b <= kSaveBackups; ++b) {
      const std::string name = b == 0 ? kSaveFile : save_backup_name(b);
      before[name] = agency(1004 - b);
      std::ofstream(folder / name, std::ios::binary) << before[name];
    }
    FailingCalls calls;
    calls.failing = c.call;
    calls.for_good = c.for_good;
    calls.error = c.error;
    FolderStorage storage(folder.string(), calls);
    test::FakePlatform fake;
    Platform platform = fake.platform();
    platform.storage = &storage;
    {
      Start s(platform);
      EXPECT_EQ(s.g->herobucks, c.loaded == 0 ? 5000 : c.loaded);  // a new game begins with 5000
      EXPECT_EQ(s.g->tutorialcompleted, c.loaded == 0 ? 0 : 1);
      s.g->herobucks = 5000;
      s.g->tutorialcompleted = 1;
      s.g->save_game();
      s.g->save_game();
    }
    if (*c.told) {
      EXPECT_EQ(messages_with(fake, c.told), 1);
    }
    EXPECT_EQ(messages_with(fake, ""), *c.told ? 1 : 0);
    if (c.next_start == 1004) {
      // Nothing was changed that holds progress.
      for (const auto& [name, bytes] : before) EXPECT_EQ(read_file(folder / name), bytes) << name;
    }
    test::FakePlatform next;
    FolderStorage working(folder.string());
    Platform p = next.platform();
    p.storage = &working;
    Start s(p);
    EXPECT_EQ(s.g->herobucks, c.next_start);
    EXPECT_EQ(messages_with(next, ""), 0);
    for (int b = 1; b <= kSaveBackups; ++b)
      EXPECT_EQ(save_damage(read_file(folder / save_backup_name(b))), std::nullopt) << b;
  }
  fs::remove_all(folder);
}

}  // namespace
}  // namespace cw
