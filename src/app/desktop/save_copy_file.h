// The desktop's copy of the save: one file of a fixed place, the player's
// home folder (`capeworks-save.ini`), which Export writes and Import reads.
// The place is printed in the game's message, so the player can find the
// file, move it to another computer or a phone's browser, and put one
// there to load.
#pragma once

#include <deque>
#include <string>

#include "base/services.h"

namespace cw {

inline constexpr const char* kSaveCopyFile = "capeworks-save.ini";

class FileSaveCopies : public SaveCopies {
 public:
  // The copy lives in `folder` (the home folder).
  explicit FileSaveCopies(std::string folder) : folder_(std::move(folder)) {}
  void put(const std::string& text) override;
  void pick() override;
  bool take_reply(SaveCopyReply& reply) override;
  std::string path() const;

 private:
  std::string folder_;
  std::deque<SaveCopyReply> replies_;
};

// The folder the copy lives in: $HOME (%USERPROFILE% on Windows), else
// `fallback`.
std::string save_copy_folder(const std::string& fallback);

}  // namespace cw
