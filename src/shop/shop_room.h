// The Shop Shady screen: a vending machine that opens the shop list, the
// item window with its "Purchase" button, the confirmation for a pack that
// would pass the material limit, and the free-crystals offer's window.
#pragma once

#include "engine/runtime.h"

namespace cw {

class MenuWindow;

// The room's buttons (functions 8 to 11).
enum ShopFunction : int {
  kShopClose = 8,
  kShopMachine = 9,
  kShopPurchase = 10,
  kShopConfirmPurchase = 11,
};

// Height of a tall list row, and so the step between the shop's rows.
inline constexpr double kShopRowHeight = 100;

// Puts the vending machine in screen slot 9.
void shop_buttons_spawn(World& w);
// The room buttons' handler.
void shop_button_function(World& w, int fn);
// Window contents: the list ("shopmenu"), the item window ("shopiteminfo",
// and "adinfo" with "Watch#Ad" on its second button) and the confirmation.
void shop_menu_spawn(World& w, MenuWindow& menu);
void shop_item_info_spawn(World& w, MenuWindow& menu);
void shop_confirm(World& w, MenuWindow& menu);
// A buy of the open item window's row, as "Purchase" does it: with the
// limit test from the item window, without it from the confirmation.
void shop_purchase(World& w, bool limit_test);

}  // namespace cw
