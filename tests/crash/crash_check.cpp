// Looks at a save folder the way a start of the game would find it after a
// crash: the save file must be there, whole, and hold every hero of a
// reference save (by name), and so must three backups. Prints one line per
// fault and exits 1 when there is any, 0 when all is well, 2 on wrong use.
//
//   crash_check REFERENCE.ini FOLDER        the save and its backups
//   crash_check --file REFERENCE.ini FILE.. each file alone
//
// The backups are ".backup1" to ".backup3" and the new copy that waits as
// ".backup0" while they move down a place: a crash in the middle of that
// leaves three whole copies, one of them still under the waiting name. A
// backup that is there but not whole is a fault, and so is a file the game
// set aside as damaged ("CapeworksSaveFile.ini.damaged-N"): it found damage
// there when it started.
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "base/ini.h"
#include "core/save_check.h"
#include "core/save_format.h"

namespace {

namespace fs = std::filesystem;

std::optional<std::string> read_file(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return std::nullopt;
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// The names of the roster's heroes (the closing empty row left out).
std::set<std::string> hero_names(const std::string& text) {
  cw::IniReader r(text);
  std::set<std::string> names;
  const size_t rows = r.length("HeroInfo", "HeroHeight", cw::save_bounds::kHeroRows);
  for (size_t i = 0; i < rows; ++i) {
    std::string name;
    r.text_into(name, "", "HeroInfo", "Hero", static_cast<long>(i), 0, 2);
    if (!name.empty()) names.insert(std::move(name));
  }
  return names;
}

// The fault of one file, or nothing when it is whole and holds every hero.
std::optional<std::string> file_fault(const fs::path& path, const std::set<std::string>& heroes) {
  auto text = read_file(path);
  if (!text) return "missing";
  if (auto damage = cw::save_damage(*text)) return "not whole: " + *damage;
  const std::set<std::string> found = hero_names(*text);
  size_t lost = 0;
  std::string first;
  for (const std::string& name : heroes)
    if (!found.count(name)) {
      if (lost++ == 0) first = name;
    }
  if (lost > 0)
    return std::to_string(lost) + " of " + std::to_string(heroes.size()) + " heroes missing (\"" + first + "\" first)";
  return std::nullopt;
}

int usage() {
  std::fputs("usage: crash_check REFERENCE.ini FOLDER\n       crash_check --file REFERENCE.ini FILE...\n", stderr);
  return 2;
}

}  // namespace

int main(int argc, char** argv) {
  std::vector<std::string> args(argv + 1, argv + argc);
  const bool single = !args.empty() && args[0] == "--file";
  if (single) args.erase(args.begin());
  if (args.size() < 2 || (!single && args.size() != 2)) return usage();

  auto reference = read_file(args[0]);
  if (!reference) {
    std::fprintf(stderr, "crash_check: cannot read %s\n", args[0].c_str());
    return 2;
  }
  const std::set<std::string> heroes = hero_names(*reference);
  if (heroes.empty()) {
    std::fprintf(stderr, "crash_check: %s holds no heroes\n", args[0].c_str());
    return 2;
  }

  std::vector<fs::path> files;
  int faults = 0;
  if (single) {
    files.assign(args.begin() + 1, args.end());
  } else {
    const fs::path folder = args[1];
    files.push_back(folder / cw::kSaveFile);
    int whole = 0;
    std::string missing;
    for (int n = 0; n <= cw::kSaveBackups; ++n) {
      const fs::path backup = folder / cw::save_backup_name(n);
      if (!fs::exists(backup)) {
        if (n > 0) missing += (missing.empty() ? "" : ", ") + backup.filename().string();
      } else if (auto fault = file_fault(backup, heroes)) {
        std::printf("%s: %s\n", backup.filename().string().c_str(), fault->c_str());
        ++faults;
      } else {
        ++whole;
      }
    }
    if (whole < cw::kSaveBackups) {
      std::printf("%d whole backups, not %d (missing: %s)\n", whole, cw::kSaveBackups,
                  missing.empty() ? "none" : missing.c_str());
      ++faults;
    }
    std::error_code ec;
    for (const auto& entry : fs::directory_iterator(folder, ec)) {
      const std::string name = entry.path().filename().string();
      if (name.rfind(cw::kDamagedPrefix, 0) == 0) {
        std::printf("%s: set aside as damaged by the game\n", name.c_str());
        ++faults;
      }
    }
  }
  for (const fs::path& file : files) {
    if (auto fault = file_fault(file, heroes)) {
      std::printf("%s: %s\n", file.filename().string().c_str(), fault->c_str());
      ++faults;
    }
  }
  return faults == 0 ? 0 : 1;
}
