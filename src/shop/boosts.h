// The shop's rules, on the Game's fields and without the interface: a boost
// doubles its quantity's base for a day by adding 1 to its multiplier, a
// special item adds for good what its text promises (0.1, 0.2 or 0.3 by its
// price), and a pack adds 20 of one secondary material. Each buy checks its
// own test first and takes its price only when it goes through.
#pragma once

#include "core/game.h"

namespace cw {

// The shop's rows by kind: boosts 0-3, special items 4-15, packs 16-25
// (pack row r fills material row r - 16).
inline constexpr int kFirstItemRow = 4;
inline constexpr int kFirstPackRow = 16;
inline constexpr int kShopRows = 26;
inline constexpr double kBoostSeconds = 86400;
inline constexpr double kPackAmount = 20;

enum class ShopKind { Boost, SpecialItem, Pack, None };
ShopKind shop_kind(int row);

// The record, flag or multiplier a row changes; null for a row of
// another kind.
Boost* boost_of(Game& g, int row);
double* special_item_flag(Game& g, int row);
double* multiplier_of(Game& g, int row);

// A boost counts as running while its flag is up and seconds are left;
// in its very last second it is no longer shown as active, yet it cannot
// be bought until the countdown has ended it.
bool boost_active(Game& g, int row);
bool special_item_owned(Game& g, int row);

// What a special item adds to its multiplier; 0 for any other row.
double special_item_gain(int row);

// Each returns whether the buy went through.
bool buy_boost(Game& g, int row);
bool buy_special_item(Game& g, int row);

enum class PackBuy { Bought, OverLimit, Full, Refused };
// A pack of which nothing would fit (its material at the limit already) is
// not bought (Full), whatever the price. Otherwise, with the limit test, a
// pack that would carry the count past the material limit is not bought
// (OverLimit); without it the full price is taken and only what fits is
// added.
PackBuy buy_pack(Game& g, int row, bool limit_test);

enum class Purchase { Bought, NeedsConfirmation, NothingFits, Refused };
// A buy of shop row `row`, whatever its kind, as "Purchase" does it: with
// the limit test from the item window, without it from the confirmation. A
// pack over the limit takes nothing and needs the player's confirmation; a
// pack of which nothing fits takes nothing and asks nothing.
Purchase purchase(Game& g, int row, bool limit_test);

}  // namespace cw
