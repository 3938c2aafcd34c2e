// The long texts of the catalogues and the release settings, read from the
// content folder once per process and kept: a test that builds many Games
// reads each file only once.
#pragma once

#include <string>

#include "base/content.h"

namespace cw {

// The keyed text file at content/<relative> of the current content folder.
// Throws ContentError naming the file when it cannot be read or is
// malformed; a failed read is not kept, so a later call tries again.
const KeyedText& content_text(const std::string& relative);

// A value of content/text/<file> that must be present and not empty.
// Throws ContentError with the file and, when known, the line.
std::string required_text(const KeyedText& file, const std::string& key);

// A message of content/text/messages.txt with its blanks, {reason} and
// {file}, filled in.
std::string message_text(const std::string& key, const std::string& reason = "", const std::string& file = "");

// The release settings (content/release.txt): the share pictures of the
// heroes ("share.<row>"), the game's share picture ("share.game"), the
// store links ("store.android", "store.ios"), the achievements'
// identifiers ("achievement.*") and the video services' ("video.*").
const KeyedText& release_settings();

}  // namespace cw
