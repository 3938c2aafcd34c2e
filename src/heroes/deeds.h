// One deed of a working hero, shared by the live world tick and the replay
// of time away.
#pragma once

#include <cstddef>
#include <string>

namespace cw {

class Game;

// Performs the deed of hero `row` in `zone` (its status when the deed
// began). With `offline` set the away totals are kept as well. Returns true
// when the deed changed fans and so asked for rank_update; with
// `defer_rank` set the caller runs it later instead (nothing reads ranks
// between deeds, so one update after many deeds gives the same ranks).
bool perform_deed(Game& g, size_t row, const std::string& zone, bool offline, bool defer_rank);

// Stat cap of a class letter (an unknown letter is capped like "D").
double stat_cap(const Game& g, const std::string& heroclass);

}  // namespace cw
