// The controller: one Game holds the whole state of the agency as plain
// fields and owns the timers of the world clock. Screens, windows, buttons
// and lists come and go; they read and change these fields through the
// Game& they are handed. Routines named like the game's own (save_game,
// hero_deed_calculate, ...) are members so that a test can build a Game,
// set fields and call one.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "core/catalogues.h"
#include "core/roster.h"
#include "engine/runtime.h"

namespace cw {

class IniReader;

// The world clock's timers (timer numbers of the Game object).
enum GameTimer : int {
  kTimerRecruitment = 0,
  kTimerModification = 1,
  kTimerWorld = 2,
  kTimerTraining = 3,
  kTimerAutosave = 4,
  kTimerUpgrade = 5,
  kTimerShopConfirm = 6,
  kTimerResume = 7,
  kTimerShare = 8,
};

// Boost records: cell 0 the active flag, cell 1 the seconds left.
using Boost = std::array<double, 2>;

// The lab's outcome name (`tempheroname`) when the materials match no
// recipe.
inline constexpr const char* kModifyFailed = "Modify Failed";

// The modification in progress: cell 0 the recruit, cells 1 to 3 the
// materials, then the active flag, the seconds left and the outcome flag.
struct Modification {
  std::string recruit;
  std::array<std::string, 3> materials{"", "", ""};
  double active = 0;
  double seconds = 0;
  double computed = 0;
};

struct ZoneThreatRow {
  std::string name;
  std::string text;
  double a = 0, b = 0;
};

inline constexpr int kZones = 6;
extern const std::array<const char*, kZones> kZoneNames;  // "Zone A" .. "Zone F"
int zone_index(const std::string& name);                  // -1 for "Idle" or anything else
// The same index without six text compares (the deeds and the replay).
int deed_zone(const std::string& status);

// A hero's status and assignment: "Idle" at home, else a zone's name.
inline constexpr const char* kIdle = "Idle";

// The class letters, lowest first.
inline constexpr std::array<const char*, 5> kClassLetters{"D", "C", "B", "A", "S"};
// Index of a class letter, "D" 0 .. "S" 4; -1 for anything else.
int class_index(const std::string& heroclass);

// A number of the state used as an index (a row, a tier, a slot): every
// number of the game state is a double.
inline size_t idx(double v) { return static_cast<size_t>(v); }

// The music and the ambience while the lab's chamber or a training runs.
inline constexpr double kHushedMusicVolume = 0.3;

// The names of the interface sounds, as the Game fields hold them.
namespace snd {
inline constexpr const char* select = "sndselect";
inline constexpr const char* cancel = "sndcancel";
inline constexpr const char* close = "sndclose";
inline constexpr const char* nextpre = "sndnextpre";
inline constexpr const char* proceed = "sndproceed";
inline constexpr const char* topbuttons = "sndtopbuttons";
}  // namespace snd

class Game : public Object {
 public:
  Game();
  ~Game() override;

  // ---- currencies and progress (saved)
  double herobucks = 5000;
  double heroiccrystals = 0;
  double recruitroomlevel = 1;
  double metagenlablevel = 1;
  double trainingroomlevel = 1;
  double tutorialcompleted = 0;

  // ---- limits, prices, durations (constants)
  const double herolimit = 200;
  const double materiallimit = 100;
  const double recruitlimit = 50;
  const double fanlimit = 1000000;
  const std::array<double, 5> statslimit{200, 400, 600, 800, 1000};
  const std::array<double, 4> fanrequirement{100, 1000, 10000, 100000};
  const std::array<double, 2> upgradecost{200, 300};
  const std::array<double, 3> searchcost{100, 500, 1000};
  const double searchtimer = 5;
  const std::array<std::array<double, 2>, 3> tiercostminmax{{{50, 60}, {500, 600}, {5000, 6000}}};
  const std::array<double, 3> modifycost{1000, 10000, 100000};
  const std::array<double, 3> trainingcost{100, 1000, 5000};
  const std::array<std::array<const char*, 4>, 3> trainingclass{{
      {"Comic Book Star", "Cardio", "Snacking", "Sparring"},
      {"Web Series Star", "Marathon", "Feasting", "Street Brawl"},
      {"Hero Movie Star", "Cross Country Sprint", "Competitive Eating", "Deadly Arena"},
  }};

