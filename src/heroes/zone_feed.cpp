#include "core/catalogues.h"

namespace cw {

DialogueTable dialogue_set() { return {}; }

}  // namespace cw
