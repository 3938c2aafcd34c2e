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
//
// Only a file that is not there is missing. A save or backup that is there
// but cannot be read (no permission, too many open files, a failing card)
// changes nothing: when it may be newer than the copy loaded, no file is
// renamed, written or removed and the session saves nothing, so that the
// next start, which tries again, still finds it. A name that holds no plain
// file (a link, a pipe, a folder) or more bytes than any save is damaged,
// set aside unread. Every save is flushed to the disk, file then folder.
#include <memory>
#include <string>
#include <vector>

#include "base/ini.h"
#include "core/content_texts.h"
#include "core/game.h"
#include "core/save_check.h"
#include "core/save_format.h"

namespace cw {

namespace {

// Read as a file the game wrote holds it, near the top: no table of every
// key is built for it.
double tutorial_flag(const std::string& text) {
  IniReader r(text);
  return r.number_ahead("PlayerStats", "TutorialCompleted").value_or(0);
}

// The copy waiting to become the first backup.
std::string next_backup_name() { return save_backup_name(0); }

static_assert(HeroRecord::kCells == 17, "save_bounds::kLines counts 17 cells a roster row");

// What a start found under one of the save's names.
struct Copy {
  std::string name;
  StoredFile file;
  bool whole = false;  // read, and a whole save
};

// `check`: whether `whole` is judged here (the save itself is judged as it
// is read for the load).
Copy fetch_copy(Storage& storage, std::string name, bool check = true) {
  Copy c;
  c.name = std::move(name);
  c.file = storage.fetch(c.name, save_bounds::kFileBytes);
  c.whole = check && c.file.read() && !save_damage(c.file.bytes);
  return c;
}

// Backs `text` up as the first backup, given what the backups 1.. hold.
// Nothing when it went well, else the storage's reason; a failure leaves
// every backup that was there.
std::optional<std::string> rotate_backups(Storage& storage, const std::string& text, const std::vector<Copy>& backups) {
  if (!storage.write(next_backup_name(), text, true)) return storage.failure();
  struct Present {
    int number;
    bool whole;
  };
  std::vector<Present> present;
  for (int n = 1; n <= kSaveBackups; ++n)
    if (backups[size_t(n)].file.read()) present.push_back({n, backups[size_t(n)].whole});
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

// Renames `name` to the first free damaged name: where it went, or nothing
// when the rename failed.
std::optional<std::string> set_aside(Storage& storage, const std::string& name) {
  int n = 1;
  while (storage.exists(kDamagedPrefix + std::to_string(n))) ++n;
  std::string to = kDamagedPrefix + std::to_string(n);
  if (!storage.rename(name, to)) return std::nullopt;
  return to;
}

}  // namespace

void Game::tell_save_failure(const std::string& why) {
  if (save_failing_) return;
  save_failing_ = true;
  world().platform().message_box->show("", message_text("save.failed", why.empty() ? "unknown" : why));
}

void Game::save_game() {
  if (saves_held_) return;
  Storage& storage = *world().platform().storage;
  // Every save reaches the disk before the next: a power cut loses at
  // most the second since the last one.
  if (storage.write(kSaveFile, save_text(), true)) {
    // Working again: a new failure is told again.
    save_failing_ = false;
  } else {
    tell_save_failure(storage.failure());
  }
}

void Game::startup_save_check() {
  Storage& storage = *world().platform().storage;
  if (!storage.unreadable().empty()) {
    // What is stored may be a game under way: it must not pass for a new
    // player's empty storage, and nothing may be written over it.
    saves_held_ = save_failing_ = true;
    world().platform().message_box->show("", message_text("save.store.unreadable", storage.unreadable()));
    return;
  }
  std::vector<std::string> told;
  std::optional<std::string> failure;  // the first write that failed

  // Everything first, before anything is changed: the save, then the
  // backups from the copy a killed rotation left waiting (the newest of
  // them) to the oldest.
  Copy save = fetch_copy(storage, kSaveFile, false);
  std::vector<Copy> backups;
  backups.reserve(size_t(kSaveBackups) + 1);

  std::optional<std::string> text;
  std::optional<std::string> damage;
  // The save's one reading: its check, its tutorial flag and its load
  // share it while `text` is the save.
  std::unique_ptr<IniReader> reading;
  double flag = 0;
  // The first copy that could not be read, newer than the one loaded: while
  // there is one nothing is changed and nothing saved.
  const Copy* unread_newer = nullptr;
  const Copy* unread_older = nullptr;  // one older than the copy loaded
  const Copy* loaded = nullptr;
  if (save.file.read()) {
    text = std::move(save.file.bytes);
    reading = std::make_unique<IniReader>(*text);
    damage = save_damage(*text, *reading, &flag);
  } else if (save.file.state == StoredFile::State::Unfit) {
    damage = save.file.why;
  } else if (save.file.state == StoredFile::State::Unreadable) {
    unread_newer = &save;
  }
  if (text && !damage) loaded = &save;
  for (int n = 0; n <= kSaveBackups; ++n) {
    Copy& b = backups.emplace_back(fetch_copy(storage, save_backup_name(n)));
    if (b.file.state != StoredFile::State::Unreadable) {
      if (!loaded && b.whole && tutorial_flag(b.file.bytes) == 1) loaded = &b;
      // Only the copy loaded and the first backup (which a rotation is
      // skipped for when it holds the same) stay in memory.
      else if (n != 1) std::string().swap(b.file.bytes);
      continue;
    }
    if (!loaded && !unread_newer) unread_newer = &b;
    if (loaded && !unread_older) unread_older = &b;
  }

  // The copy played, when it is not the save itself.
  if (loaded != &save) {
    reading.reset();
    text = loaded ? std::optional(loaded->file.bytes) : std::nullopt;
  }
  if (unread_newer) {
    // Every file stays as it is; the newest copy that could be read is
    // played, and not saved.
    saves_held_ = true;
    told.push_back(message_text(loaded ? "save.unreadable" : "save.unreadable.nocopy", unread_newer->file.why,
                                unread_newer->name));
  } else {
    std::string kept_as = kSaveFile;
    bool save_free = save.file.state == StoredFile::State::Missing;  // whether a restored copy may take its place
    if (damage) {
      if (auto to = set_aside(storage, kSaveFile)) {
        kept_as = *to;
        save_free = true;
      } else {
        failure = storage.failure();
      }
    }
    // A backup that is no plain file, or too large, is set aside too: no
    // rotation moves anything over it or through it.
    for (Copy& b : backups) {
      if (b.file.state != StoredFile::State::Unfit) continue;
      if (set_aside(storage, b.name)) b.file.state = StoredFile::State::Missing;
      else if (!failure) failure = storage.failure();
    }
    if (loaded != &save) {
      if (text && save_free && !storage.write(kSaveFile, *text, true) && !failure) failure = storage.failure();
      if (damage)
        told.push_back(message_text(text ? "save.damaged" : "save.damaged.nobackup", *damage, kept_as));
      else if (text)
        told.push_back(message_text("save.restored", ""));
    }
    if (unread_older) told.push_back(message_text("save.backup.unreadable", unread_older->file.why, unread_older->name));
  }

  if (text) tutorialcompleted = reading ? flag : tutorial_flag(*text);
  if (text && !saves_held_) {
    if (tutorialcompleted == 1) {
      // A good save: keep the three newest copies (a start without play in
      // between adds no second copy of the same bytes). Not while a backup
      // cannot be read: the rotation could drop the only copy of it.
      if (!unread_older && !(backups[1].file.read() && backups[1].file.bytes == *text)) {
        if (auto why = rotate_backups(storage, *text, backups); why && !failure) failure = why;
      }
    } else {
      // A tutorial never finished: the game starts again from the
      // beginning. Its file pushes no game under way out of the backups.
      if (!storage.remove(kSaveFile) && !failure) failure = storage.failure();
    }
  }

  if (failure) {
    told.push_back(message_text("save.failed", failure->empty() ? "unknown" : *failure));
    save_failing_ = true;
  }
  if (!told.empty()) {
    // One message box at a time: the lines together.
    std::string all;
    for (const std::string& line : told) all += (all.empty() ? "" : "#") + line;
    world().platform().message_box->show("", all);
  }

  if (text && tutorialcompleted == 1) {
    if (reading) load_game_text(*text, *reading);
    else load_game_text(*text);
    if (tutorialcompleted == 1) gamestart_calculations();
  }
}

std::optional<std::string> Game::import_refusal(const std::string& text) {
  if (auto damage = save_damage(text)) return damage;
  if (tutorial_flag(text) != 1) return std::string("its tutorial is not finished");
  return std::nullopt;
}

std::optional<std::string> Game::replace_with(const std::string& text) {
  if (auto refusal = import_refusal(text)) return refusal;
  if (saves_held_) {
    const std::string& why = world().platform().storage->unreadable();
    return why.empty() ? std::string("the saved game could not be read, and nothing is written over it") : why;
  }
  Storage& storage = *world().platform().storage;
  int n = 1;
  while (storage.exists(kReplacedPrefix + std::to_string(n))) ++n;
  if (!storage.write(kReplacedPrefix + std::to_string(n), save_text(), true)) return storage.failure();
  if (!storage.write(kSaveFile, text, true)) return storage.failure();
  // This game writes no more: its last save would land over the new file.
  saves_held_ = true;
  // The new game starts as a launch would, from the file just written.
  Audio& audio = *world().platform().audio;
  audio.set_volume(bgm, 0);
  audio.set_volume(ambience, 0);
  world().restart();
  return std::nullopt;
}

}  // namespace cw