  // ---- hero multipliers (saved)
  double heroenergy = 1;
  double heroearning = 1;
  double herohealth = 1;
  double heropower = 1;

  // ---- boosts (saved)
  Boost energycube{0, 0};
  Boost atomicsphere{0, 0};
  Boost healthprism{0, 0};
  Boost assaultpyramid{0, 0};

  // ---- special items (saved)
  double redhoruscapacitor = 0, merlothyperionfluctuator = 0, crimsonheliostesseract = 0;
  double glimmeringmidasteracube = 0, gleaminglakshmihypercube = 0, sparklingcaishenoctachoron = 0;
  double stoicartemiseffigy = 0, vigorousisisidol = 0, tenacioushebefigurine = 0;
  double unstablearesaccelerator = 0, volatilephobosioniser = 0, chargednikebox = 0;

  // ---- heroes (saved)
  std::vector<HeroRecord> hero{HeroRecord{}};
  // Class lists in rank order, each closed by the entry "0"; "" at start.
  std::vector<std::string> classs{""}, classa{""}, classb{""}, classc{""}, classd{""};

  // ---- recruitment
  double tierselect = 0;
  std::array<std::array<double, 2>, 3> recruitmenttimer{};          // saved
  std::array<std::array<std::string, 3>, 3> recruitfound{};         // saved
  std::array<std::array<double, 3>, 3> recruitcost{};               // saved
  std::vector<std::string> selectedrecruit{"recruit name"};         // saved
  double gameindex = 0;

  // ---- metagen lab and modification
  std::string recruitchoosen;
  std::array<std::string, 3> materialchoosen{kNoMaterial, kNoMaterial, kNoMaterial};
  double materialselect = 0;
  double materialcounter = 0;
  Modification heromodification;                                    // saved
  double modifysuccess = 0;                                         // saved
  std::string tempheroname, tempdefaultheroname, tempheroclass, tempheropastjob;  // saved
  double tempherorank = 0, tempherofans = 0, tempherohealth = 0, tempheroenergy = 0,
         tempheropower = 0;                                         // saved
  std::string tempname;

  // ---- zones
  std::string zoneselect;
  std::array<double, kZones> zoneheronumber{};
  std::array<ZoneThreatRow, kZones> zonethreat;                     // saved
  std::array<std::vector<std::string>, kZones> zonedialogue;        // saved
  double zonedialoguetimer = 60;                                    // saved

  // ---- training
  double trainingselect = 0;
  double classselect = 0;
  double trainingtimer = -1;
  double trainingimage = 0;
  PictureId tempsprite = kNoPicture;
  double spriteindex = 2;
  double statsadd = 0;

  // ---- rewarded video, sharing and codes
  double rewardadtimer = 0;                                         // saved
  std::string fbshare;
  std::string tempcode;
  std::string tempsupercode;
  std::vector<std::string> permissions;
  double AskedForLogin = 0;
  double sharetries = 0;  // sign-ins asked again in the current share
  std::string result;
  double error = 0;

  // ---- interface
  std::string windowopened;
  double buttonnumber = 0;
  double tempscrollery = 150;
  double upgradeindex = -1;
  double upgradeframe = 0;  // the overlay's animation
  std::array<ObjectId, 15> uibutton{};

  // ---- sound (toggles saved)
  double soundtoggle = 1;
  double musictoggle = 1;
  SoundHandle bgm = kNoSound;
  SoundHandle ambience = kNoSound;

  // ---- pause and time away
  double gamepaused = 0;
  double pauseother = 0;
  double offlinereportcheck = 0;
  double offlineherobucks = 0;
  double offlineheroiccrystals = 0;
  std::string offlinematerials;
  double temptotalseconds = 0;
  double temptotalsecondscap = 0;
  double offlineseconds = 0;  // the absence the last replay made up for, for the away report

