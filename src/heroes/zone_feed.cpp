// The zone feeds: about once a minute every zone with heroes deployed gets a
// line of patrol talk from one of them, chosen from its class's fifty lines.
#include <algorithm>

#include "core/catalogues.h"
#include "core/content_texts.h"
#include "core/game.h"
#include "core/subsystems.h"

namespace cw {

namespace {

constexpr size_t kFeedLimit = 60;
constexpr const char* kGroupLetters[5] = {"D", "C", "B", "A", "S"};

// Rank group of a class letter; anything unknown talks like a rookie.
size_t rank_group(const std::string& heroclass) {
  for (size_t g = 0; g < 5; ++g)
    if (heroclass == kGroupLetters[g]) return g;
  return 0;
}

}  // namespace

DialogueTable dialogue_set() {
  // Built once per process: 250 lines from content/text/dialogue.txt.
  static const DialogueTable table = [] {
    const KeyedText& file = content_text("text/dialogue.txt");
    DialogueTable t;
    for (size_t g = 0; g < 5; ++g)
      for (size_t k = 0; k < 50; ++k)
        t[g][k] = required_text(file, std::string(kGroupLetters[g]) + "." + std::to_string(k));
    return t;
  }();
  return table;
}

namespace {
const ContentCheck kDialogueCheck("zone dialogue", [] { dialogue_set(); });
}  // namespace

void Game::zone_feed_step() {
  if (zonedialoguetimer > 0) {
    zonedialoguetimer -= 1;
    return;
  }
  for (int i = 0; i < kZones; ++i)
    if (zoneheronumber[static_cast<size_t>(i)] > 0) dialogue_line(i);
  zonedialoguetimer = 60;
}

void Game::dialogue_line(int zone) {
  if (zone < 0 || zone >= kZones || hero.empty()) return;
  const size_t z = static_cast<size_t>(zone);
  const std::string zone_name = kZoneNames[z];
  // Guard: the draw below only ends because some hero works in the zone.
  // Should the zone's count ever disagree with the roster, the count is
  // put right and the zone gets no line, instead of drawing for ever.
  const auto working = std::count_if(hero.begin(), hero.end(), [&](const HeroRecord& h) { return h.status == zone_name; });
  if (working == 0) {
    zoneheronumber[z] = 0;
    return;
  }
  Random& random = world().random();
  const double last = static_cast<double>(hero.size() - 1);
  size_t r = 0;
  do {
    r = static_cast<size_t>(random.rounded(0, last));
  } while (hero[r].status != zone_name);

  const size_t group = rank_group(hero[r].heroclass);
  const size_t k = static_cast<size_t>(random.rounded(0, 49));
  std::string entry = "-" + hero[r].name + "-#" + herodialoguegrid[group][k];

  std::vector<std::string>& feed = zonedialogue[z];
  if (feed.size() >= kFeedLimit) {
    // Oldest out: the feed keeps the newest sixty entries.
    feed.erase(feed.begin(), feed.begin() + static_cast<long>(feed.size() - kFeedLimit + 1));
  }
  feed.push_back(std::move(entry));
}

namespace {
const SubsystemRegistrar registrar([](Subsystems& s) {
  s.dialogue_catalogue = dialogue_set;
  s.zone_feed = [](Game& g) { g.zone_feed_step(); };
});
}  // namespace

}  // namespace cw
