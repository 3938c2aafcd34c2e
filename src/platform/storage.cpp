/*
 * Stores named byte strings, either as files in one folder or in a map in memory. A folder write
 * fills a side file and then renames it over the final one, so a write that fails midway leaves
 * the old content as it was. Reads, writes and renames tell of failure through their result, an
 * empty optional or false.
 */
#include "platform/storage.h"

#include <fcntl.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace cw {

namespace fs = std::filesystem;

FolderStorage::FolderStorage(std::string folder) : folder_(std::move(folder)) {
  // A failure here isn't reported; it shows when a later write returns false.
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
  // Binary mode, so the bytes come back exactly as they were written.
  std::ifstream in(path(name), std::ios::binary);
  if (!in) return std::nullopt;
  std::ostringstream out;
  out << in.rdbuf();
  return out.str();
}

bool FolderStorage::write(const std::string& name, const std::string& bytes, bool durable) {
  const std::string final_path = path(name);
  // The side file lies next to the final one, since rename can't move a file across file systems.
  const std::string temp_path = final_path + ".writing";
  int fd = ::open(temp_path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
  if (fd < 0) return false;
  const char* data = bytes.data();
  size_t left = bytes.size();
  // write may take fewer bytes than it was offered, so the loop carries on from where it stopped.
  while (left > 0) {
    ssize_t n = ::write(fd, data, left);
    if (n <= 0) {
      ::close(fd);
      ::unlink(temp_path.c_str());
      return false;
    }
    data += n;
    left -= static_cast<size_t>(n);
  }
  // Synced before the rename, so that after a power cut the final name doesn't stand for data that
  // never reached the disk.
  if (durable) ::fsync(fd);
  ::close(fd);
  if (std::rename(temp_path.c_str(), final_path.c_str()) != 0) {
    ::unlink(temp_path.c_str());
    return false;
  }
  // The rename is a change to the folder, which needs a sync of its own to last.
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
  // False also when there was no such file.
  return fs::remove(path(name), ec);
}

bool FolderStorage::rename(const std::string& from, const std::string& to) {
  return std::rename(path(from).c_str(), path(to).c_str()) == 0;
}

std::vector<std::string> FolderStorage::list() {
  std::vector<std::string> names;
  std::error_code ec;
  for (const auto& entry : fs::directory_iterator(folder_, ec)) {
    // Subfolders are left out, and the order is whatever the file system gives.
    if (entry.is_regular_file()) names.push_back(entry.path().filename().string());
  }
  return names;
}

std::optional<std::string> MemoryStorage::read(const std::string& name) {
  auto it = files.find(name);
  if (it == files.end()) return std::nullopt;
  return it->second;
}

bool MemoryStorage::write(const std::string& name, const std::string& bytes, bool durable) {
  files[name] = bytes;
  // Nothing reaches a disk here, so a durable write is merely counted.
  if (durable) ++durable_writes;
  return true;
}

bool MemoryStorage::rename(const std::string& from, const std::string& to) {
  auto it = files.find(from);
  if (it == files.end()) return false;
  // Replaces an entry already stored under the new name, as the folder's rename does.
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
