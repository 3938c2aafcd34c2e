// Whether a save text is whole: what a start-up trusts before it loads a
// file or keeps it as a backup.
//
// A whole file holds every section the game writes, a "TutorialCompleted"
// of 0 or 1, a "DateTime", and every roster cell its "HeroHeight" and
// "HeroLength" announce. Files written since the checksum came in end with
//   Checksum=<16 hex digits>
// in [Time], a hash of every byte before that line; when the line is there
// it must be the last and match. Older files without it are judged by the
// other checks alone (any cut loses [Time] or its "DateTime").
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace cw {

inline constexpr std::string_view kChecksumKey = "Checksum";

class IniReader;

// Why a save text is not whole, or nothing when it is.
std::optional<std::string> save_damage(std::string_view text);
// The same through `reader`, a reader of `text` that a load may then use
// again (rewound): one reading of the file serves the check, its
// "TutorialCompleted" (into `tutorial` when readable) and the load.
std::optional<std::string> save_damage(std::string_view text, IniReader& reader, double* tutorial = nullptr);

// The hash that the checksum line carries, of `text`.
std::uint64_t save_checksum(std::string_view text);

// Appends "Checksum=<hash of out>\n" to `out`, which must end in a line
// break.
void append_checksum_line(std::string& out);

}  // namespace cw
