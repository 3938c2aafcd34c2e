// The save file and its backups in the browser's persistent storage. The
// files live in memory, read from IndexedDB before the game starts, and
// every change is written through at once as one IndexedDB transaction:
// a write puts the whole file, a rename puts the new name and deletes the
// old one together, so a closed tab or a killed browser finds either the
// file before or the file after, never half of one. Transactions commit
// in the order the game made the changes.
#pragma once

#include "base/storage.h"

namespace cw {

class IndexedDbStorage : public MemoryStorage {
 public:
  bool write(const std::string& name, const std::string& bytes, bool durable) override;
  bool remove(const std::string& name) override;
  bool rename(const std::string& from, const std::string& to) override;
};

}  // namespace cw
