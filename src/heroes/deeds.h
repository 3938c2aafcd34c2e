// One deed of a working hero, shared by the live world tick and the replay
// of time away.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "core/subsystems.h"

namespace cw {

// Performs the deed of hero `row` in `zone` (its status when the deed
// began). With `offline` set the away totals are kept as well. Returns true
// when the deed changed fans and so asked for rank_update; with
// `defer_rank` set the caller runs it later instead (nothing reads ranks
// between deeds, so one update after many deeds gives the same ranks).
bool perform_deed(Game& g, size_t row, const std::string& zone, bool offline, bool defer_rank);

// The same deed with the zone as its index (0 for "Zone A" .. 5 for
// "Zone F", -1 for anything else). `listed`, when given, remembers per
// material row that its name is already in the away list, so a long replay
// does not search the list again for every find; it must start empty (or
// hold only rows whose names the list does contain) and is only ever
// grown, since the list itself only grows.
DeedOutcome perform_deed(Game& g, size_t row, int zone, bool offline, bool defer_rank,
                         std::vector<char>* listed = nullptr);

// Adds a material found during the replay to the away list (names each
// followed by "#"), unless the list holds it already.
void list_away_material(std::string& list, const std::string& name);

// Stat cap of a class letter (an unknown letter is capped like "D").
double stat_cap(const Game& g, const std::string& heroclass);

}  // namespace cw
