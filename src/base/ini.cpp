#include "base/ini.h"

#include <algorithm>
#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstring>

namespace cw {

namespace {

// The longest run from `p` that needs no escape.
const char* plain_run(const char* p, const char* end) {
  while (p < end) {
    const unsigned char c = static_cast<unsigned char>(*p);
    if (c < 0x20 || c == 0x7f || c == '"' || c == '\\') break;
    ++p;
  }
  return p;
}

// Appends the inside of a quoted text: runs as they stand, the rest escaped.
void append_escaped(std::string& out, std::string_view text) {
  const char* p = text.data();
  const char* const end = p + text.size();
  while (p < end) {
    const char* run = plain_run(p, end);
    out.append(p, run);
    if (run == end) break;
    const unsigned char c = static_cast<unsigned char>(*run);
    switch (c) {
      case '"': out += "\\\""; break;
      case '\\': out += "\\\\"; break;
      case '\n': out += "\\n"; break;
      case '\r': out += "\\r"; break;
      case '\t': out += "\\t"; break;
      default: {
        static constexpr char kHex[] = "0123456789abcdef";
        const char esc[4] = {'\\', 'x', kHex[c >> 4], kHex[c & 15]};
        out.append(esc, 4);
      }
    }
    p = run + 1;
  }
}

}  // namespace

void append_quoted(std::string& out, std::string_view text) {
  out += '"';
  append_escaped(out, text);
  out += '"';
}

void IniWriter::section(std::string_view name) {
  if (!out_.empty()) out_ += '\n';
  out_ += '[';
  out_ += name;
  out_ += "]\n";
}

namespace {

// A line's room: a key with its indices, '=', a number and the line break.
constexpr size_t kKeyRoom = 160;
constexpr size_t kLineRoom = kKeyRoom + 48 + kNumberTextRoom;


// Composes "Key[i,j]=" at `buf` (kLineRoom long) and returns its end, so
// that with a number after it a line costs one append. A key too long for
// the room (never one of the game's) goes to `out` first.
char* key_into(char* buf, std::string& out, std::string_view k, long i, long j, int n) {
  char* p = buf;
  if (k.size() > kKeyRoom) {
    out += k;
  } else {
    std::memcpy(p, k.data(), k.size());
    p += k.size();
  }
  if (n > 0) {
    *p++ = '[';
    p = std::to_chars(p, buf + kLineRoom, i).ptr;
    if (n > 1) {
      *p++ = ',';
      p = std::to_chars(p, buf + kLineRoom, j).ptr;
    }
    *p++ = ']';
  }
  *p++ = '=';
  return p;
}

}  // namespace

void IniWriter::key(std::string_view k, long i, long j, int indices) {
  char buf[kLineRoom];
  out_.append(buf, key_into(buf, out_, k, i, j, indices));
}

void IniWriter::number(std::string_view k, double value) { number_line(k, 0, 0, 0, value); }
void IniWriter::number(std::string_view k, long i, double value) { number_line(k, i, 0, 1, value); }
void IniWriter::number(std::string_view k, long i, long j, double value) { number_line(k, i, j, 2, value); }
void IniWriter::text(std::string_view k, std::string_view value) { text_line(k, 0, 0, 0, value); }
void IniWriter::text(std::string_view k, long i, std::string_view value) { text_line(k, i, 0, 1, value); }
void IniWriter::text(std::string_view k, long i, long j, std::string_view value) { text_line(k, i, j, 2, value); }

void IniWriter::number_line(std::string_view k, long i, long j, int n, double value) {
  char buf[kLineRoom];
  char* p = write_number(key_into(buf, out_, k, i, j, n), value);
  *p++ = '\n';
  out_.append(buf, p);
}

void IniWriter::text_line(std::string_view k, long i, long j, int n, std::string_view value) {
  char buf[kLineRoom];
  char* p = key_into(buf, out_, k, i, j, n);
  *p++ = '"';
  out_.append(buf, p);
  append_escaped(out_, value);
  out_.append("\"\n", 2);
}

namespace {
[[gnu::always_inline]] inline std::string_view trim_view(std::string_view s) {
  while (!s.empty() && (s.front() == ' ' || s.front() == '\t' || s.front() == '\r')) s.remove_prefix(1);
  while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\r')) s.remove_suffix(1);
  return s;
}
int hex_digit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}
}  // namespace

