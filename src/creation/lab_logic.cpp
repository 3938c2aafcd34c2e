// The Metagen Lab's rules. Materials in the tubes are already out of the
// stock; every way out of a tube puts them back, except a modification
// that starts, which consumes them.
#include "creation/lab_logic.h"

#include <algorithm>

#include "base/content.h"

namespace cw {

namespace {

// Names and codes are at most this many characters.
constexpr size_t kLongestName = kLongestHeroName;

// The countdown of a modification, in seconds.
constexpr double kModifySeconds = 3;

// Clears the modification and the temp fields of its outcome together, so that nothing of one hero
// shows through into the next.
void reset_pending_outcome(Game& g) {
  g.heromodification = Modification{};
  g.tempheroname.clear();
  g.tempdefaultheroname.clear();
  g.tempheroclass.clear();
  g.tempheropastjob.clear();
  g.tempherorank = g.tempherofans = g.tempherohealth = g.tempheroenergy = g.tempheropower = 0;
  g.modifysuccess = 0;
}

long discovered_heroes(const Game& g) {
  return std::count_if(g.herocombinationgrid.begin(), g.herocombinationgrid.end(),
                       [](const HeroRecipe& r) { return r.discovered == 1; });
}

}  // namespace

// The active flag is tested first, so computed counts only while a modification is in progress.
LabState lab_state(const Game& g) {
  const Modification& m = g.heromodification;
  if (m.active != 1) return LabState::Free;
  return m.computed == 1 ? LabState::OutcomeReady : LabState::CountingDown;
}

// The fraction is cut off before the clamp: 2.9 gives 2, 0 gives 1 and 7 gives 3. Callers use the
// level minus one as a table index and picture frame, so the clamp keeps those in range.
int lab_level(const Game& g) { return std::clamp(static_cast<int>(g.metagenlablevel), 1, 3); }

// ------------------------------------------------------------ the selection

int filled_tubes(const Game& g) {
  return static_cast<int>(std::count_if(g.materialchoosen.begin(), g.materialchoosen.end(),
                                        [](const std::string& t) { return t != kNoMaterial; }));
}

// The price goes by how many tubes are filled, not by what is in them: two filled tubes cost
// modifycost[1]. Zero is handled apart because the index would be -1.
double modify_price(const Game& g) {
  const int n = filled_tubes(g);
  return n == 0 ? 0 : g.modifycost[idx(n - 1)];
}

// All the checks come before the first change, so a refused call leaves the tube's old material
// where it is. Swapping a material for itself evens out: with 1 in stock, emptying makes it 2 and
// filling takes it back to 1.
void fill_tube(Game& g, int tube, int row) {
  if (tube < 0 || tube > 2 || row < 0 || row >= static_cast<int>(g.materialgrid.size())) return;
  Material& m = g.materialgrid[idx(row)];
  if (m.amount <= 0) return;
  empty_tube(g, tube);
  m.amount -= 1;
  g.materialchoosen[idx(tube)] = m.name;
  g.materialcounter += 1;
}

void empty_tube(Game& g, int tube) {
  if (tube < 0 || tube > 2) return;
  std::string& t = g.materialchoosen[idx(tube)];
  if (t == kNoMaterial) return;
  // Given back without the holding cap: it was held before it went in.
  const int m = material_row(g.materialgrid, t);
  // A name the catalogue lacks adds to no stock, yet the tube is still cleared below.
  if (m >= 0) g.materialgrid[idx(m)].amount += 1;
  t = kNoMaterial;
  g.materialcounter = std::max(0.0, g.materialcounter - 1);
}

void give_selection_back(Game& g) {
  for (int tube = 0; tube < 3; ++tube) empty_tube(g, tube);
  g.materialcounter = 0;
}

bool choose_recruit(Game& g, size_t cell) {
  if (cell >= g.selectedrecruit.size() || g.selectedrecruit[cell].empty()) return false;
  g.recruitchoosen = g.selectedrecruit[cell];
  return true;
}

// ------------------------------------------------------------ the modification

ModifyStart start_modification(Game& g) {
  // The first check that fails decides the answer, and up to the payment nothing has been changed,
  // so a refusal needs no undoing.
  if (lab_state(g) != LabState::Free) return ModifyStart::Busy;
  if (g.recruitchoosen.empty()) return ModifyStart::NoRecruit;
  if (static_cast<double>(g.hero.size()) >= g.herolimit) return ModifyStart::HeroLimit;
  if (filled_tubes(g) == 0) return ModifyStart::NoMaterials;
  const double price = modify_price(g);
  if (g.herobucks < price) return ModifyStart::TooPoor;
  g.use_hero_bucks(price);
  // The tubes are handed over before they are reset; the other way round the chamber would receive
  // three empty ones.
  begin_modification(g, g.recruitchoosen, g.materialchoosen);
  g.materialchoosen = {kNoMaterial, kNoMaterial, kNoMaterial};
  g.materialcounter = 0;
  // The recruit is found by name and only the first matching cell is blanked. It is not erased, so
  // the other cells keep their positions for recruit_update.
  auto it = std::find(g.selectedrecruit.begin(), g.selectedrecruit.end(), g.heromodification.recruit);
  if (it != g.selectedrecruit.end()) *it = "";
  g.recruit_update();
  return ModifyStart::Started;
}

void begin_modification(Game& g, const std::string& recruit, const std::array<std::string, 3>& materials) {
  Modification& m = g.heromodification;
  m.recruit = recruit;
  m.materials = materials;
  m.active = 1;
  m.seconds = kModifySeconds;
  m.computed = 0;
  g.arm(kTimerModification, kFps);
}

// The lab's objects call this on every step, so the armed check keeps them from disturbing a wait
// that is already running.
void resume_countdown(Game& g) {
  if (lab_state(g) == LabState::CountingDown && !g.armed(kTimerModification)) g.arm(kTimerModification, kFps);
}

// The calculation's own result does not tell of a discovery, so the discovered rows are counted
// before and after: 17 and then 18 means a new one.
ModifyOutcome complete_modification(Game& g) {
  const long before = discovered_heroes(g);
  g.modify_calculate();
  return ModifyOutcome{g.tempheroname != kModifyFailed, discovered_heroes(g) > before};
}

// Seconds of 3 become 2, 1 and 0 in three calls, and the fourth call calculates the outcome.
// Outcome is written only when the result is true.
bool modification_second(Game& g, ModifyOutcome& outcome) {
  Modification& m = g.heromodification;
  if (m.active != 1) return false;
  if (m.seconds > 0) {
    m.seconds -= 1;
    return false;
  }
  if (m.seconds != 0 || m.computed != 0) return false;
  // From here on the computed flag turns later calls away, so one modification is calculated once
  // however long it waits to be collected.
  m.computed = 1;
  outcome = complete_modification(g);
  return true;
}

// ------------------------------------------------------------ the new hero

bool hero_name_taken(const Game& g, const std::string& name) {
  return std::any_of(g.hero.begin(), g.hero.end(),
                     [&](const HeroRecord& h) { return !h.empty() && h.name == name; });
}

// Length is counted in characters, not bytes. Only tempheroname changes: tempdefaultheroname keeps
// the catalogue name by which the window finds the portrait.
Rename rename_hero(Game& g, const std::string& name) {
  if (utf8_length(name) > kLongestName) return Rename::TooLong;
  if (name.empty()) return Rename::Empty;
  if (hero_name_taken(g, name)) return Rename::Taken;
  g.tempheroname = name;
  return Rename::Renamed;
}

Collect collect_modification(Game& g) {
  // Read before the reset, which sets modifysuccess back to 0. A taken name returns with
  // everything still pending, so the player can rename the hero and try again.
  const bool made = g.modifysuccess == 1;
  if (made && hero_name_taken(g, g.tempheroname)) return Collect::NameTaken;
  if (made) g.add_pending_hero();
  reset_pending_outcome(g);
  return made ? Collect::Joined : Collect::Cleared;
}

// ------------------------------------------------------------ super codes

bool lab_takes_codes(const Game& g) { return g.heromodification.active == 0; }

int secret_hero_row(const Game& g, const std::string& code) {
  // A shorter catalogue cuts the search short: with 122 rows only 120 and 121 are looked at.
  const int end = std::min(kFirstSecretRow + kSecretRows, static_cast<int>(g.herocombinationgrid.size()));
  for (int row = kFirstSecretRow; row < end; ++row)
    if (g.herocombinationgrid[idx(row)].component1 == code) return row;
  return -1;
}

CodeEntry enter_code(Game& g, const std::string& code) {
  if (utf8_length(code) > kLongestName) return CodeEntry::TooLong;
  if (code.empty()) return CodeEntry::Empty;
  // Whether the code belongs to a hero is not checked here but in redeem_super_code.
  g.tempsupercode = code;
  return CodeEntry::Kept;
}

Redeem redeem_super_code(Game& g) {
  if (!lab_takes_codes(g)) return {};
  const int row = secret_hero_row(g, g.tempsupercode);
  if (row < 0) return {};
  const std::string& name = g.herocombinationgrid[idx(row)].name;
  // Compared by catalogue name, so a secret hero that was renamed still counts as owned.
  const bool owned = std::any_of(g.hero.begin(), g.hero.end(),
                                 [&](const HeroRecord& h) { return !h.empty() && h.cataloguename == name; });
  if (owned) return {};
  // Free of charge and past the lab's hero limit: the code takes the place
  // of a material, the recruit "Secret" that of a hired one.
  begin_modification(g, "Secret", {g.tempsupercode, kNoMaterial, kNoMaterial});
  // Cleared only after the chamber has taken its copy; a refused code stays in place.
  g.tempsupercode.clear();
  return Redeem{true, row};
}

}  // namespace cw
