#include "app/web/web_storage.h"

#include "app/web/web_js.h"

namespace cw {

bool IndexedDbStorage::write(const std::string& name, const std::string& bytes, bool durable) {
  if (!MemoryStorage::write(name, bytes, durable)) return false;
  cwjs_store_put(name.c_str(), bytes.data(), static_cast<int>(bytes.size()), durable);
  return true;
}

bool IndexedDbStorage::remove(const std::string& name) {
  if (!MemoryStorage::remove(name)) return false;
  cwjs_store_delete(name.c_str());
  return true;
}

bool IndexedDbStorage::rename(const std::string& from, const std::string& to) {
  if (!MemoryStorage::rename(from, to)) return false;
  cwjs_store_rename(from.c_str(), to.c_str());
  return true;
}

}  // namespace cw