void parse_text_into(std::string_view value, std::string& out) {
  value = trim_view(value);
  if (value.empty() || value.front() != '"') {
    out.assign(value);
    return;
  }
  // Most texts hold no escape: up to the closing quote as they stand.
  const char* const inside = value.data() + 1;
  const size_t room = value.size() - 1;
  size_t close;
  if (room <= 32) {
    // A name or a place: one short walk to the first quote or escape.
    size_t x = 0;
    while (x < room && inside[x] != '"' && inside[x] != '\\') ++x;
    close = 1 + x;
  } else {
    const void* quote = std::memchr(inside, '"', room);
    const size_t to_quote = quote ? static_cast<size_t>(static_cast<const char*>(quote) - inside) : room;
    const void* escape = std::memchr(inside, '\\', to_quote);
    close = 1 + (escape ? static_cast<size_t>(static_cast<const char*>(escape) - inside) : to_quote);
  }
  if (close == value.size() || value[close] == '"') {
    out.assign(value.substr(1, close - 1));
    return;
  }
  out.clear();
  for (size_t i = 1; i < value.size(); ++i) {
    char c = value[i];
    if (c == '"') break;  // the closing quote; anything after it is ignored
    if (c != '\\' || i + 1 >= value.size()) {
      out += c;
      continue;
    }
    char e = value[++i];
    switch (e) {
      case 'n': out += '\n'; break;
      case 'r': out += '\r'; break;
      case 't': out += '\t'; break;
      case 'x': {
        int hi = i + 1 < value.size() ? hex_digit(value[i + 1]) : -1;
        int lo = i + 2 < value.size() ? hex_digit(value[i + 2]) : -1;
        if (hi >= 0 && lo >= 0) {
          out += static_cast<char>(hi * 16 + lo);
          i += 2;
        } else {
          out += 'x';
        }
        break;
      }
      default: out += e; break;  // \" and \\ and anything unknown
    }
  }
}


bool IniReader::next_entry(size_t& pos, std::string_view& section, Entry& e) const {
  const char* const base = text_.data();
  const char* const stop = base + text_.size();
  const char* p = base + pos;
  while (p < stop) {
    // One pass over the line finds its end and its first '='.
    const char* start = p;
    const char* eq_at = nullptr;
    while (p < stop && *p != '\n') {
      if (*p == '=' && !eq_at) eq_at = p;
      ++p;
    }
    const char* line_end = p;
    if (p < stop) ++p;  // past the line break
    std::string_view line = trim_view(std::string_view(start, static_cast<size_t>(line_end - start)));
    if (line.empty()) continue;
    if (!eq_at) {
      if (line.front() == '[') {
        size_t close = line.find(']');
        section = trim_view(line.substr(1, close == std::string_view::npos ? line.size() - 1 : close - 1));
        if (std::find(sections_.begin(), sections_.end(), section) == sections_.end()) sections_.push_back(section);
      }
      continue;  // a section header, or not a key: ignored
    }
    // The '=' lies inside the trimmed line: trimming only drops blanks.
    const size_t eq = static_cast<size_t>(eq_at - line.data());
    pos = static_cast<size_t>(p - base);
    e = {section, trim_view(line.substr(0, eq)), line.substr(eq + 1), pos};
    return true;
  }
  pos = text_.size();
  return false;
}

namespace {
bool blank(char c) { return c == ' ' || c == '\t' || c == '\r'; }
}  // namespace

const std::string_view* IniReader::find(std::string_view section, std::string_view key) {
  // The usual case: the next line is "Key=value" exactly as written, in
  // the section asked for. Then only the value needs scanning.
  const size_t n = key.size();
  if (n > 0 && pos_ + n < text_.size() && text_[pos_ + n] == '=' && in_section(section) &&
      std::memcmp(text_.data() + pos_, key.data(), n) == 0 && !blank(key.front()) && !blank(key.back()) &&
      std::memchr(key.data(), '=', n) == nullptr) {
    const char* const base = text_.data();
    size_t end = pos_ + n + 1;
    const size_t start = end;
    while (end < text_.size() && base[end] != '\n') ++end;
    size_t last = end;
    while (last > start && blank(base[last - 1])) --last;
    current_.value = std::string_view(base + start, last - start);
    pos_ = end < text_.size() ? end + 1 : text_.size();
    return &current_.value;
  }
  {
    size_t pos = pos_;
    std::string_view sec = section_;
    if (next_entry(pos, sec, current_) && current_.key == key && current_.section == section) {
      pos_ = pos;
      section_ = sec;
      return &current_.value;
    }
  }
  if (!indexed_) {
    indexed_ = true;
    size_t pos = 0;
    std::string_view sec;
    Entry e;
    while (next_entry(pos, sec, e)) entries_.push_back(e);
    index_.reserve(entries_.size());
    std::string k;
    for (size_t i = 0; i < entries_.size(); ++i) {
      k.assign(entries_[i].section);
      k += '\n';
      k += entries_[i].key;
      index_.emplace(k, i);  // the first of a repeated key stays
    }
  }
  std::string k(section);
  k += '\n';
  k += key;
  auto it = index_.find(k);
  if (it == index_.end()) return nullptr;
  const Entry& e = entries_[it->second];
  pos_ = e.end;
  section_ = e.section;
  current_ = e;
  return &current_.value;
}

