/*
 * Keeps a copy of the save text in one file and answers requests through a queue. put() and pick()
 * do their file work at once and push one reply, success or failure; the caller collects replies
 * later, oldest first, with take_reply(). A failed request fills only `why`.
 */
#include "app/desktop/save_copy_file.h"

#include <cstdlib>
#include <filesystem>

#include "base/storage.h"

namespace cw {

std::string FileSaveCopies::path() const { return (std::filesystem::path(folder_) / kSaveCopyFile).string(); }

void FileSaveCopies::put(const std::string& text) {
  FolderStorage folder(folder_);
  SaveCopyReply reply;
  // Written beside and renamed over, flushed: a copy is whole or absent.
  if (folder.write(kSaveCopyFile, text, true)) {
    reply.kind = SaveCopyReply::Kind::Exported;
    reply.where = path();
  } else {
    reply.why = folder.failure() + " at " + path();
  }
  replies_.push_back(reply);
}

void FileSaveCopies::pick() {
  FolderStorage folder(folder_);
  SaveCopyReply reply;
  if (auto text = folder.read(kSaveCopyFile)) {
    reply.kind = SaveCopyReply::Kind::Picked;
    reply.text = std::move(*text);
  } else {
    reply.why = "there is no file " + path();
  }
  replies_.push_back(reply);
}

bool FileSaveCopies::take_reply(SaveCopyReply& reply) {
  if (replies_.empty()) return false;
  reply = replies_.front();
  replies_.pop_front();
  return true;
}

std::string save_copy_folder(const std::string& fallback) {
  // HOME wins over USERPROFILE, and a variable that is set but empty counts as missing.
  for (const char* name : {"HOME", "USERPROFILE"})
    if (const char* v = std::getenv(name); v && *v) return v;
  return fallback;
}

}  // namespace cw
