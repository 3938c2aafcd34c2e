// The save file: every saved field of the Game under its key, section by
// section. One table per section gives the keys in the order they are
// written, what each stands for and the most a load takes; saving and
// loading both walk these tables. The INI lines are base/ini.h's; how
// the file is stored, checked and backed up is save_backups.cpp's.
#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <span>

#include "base/content.h"
#include "base/ini.h"
#include "base/number_text.h"
#include "core/game.h"
#include "core/save_check.h"
#include "core/save_format.h"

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

// ---------------------------------------------------------------- tables

namespace {

// What a text of the save holds, which sets the most characters a load
// takes: the longest text the game itself writes there. A longer one (a
// hand-edited or damaged file) is cut, so that it cannot grow every save.
enum class Room { Name, TempName, Class, Place, Recruit, Material, CatalogueName, FeedLine, Count };

struct Rooms {
  std::array<size_t, size_t(Room::Count)> chars{};
  size_t operator[](Room r) const { return chars[size_t(r)]; }
};

// The rooms of a game, from its catalogues (names the player does not
// give are catalogue names; none is shorter than a name the player gives).
Rooms rooms_of(const Game& g) {
  size_t recruit = kLongestHeroName, material = kLongestHeroName, catalogue = kLongestHeroName;
  size_t line = 0, place = std::strlen(kIdle);
  // A text has no more characters than bytes: only a longer one is counted.
  auto widen = [](size_t& most, const std::string& text) {
    if (text.size() > most) most = std::max(most, utf8_length(text));
  };
  for (const RecruitKind& k : g.recruitgrid) widen(recruit, k.name);
  for (const Material& m : g.materialgrid) widen(material, m.name);
  for (const HeroRecipe& h : g.herocombinationgrid) widen(catalogue, h.name);
  for (const auto& group : g.herodialoguegrid)
    for (const std::string& l : group) widen(line, l);
  for (const char* z : kZoneNames) place = std::max(place, std::strlen(z));
  Rooms r;
  auto set = [&r](Room k, size_t chars) { r.chars[size_t(k)] = chars; };
  set(Room::Name, kLongestHeroName);
  set(Room::TempName, std::max(kLongestHeroName, std::strlen(kModifyFailed)));
  set(Room::Class, 1);
  set(Room::Place, place);
  set(Room::Recruit, recruit);
  set(Room::Material, material);
  set(Room::CatalogueName, catalogue);
  set(Room::FeedLine, 1 + kLongestHeroName + 2 + line);  // "-<name>-#<line>"
  return r;
}

Room room_of(HeroText t) {
  switch (t) {
    case HeroText::Name: return Room::Name;
    case HeroText::Class: return Room::Class;
    case HeroText::Place: return Room::Place;
    case HeroText::Job: return Room::Recruit;
    case HeroText::CatalogueName: return Room::CatalogueName;
  }
  return Room::Name;
}

// Cuts `text` to at most `chars` characters, never within one.
void cut_to(std::string& text, size_t chars) {
  if (text.size() <= chars) return;
  size_t n = 0;
  for (size_t i = 0; i < text.size(); ++i) {
    if ((static_cast<unsigned char>(text[i]) & 0xC0) != 0x80 && n++ == chars) {
      text.resize(i);
      return;
    }
  }
}

// One cell of a table or record: a number or a text field.
struct CellRef {
  double* number = nullptr;
  std::string* text = nullptr;
  Room room = Room::Name;  // of a text
};
CellRef num(double& v) { return {&v, nullptr, Room::Name}; }
CellRef txt(std::string& v, Room room) { return {nullptr, &v, room}; }

// How the keys of an entry stand for its field.
enum class Kind {
  Number,  // `key`: a number
  Text,    // `key`: a text
  Texts,   // `key` the length, then `cells[i]` for each entry of a list of texts
  Table,   // `key` the rows (`most`), per row `rowkey[i]` its length and `cells[i,j]` its cells
  Column,  // `key` a catalogue's rows, per row `columns[c][number_c,i]` for each column c
  Roster,  // `key` the rows, `rowkey` the cells of a row, then `cells[i,j]` (kHeroCells)
  Record,  // `key` the cells (`most`), then `cells[i]` for each
  Moment,  // `key`: the moment of the save
};

struct Entry {
  Kind kind;
  const char* key;
  const char* cells = nullptr;
  const char* rowkey = nullptr;
  double fallback = 0;            // a missing number's value
  Room room = Room::Name;         // what a text holds
  size_t most = 0;                // most entries, rows or cells a load takes; a table's rows
  size_t row_most = 0;            // most cells of a table's row a load takes
  bool missing_as_first = false;  // a missing entry of a list reads as its entry 0
  double& (*number)(Game&) = nullptr;
  std::string& (*text)(Game&) = nullptr;
  std::vector<std::string>& (*list)(Game&) = nullptr;
  // The cells of row i of a table (the rows of the catalogue, for a
  // column), and cell j of row i (of the record, i being 0; column j of
  // catalogue row i). A table's row grows to take j.
  size_t (*size)(const Game&, size_t i) = nullptr;
  CellRef (*cell)(Game&, size_t i, size_t j) = nullptr;
  // A catalogue's columns: their keys and numbers, up to two, and the
  // value saved when it is not the one held.
  std::array<const char*, 2> columns{};
  std::array<long, 2> column_numbers{};
  double (*saved)(Game&, size_t row, size_t column) = nullptr;
};

template <auto F>
decltype(auto) field(Game& g) {
  return (g.*F);
}
template <auto F, size_t C>
double& cell_of(Game& g) {
  return (g.*F)[C];
}

Entry number(const char* key, double& (*f)(Game&), double fallback) {
  Entry e{Kind::Number, key};
  e.number = f;
  e.fallback = fallback;
  return e;
}
Entry text(const char* key, std::string& (*f)(Game&), Room room) {
  Entry e{Kind::Text, key};
  e.text = f;
  e.room = room;
  return e;
}
Entry texts(const char* key, const char* cells, std::vector<std::string>& (*f)(Game&), size_t most, Room room,
            bool missing_as_first = false) {
  Entry e{Kind::Texts, key, cells};
  e.list = f;
  e.most = most;
  e.room = room;
  e.missing_as_first = missing_as_first;
  return e;
}
Entry table(const char* key, const char* rowkey, const char* cells, size_t rows, size_t row_most,
            size_t (*size)(const Game&, size_t), CellRef (*cell)(Game&, size_t, size_t)) {
  Entry e{Kind::Table, key, cells, rowkey};
  e.most = rows;
  e.row_most = row_most;
  e.size = size;
  e.cell = cell;
  return e;
}
Entry column(const char* key, std::array<const char*, 2> columns, std::array<long, 2> numbers,
             size_t (*rows)(const Game&, size_t), CellRef (*cell)(Game&, size_t, size_t),
             double (*saved)(Game&, size_t, size_t) = nullptr) {
  Entry e{Kind::Column, key};
  e.columns = columns;
  e.column_numbers = numbers;
  e.size = rows;
  e.cell = cell;
  e.saved = saved;
  return e;
}
Entry record(const char* key, const char* cells, size_t length, CellRef (*cell)(Game&, size_t, size_t)) {
  Entry e{Kind::Record, key, cells};
  e.most = length;
  e.cell = cell;
  return e;
}

// The materials waiting in the lab's tubes have left the stock but belong
// to no modification yet: they are saved as held, so that a game closed
// with filled tubes loses none (a load empties the tubes).
double material_saved(Game& g, size_t row, size_t c) {
  const Material& m = g.materialgrid[row];
  if (c == 1) return m.found;
  double amount = m.amount;
  for (const std::string& tube : g.materialchoosen)
    if (tube != kNoMaterial && tube == m.name) amount += 1;
  return amount;
}

const Entry kPlayerStats[] = {
    number("HeroBucks", field<&Game::herobucks>, 5000),
    number("HeroicCrystals", field<&Game::heroiccrystals>, 0),
    number("RewardAdTimer", field<&Game::rewardadtimer>, 0),
    number("TutorialCompleted", field<&Game::tutorialcompleted>, 0),
    number("RecruitRoomLevel", field<&Game::recruitroomlevel>, 1),
    number("MetagenLabLevel", field<&Game::metagenlablevel>, 1),
    number("TrainingRoomLevel", field<&Game::trainingroomlevel>, 1),
    number("SoundToggle", field<&Game::soundtoggle>, 1),
    number("MusicToggle", field<&Game::musictoggle>, 1),
    number("HeroEnergy", field<&Game::heroenergy>, 1),
    number("HeroEarning", field<&Game::heroearning>, 1),
    number("HeroHealth", field<&Game::herohealth>, 1),
    number("HeroPower", field<&Game::heropower>, 1),
    // A missing active flag is taken as 0: a boost without its flag is not
    // running (the other choice would cost a multiplier on the first tick).
    number("EnergyCubeCheck", cell_of<&Game::energycube, 0>, 0),
    number("EnergyCubeTimer", cell_of<&Game::energycube, 1>, 0),
    number("AtomicSphereCheck", cell_of<&Game::atomicsphere, 0>, 0),
    number("AtomicSphereTimer", cell_of<&Game::atomicsphere, 1>, 0),
    number("HealthPrismCheck", cell_of<&Game::healthprism, 0>, 0),
    number("HealthPrismTimer", cell_of<&Game::healthprism, 1>, 0),
    number("AssultPyramidCheck", cell_of<&Game::assaultpyramid, 0>, 0),
    number("AssultPyramidTimer", cell_of<&Game::assaultpyramid, 1>, 0),
    number("RedHorusCapacitor", field<&Game::redhoruscapacitor>, 0),
    number("MerlotHyperionFluctuator", field<&Game::merlothyperionfluctuator>, 0),
    number("CrimsonHeliosTesseract", field<&Game::crimsonheliostesseract>, 0),
    number("GlimmeringMidasSteracube", field<&Game::glimmeringmidasteracube>, 0),
    number("GleamingLakshmiHyperCube", field<&Game::gleaminglakshmihypercube>, 0),
    number("sparklingCaishenOctaChoron", field<&Game::sparklingcaishenoctachoron>, 0),
    number("StoicArtemisEffigy", field<&Game::stoicartemiseffigy>, 0),
    number("VigorousIsisIdol", field<&Game::vigorousisisidol>, 0),
    number("TenaciousHebeFigurine", field<&Game::tenacioushebefigurine>, 0),
    number("UnstableAresAccelerator", field<&Game::unstablearesaccelerator>, 0),
    number("VolatilePhobosIoniser", field<&Game::volatilephobosioniser>, 0),
    number("ChargedNikeBox", field<&Game::chargednikebox>, 0),
    // The class lists: hero names in rank order, then the closing "0".
    texts("ClassSLength", "ClassSHeroes", field<&Game::classs>, save_bounds::kClassList, Room::Name, true),
    texts("ClassALength", "ClassAHeroes", field<&Game::classa>, save_bounds::kClassList, Room::Name, true),
    texts("ClassBLength", "ClassBHeroes", field<&Game::classb>, save_bounds::kClassList, Room::Name, true),
    texts("ClassCLength", "ClassCHeroes", field<&Game::classc>, save_bounds::kClassList, Room::Name, true),
    texts("ClassDLength", "ClassDHeroes", field<&Game::classd>, save_bounds::kClassList, Room::Name, true),
    // Per row of the material catalogue the count held, then the found flag.
    column("MaterialGridHeight", {"MaterialAmount", "MaterialFound"}, {4, 5},
           [](const Game& g, size_t) { return g.materialgrid.size(); },
           [](Game& g, size_t i, size_t c) { return num(c == 0 ? g.materialgrid[i].amount : g.materialgrid[i].found); },
           material_saved),
    column("HeroCombinationHeight", {"HeroFound", nullptr}, {4, 0},
           [](const Game& g, size_t) { return g.herocombinationgrid.size(); },
           [](Game& g, size_t i, size_t) { return num(g.herocombinationgrid[i].discovered); }),
    table("ZoneThreatHeight", "ZoneThreatLength", "ZoneThreat", kZones, 4, [](const Game&, size_t) -> size_t { return 4; },
          [](Game& g, size_t i, size_t j) {
            ZoneThreatRow& z = g.zonethreat[i];
            switch (j) {
              case 0: return txt(z.name, Room::Place);
              case 1: return txt(z.text, Room::Name);  // kept, though no rule fills it
              case 2: return num(z.a);
              default: return num(z.b);
            }
          }),
};

const Entry kDialogue[] = {
    number("ZoneDialogueTimer", field<&Game::zonedialoguetimer>, 0),
    table("ZoneDialogueHeight", "ZoneDialogueLength", "ZoneDialogue", kZones, save_bounds::kFeedLines,
          [](const Game& g, size_t i) { return g.zonedialogue[i].size(); },
          [](Game& g, size_t i, size_t j) {
            auto& feed = g.zonedialogue[i];
            if (feed.size() <= j) feed.resize(j + 1);
            return txt(feed[j], Room::FeedLine);
          }),
};

const Entry kHeroInfo[] = {
    Entry{Kind::Roster, "HeroHeight", "Hero", "HeroLength"},
};

const Entry kRecruitment[] = {
    texts("SelectedRecruitLength", "SelectedRecruit", field<&Game::selectedrecruit>, save_bounds::kRecruitList,
          Room::Recruit),
    table("RecruitmentTimerHeight", "RecruitmentTimerLength", "RecruitmentTimer", 3, 2,
          [](const Game&, size_t) -> size_t { return 2; },
          [](Game& g, size_t i, size_t j) { return num(g.recruitmenttimer[i][j]); }),
    table("RecruitmentFoundHeight", "RecruitmentFoundLength", "RecruitmentFound", 3, 3,
          [](const Game&, size_t) -> size_t { return 3; },
          [](Game& g, size_t i, size_t j) { return txt(g.recruitfound[i][j], Room::Recruit); }),
    table("RecruitmentCostHeight", "RecruitmentCostLength", "RecruitmentCost", 3, 3,
          [](const Game&, size_t) -> size_t { return 3; },
          [](Game& g, size_t i, size_t j) { return num(g.recruitcost[i][j]); }),
};

const Entry kModification[] = {
    text("TempHeroName", field<&Game::tempheroname>, Room::TempName),
    text("TempDefaultHeroName", field<&Game::tempdefaultheroname>, Room::CatalogueName),
    text("TempHeroClass", field<&Game::tempheroclass>, Room::Class),
    number("TempHeroRank", field<&Game::tempherorank>, 0),
    number("TempHeroFans", field<&Game::tempherofans>, 0),
    number("TempHeroHealth", field<&Game::tempherohealth>, 0),
    number("TempHeroEnergy", field<&Game::tempheroenergy>, 0),
    number("TempHeroPower", field<&Game::tempheropower>, 0),
    text("TempHeroPastJob", field<&Game::tempheropastjob>, Room::Recruit),
    number("ModifySuccess", field<&Game::modifysuccess>, 0),
    record("HeroModificationLength", "HeroModification", 7, [](Game& g, size_t, size_t j) {
      Modification& m = g.heromodification;
      switch (j) {
        case 0: return txt(m.recruit, Room::Recruit);
        case 1:
        case 2:
        case 3: return txt(m.materials[j - 1], Room::Material);
        case 4: return num(m.active);
        case 5: return num(m.seconds);
        default: return num(m.computed);
      }
    }),
};

const Entry kTime[] = {
    Entry{Kind::Moment, "DateTime"},
};

struct Section {
  std::string_view name;
  std::span<const Entry> entries;
};
const Section kSections[] = {
    {kSaveSections[0], kPlayerStats}, {kSaveSections[1], kDialogue},     {kSaveSections[2], kHeroInfo},
    {kSaveSections[3], kRecruitment}, {kSaveSections[4], kModification}, {kSaveSections[5], kTime},
};
static_assert(std::size(kSections) == kSaveSections.size());

// ---------------------------------------------------------------- saving

void write_cell(IniWriter& w, const char* key, long i, long j, int indices, const CellRef& c) {
  if (c.text) {
    if (indices == 1) w.text(key, i, *c.text);
    else w.text(key, i, j, *c.text);
  } else {
    if (indices == 1) w.number(key, i, *c.number);
    else w.number(key, i, j, *c.number);
  }
}

void write_entry(IniWriter& w, Game& g, const Entry& e, double now) {
  switch (e.kind) {
    case Kind::Number: w.number(e.key, e.number(g)); break;
    case Kind::Text: w.text(e.key, e.text(g)); break;
    case Kind::Texts: {
      const auto& list = e.list(g);
      w.number(e.key, static_cast<double>(list.size()));
      for (size_t i = 0; i < list.size(); ++i) w.text(e.cells, static_cast<long>(i), list[i]);
      break;
    }
    case Kind::Table:
      w.number(e.key, static_cast<double>(e.most));
      for (size_t i = 0; i < e.most; ++i) {
        const size_t n = e.size(g, i);
        w.number(e.rowkey, static_cast<long>(i), static_cast<double>(n));
        for (size_t j = 0; j < n; ++j) write_cell(w, e.cells, long(i), long(j), 2, e.cell(g, i, j));
      }
      break;
    case Kind::Column: {
      const size_t rows = e.size(g, 0);
      w.number(e.key, static_cast<double>(rows));
      for (size_t i = 0; i < rows; ++i)
        for (size_t c = 0; c < e.columns.size() && e.columns[c]; ++c)
          w.number(e.columns[c], e.column_numbers[c], static_cast<long>(i),
                   e.saved ? e.saved(g, i, c) : *e.cell(g, i, c).number);
      break;
    }
    case Kind::Roster:
      w.number(e.key, static_cast<double>(g.hero.size()));
      w.number(e.rowkey, HeroRecord::kCells);
      for (size_t i = 0; i < g.hero.size(); ++i) {
        const HeroRecord& h = g.hero[i];
        for (size_t j = 0; j < kHeroCells.size(); ++j) {
          const HeroCell& c = kHeroCells[j];
          if (c.text)
            w.text(e.cells, long(i), long(j), h.*c.text);
          else
            w.number(e.cells, long(i), long(j), h.*c.number);
        }
      }
      break;
    case Kind::Record:
      w.number(e.key, static_cast<double>(e.most));
      for (size_t j = 0; j < e.most; ++j) write_cell(w, e.cells, long(j), 0, 1, e.cell(g, 0, j));
      break;
    case Kind::Moment: w.number(e.key, now); break;
  }
}

// ---------------------------------------------------------------- loading

struct Reading {
  IniReader& r;
  Rooms rooms;
  std::string_view section;
  std::optional<double> moment;  // of the save, when the file has it
};

void read_text(Reading& in, std::string& out, Room room, std::string_view key, long i, long j, int indices) {
  in.r.text_into(out, "", in.section, key, i, j, indices);
  cut_to(out, in.rooms[room]);
}

// A cell of a run of keys (see IniReader::Run): its line when it is the
// next one, otherwise by its key. `at` is the index the run counts.
void read_cell(Reading& in, const IniReader::Run& run, long at, const CellRef& c, std::string_view key, long i,
               long j, int indices) {
  if (c.text) {
    if (in.r.next_text(run, at, *c.text))
      cut_to(*c.text, in.rooms[c.room]);
    else
      read_text(in, *c.text, c.room, key, i, j, indices);
  } else if (!in.r.next_number(run, at, *c.number)) {
    const std::string_view* v = in.r.find(in.section, key, i, j, indices);
    *c.number = v ? read_number(*v).value_or(0) : 0;
  }
}

template <class T>
void grow(std::vector<T>& v, size_t n) {
  if (v.size() < n) v.resize(n);
}

bool is_place(const std::string& s) { return s == std::string_view(kIdle) || deed_zone(s) >= 0; }

void read_entry(Reading& in, Game& g, const Entry& e) {
  IniReader& r = in.r;
  switch (e.kind) {
    case Kind::Number: e.number(g) = r.number(in.section, e.key).value_or(e.fallback); break;
    case Kind::Text: read_text(in, e.text(g), e.room, e.key, 0, 0, 0); break;
    case Kind::Texts: {
      auto& list = e.list(g);
      const size_t n = r.length(in.section, e.key, e.most);
      grow(list, n);
      const IniReader::Run run = r.run(in.section, e.cells, 0, 1);
      for (size_t i = 0; i < n; ++i) {
        if (r.next_text(run, long(i), list[i])) {
          cut_to(list[i], in.rooms[e.room]);
        } else if (!e.missing_as_first) {
          read_text(in, list[i], e.room, e.cells, long(i), 0, 1);
        } else if (auto* v = r.find(in.section, e.cells, long(i), 0, 1)) {
          parse_text_into(*v, list[i]);
          cut_to(list[i], in.rooms[e.room]);
        } else if (i != 0) {
          list[i] = list[0];
        }
      }
      break;
    }
    case Kind::Table: {
      const size_t rows = r.length(in.section, e.key, e.most);
      const std::string_view rowkey = e.rowkey, cells = e.cells;
      for (size_t i = 0; i < rows; ++i) {
        const size_t n = r.length(in.section, rowkey, long(i), e.row_most);
        const IniReader::Run run = r.run(in.section, cells, long(i), 2);
        for (size_t j = 0; j < n; ++j) read_cell(in, run, long(j), e.cell(g, i, j), cells, long(i), long(j), 2);
      }
      break;
    }
    case Kind::Column: {
      const size_t held = e.size(g, 0);
      const size_t rows = std::min(r.length(in.section, e.key, held), held);
      // The columns' lines take turns, row by row: a run for each.
      std::array<IniReader::Run, 2> runs;
      for (size_t c = 0; c < e.columns.size() && e.columns[c]; ++c)
        runs[c] = r.run(in.section, e.columns[c], e.column_numbers[c], 2);
      for (size_t i = 0; i < rows; ++i)
        for (size_t c = 0; c < e.columns.size() && e.columns[c]; ++c)
          read_cell(in, runs[c], long(i), e.cell(g, i, c), e.columns[c], e.column_numbers[c], long(i), 2);
      break;
    }
    case Kind::Roster: {
      const size_t rows = r.length(in.section, e.key, save_bounds::kHeroRows);
      const size_t cells = r.length(in.section, e.rowkey, HeroRecord::kCells);
      const std::string_view key = e.cells;
      grow(g.hero, rows);
      for (size_t i = 0; i < rows; ++i) {
        HeroRecord& h = g.hero[i];
        // A row as the game writes it is read in one walk; a cell out of
        // its place is looked up by its key.
        const IniReader::Run run = r.run(in.section, key, long(i), 2);
        for (size_t j = 0; j < cells; ++j) {
          const HeroCell& c = kHeroCells[j];
          if (c.text) {
            std::string& out = h.*c.text;
            if (!r.next_text(run, long(j), out)) {
              if (const std::string_view* v = r.find(in.section, key, long(i), long(j), 2))
                parse_text_into(*v, out);
              else
                out.clear();
            }
            cut_to(out, in.rooms[room_of(c.holds)]);
          } else if (!r.next_number(run, long(j), h.*c.number)) {
            const std::string_view* v = r.find(in.section, key, long(i), long(j), 2);
            h.*c.number = v ? read_number(*v).value_or(0) : 0;
          }
        }
      }
      // A hero is only ever at home or in one of the six zones.
      for (HeroRecord& h : g.hero) {
        if (h.empty()) continue;
        if (!is_place(h.status)) h.status = kIdle;
        if (!is_place(h.assignment)) h.assignment = kIdle;
      }
      // The last row must stay the empty closing row a new hero is written to.
      if (g.hero.empty() || !g.hero.back().empty()) g.hero.emplace_back();
      break;
    }
    case Kind::Record: {
      const size_t n = r.length(in.section, e.key, e.most);
      const IniReader::Run run = r.run(in.section, e.cells, 0, 1);
      for (size_t j = 0; j < n; ++j) read_cell(in, run, long(j), e.cell(g, 0, j), e.cells, long(j), 0, 1);
      break;
    }
    case Kind::Moment: in.moment = r.number(in.section, e.key); break;
  }
}

}  // namespace

