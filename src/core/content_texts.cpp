/*
 * Reads keyed text files from the content folder on first request and serves later requests from
 * one process-wide cache, through which both the filled-in messages and the release settings are
 * fetched.
 */
#include "core/content_texts.h"

#include <map>
#include <memory>
#include <string_view>
#include <utility>

namespace cw {

const KeyedText& content_text(const std::string& relative) {
  // Keyed by the full path, so a test that points the content folder
  // elsewhere gets that folder's files.
  static std::map<std::string, std::unique_ptr<KeyedText>> cache;
  std::string path = content_dir() + "/" + relative;
  auto it = cache.find(path);
  if (it != cache.end()) return *it->second;
  auto loaded = std::make_unique<KeyedText>(KeyedText::load(path));
  // Entries are never erased or replaced, so callers may keep the reference while the process
  // runs.
  return *cache.emplace(path, std::move(loaded)).first->second;
}

std::string required_text(const KeyedText& file, const std::string& key) {
  const std::string& value = file.get(key);
  if (value.empty()) throw ContentError(file.file(), file.line_of(key), "empty value for '" + key + "'");
  return value;
}

std::string message_text(const std::string& key, const std::string& reason, const std::string& file) {
  std::string text = required_text(content_text("text/messages.txt"), key);
  for (auto [blank, value] : {std::pair<std::string_view, const std::string&>{"{reason}", reason}, {"{file}", file}}) {
    // The search resumes after the inserted value, so a reason that itself contains "{reason}"
    // cannot make this loop endless.
    for (size_t at = text.find(blank); at != std::string::npos; at = text.find(blank, at + value.size()))
      text.replace(at, blank.size(), value);
  }
  return text;
}

const KeyedText& release_settings() { return content_text("release.txt"); }

}  // namespace cw
