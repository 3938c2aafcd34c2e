// The save file and its backups in the browser's persistent storage. The
// files live in memory, read from IndexedDB before the game starts, and
// every change is written through at once as one IndexedDB transaction:
// a write puts the whole file, a rename puts the new name and deletes the
// old one together, so a closed tab or a killed browser finds either the
// file before or the file after, never half of one. Transactions commit
// in the order the game made the changes.
//
// IndexedDB answers later: a transaction that failed (a full quota, an
// abort, a closed database) is reported by the next change, which fails
// with the browser's reason, so the game tells the player and keeps
// trying; once a transaction commits again the changes succeed again.
#pragma once

#include <deque>

#include "base/services.h"
#include "base/storage.h"

namespace cw {

class IndexedDbStorage : public MemoryStorage {
 public:
  bool write(const std::string& name, const std::string& bytes, bool durable) override;
  bool remove(const std::string& name) override;
  bool rename(const std::string& from, const std::string& to) override;

 private:
  // False, with the browser's reason, while the last transaction failed.
  bool settled();
};

// The player's own copy: the page downloads the file (or hands it to the
// phone's share sheet) and opens one through a file picker.
class BrowserSaveCopies : public SaveCopies {
 public:
  void put(const std::string& text) override;
  void pick() override;
  bool take_reply(SaveCopyReply& reply) override;
  // The page's answer.
  void reply(SaveCopyReply reply) { replies_.push_back(std::move(reply)); }

 private:
  std::deque<SaveCopyReply> replies_;
};

}  // namespace cw
