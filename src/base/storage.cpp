#include "base/storage.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>

namespace cw {

namespace fs = std::filesystem;

int SystemCalls::open(const char* path, int flags, mode_t mode) { return ::open(path, flags, mode); }
ssize_t SystemCalls::read(int fd, void* buffer, size_t size) { return ::read(fd, buffer, size); }
ssize_t SystemCalls::write(int fd, const void* buffer, size_t size) { return ::write(fd, buffer, size); }
int SystemCalls::fstat(int fd, struct stat* st) { return ::fstat(fd, st); }
int SystemCalls::fsync(int fd) { return ::fsync(fd); }
int SystemCalls::close(int fd) { return ::close(fd); }
int SystemCalls::rename(const char* from, const char* to) { return std::rename(from, to); }
int SystemCalls::unlink(const char* path) { return ::unlink(path); }
int SystemCalls::lstat(const char* path, struct stat* st) { return ::lstat(path, st); }

SystemCalls& SystemCalls::posix() {
  static SystemCalls calls;
  return calls;
}

FolderStorage::FolderStorage(std::string folder, SystemCalls& calls) : folder_(std::move(folder)), calls_(calls) {
  // A folder that cannot be made shows at the first write, which says why.
  std::error_code ec;
  fs::create_directories(folder_, ec);
}

std::string FolderStorage::path(const std::string& name) const { return (fs::path(folder_) / name).string(); }

namespace {

std::string system_failure(const char* what, int error) { return std::string(what) + ": " + std::strerror(error); }

const char* kind_of(mode_t mode) {
  if (S_ISDIR(mode)) return "it is a folder, not a file";
  if (S_ISLNK(mode)) return "it is a link, not a file";
  if (S_ISFIFO(mode)) return "it is a pipe, not a file";
  if (S_ISSOCK(mode)) return "it is a socket, not a file";
  if (S_ISCHR(mode) || S_ISBLK(mode)) return "it is a device, not a file";
  return "it is not a plain file";
}

}  // namespace

bool FolderStorage::exists(const std::string& name) {
  struct stat st {};
  return calls_.lstat(path(name).c_str(), &st) == 0;
}

StoredFile FolderStorage::fetch(const std::string& name, size_t limit) {
  StoredFile out;
  const std::string where = path(name);
  // What is there is looked at first: a device or a pipe is never opened.
  struct stat entry {};
  if (calls_.lstat(where.c_str(), &entry) != 0) {
    const int error = errno;
    out.state = error == ENOENT ? StoredFile::State::Missing : StoredFile::State::Unreadable;
    if (error != ENOENT) out.why = system_failure("lstat", error);
    return out;
  }
  if (!S_ISREG(entry.st_mode)) {
    out.state = StoredFile::State::Unfit;
    out.why = kind_of(entry.st_mode);
    return out;
  }
  // Never through a link, and without waiting, whatever took the name
  // since: fstat tells what was opened before anything is read.
  const int fd = calls_.open(where.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, 0);
  if (fd < 0) {
    const int error = errno;
    if (error == ENOENT) {
      out.state = StoredFile::State::Missing;
    } else if (error == ELOOP) {
      out.state = StoredFile::State::Unfit;
      out.why = kind_of(S_IFLNK);
    } else {
      out.state = StoredFile::State::Unreadable;
      out.why = system_failure("open", error);
    }
    return out;
  }
  auto finish = [&](StoredFile::State state, std::string why) {
    out.state = state;
    out.why = std::move(why);
    if (state != StoredFile::State::Read) out.bytes.clear();
    // A read-only descriptor holds nothing to flush: a failed close loses
    // nothing that was read.
    calls_.close(fd);
    return std::move(out);  // the bytes moved, never copied
  };
  struct stat st {};
  if (calls_.fstat(fd, &st) != 0) return finish(StoredFile::State::Unreadable, system_failure("fstat", errno));
  if (!S_ISREG(st.st_mode)) return finish(StoredFile::State::Unfit, kind_of(st.st_mode));
  const auto too_large = [&] {
    return "it holds more than " + std::to_string(limit) + " bytes, more than any the game writes";
  };
  if (st.st_size < 0 || static_cast<unsigned long long>(st.st_size) > limit)
    return finish(StoredFile::State::Unfit, too_large());
  // Up to one byte past the limit: a file that grew since fstat is caught.
  out.bytes.resize(static_cast<size_t>(st.st_size) + 1);
  size_t have = 0;
  for (;;) {
    if (have == out.bytes.size()) {
      if (have > limit) return finish(StoredFile::State::Unfit, too_large());
      out.bytes.resize(std::min(limit + 1, have * 2 + 4096));
    }
    const ssize_t n = calls_.read(fd, out.bytes.data() + have, out.bytes.size() - have);
    if (n < 0) {
      if (errno == EINTR) continue;
      return finish(StoredFile::State::Unreadable, system_failure("read", errno));
    }
    if (n == 0) break;
    have += static_cast<size_t>(n);
  }
  if (have > limit) return finish(StoredFile::State::Unfit, too_large());
  out.bytes.resize(have);
  return finish(StoredFile::State::Read, "");
}

bool FolderStorage::sync_folder() {
  const int dir = calls_.open(folder_.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC, 0);
  if (dir < 0) return fail(system_failure("open folder", errno));
  if (calls_.fsync(dir) != 0) {
    const int error = errno;
    calls_.close(dir);
    return fail(system_failure("fsync folder", error));
  }
  if (calls_.close(dir) != 0) return fail(system_failure("close folder", errno));
  return true;
}

bool FolderStorage::write(const std::string& name, const std::string& bytes, bool durable) {
  const std::string final_path = path(name);
  const std::string temp_path = final_path + ".writing";
  // A file left by a write cut short, or anything planted in its place, is
  // removed (a link itself, never what it points to); the new file is then
  // created afresh, so that nothing is ever written through a link.
  if (calls_.unlink(temp_path.c_str()) != 0 && errno != ENOENT) return fail(system_failure("unlink", errno));
  const int fd = calls_.open(temp_path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644);
  if (fd < 0) return fail(system_failure("open", errno));
  auto give_up = [&](std::string why, bool open) {
    if (open) calls_.close(fd);
    calls_.unlink(temp_path.c_str());
    return fail(std::move(why));
  };
  const char* data = bytes.data();
  size_t left = bytes.size();
  while (left > 0) {
    const ssize_t n = calls_.write(fd, data, left);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return give_up(n < 0 ? system_failure("write", errno) : "write: nothing written", true);
    data += n;
    left -= static_cast<size_t>(n);
  }
  // The data reaches the disk before the name does: a power cut after the
  // rename finds the whole new file, one before it the whole old one. A
  // full disk can show first at the flush or the close.
  if (durable && calls_.fsync(fd) != 0) return give_up(system_failure("fsync", errno), true);
  if (calls_.close(fd) != 0) return give_up(system_failure("close", errno), false);
  if (calls_.rename(temp_path.c_str(), final_path.c_str()) != 0) return give_up(system_failure("rename", errno), false);
  return !durable || sync_folder();
}

bool FolderStorage::remove(const std::string& name) {
  if (calls_.unlink(path(name).c_str()) != 0) return fail(system_failure("unlink", errno));
  return sync_folder();
}

bool FolderStorage::rename(const std::string& from, const std::string& to) {
  if (calls_.rename(path(from).c_str(), path(to).c_str()) != 0) return fail(system_failure("rename", errno));
  return sync_folder();
}

std::vector<std::string> FolderStorage::list() {
  std::vector<std::string> names;
  std::error_code ec;
  for (const auto& entry : fs::directory_iterator(folder_, ec)) {
    if (entry.is_regular_file(ec) && !entry.is_symlink(ec)) names.push_back(entry.path().filename().string());
  }
  return names;
}

StoredFile MemoryStorage::fetch(const std::string& name, size_t limit) {
  if (auto b = broken.find(name); b != broken.end()) return b->second;
  StoredFile out;
  auto it = files.find(name);
  if (it == files.end()) return out;
  if (it->second.size() > limit) {
    out.state = StoredFile::State::Unfit;
    out.why = "it holds more than " + std::to_string(limit) + " bytes, more than any the game writes";
    return out;
  }
  out.state = StoredFile::State::Read;
  out.bytes = it->second;
  return out;
}

bool MemoryStorage::may_change() {
  if (working_changes == 0) return fail(failure_text);
  if (working_changes > 0) --working_changes;
  return true;
}

bool MemoryStorage::write(const std::string& name, const std::string& bytes, bool durable) {
  if (!may_change()) return false;
  files[name] = bytes;
  broken.erase(name);
  if (durable) ++durable_writes;
  return true;
}

bool MemoryStorage::remove(const std::string& name) {
  if (!exists(name)) return fail("unlink: No such file or directory");
  if (!may_change()) return false;
  files.erase(name);
  broken.erase(name);
  return true;
}

bool MemoryStorage::rename(const std::string& from, const std::string& to) {
  if (!exists(from)) return fail("rename: No such file or directory");
  if (!may_change()) return false;
  files.erase(to);
  broken.erase(to);
  if (auto b = broken.find(from); b != broken.end()) {
    broken[to] = b->second;
    broken.erase(from);
  } else {
    files[to] = files[from];
    files.erase(from);
  }
  return true;
}

std::vector<std::string> MemoryStorage::list() {
  std::vector<std::string> names;
  for (const auto& [name, bytes] : files) names.push_back(name);
  return names;
}

}  // namespace cw
