/*
 * Applies the shop's purchases directly to the Game's fields. purchase sorts a row by kind and
 * passes it to one of three buy functions, which run all their tests before changing anything, so
 * a refused buy leaves the Game as it was. The lookup functions turn a row into a pointer to the
 * Game's own field, and their null result for a foreign row is what the buys use as their row
 * check.
 */
#include "shop/boosts.h"

#include <algorithm>

namespace cw {

namespace {
// Indexes the grid without a range check, so the callers establish the row's kind first.
bool affordable_in_bucks(const Game& g, int row) { return g.herobucks >= g.shopitemgrid[idx(row)].price; }
}  // namespace

// Each test relies on the ones above it: negatives are gone before the boost test, so row 15 is a
// SpecialItem, row 16 a Pack and row 26 None.
ShopKind shop_kind(int row) {
  if (row < 0 || row >= kShopRows) return ShopKind::None;
  if (row < kFirstItemRow) return ShopKind::Boost;
  if (row < kFirstPackRow) return ShopKind::SpecialItem;
  return ShopKind::Pack;
}

Boost* boost_of(Game& g, int row) {
  switch (row) {
    case 0: return &g.energycube;
    case 1: return &g.atomicsphere;
    case 2: return &g.healthprism;
    case 3: return &g.assaultpyramid;
    default: return nullptr;
  }
}

double* special_item_flag(Game& g, int row) {
  switch (row) {
    case 4: return &g.redhoruscapacitor;
    case 5: return &g.merlothyperionfluctuator;
    case 6: return &g.crimsonheliostesseract;
    case 7: return &g.glimmeringmidasteracube;
    case 8: return &g.gleaminglakshmihypercube;
    case 9: return &g.sparklingcaishenoctachoron;
    case 10: return &g.stoicartemiseffigy;
    case 11: return &g.vigorousisisidol;
    case 12: return &g.tenacioushebefigurine;
    case 13: return &g.unstablearesaccelerator;
    case 14: return &g.volatilephobosioniser;
    case 15: return &g.chargednikebox;
    default: return nullptr;
  }
}

double* multiplier_of(Game& g, int row) {
  if (row < 0 || row >= kFirstPackRow) return nullptr;
  // Boosts go energy, earnings, health, power; the items in threes likewise.
  const int quantity = row < kFirstItemRow ? row : (row - kFirstItemRow) / 3;
  // Row 9 gives (9 - 4) / 3 = 1, earnings; rows 13 to 15 give 3 and take the default, power. Each
  // row with a boost record or an item flag gets a multiplier here, which is why the buys
  // dereference the result without a test.
  switch (quantity) {
    case 0: return &g.heroenergy;
    case 1: return &g.heroearning;
    case 2: return &g.herohealth;
    default: return &g.heropower;
  }
}

bool boost_active(Game& g, int row) {
  const Boost* b = boost_of(g, row);
  return b && (*b)[0] == 1 && (*b)[1] > 0;
}

bool special_item_owned(Game& g, int row) {
  const double* flag = special_item_flag(g, row);
  return flag && *flag == 1;
}

double special_item_gain(int row) {
  if (shop_kind(row) != ShopKind::SpecialItem) return 0;
  // The three items of a quantity cost 100, 200 and 300 crystals and add
  // what their texts promise: 10, 20 and 30 percent.
  static constexpr double kGains[3] = {0.1, 0.2, 0.3};
  // The remainder is the item's place within its three: row 8 gives (8 - 4) % 3 = 1, so 0.2.
  return kGains[(row - kFirstItemRow) % 3];
}

bool buy_boost(Game& g, int row) {
  Boost* b = boost_of(g, row);
  // Tests the flag alone, not boost_active, so a boost whose flag is still up is refused even with
  // no seconds left.
  if (!b || (*b)[0] != 0 || !affordable_in_bucks(g, row)) return false;
  g.use_hero_bucks(g.shopitemgrid[idx(row)].price);
  (*b)[0] = 1;
  (*b)[1] = kBoostSeconds;
  *multiplier_of(g, row) += 1;
  return true;
}

bool buy_special_item(Game& g, int row) {
  double* flag = special_item_flag(g, row);
  if (!flag || *flag != 0) return false;
  const double price = g.shopitemgrid[idx(row)].price;
  // Holding exactly the price is enough, and leaves zero crystals.
  if (g.heroiccrystals < price) return false;
  g.heroiccrystals -= price;
  *flag = 1;
  *multiplier_of(g, row) += special_item_gain(row);
  return true;
}

PackBuy buy_pack(Game& g, int row, bool limit_test) {
  if (shop_kind(row) != ShopKind::Pack) return PackBuy::Refused;
  const size_t m = idx(row - kFirstPackRow);
  if (m >= g.materialgrid.size()) return PackBuy::Refused;
  Material& mat = g.materialgrid[m];
  // Tested before the price, so a full material is reported as Full even to a player who could not
  // pay.
  if (mat.amount >= g.materiallimit) return PackBuy::Full;
  if (!affordable_in_bucks(g, row)) return PackBuy::Refused;
  // Past the warning a pack of which only part fits is bought at its full
  // price.
  if (limit_test && mat.amount + kPackAmount > g.materiallimit) return PackBuy::OverLimit;
  g.use_hero_bucks(g.shopitemgrid[idx(row)].price);
  mat.found = 1;
  // With a limit of 100, a count of 80 reaches exactly 100 and passes the limit test; 90 would
  // make 110, so it gives OverLimit with the test and is stored as 100 without it.
  mat.amount = std::clamp(mat.amount + kPackAmount, 0.0, g.materiallimit);
  return PackBuy::Bought;
}

// The confirmed buy comes through here again with limit_test false and repeats the other tests, so
// a balance or count that changed in between still counts. Refused covers both too little money
// and an item already bought.
Purchase purchase(Game& g, int row, bool limit_test) {
  switch (shop_kind(row)) {
    case ShopKind::Boost: return buy_boost(g, row) ? Purchase::Bought : Purchase::Refused;
    case ShopKind::SpecialItem: return buy_special_item(g, row) ? Purchase::Bought : Purchase::Refused;
    case ShopKind::Pack:
      switch (buy_pack(g, row, limit_test)) {
        case PackBuy::Bought: return Purchase::Bought;
        case PackBuy::OverLimit: return Purchase::NeedsConfirmation;
        case PackBuy::Full: return Purchase::NothingFits;
        case PackBuy::Refused: return Purchase::Refused;
      }
      break;
    case ShopKind::None: break;
  }
  return Purchase::Refused;
}

}  // namespace cw
