// What the game core asks of the subsystems above it. The Game's creation,
// its per-frame step, its clock and the replay of time away call these
// slots and know nothing else of heroes, creation, shop, services or the
// interface: core includes nothing above itself. Each subsystem fills its
// own slots from its own file:
//   static SubsystemRegistrar reg([](Subsystems& s) { s.zone_feed = zone_feed_second; });
// A slot left empty does nothing, so core builds, links and runs alone.
#pragma once

#include <array>
#include <cstddef>
#include <string>
#include <vector>

#include "core/catalogues.h"
#include "engine/runtime.h"

namespace cw {

class Game;

// What a hero's deed did, for the callers that follow heroes without
// reading their status text back.
struct DeedOutcome {
  bool rank_due = false;   // fans changed: rank_update is owed
  bool went_home = false;  // tired or beaten: the status is now "Idle"
};

struct Subsystems {
  // ---- the Game's creation, in this order, before the save is read
  std::vector<RecruitKind> (*recruit_catalogue)() = nullptr;  // creation
  std::vector<HeroRecipe> (*hero_catalogue)() = nullptr;      // creation
  std::vector<Material> (*material_catalogue)() = nullptr;    // creation
  DialogueTable (*dialogue_catalogue)() = nullptr;            // heroes
  std::vector<ShopItem> (*shop_catalogue)() = nullptr;        // shop
  // The two rewarded-video services, on Android and iOS only (services).
  void (*start_video_services)(Game&) = nullptr;
  // The splash screen's reminder: made when missing; true once it is there
  // (services).
  bool (*ensure_reminder)(World&) = nullptr;

  // ---- the per-frame step, in this order around the clamps and the music
  void (*video_offer)(World&) = nullptr;    // services: the offer icon comes and goes
  void (*away_report)(World&) = nullptr;    // interface: opens the report unless a window is open
  void (*lab_countdown)(Game&) = nullptr;   // creation: a restored countdown goes on
  void (*tutorial)(World&) = nullptr;       // interface: a new game's guide, made when missing
  // The Game's drawing turn: the currency bar, titles, window contents
  // (interface).
  void (*draw)(World&) = nullptr;

  // ---- the world tick and the replay of time away
  // One deed of hero `row` in zone `zone` (0 to 5, -1 for anything else);
  // with `offline` the away totals are kept, with `defer_rank` the rank
  // update is left to the caller, and `listed` remembers the materials
  // already in the away list (heroes).
  DeedOutcome (*deed)(Game&, size_t row, int zone, bool offline, bool defer_rank,
                      std::vector<char>* listed) = nullptr;
  // The zone feeds' second (heroes).
  void (*zone_feed)(Game&) = nullptr;
  // The Game's timers a subsystem runs, by timer number: the recruitment
  // searches and the lab's countdown (creation), the training sequence
  // (heroes), the delayed shop confirmation (shop), the share's sign-in
  // polling (services).
  std::array<void (*)(World&), Object::kTimers> timers{};
  // Closes the pop-up if one is open, else the window (interface).
  void (*close_windows)(World&) = nullptr;
};

Subsystems& subsystems();

struct SubsystemRegistrar {
  explicit SubsystemRegistrar(void (*fill)(Subsystems&)) { fill(subsystems()); }
};

}  // namespace cw
