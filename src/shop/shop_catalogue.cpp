#include "core/catalogues.h"

namespace cw {

std::vector<ShopItem> shop_menu_set() { return {}; }

}  // namespace cw
