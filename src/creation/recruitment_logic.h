// The recruitment room's rules, on the Game's fields and without the
// interface: a recruiter's search and its countdown, the draw of three
// applicants, the hire and the reroll. The room's screen turns what they
// return into windows and sounds.
#pragma once

#include "core/game.h"

namespace cw {

// The state of one recruiter's search, read from its timer pair and its
// found names.
enum class TierState { Idle, Searching, Ready };
TierState tier_state(const Game& g, int tier);

// A search of tier `tier` (0 to 2) starts when the Hero Bucks cover its
// cost, which is paid. False, with nothing changed, otherwise.
bool start_search(Game& g, int tier);
// "Reroll": a new search as start_search starts it, and the applicants not
// hired are sent away (their prices stay until the next draw writes over
// them).
bool reroll_search(Game& g, int tier);
// One second of timer 0: every running search counts down, and those that
// reach 0 draw their applicants. Returns how many searches drew.
int recruitment_second(Game& g);

enum class Hire { Hired, ListFull, NoApplicant, TooPoor };
// "Recruit": applicant `gameindex` of tier `tierselect` joins the recruit
// list for its price; the search ends once no applicant is left.
Hire hire_recruit(Game& g);
// Whether the recruit list has reached the recruit limit.
bool recruit_list_full(const Game& g);

}  // namespace cw
