#include "base/storage.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace cw {

namespace fs = std::filesystem;

FolderStorage::FolderStorage(std::string folder) : folder_(std::move(folder)) {
  std::error_code ec;
  fs::create_directories(folder_, ec);
}

std::string FolderStorage::path(const std::string& name) const {
  return (fs::path(folder_) / name).string();
}

bool FolderStorage::exists(const std::string& name) {
  std::error_code ec;
  return fs::is_regular_file(path(name), ec);
}

std::optional<std::string> FolderStorage::read(const std::string& name) {
  std::ifstream in(path(name), std::ios::binary);
  if (!in) return std::nullopt;
  std::ostringstream out;
  out << in.rdbuf();
  return out.str();
}

namespace {
std::string system_failure(const char* what) { return std::string(what) + ": " + std::strerror(errno); }
}  // namespace

bool FolderStorage::write(const std::string& name, const std::string& bytes, bool durable) {
  const std::string final_path = path(name);
  const std::string temp_path = final_path + ".writing";
  int fd = ::open(temp_path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
  if (fd < 0) return fail(system_failure("open"));
  const char* data = bytes.data();
  size_t left = bytes.size();
  while (left > 0) {
    ssize_t n = ::write(fd, data, left);
    if (n <= 0) {
      std::string why = n < 0 ? system_failure("write") : "write: nothing written";
      ::close(fd);
      ::unlink(temp_path.c_str());
      return fail(std::move(why));
    }
    data += n;
    left -= static_cast<size_t>(n);
  }
  // A full disk can show first at the flush or the close.
  if ((durable && ::fsync(fd) != 0) || ::close(fd) != 0) {
    std::string why = system_failure(durable ? "fsync" : "close");
    ::unlink(temp_path.c_str());
    return fail(std::move(why));
  }
  if (std::rename(temp_path.c_str(), final_path.c_str()) != 0) {
    std::string why = system_failure("rename");
    ::unlink(temp_path.c_str());
    return fail(std::move(why));
  }
  if (durable) {
    int dir = ::open(folder_.c_str(), O_RDONLY | O_DIRECTORY);
    if (dir >= 0) {
      ::fsync(dir);
      ::close(dir);
    }
  }
  return true;
}

bool FolderStorage::remove(const std::string& name) {
  std::error_code ec;
  if (fs::remove(path(name), ec)) return true;
  return ec ? fail("remove: " + ec.message()) : false;
}

bool FolderStorage::rename(const std::string& from, const std::string& to) {
  if (std::rename(path(from).c_str(), path(to).c_str()) == 0) return true;
  return fail(system_failure("rename"));
}

std::vector<std::string> FolderStorage::list() {
  std::vector<std::string> names;
  std::error_code ec;
  for (const auto& entry : fs::directory_iterator(folder_, ec)) {
    if (entry.is_regular_file()) names.push_back(entry.path().filename().string());
  }
  return names;
}

std::optional<std::string> MemoryStorage::read(const std::string& name) {
  auto it = files.find(name);
  if (it == files.end()) return std::nullopt;
  return it->second;
}

bool MemoryStorage::may_change() {
  if (working_changes == 0) return fail(failure_text);
  if (working_changes > 0) --working_changes;
  return true;
}

bool MemoryStorage::write(const std::string& name, const std::string& bytes, bool durable) {
  if (!may_change()) return false;
  files[name] = bytes;
  if (durable) ++durable_writes;
  return true;
}

bool MemoryStorage::remove(const std::string& name) {
  if (!files.count(name)) return false;
  if (!may_change()) return false;
  files.erase(name);
  return true;
}

bool MemoryStorage::rename(const std::string& from, const std::string& to) {
  auto it = files.find(from);
  if (it == files.end()) return fail("rename: no such file");
  if (!may_change()) return false;
  files[to] = it->second;
  files.erase(from);
  return true;
}

std::vector<std::string> MemoryStorage::list() {
  std::vector<std::string> names;
  for (const auto& [name, bytes] : files) names.push_back(name);
  return names;
}

}  // namespace cw