std::string Game::save_text() {
  IniWriter w(64 * 1024 + hero.size() * 17 * 24);
  const double now = world().platform().clock->now();
  for (const Section& s : kSections) {
    w.section(s.name);
    for (const Entry& e : s.entries) write_entry(w, *this, e, now);
  }
  std::string text = w.take();
  append_checksum_line(text);
  return text;
}

void Game::load_text(const std::string& text) {
  IniReader r(text);
  load_text(text, r);
}

void Game::load_text(const std::string&, IniReader& r) {
  r.rewind();
  Reading in{r, rooms_of(*this), {}, std::nullopt};
  for (const Section& s : kSections) {
    in.section = s.name;
    for (const Entry& e : s.entries) read_entry(in, *this, e);
  }
  // A room is at level 1, 2 or 3 whatever the file says: the rooms draw
  // and price by their level as a whole number.
  for (double Game::*level : {&Game::recruitroomlevel, &Game::metagenlablevel, &Game::trainingroomlevel})
    this->*level = std::clamp(this->*level, 1.0, 3.0);

  // Time away: none when the moment is missing or lies in the future (a
  // clock set back), and never more than a million years.
  const double now = world().platform().clock->now();
  double away = seconds_between(in.moment.value_or(now), now);
  if (!(away > 0)) away = 0;
  temptotalseconds = std::min(away, 3.2e13);
  const double cap = replay_cap(hero.size());
  temptotalsecondscap = temptotalseconds >= cap ? cap : temptotalseconds;

  zoneheronumber.fill(0);
  for (const HeroRecord& h : hero) {
    const int z = deed_zone(h.status);
    if (z >= 0) zoneheronumber[static_cast<size_t>(z)] += 1;
  }
}

void Game::load_game() {
  if (auto text = world().platform().storage->read(kSaveFile)) load_game_text(*text);
}

void Game::load_game_text(const std::string& text) {
  IniReader r(text);
  load_game_text(text, r);
}

void Game::load_game_text(const std::string& text, IniReader& r) {
  load_text(text, r);
  // The stock read holds whatever was waiting in the tubes.
  materialchoosen = {kNoMaterial, kNoMaterial, kNoMaterial};
  materialcounter = 0;
}

}  // namespace cw
