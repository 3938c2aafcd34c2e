#include "core/save_check.h"

#include <array>
#include <bit>
#include <cmath>
#include <cstring>

#include "base/ini.h"
#include "base/number_text.h"
#include "core/roster.h"
#include "core/save_format.h"

namespace cw {

namespace {

// Odd, so multiplying modulo 2^64 is reversible: from the same state, two different words never
// give the same result in one step.
constexpr std::uint64_t kMultiplier = 0x9E3779B97F4A7C15ull;

// Eight bytes as one number, the first byte lowest, on any machine.
std::uint64_t word_at(const char* p, size_t n) {
  std::uint64_t v = 0;
  if (std::endian::native == std::endian::little && n == 8) {
    std::memcpy(&v, p, 8);
    return v;
  }
  // Fewer than 8 bytes leave the high bytes zero: the bytes 01 02 give 0x0201, and n = 0 gives 0.
  for (size_t k = 0; k < n; ++k) v |= std::uint64_t(static_cast<unsigned char>(p[k])) << (8 * k);
  return v;
}

std::string_view trim_end(std::string_view s) {
  while (!s.empty() && (s.back() == '\n' || s.back() == '\r' || s.back() == ' ' || s.back() == '\t'))
    s.remove_suffix(1);
  return s;
}

// Capitals are refused, since hex16 writes lowercase only.
bool is_hex16(std::string_view s) {
  if (s.size() != 16) return false;
  for (char c : s)
    if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'))) return false;
  return true;
}

std::string hex16(std::uint64_t v) {
  static constexpr char kHex[] = "0123456789abcdef";
  std::string out(16, '0');
  // Filled from the last digit back, so small values keep their leading zeros and the length is
  // always 16.
  for (int i = 15; i >= 0; --i, v >>= 4) out[size_t(i)] = kHex[v & 15];
  return out;
}

}  // namespace

std::uint64_t save_checksum(std::string_view text) {
  // Four lanes of eight bytes each, so that the multiplications of one
  // lane need not wait for the others': the save is hashed every second.
  auto step = [](std::uint64_t h, std::uint64_t word) { return std::rotl((h ^ word) * kMultiplier, 29); };
  // The length goes into the first lane because the last word is padded with zeros: without it, a
  // short tail and the same tail followed by zero bytes would hash alike.
  std::array<std::uint64_t, 4> lane = {0xcbf29ce484222325ull ^ text.size(), 0x84222325cbf29ce4ull,
                                       0x9e3779b97f4a7c15ull, 0xc2b2ae3d27d4eb4full};
  const char* const p = text.data();
  const size_t n = text.size();
  size_t i = 0;
  // 77 bytes, for example, take two rounds of 32, then one word of 8, then a tail of 5.
  for (; i + 32 <= n; i += 32)
    for (size_t k = 0; k < 4; ++k) lane[k] = step(lane[k], word_at(p + i + 8 * k, 8));
  for (; i + 8 <= n; i += 8) lane[0] = step(lane[0], word_at(p + i, 8));
  // This step runs even when no bytes are left over, with a word of 0.
  std::uint64_t h = step(lane[0], word_at(p + i, n - i));
  for (size_t k = 1; k < 4; ++k) h = step(h, lane[k]);
  // The shifts carry high bits down into low ones, which multiplication alone never does.
  h ^= h >> 33;
  h *= 0xff51afd7ed558ccdull;
  h ^= h >> 33;
  h *= 0xc4ceb9fe1a85ec53ull;
  h ^= h >> 33;
  return h;
}

void append_checksum_line(std::string& out) {
  // Taken before the key is appended, so the hash covers just what save_damage cuts off as the
  // text before the line.
  const std::string sum = hex16(save_checksum(out));
  out += kChecksumKey;
  out += '=';
  out += sum;
  out += '\n';
}

std::optional<std::string> save_damage(std::string_view text) {
  IniReader r(text);
  return save_damage(text, r);
}

std::optional<std::string> save_damage(std::string_view text, IniReader& r, double* tutorial_out) {
  {
    const std::string_view trimmed = trim_end(text);
    if (trimmed.empty()) return "the file is empty";
    const size_t last = trimmed.rfind('\n');
    const size_t start = last == std::string_view::npos ? 0 : last + 1;
    std::string_view line = trimmed.substr(start);
    const std::string prefix = std::string(kChecksumKey) + "=";
    if (line.substr(0, prefix.size()) == prefix) {
      std::string_view sum = line.substr(prefix.size());
      if (!is_hex16(sum)) return "its checksum line is cut or garbled";
      if (sum != hex16(save_checksum(text.substr(0, start)))) return "its checksum does not match what it holds";
    } else if (text.find("\n" + prefix) != std::string_view::npos) {
      return "text follows its checksum line";
    } else if (text.back() != '\n') {
      // The game ends every line with a break: a file cut within a line.
      return "its last line is cut";
    }
  }

  // The checks read in the file's own order, so that a file the game wrote
  // is read once from top to bottom (the checksum line, when there, is a
  // key of [Time] that no check asks for). A missing section is told
  // before anything it would have held.
  const auto verdict = [&r](std::optional<std::string> why) -> std::optional<std::string> {
    r.skim();
    for (std::string_view section : kSaveSections)
      if (!r.passed_section(section)) {
        why = "it has no [" + std::string(section) + "] section";
        break;
      }
    r.rewind();
    return why;
  };
  const std::optional<double> tutorial = r.number_ahead("PlayerStats", "TutorialCompleted");
  if (tutorial && tutorial_out) *tutorial_out = *tutorial;
  if (!tutorial) return verdict("it has no readable TutorialCompleted");
  if (*tutorial != 0 && *tutorial != 1)
    return verdict("its TutorialCompleted is " + number_text(*tutorial) + ", neither 0 nor 1");

  const std::optional<double> height = r.number_ahead("HeroInfo", "HeroHeight");
  const std::optional<double> length = r.number_ahead("HeroInfo", "HeroLength");
  if (!height || !length) return verdict("its roster has no readable HeroHeight and HeroLength");
  if (*height < 1 || *height > double(save_bounds::kHeroRows) || std::floor(*height) != *height)
    return verdict("its HeroHeight is " + number_text(*height));
  if (*length != HeroRecord::kCells) return verdict("its HeroLength is " + number_text(*length));
  const long rows = static_cast<long>(*height);
  for (long i = 0; i < rows; ++i) {
    for (int j = 0; j < HeroRecord::kCells; ++j) {
      const std::string_view* v = r.find("HeroInfo", "Hero", i, j, 2);
      if (!v)
        return verdict("its roster lacks Hero[" + std::to_string(i) + "," + std::to_string(j) + "] of " +
                       std::to_string(rows) + " rows");
      if (!kHeroCells[size_t(j)].text && !read_number(*v))
        return verdict("its roster cell Hero[" + std::to_string(i) + "," + std::to_string(j) + "] is not a number");
    }
  }

  if (!r.number_ahead("Time", "DateTime")) return verdict("it has no readable DateTime");
  return verdict(std::nullopt);
}

}  // namespace cw
