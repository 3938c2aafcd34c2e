// How the save survives: the once-a-second write, and the start-up's check.
//
// At start only a whole file (core/save_check.h) is trusted. A damaged one
// is kept aside under the first free "CapeworksSaveFile.ini.damaged-<n>",
// never deleted, and the newest whole backup of a game under way takes its
// place, as it does when the save is missing. A whole save of a game under
// way is then backed up: the copy is written under its own name first and
// only then do the backups move down a place, the oldest dropped (a
// damaged one before any whole one), so that no moment of the rotation
// holds fewer whole copies than before it. Every write, rename and remove
// is checked; the player is told once when progress cannot be saved.
#include <string>
#include <vector>

#include "core/content_texts.h"
#include "core/game.h"
#include "core/save_check.h"
#include "core/save_format.h"
#include "base/ini.h"

namespace cw {

namespace {

// A message of content/text/messages.txt with its blanks filled in.
std::string save_message(const std::string& key, const std::string& reason, const std::string& file = "") {
  std::string text = required_text(content_text("text/messages.txt"), key);
  for (auto [blank, value] : {std::pair<std::string_view, const std::string&>{"{reason}", reason}, {"{file}", file}}) {
    for (size_t at = text.find(blank); at != std::string::npos; at = text.find(blank, at + value.size()))
      text.replace(at, blank.size(), value);
  }
  return text;
}

double tutorial_flag(const std::string& text) {
  IniReader r(text);
  return r.number("PlayerStats", "TutorialCompleted").value_or(0);
}

// A whole save of a game whose tutorial is done: what a backup may stand in
// for.
bool whole_game(const std::optional<std::string>& text) {
  return text && !save_damage(*text) && tutorial_flag(*text) == 1;
}

// The copy waiting to become the first backup.
std::string next_backup_name() { return save_backup_name(0); }

// Backs `text` up as the first backup. Nothing when it went well, else the
// storage's reason; a failure leaves every backup that was there.
std::optional<std::string> rotate_backups(Storage& storage, const std::string& text) {
  if (!storage.write(next_backup_name(), text, true)) return storage.failure();
  struct Present {
    int number;
    bool whole;
  };
  std::vector<Present> present;
  for (int n = 1; n <= kSaveBackups; ++n)
    if (auto old = storage.read(save_backup_name(n))) present.push_back({n, !save_damage(*old)});
  // Room for the new copy: the oldest damaged copy goes first, else the
  // oldest.
  while (present.size() > size_t(kSaveBackups - 1)) {
    size_t drop = present.size() - 1;
    for (size_t k = present.size(); k-- > 0;)
      if (!present[k].whole) {
        drop = k;
        break;
      }
    present.erase(present.begin() + long(drop));
  }
  // Down the line from the oldest, each rename over a copy already moved
  // or dropped, then the new copy in first place.
  for (size_t k = present.size(); k-- > 0;) {
    const int to = int(k) + 2;
    if (present[k].number != to && !storage.rename(save_backup_name(present[k].number), save_backup_name(to)))
      return storage.failure();
  }
  if (!storage.rename(next_backup_name(), save_backup_name(1))) return storage.failure();
  return std::nullopt;
}

}  // namespace

void Game::tell_save_failure(const std::string& why) {
  if (save_failing_) return;
  save_failing_ = true;
  world().platform().message_box->show("", save_message("save.failed", why.empty() ? "unknown" : why));
}

void Game::write_save(bool durable) {
  Storage& storage = *world().platform().storage;
  if (storage.write(kSaveFile, save_text(), durable)) {
    // Working again: a new failure is told again.
    save_failing_ = false;
  } else {
    tell_save_failure(storage.failure());
  }
}

void Game::save_game() {
  ++saves_;
  // Every write replaces the file atomically; every tenth also reaches the
  // disk, so a power cut loses at most ten seconds.
  write_save(saves_ % 10 == 0);
}

void Game::save_game_durable() { write_save(true); }

void Game::startup_save_check() {
  Storage& storage = *world().platform().storage;
  std::vector<std::string> told;
  std::optional<std::string> failure;  // the first write that failed

  std::optional<std::string> text = storage.read(kSaveFile);
  std::optional<std::string> damage = text ? save_damage(*text) : std::nullopt;
  std::string kept_as = kSaveFile;
  bool save_free = !text;  // whether a restored copy may be written in its place
  if (damage) {
    int n = 1;
    while (storage.exists(kDamagedPrefix + std::to_string(n))) ++n;
    if (storage.rename(kSaveFile, kDamagedPrefix + std::to_string(n))) {
      kept_as = kDamagedPrefix + std::to_string(n);
      save_free = true;
    } else {
      failure = storage.failure();
    }
  }

  if (!text || damage) {
    const bool missing = !text;
    text.reset();
    // The copy a killed rotation left waiting is the newest of all.
    for (int b = 0; b <= kSaveBackups && !text; ++b) {
      auto backup = storage.read(save_backup_name(b));
      if (whole_game(backup)) text = std::move(backup);
    }
    if (text && save_free && !storage.write(kSaveFile, *text, true) && !failure) failure = storage.failure();
    if (damage)
      told.push_back(save_message(text ? "save.damaged" : "save.damaged.nobackup", *damage, kept_as));
    else if (missing && text)
      told.push_back(save_message("save.restored", ""));
  }

  if (text) {
    tutorialcompleted = tutorial_flag(*text);
    if (tutorialcompleted == 1) {
      // A good save: keep the three newest copies (a start without play in
      // between adds no second copy of the same bytes).
      if (storage.read(save_backup_name(1)) != text) {
        if (auto why = rotate_backups(storage, *text); why && !failure) failure = why;
      }
    } else {
      // A tutorial never finished: the game starts again from the
      // beginning. Its file pushes no game under way out of the backups.
      if (!storage.remove(kSaveFile) && !failure) failure = storage.failure();
    }
  }

  if (failure) {
    told.push_back(save_message("save.failed", failure->empty() ? "unknown" : *failure));
    save_failing_ = true;
  }
  if (!told.empty()) {
    // One message box at a time: the lines together.
    std::string all;
    for (const std::string& line : told) all += (all.empty() ? "" : "#") + line;
    world().platform().message_box->show("", all);
  }

  if (text && tutorialcompleted == 1) {
    load_game_text(*text);
    if (tutorialcompleted == 1) gamestart_calculations();
  }
}

}  // namespace cw