namespace {

// Indices of 12 digits at most (long is 32 bits in the browser).
constexpr long long kIndexDigits = 1000000000000LL;

// Whether the text at `p` (before `end`) starts with the digits of `v`
// (0 <= v < 10^12) as the game writes them, no leading zero; the digits'
// end, or nullptr. (A longer run of digits, or one with a leading zero,
// is not `v`: the delimiter after the digits is checked by the caller.)
[[gnu::always_inline]] inline const char* index_at(const char* p, const char* end, long v) {
  // Rows and cells mostly number under a thousand: their digits at once.
  const std::ptrdiff_t room = end - p;
  if (v < 10) return room >= 1 && p[0] == static_cast<char>('0' + v) ? p + 1 : nullptr;
  if (v < 100)
    return room >= 2 && p[0] == static_cast<char>('0' + v / 10) && p[1] == static_cast<char>('0' + v % 10) ? p + 2
                                                                                                            : nullptr;
  if (v < 1000)
    return room >= 3 && p[0] == static_cast<char>('0' + v / 100) && p[1] == static_cast<char>('0' + v / 10 % 10) &&
                   p[2] == static_cast<char>('0' + v % 10)
               ? p + 3
               : nullptr;
  char digits[12];
  int n = 0;
  do {
    digits[n++] = static_cast<char>('0' + v % 10);
    v /= 10;
  } while (v);
  if (end - p < n) return nullptr;
  for (int k = 0; k < n; ++k)
    if (p[k] != digits[n - 1 - k]) return nullptr;
  return p + n;
}

// The first '"', '\\' or line break from `p` on, or `end`: eight bytes at a
// time (a byte is one of them when it is zero after xor with it).
[[gnu::always_inline]] inline const char* quote_escape_or_line_end(const char* p, const char* end) {
  constexpr std::uint64_t kOnes = 0x0101010101010101ULL, kHighs = 0x8080808080808080ULL;
  while (std::endian::native == std::endian::little && end - p >= 8) {
    std::uint64_t w;
    std::memcpy(&w, p, 8);
    const std::uint64_t q = w ^ (kOnes * '"'), e = w ^ (kOnes * '\\'), n = w ^ (kOnes * '\n');
    const std::uint64_t found = (((q - kOnes) & ~q) | ((e - kOnes) & ~e) | ((n - kOnes) & ~n)) & kHighs;
    // The lowest byte flagged is a match (a borrow only flags bytes above one).
    if (found) return p + (std::countr_zero(found) >> 3);
    p += 8;
  }
  while (p < end && *p != '"' && *p != '\\' && *p != '\n') ++p;
  return p;
}

// Whether the text at `p` (at least key.size() long) is `key`, and `key`
// holds no '=': one pass over a key of a few letters.
[[gnu::always_inline]] inline bool same_plain_key(const char* p, std::string_view key) {
  for (size_t x = 0; x < key.size(); ++x)
    if (p[x] != key[x] || key[x] == '=') return false;
  return true;
}

// Whether two texts are the same, without a call for the short ones (the
// section names, a run's "Key[i,"): two overlapping words cover 4 to 16
// bytes, four 17 to 32.
[[gnu::always_inline]] inline bool same_text(std::string_view a, std::string_view b) {
  const size_t n = a.size();
  if (n != b.size()) return false;
  if (n > 16 && n <= 32) {
    std::uint64_t a0, a1, a2, a3, b0, b1, b2, b3;
    std::memcpy(&a0, a.data(), 8);
    std::memcpy(&b0, b.data(), 8);
    std::memcpy(&a1, a.data() + 8, 8);
    std::memcpy(&b1, b.data() + 8, 8);
    std::memcpy(&a2, a.data() + n - 16, 8);
    std::memcpy(&b2, b.data() + n - 16, 8);
    std::memcpy(&a3, a.data() + n - 8, 8);
    std::memcpy(&b3, b.data() + n - 8, 8);
    return ((a0 ^ b0) | (a1 ^ b1) | (a2 ^ b2) | (a3 ^ b3)) == 0;
  }
  if (n >= 8 && n <= 16) {
    std::uint64_t a0, a1, b0, b1;
    std::memcpy(&a0, a.data(), 8);
    std::memcpy(&b0, b.data(), 8);
    std::memcpy(&a1, a.data() + n - 8, 8);
    std::memcpy(&b1, b.data() + n - 8, 8);
    return ((a0 ^ b0) | (a1 ^ b1)) == 0;
  }
  if (n >= 4 && n < 8) {
    std::uint32_t a0, a1, b0, b1;
    std::memcpy(&a0, a.data(), 4);
    std::memcpy(&b0, b.data(), 4);
    std::memcpy(&a1, a.data() + n - 4, 4);
    std::memcpy(&b1, b.data() + n - 4, 4);
    return ((a0 ^ b0) | (a1 ^ b1)) == 0;
  }
  return n == 0 || std::memcmp(a.data(), b.data(), n) == 0;
}

}  // namespace

