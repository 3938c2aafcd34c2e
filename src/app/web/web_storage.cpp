/*
 * Applies each change to the in-memory files first and, only if that succeeds, passes it on to the
 * page, then asks whether a failure is waiting to be reported. A false result can therefore come
 * after memory has already changed. Save copies also go out through the page, and its answers wait
 * in a queue until they are polled.
 */
#include "app/web/web_storage.h"

#include "app/web/web_js.h"

namespace cw {

bool IndexedDbStorage::settled() {
  char why[512];
  if (cwjs_store_failure(why, sizeof why) == 0) return true;
  return fail(why);
}

bool IndexedDbStorage::write(const std::string& name, const std::string& bytes, bool durable) {
  if (!MemoryStorage::write(name, bytes, durable)) return false;
  cwjs_store_put(name.c_str(), bytes.data(), static_cast<int>(bytes.size()), durable);
  return settled();
}

bool IndexedDbStorage::remove(const std::string& name) {
  if (!MemoryStorage::remove(name)) return false;
  cwjs_store_delete(name.c_str());
  return settled();
}

bool IndexedDbStorage::rename(const std::string& from, const std::string& to) {
  if (!MemoryStorage::rename(from, to)) return false;
  cwjs_store_rename(from.c_str(), to.c_str());
  return settled();
}

void BrowserSaveCopies::put(const std::string& text) { cwjs_copy_put(text.data(), static_cast<int>(text.size())); }

void BrowserSaveCopies::pick() { cwjs_copy_pick(); }

// Answers leave oldest first; with none waiting, reply is left untouched.
bool BrowserSaveCopies::take_reply(SaveCopyReply& reply) {
  if (replies_.empty()) return false;
  reply = std::move(replies_.front());
  replies_.pop_front();
  return true;
}

}  // namespace cw
