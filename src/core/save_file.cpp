// The save file: every saved field of the Game under its key, rewritten
// once a second (atomically, every tenth time flushed to the disk), read at
// start and on every resume. At start the save is backed up; a file that
// has lost its "TutorialCompleted" key is kept aside, never deleted, and the
// newest good backup takes its place.
#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstring>

#include "core/game.h"
#include "core/save_check.h"
#include "core/save_format.h"
#include "platform/journal.h"
#include "platform/number_text.h"

namespace cw {

// ---------------------------------------------------------------- format

std::string save_backup_name(int n) { return std::string(kSaveFile) + ".backup" + std::to_string(n); }

double replay_cap(size_t rows) {
  if (rows <= 30) return 21600;
  if (rows <= 60) return 18000;
  if (rows <= 90) return 14400;
  if (rows <= 120) return 10800;
  if (rows <= 150) return 7200;
  return 3600;
}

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
std::string_view trim_view(std::string_view s) {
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
  size_t close = 1;
  while (close < value.size() && value[close] != '"' && value[close] != '\\') ++close;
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

std::string parse_text(std::string_view value) {
  std::string out;
  parse_text_into(value, out);
  return out;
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
  if (n > 0 && section_ == section && pos_ + n < text_.size() && text_[pos_ + n] == '=' &&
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

const std::string_view* IniReader::find(std::string_view section, std::string_view key, long i, long j, int n) {
  if (n == 0) return find(section, key);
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

std::optional<double> IniReader::number(std::string_view s, std::string_view k) {
  auto* v = find(s, k, 0, 0, 0);
  return v ? read_number(*v) : std::nullopt;
}
std::optional<double> IniReader::number(std::string_view s, std::string_view k, long i) {
  auto* v = find(s, k, i, 0, 1);
  return v ? read_number(*v) : std::nullopt;
}
std::optional<double> IniReader::number(std::string_view s, std::string_view k, long i, long j) {
  auto* v = find(s, k, i, j, 2);
  return v ? read_number(*v) : std::nullopt;
}
std::optional<std::string> IniReader::text(std::string_view s, std::string_view k) {
  auto* v = find(s, k, 0, 0, 0);
  if (!v) return std::nullopt;
  return parse_text(*v);
}
std::optional<std::string> IniReader::text(std::string_view s, std::string_view k, long i) {
  auto* v = find(s, k, i, 0, 1);
  if (!v) return std::nullopt;
  return parse_text(*v);
}
std::optional<std::string> IniReader::text(std::string_view s, std::string_view k, long i, long j) {
  auto* v = find(s, k, i, j, 2);
  if (!v) return std::nullopt;
  return parse_text(*v);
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

// ---------------------------------------------------------------- saving

namespace {

constexpr const char* kStats = "PlayerStats";
constexpr const char* kDialogue = "Dialogue";
constexpr const char* kHeroInfo = "HeroInfo";
constexpr const char* kRecruitment = "Recruitment";
constexpr const char* kModification = "Modification";
constexpr const char* kTime = "Time";

// The scalar fields of [PlayerStats] before the class lists, in file order.
struct StatKey {
  const char* key;
  double Game::*field;
  double fallback;
};

const StatKey kStatKeys[] = {
    {"HeroBucks", &Game::herobucks, 5000},
    {"HeroicCrystals", &Game::heroiccrystals, 0},
    {"RewardAdTimer", &Game::rewardadtimer, 0},
    {"TutorialCompleted", &Game::tutorialcompleted, 0},
    {"RecruitRoomLevel", &Game::recruitroomlevel, 1},
    {"MetagenLabLevel", &Game::metagenlablevel, 1},
    {"TrainingRoomLevel", &Game::trainingroomlevel, 1},
    {"SoundToggle", &Game::soundtoggle, 1},
    {"MusicToggle", &Game::musictoggle, 1},
    {"HeroEnergy", &Game::heroenergy, 1},
    {"HeroEarning", &Game::heroearning, 1},
    {"HeroHealth", &Game::herohealth, 1},
    {"HeroPower", &Game::heropower, 1},
};

struct BoostKey {
  const char* check;
  const char* timer;
  Boost Game::*field;
};
const BoostKey kBoostKeys[] = {
    {"EnergyCubeCheck", "EnergyCubeTimer", &Game::energycube},
    {"AtomicSphereCheck", "AtomicSphereTimer", &Game::atomicsphere},
    {"HealthPrismCheck", "HealthPrismTimer", &Game::healthprism},
    {"AssultPyramidCheck", "AssultPyramidTimer", &Game::assaultpyramid},
};

const StatKey kItemKeys[] = {
    {"RedHorusCapacitor", &Game::redhoruscapacitor, 0},
    {"MerlotHyperionFluctuator", &Game::merlothyperionfluctuator, 0},
    {"CrimsonHeliosTesseract", &Game::crimsonheliostesseract, 0},
    {"GlimmeringMidasSteracube", &Game::glimmeringmidasteracube, 0},
    {"GleamingLakshmiHyperCube", &Game::gleaminglakshmihypercube, 0},
    {"sparklingCaishenOctaChoron", &Game::sparklingcaishenoctachoron, 0},
    {"StoicArtemisEffigy", &Game::stoicartemiseffigy, 0},
    {"VigorousIsisIdol", &Game::vigorousisisidol, 0},
    {"TenaciousHebeFigurine", &Game::tenacioushebefigurine, 0},
    {"UnstableAresAccelerator", &Game::unstablearesaccelerator, 0},
    {"VolatilePhobosIoniser", &Game::volatilephobosioniser, 0},
    {"ChargedNikeBox", &Game::chargednikebox, 0},
};

struct ClassKey {
  const char* length;
  const char* entry;
  std::vector<std::string> Game::*field;
};
const ClassKey kClassKeys[] = {
    {"ClassSLength", "ClassSHeroes", &Game::classs}, {"ClassALength", "ClassAHeroes", &Game::classa},
    {"ClassBLength", "ClassBHeroes", &Game::classb}, {"ClassCLength", "ClassCHeroes", &Game::classc},
    {"ClassDLength", "ClassDHeroes", &Game::classd},
};

template <class T>
void grow(std::vector<T>& v, size_t n) {
  if (v.size() < n) v.resize(n);
}

// The roster's cells by number, as HeroRecord::cell and set_cell give them:
// a text field or a number field.
struct HeroCell {
  std::string HeroRecord::*text;
  double HeroRecord::*number;
};
const HeroCell kHeroCells[HeroRecord::kCells] = {
    {&HeroRecord::name, nullptr},          {&HeroRecord::heroclass, nullptr},
    {nullptr, &HeroRecord::rank},          {nullptr, &HeroRecord::fans},
    {nullptr, &HeroRecord::maxhealth},     {nullptr, &HeroRecord::health},
    {nullptr, &HeroRecord::maxenergy},     {nullptr, &HeroRecord::energy},
    {nullptr, &HeroRecord::power},         {&HeroRecord::status, nullptr},
    {&HeroRecord::previousjob, nullptr},   {nullptr, &HeroRecord::basehealth},
    {nullptr, &HeroRecord::baseenergy},    {nullptr, &HeroRecord::basepower},
    {nullptr, &HeroRecord::deedcountdown}, {&HeroRecord::cataloguename, nullptr},
    {&HeroRecord::assignment, nullptr},
};

bool is_place(const std::string& s) { return s == "Idle" || zone_index(s) >= 0; }

}  // namespace

std::string Game::save_text() {
  IniWriter w(64 * 1024 + hero.size() * 17 * 24);
  w.section(kStats);
  for (const StatKey& k : kStatKeys) w.number(k.key, this->*k.field);
  for (const BoostKey& k : kBoostKeys) {
    w.number(k.check, (this->*k.field)[0]);
    w.number(k.timer, (this->*k.field)[1]);
  }
  for (const StatKey& k : kItemKeys) w.number(k.key, this->*k.field);
  for (const ClassKey& k : kClassKeys) {
    const auto& list = this->*k.field;
    w.number(k.length, static_cast<double>(list.size()));
    for (size_t i = 0; i < list.size(); ++i) w.text(k.entry, static_cast<long>(i), list[i]);
  }
  w.number("MaterialGridHeight", static_cast<double>(materialgrid.size()));
  // Materials waiting in the lab's tubes have left the stock but belong to
  // no modification yet: they are saved as held, so that a game closed with
  // filled tubes loses none (a load empties the tubes).
  std::array<int, 3> in_tube{-1, -1, -1};
  for (size_t t = 0; t < materialchoosen.size(); ++t)
    if (materialchoosen[t] != "na") in_tube[t] = material_row(materialgrid, materialchoosen[t]);
  for (size_t i = 0; i < materialgrid.size(); ++i) {
    double amount = materialgrid[i].amount;
    for (int row : in_tube)
      if (row == static_cast<int>(i)) amount += 1;
    w.number("MaterialAmount", 4, static_cast<long>(i), amount);
    w.number("MaterialFound", 5, static_cast<long>(i), materialgrid[i].found);
  }
  w.number("HeroCombinationHeight", static_cast<double>(herocombinationgrid.size()));
  for (size_t i = 0; i < herocombinationgrid.size(); ++i)
    w.number("HeroFound", 4, static_cast<long>(i), herocombinationgrid[i].discovered);
  w.number("ZoneThreatHeight", kZones);
  for (long i = 0; i < kZones; ++i) {
    const ZoneThreatRow& z = zonethreat[static_cast<size_t>(i)];
    w.number("ZoneThreatLength", i, 4);
    w.text("ZoneThreat", i, 0, z.name);
    w.text("ZoneThreat", i, 1, z.text);
    w.number("ZoneThreat", i, 2, z.a);
    w.number("ZoneThreat", i, 3, z.b);
  }

  w.section(kDialogue);
  w.number("ZoneDialogueTimer", zonedialoguetimer);
  w.number("ZoneDialogueHeight", kZones);
  for (long i = 0; i < kZones; ++i) {
    const auto& feed = zonedialogue[static_cast<size_t>(i)];
    w.number("ZoneDialogueLength", i, static_cast<double>(feed.size()));
    for (size_t j = 0; j < feed.size(); ++j) w.text("ZoneDialogue", i, static_cast<long>(j), feed[j]);
  }

  w.section(kHeroInfo);
  w.number("HeroHeight", static_cast<double>(hero.size()));
  w.number("HeroLength", HeroRecord::kCells);
  for (size_t i = 0; i < hero.size(); ++i) {
    const HeroRecord& h = hero[i];
    const long r = static_cast<long>(i);
    w.text("Hero", r, 0, h.name);
    w.text("Hero", r, 1, h.heroclass);
    w.number("Hero", r, 2, h.rank);
    w.number("Hero", r, 3, h.fans);
    w.number("Hero", r, 4, h.maxhealth);
    w.number("Hero", r, 5, h.health);
    w.number("Hero", r, 6, h.maxenergy);
    w.number("Hero", r, 7, h.energy);
    w.number("Hero", r, 8, h.power);
    w.text("Hero", r, 9, h.status);
    w.text("Hero", r, 10, h.previousjob);
    w.number("Hero", r, 11, h.basehealth);
    w.number("Hero", r, 12, h.baseenergy);
    w.number("Hero", r, 13, h.basepower);
    w.number("Hero", r, 14, h.deedcountdown);
    w.text("Hero", r, 15, h.cataloguename);
    w.text("Hero", r, 16, h.assignment);
  }

  w.section(kRecruitment);
  w.number("SelectedRecruitLength", static_cast<double>(selectedrecruit.size()));
  for (size_t i = 0; i < selectedrecruit.size(); ++i) w.text("SelectedRecruit", static_cast<long>(i), selectedrecruit[i]);
  w.number("RecruitmentTimerHeight", 3);
  for (long i = 0; i < 3; ++i) {
    w.number("RecruitmentTimerLength", i, 2);
    for (long j = 0; j < 2; ++j) w.number("RecruitmentTimer", i, j, recruitmenttimer[size_t(i)][size_t(j)]);
  }
  w.number("RecruitmentFoundHeight", 3);
  for (long i = 0; i < 3; ++i) {
    w.number("RecruitmentFoundLength", i, 3);
    for (long j = 0; j < 3; ++j) w.text("RecruitmentFound", i, j, recruitfound[size_t(i)][size_t(j)]);
  }
  w.number("RecruitmentCostHeight", 3);
  for (long i = 0; i < 3; ++i) {
    w.number("RecruitmentCostLength", i, 3);
    for (long j = 0; j < 3; ++j) w.number("RecruitmentCost", i, j, recruitcost[size_t(i)][size_t(j)]);
  }

  w.section(kModification);
  w.text("TempHeroName", tempheroname);
  w.text("TempDefaultHeroName", tempdefaultheroname);
  w.text("TempHeroClass", tempheroclass);
  w.number("TempHeroRank", tempherorank);
  w.number("TempHeroFans", tempherofans);
  w.number("TempHeroHealth", tempherohealth);
  w.number("TempHeroEnergy", tempheroenergy);
  w.number("TempHeroPower", tempheropower);
  w.text("TempHeroPastJob", tempheropastjob);
  w.number("ModifySuccess", modifysuccess);
  w.number("HeroModificationLength", 7);
  w.text("HeroModification", 0, heromodification.recruit);
  for (long i = 0; i < 3; ++i) w.text("HeroModification", i + 1, heromodification.materials[size_t(i)]);
  w.number("HeroModification", 4, heromodification.active);
  w.number("HeroModification", 5, heromodification.seconds);
  w.number("HeroModification", 6, heromodification.computed);

  w.section(kTime);
  w.number("DateTime", world().platform().clock->now());
  std::string text = w.take();
  append_checksum_line(text);
  return text;
}

// ---------------------------------------------------------------- loading

void Game::load_text(const std::string& text) {
  IniReader r(text);
  for (const StatKey& k : kStatKeys) this->*k.field = r.number(kStats, k.key).value_or(k.fallback);
  // A room is at level 1, 2 or 3 whatever the file says: the rooms draw
  // and price by their level as a whole number.
  for (double Game::*level : {&Game::recruitroomlevel, &Game::metagenlablevel, &Game::trainingroomlevel})
    this->*level = std::clamp(this->*level, 1.0, 3.0);
  for (const BoostKey& k : kBoostKeys) {
    // A missing active flag is taken as 0: a boost without its flag is not
    // running (the other choice would cost a multiplier on the first tick).
    (this->*k.field)[0] = r.number(kStats, k.check).value_or(0);
    (this->*k.field)[1] = r.number(kStats, k.timer).value_or(0);
  }
  for (const StatKey& k : kItemKeys) this->*k.field = r.number(kStats, k.key).value_or(k.fallback);
  for (const ClassKey& k : kClassKeys) {
    auto& list = this->*k.field;
    const size_t n = r.length(kStats, k.length, save_bounds::kClassList);
    grow(list, n);
    for (size_t i = 0; i < n; ++i) {
      if (auto* v = r.find(kStats, k.entry, static_cast<long>(i), 0, 1))
        parse_text_into(*v, list[i]);
      else if (i != 0)
        list[i] = list[0];
    }
  }
  {
    const size_t n = std::min(r.length(kStats, "MaterialGridHeight", materialgrid.size()), materialgrid.size());
    for (size_t i = 0; i < n; ++i) {
      materialgrid[i].amount = r.number(kStats, "MaterialAmount", 4, static_cast<long>(i)).value_or(0);
      materialgrid[i].found = r.number(kStats, "MaterialFound", 5, static_cast<long>(i)).value_or(0);
    }
  }
  {
    const size_t n = r.length(kStats, "HeroCombinationHeight", herocombinationgrid.size());
    for (size_t i = 0; i < n; ++i)
      herocombinationgrid[i].discovered = r.number(kStats, "HeroFound", 4, static_cast<long>(i)).value_or(0);
  }
  {
    const size_t rows = r.length(kStats, "ZoneThreatHeight", kZones);
    for (size_t i = 0; i < rows; ++i) {
      const long ri = static_cast<long>(i);
      const size_t cells = r.length(kStats, "ZoneThreatLength", ri, 4);
      ZoneThreatRow& z = zonethreat[i];
      if (cells > 0) r.text_into(z.name, "", kStats, "ZoneThreat", ri, 0, 2);
      if (cells > 1) r.text_into(z.text, "", kStats, "ZoneThreat", ri, 1, 2);
      if (cells > 2) z.a = r.number(kStats, "ZoneThreat", ri, 2).value_or(0);
      if (cells > 3) z.b = r.number(kStats, "ZoneThreat", ri, 3).value_or(0);
    }
  }

  zonedialoguetimer = r.number(kDialogue, "ZoneDialogueTimer").value_or(0);
  {
    const size_t rows = r.length(kDialogue, "ZoneDialogueHeight", kZones);
    for (size_t i = 0; i < rows; ++i) {
      const long ri = static_cast<long>(i);
      const size_t n = r.length(kDialogue, "ZoneDialogueLength", ri, save_bounds::kFeedLines);
      auto& feed = zonedialogue[i];
      grow(feed, n);
      for (size_t j = 0; j < n; ++j) r.text_into(feed[j], "", kDialogue, "ZoneDialogue", ri, static_cast<long>(j), 2);
    }
  }

  {
    const size_t rows = r.length(kHeroInfo, "HeroHeight", save_bounds::kHeroRows);
    const size_t cells = r.length(kHeroInfo, "HeroLength", HeroRecord::kCells);
    grow(hero, rows);
    for (size_t i = 0; i < rows; ++i) {
      HeroRecord& h = hero[i];
      const long ri = static_cast<long>(i);
      for (int j = 0; j < static_cast<int>(cells); ++j) {
        const HeroCell& c = kHeroCells[j];
        if (c.text)
          r.text_into(h.*c.text, "", kHeroInfo, "Hero", ri, j, 2);
        else
          h.*c.number = r.number(kHeroInfo, "Hero", ri, j).value_or(0);
      }
    }
    // A hero is only ever at home or in one of the six zones.
    for (HeroRecord& h : hero) {
      if (h.empty()) continue;
      if (!is_place(h.status)) h.status = "Idle";
      if (!is_place(h.assignment)) h.assignment = "Idle";
    }
    // The last row must stay the empty closing row a new hero is written to.
    if (hero.empty() || !hero.back().empty()) hero.emplace_back();
  }

  {
    const size_t n = r.length(kRecruitment, "SelectedRecruitLength", save_bounds::kRecruitList);
    grow(selectedrecruit, n);
    for (size_t i = 0; i < n; ++i) r.text_into(selectedrecruit[i], "", kRecruitment, "SelectedRecruit", long(i), 0, 1);
    const size_t timers = r.length(kRecruitment, "RecruitmentTimerHeight", 3);
    for (size_t i = 0; i < timers; ++i) {
      const size_t cells = r.length(kRecruitment, "RecruitmentTimerLength", long(i), 2);
      for (size_t j = 0; j < cells; ++j)
        recruitmenttimer[i][j] = r.number(kRecruitment, "RecruitmentTimer", long(i), long(j)).value_or(0);
    }
    const size_t found = r.length(kRecruitment, "RecruitmentFoundHeight", 3);
    for (size_t i = 0; i < found; ++i) {
      const size_t cells = r.length(kRecruitment, "RecruitmentFoundLength", long(i), 3);
      for (size_t j = 0; j < cells; ++j)
        r.text_into(recruitfound[i][j], "", kRecruitment, "RecruitmentFound", long(i), long(j), 2);
    }
    const size_t costs = r.length(kRecruitment, "RecruitmentCostHeight", 3);
    for (size_t i = 0; i < costs; ++i) {
      const size_t cells = r.length(kRecruitment, "RecruitmentCostLength", long(i), 3);
      for (size_t j = 0; j < cells; ++j)
        recruitcost[i][j] = r.number(kRecruitment, "RecruitmentCost", long(i), long(j)).value_or(0);
    }
  }

  tempheroname = r.text(kModification, "TempHeroName").value_or("");
  tempdefaultheroname = r.text(kModification, "TempDefaultHeroName").value_or("");
  tempheroclass = r.text(kModification, "TempHeroClass").value_or("");
  tempherorank = r.number(kModification, "TempHeroRank").value_or(0);
  tempherofans = r.number(kModification, "TempHeroFans").value_or(0);
  tempherohealth = r.number(kModification, "TempHeroHealth").value_or(0);
  tempheroenergy = r.number(kModification, "TempHeroEnergy").value_or(0);
  tempheropower = r.number(kModification, "TempHeroPower").value_or(0);
  tempheropastjob = r.text(kModification, "TempHeroPastJob").value_or("");
  modifysuccess = r.number(kModification, "ModifySuccess").value_or(0);
  {
    const size_t n = r.length(kModification, "HeroModificationLength", 7);
    Modification& m = heromodification;
    if (n > 0) m.recruit = r.text(kModification, "HeroModification", 0).value_or("");
    for (size_t i = 1; i < 4 && i < n; ++i) m.materials[i - 1] = r.text(kModification, "HeroModification", long(i)).value_or("");
    if (n > 4) m.active = r.number(kModification, "HeroModification", 4).value_or(0);
    if (n > 5) m.seconds = r.number(kModification, "HeroModification", 5).value_or(0);
    if (n > 6) m.computed = r.number(kModification, "HeroModification", 6).value_or(0);
  }

  // Time away: none when the moment is missing or lies in the future (a
  // clock set back), and never more than a million years.
  const double now = world().platform().clock->now();
  const double saved = r.number(kTime, "DateTime").value_or(now);
  double away = seconds_between(saved, now);
  if (!(away > 0)) away = 0;
  temptotalseconds = std::min(away, 3.2e13);
  const double cap = replay_cap(hero.size());
  temptotalsecondscap = temptotalseconds >= cap ? cap : temptotalseconds;

  zoneheronumber.fill(0);
  for (const HeroRecord& h : hero) {
    const int z = zone_index(h.status);
    if (z >= 0) zoneheronumber[static_cast<size_t>(z)] += 1;
  }
}

void Game::load_game() {
  if (auto text = world().platform().storage->read(kSaveFile)) load_game_text(*text);
}

void Game::load_game_text(const std::string& text) {
  load_text(text);
  // The stock read holds whatever was waiting in the tubes.
  materialchoosen = {"na", "na", "na"};
  materialcounter = 0;
}

}  // namespace cw
