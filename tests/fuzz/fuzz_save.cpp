// The save loader: any file loads without a fault, and the state a load
// makes of it comes back unchanged through a save and a second load.
#include <cstdio>
#include <cstdlib>

#include "core/save_format.h"
#include "fuzz_game.h"

namespace {

// A fresh game loads `text` as its save file and saves again.
std::string load_then_save(const std::string& text) {
  cw::fuzz::Session s;
  cw::Game& g = s.spawn_game();
  s.storage.write(cw::kSaveFile, text, false);
  g.load_game();
  g.save_game();
  return s.storage.read(cw::kSaveFile).value_or("");
}

[[noreturn]] void report(const std::string& first, const std::string& second) {
  size_t at = 0;
  while (at < first.size() && at < second.size() && first[at] == second[at]) ++at;
  const size_t line_start = first.rfind('\n', at == 0 ? 0 : at - 1);
  const size_t from = line_start == std::string::npos ? 0 : line_start + 1;
  std::fprintf(stderr, "load, save, load changed the state at byte %zu:\n  first:  %.120s\n  second: %.120s\n", at,
               first.c_str() + from, second.c_str() + std::min(from, second.size()));
  std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string first = load_then_save(cw::fuzz::input_text(data, size));
  const std::string second = load_then_save(first);
  if (first != second) report(first, second);
  return 0;
}
