// The small INI reader and writer behind the save file. Lines are
// `Key=Value` under `[Section]` headers; a number is the shortest text that
// reads back the same double, a text is in double quotes with backslash
// escapes (the journal quotes its texts the same way), so any name the
// player types comes back exactly.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "base/number_text.h"

namespace cw {

// Appends `text` in double quotes with the escapes quoted() uses.
void append_quoted(std::string& out, std::string_view text);

// Writes an INI text in the order keys are given, straight into one
// buffer: no value goes through a string of its own.
class IniWriter {
 public:
  explicit IniWriter(size_t reserve = 0) { out_.reserve(reserve); }
  void section(std::string_view name);
  void number(std::string_view key, double value);
  void text(std::string_view key, std::string_view value);
  // Keys with indices: "Key[i]" and "Key[i,j]".
  void number(std::string_view key, long i, double value);
  void number(std::string_view key, long i, long j, double value);
  void text(std::string_view key, long i, std::string_view value);
  void text(std::string_view key, long i, long j, std::string_view value);
  std::string take() { return std::move(out_); }

 private:
  void key(std::string_view key, long i, long j, int indices);
  void number_line(std::string_view key, long i, long j, int indices, double value);
  void text_line(std::string_view key, long i, long j, int indices, std::string_view value);
  std::string out_;
};

// Reads an INI text, which must outlive the reader. Lookups expect the keys
// in the order they were written and read the next line when it is the
// key asked for; otherwise they fall back to a table of every key, so a
// reordered or hand-edited file reads the same. Of a key given twice the
// first counts (unless it is the very next line).
class IniReader {
 public:
  explicit IniReader(std::string_view text) : text_(text) {}
  // A number; nothing when the key is missing or its value is not a finite
  // number.
  std::optional<double> number(std::string_view section, std::string_view key);
  std::optional<double> number(std::string_view section, std::string_view key, long i);
  // A text into `out`, reusing its room: a quoted value unescaped, an
  // unquoted one as it stands; `fallback` when missing.
  void text_into(std::string& out, std::string_view fallback, std::string_view section, std::string_view key,
                 long i = 0, long j = 0, int indices = 0);
  // A length or row count: a whole number from 0 to `bound` (a fraction is
  // dropped, anything negative or unreadable is 0).
  size_t length(std::string_view section, std::string_view key, size_t bound);
  size_t length(std::string_view section, std::string_view key, long i, size_t bound);
  // The raw value of a key with 0, 1 or 2 indices, or nullptr when missing.
  const std::string_view* find(std::string_view section, std::string_view key, long i, long j, int indices);
  // A run of cells of one key, "Key[j]=" (one index) or "Key[i,j]=" (two:
  // row i), for j = 0, 1, ...: the key's start composed once, so that each
  // cell costs only a look at its line. A file as the game writes it goes
  // through in one walk; a cell whose line is not next (a reordered or
  // hand-edited file) is for find, which gives what the walk would have.
  struct Run {
    std::string_view section;
    size_t size = 0;  // of `start`; 0 for a key the walk does not take
    char start[80] = {};
  };
  Run run(std::string_view section, std::string_view key, long i, int indices) const;
  // Cell j of a run when the next line is that cell exactly as the game
  // writes it (the line find would take) and its value has the game's
  // shape: a whole number of at most 15 digits, or a quoted text without
  // escapes ("Zone A"), unquoted into `out`. The value read_number or
  // parse_text_into gives, the reader past the line. Otherwise false, the
  // reader unmoved: find gives the cell.
  bool next_number(const Run& run, long j, double& out);
  bool next_text(const Run& run, long j, std::string& out);
  // A key looked for from where the reader stands on, line by line, as a
  // check of a file in its written order reads: only a key not found
  // before the end falls back to the table.
  const std::string_view* find_ahead(std::string_view section, std::string_view key);
  std::optional<double> number_ahead(std::string_view section, std::string_view key);
  // Whether a header of `section` was passed so far; skim() passes the rest.
  bool passed_section(std::string_view section) const;
  void skim();
  // Back to the first line, for a second reader of the same text (what was
  // learnt of it stays).
  void rewind();

 private:
  struct Entry {
    std::string_view section, key, value;
    size_t end;  // where the line after it starts
  };
  // The next key line from `pos` on, following section headers; false at
  // the end of the text.
  bool next_entry(size_t& pos, std::string_view& section, Entry& e) const;
  const std::string_view* find(std::string_view section, std::string_view key);
  // An indexed key off the usual path: its text composed, then looked up.
  [[gnu::noinline]] const std::string_view* find_composed(std::string_view section, std::string_view key, long i,
                                                          long j, int n);
  // Whether the reader stands in `section`.
  bool in_section(std::string_view section) const;
  // Where the value of cell j of `run` starts when the next line is that
  // cell, or nullptr.
  const char* cell_at(const Run& run, long j) const;
  std::string_view text_;
  size_t pos_ = 0;             // where the next key is expected
  std::string_view section_;   // the section at pos_
  Entry current_{};
  std::vector<Entry> entries_;  // every key, built on the first miss
  std::unordered_map<std::string, size_t> index_;
  mutable std::vector<std::string_view> sections_;  // the headers passed
  bool indexed_ = false;
  char key_[160];
};

// A value's text into `out`, reusing its room: a quoted value unescaped,
// an unquoted one as it stands.
void parse_text_into(std::string_view value, std::string& out);

}  // namespace cw
