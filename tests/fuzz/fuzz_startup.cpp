// The whole start-up from a save folder: the splash screen makes the Game,
// which checks the save (and its backups), loads it, replays the time away
// and opens the control room with the away report; then the game ends and
// saves. The input is the save file (none when it is the line
// "%%missing"), then each backup after a line "%%backup" (the newest
// first); a part may end with damaged copies kept aside, each after a line
// "%%damaged".
#include "core/save_format.h"
#include "fuzz_game.h"
#include "ui/session.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  cw::fuzz::Session s;
  int backup = 0;
  for (const std::string& part : cw::fuzz::split_at(cw::fuzz::input_text(data, size), "%%backup")) {
    std::vector<std::string> damaged = cw::fuzz::split_at(part, "%%damaged");
    if (backup == 0) s.storage.files[cw::kSaveFile] = damaged[0];
    else if (backup <= cw::kSaveBackups) s.storage.files[cw::save_backup_name(backup)] = damaged[0];
    for (size_t d = 1; d < damaged.size() && d <= 3; ++d)
      s.storage.files[cw::kDamagedPrefix + std::to_string(d)] = damaged[d];
    ++backup;
  }
  if (s.storage.files[cw::kSaveFile] == "%%missing\n") s.storage.files.erase(cw::kSaveFile);
  s.start();
  // Five seconds of splash, then the control room and its away report.
  s.idle(6 * cw::kFps);
  cw::game_end(s.world());
  // What the game saved loads again.
  if (auto saved = s.storage.read(cw::kSaveFile)) {
    cw::fuzz::Session again;
    again.storage.files[cw::kSaveFile] = *saved;
    again.start();
    again.idle(2);
  }
  return 0;
}