bool IniReader::in_section(std::string_view section) const { return same_text(section_, section); }



const std::string_view* IniReader::find(std::string_view section, std::string_view key, long i, long j, int n) {
  if (n == 0) return find(section, key);
  // The usual case: the next line is "Key[i]=" or "Key[i,j]=" exactly as
  // the game writes it; the indices are read in place.
  {
    const size_t k = key.size();
    const char* const base = text_.data();
    const char* const stop = base + text_.size();
    const char* p = base + pos_;
    if (k > 0 && stop - p > static_cast<std::ptrdiff_t>(k) + 3 && p[k] == '[' && i >= 0 && j >= 0 &&
        static_cast<long long>(i) < kIndexDigits && static_cast<long long>(j) < kIndexDigits && in_section(section) && same_plain_key(p, key) &&
        !blank(key.front()) && !blank(key.back())) {
      const char* q = index_at(p + k + 1, stop, i);
      if (q && n > 1) q = q < stop && *q == ',' ? index_at(q + 1, stop, j) : nullptr;
      if (q && q + 1 < stop && q[0] == ']' && q[1] == '=') {
        const char* start = q + 2;
        const char* end = static_cast<const char*>(std::memchr(start, '\n', static_cast<size_t>(stop - start)));
        if (!end) end = stop;
        const char* last = end;
        while (last > start && blank(last[-1])) --last;
        current_.value = std::string_view(start, static_cast<size_t>(last - start));
        pos_ = end < stop ? static_cast<size_t>(end - base) + 1 : text_.size();
        return &current_.value;
      }
    }
  }
  return find_composed(section, key, i, j, n);
}

IniReader::Run IniReader::run(std::string_view section, std::string_view key, long i, int indices) const {
  Run r;
  r.section = section;
  const size_t k = key.size();
  // What the indexed look-up's usual path takes: a key of its own letters
  // (no blank at its ends, no '='), indices of at most 12 digits.
  if (k == 0 || k > 48 || indices < 1 || indices > 2 || i < 0 || static_cast<long long>(i) >= kIndexDigits ||
      blank(key.front()) || blank(key.back()) || std::memchr(key.data(), '=', k) != nullptr)
    return r;
  std::memcpy(r.start, key.data(), k);
  char* w = r.start + k;
  *w++ = '[';
  if (indices == 2) {
    w = std::to_chars(w, r.start + sizeof r.start, i).ptr;
    *w++ = ',';
  }
  r.size = static_cast<size_t>(w - r.start);
  return r;
}

[[gnu::always_inline]] inline const char* IniReader::cell_at(const Run& run, long j) const {
  if (run.size == 0 || j < 0 || static_cast<long long>(j) >= kIndexDigits || !same_text(section_, run.section))
    return nullptr;
  const char* const stop = text_.data() + text_.size();
  const char* const p = text_.data() + pos_;
  if (stop - p < static_cast<std::ptrdiff_t>(run.size) + 3 ||
      !same_text(std::string_view(p, run.size), std::string_view(run.start, run.size)))
    return nullptr;
  const char* q = index_at(p + run.size, stop, j);
  if (!q || q + 1 >= stop || q[0] != ']' || q[1] != '=') return nullptr;
  return q + 2;
}

bool IniReader::next_number(const Run& run, long j, double& out) {
  const char* p = cell_at(run, j);
  if (!p) return false;
  const char* const stop = text_.data() + text_.size();
  const bool negative = p < stop && *p == '-';
  if (negative) ++p;
  // Digits up to the line's end: the value read_number gives, the line's
  // end found on the way.
  const char* const digits = p;
  std::uint64_t whole = 0;
  while (p < stop && static_cast<unsigned char>(*p - '0') <= 9) whole = whole * 10 + static_cast<unsigned>(*p++ - '0');
  if (p == digits || p - digits > 15 || (p < stop && *p != '\n')) return false;
  const double value = static_cast<double>(whole);
  out = negative ? -value : value;
  pos_ = p < stop ? static_cast<size_t>(p - text_.data()) + 1 : text_.size();
  return true;
}