  // ---- catalogues, built at creation
  std::vector<RecruitKind> recruitgrid;
  std::vector<Material> materialgrid;
  std::vector<HeroRecipe> herocombinationgrid;
  std::vector<ShopItem> shopitemgrid;
  DialogueTable herodialoguegrid;

  // ---- routines of the game core
  void use_hero_bucks(double cost);
  void dismiss_hero();
  void add_pending_hero();
  void rank_update();
  void hero_tick(bool offline);
  void boost_countdown();
  // Writes the save, flushed to the disk; on a failure the player is
  // told, once until a write succeeds again.
  void save_game();
  void load_game();
  // The whole saved state as the save file's text.
  std::string save_text();
  // Reads a save file's text into the fields, as load_game does.
  void load_text(const std::string& text);
  // The same through a reader of `text` that has read it already (the
  // start-up's check): the text is split into lines once.
  void load_text(const std::string& text, IniReader& reader);
  // load_game on a text already read: the fields, then the lab's tubes
  // emptied.
  void load_game_text(const std::string& text);
  void load_game_text(const std::string& text, IniReader& reader);
  void gamestart_calculations();
  // Start-up's save check: backups, a damaged file kept aside, an
  // unfinished tutorial's file deleted, the load and the replay.
  void startup_save_check();
  // Why `text` cannot stand in for this game (not a whole save of a game
  // under way), or nothing when it can.
  static std::optional<std::string> import_refusal(const std::string& text);
  // Puts an imported save in the place of this game, which is kept under
  // the first free kReplacedPrefix name first; then the game starts again
  // from it. Nothing when it went so, else the storage's reason (and the
  // game goes on unchanged).
  std::optional<std::string> replace_with(const std::string& text);
  // The resume after a pause.
  void resume();
  // Takes the platform's report of a return from the background and
  // resumes at once: called before the frame's first touch is handled.
  void take_return(World& w);
  bool splash_showing() { return world().screen() == splash_screen; }
  // Timer 5: the upgrade overlay.
  void upgrade_overlay_tick();
  // Plays a sound when sound effects are on; returns its handle.
  SoundHandle sound(const char* name);

  // ---- routines defined by the subsystem they belong to (heroes,
  // creation, services). The core never calls them: it reaches the
  // subsystems through core/subsystems.h.
  // Moves hero `buttonnumber` up a class; false when there is no such hero.
  bool class_up();
  void hero_deed_calculate(size_t row, const std::string& status);
  void offline_hero_deed_calculate(size_t row, const std::string& status);
  void zone_feed_step();
  void dialogue_line(int zone);
  void recruit_calculate(int tier);
  void recruit_update();
  void modify_calculate();
  // Platform services at creation (Android and iOS only).
  void start_video_services();
  // Timer 8: the share's sign-in polling.
  void share_poll();

  // The world the game lives in (set when it is created).
  World& world() { return *world_; }

  // ---- Object
  void create(World& w) override;
  void step(World& w) override;
  void touch_began(World& w, double x, double y) override;
  void before_release(World& w, double x, double y) override;
  void timer(World& w, int index) override;
  void draw(World& w) override;

 private:
  // Tells the player that progress cannot be saved, with the reason.
  void tell_save_failure(const std::string& why);

  World* world_ = nullptr;
  bool save_failing_ = false;
  // A start found a copy it could not read that may hold newer progress
  // (or a storage that cannot be read at all), or the game was replaced by
  // an imported one: this session writes nothing, so that no copy is lost
  // before a later start can read it.
  bool saves_held_ = false;
};

// The one Game of a world.
Game& game(World& w);

// The Heroic Crystals a room at `level` pays for its next level (the cost
// of level 2 for a room at level 3, which is not upgraded).
double room_upgrade_cost(const Game& g, double level);
// A room at level 1 or 2 goes up a level when the crystals cover the cost,
// which is paid. False, with nothing changed, otherwise.
bool buy_room_upgrade(Game& g, double& level);

}  // namespace cw