bool IniReader::next_text(const Run& run, long j, std::string& out) {
  const char* v = cell_at(run, j);
  const char* const stop = text_.data() + text_.size();
  if (!v || v == stop || *v != '"') return false;
  const char* const inside = v + 1;
  // The closing quote, with no escape or line end before it, and the
  // line's end right after it.
  const char* p = inside;
  const char* const short_end = stop - p > 32 ? p + 32 : stop;
  p = quote_escape_or_line_end(p, short_end);
  if (p == short_end) {
    // A longer text (a feed line): its line's end, then the line's one
    // quote must be its last character.
    if (p == stop) return false;
    const char* end = static_cast<const char*>(std::memchr(p, '\n', static_cast<size_t>(stop - p)));
    if (!end) end = stop;
    const char* close = end - 1;
    if (close < p || *close != '"') return false;
    const auto left = static_cast<size_t>(close - p);
    if (std::memchr(p, '"', left) || std::memchr(p, '\\', left)) return false;
    p = close;
  }
  if (p == stop || *p != '"' || (p + 1 < stop && p[1] != '\n')) return false;
  // Into the room the field has (append is the cheapest copy: no overlap
  // to care for).
  out.clear();
  out.append(inside, static_cast<size_t>(p - inside));
  pos_ = p + 1 < stop ? static_cast<size_t>(p + 2 - text_.data()) : text_.size();
  return true;
}

const std::string_view* IniReader::find_composed(std::string_view section, std::string_view key, long i, long j,
                                                 int n) {
  char* p = key_;
  char* const end = key_ + sizeof key_;
  std::string long_key;
  if (key.size() + 48 > sizeof key_) {
    long_key.assign(key);
  } else {
    std::memcpy(p, key.data(), key.size());
    p += key.size();
  }
  *p++ = '[';
  p = std::to_chars(p, end, i).ptr;
  if (n > 1) {
    *p++ = ',';
    p = std::to_chars(p, end, j).ptr;
  }
  *p++ = ']';
  if (!long_key.empty()) {
    long_key.append(key_, p);
    return find(section, std::string_view(long_key));
  }
  return find(section, std::string_view(key_, static_cast<size_t>(p - key_)));
}

const std::string_view* IniReader::find_ahead(std::string_view section, std::string_view key) {
  size_t pos = pos_;
  std::string_view sec = section_;
  Entry e;
  while (next_entry(pos, sec, e))
    if (e.key == key && e.section == section) {
      pos_ = pos;
      section_ = sec;
      current_ = e;
      return &current_.value;
    }
  return find(section, key);
}

std::optional<double> IniReader::number_ahead(std::string_view s, std::string_view k) {
  auto* v = find_ahead(s, k);
  return v ? read_number(*v) : std::nullopt;
}

bool IniReader::passed_section(std::string_view section) const {
  return std::find(sections_.begin(), sections_.end(), section) != sections_.end();
}

void IniReader::skim() {
  size_t pos = pos_;
  std::string_view sec = section_;
  Entry e;
  while (next_entry(pos, sec, e)) {
  }
}

void IniReader::rewind() {
  pos_ = 0;
  section_ = {};
}

std::optional<double> IniReader::number(std::string_view s, std::string_view k) {
  auto* v = find(s, k, 0, 0, 0);
  return v ? read_number(*v) : std::nullopt;
}
std::optional<double> IniReader::number(std::string_view s, std::string_view k, long i) {
  auto* v = find(s, k, i, 0, 1);
  return v ? read_number(*v) : std::nullopt;
}
void IniReader::text_into(std::string& out, std::string_view fallback, std::string_view s, std::string_view k, long i,
                          long j, int n) {
  if (auto* v = find(s, k, i, j, n))
    parse_text_into(*v, out);
  else
    out.assign(fallback);
}

namespace {
size_t bounded_length(std::optional<double> v, size_t bound) {
  if (!v || !(*v > 0)) return 0;
  double whole = std::floor(*v);
  return whole >= static_cast<double>(bound) ? bound : static_cast<size_t>(whole);
}
}  // namespace

size_t IniReader::length(std::string_view s, std::string_view k, size_t bound) {
  return bounded_length(number(s, k), bound);
}
size_t IniReader::length(std::string_view s, std::string_view k, long i, size_t bound) {
  return bounded_length(number(s, k, i), bound);
}

}  // namespace cw
