// What "Purchase" does to each kind of shop row, on a Game with no screen.
#include "shop/boosts.h"

#include <gtest/gtest.h>

#include <functional>

#include "support/core_fixture.h"

namespace cw {
namespace {

// Runs purchase through a table of shop rows and checks outcome, price and stock against each
// other. Each case starts from a fresh Game with 50000 bucks and 500 crystals, which its set_up
// may alter before the call. An outcome other than Bought must leave both currencies and the first
// material as they were.
TEST(ShopRules, APurchaseIsBoughtRefusedOrAsksForConfirmationAndOnlyABuyIsPaid) {
  struct Case {
    const char* what;
    int row;
    // False stands for a purchase already confirmed: with 81 held, a pack of 20 passes the limit
    // of 100 and is still bought, whereas true asks first.
    bool limit_test;
    std::function<void(Game&)> set_up;
    Purchase expected;
  };
  const Case cases[] = {
      {"a boost", 1, true, [](Game&) {}, Purchase::Bought},
      {"a running boost", 1, true, [](Game& g) { g.atomicsphere = {1, 5}; }, Purchase::Refused},
      {"a special item", 5, true, [](Game&) {}, Purchase::Bought},
      {"an item owned", 5, true, [](Game& g) { g.merlothyperionfluctuator = 1; }, Purchase::Refused},
      {"a pack that fits", 16, true, [](Game&) {}, Purchase::Bought},
      {"a pack over the limit", 16, true, [](Game& g) { g.materialgrid[0].amount = 81; },
       Purchase::NeedsConfirmation},
      {"a pack over the limit, confirmed", 16, false, [](Game& g) { g.materialgrid[0].amount = 81; },
       Purchase::Bought},
      {"a pack short of the price", 16, true, [](Game& g) { g.herobucks = 0; }, Purchase::Refused},
      {"a pack of which nothing fits", 16, true, [](Game& g) { g.materialgrid[0].amount = 100; },
       Purchase::NothingFits},
      {"a pack of which nothing fits, confirmed", 16, false, [](Game& g) { g.materialgrid[0].amount = 100; },
       Purchase::NothingFits},
      {"no such row", 26, true, [](Game&) {}, Purchase::Refused},
  };
  for (const Case& c : cases) {
    test::CoreGame t;
    Game& g = *t.g;
    g.herobucks = 50000;
    g.heroiccrystals = 500;
    c.set_up(g);
    // Read after set_up, since a case may itself change the bucks or the stock.
    const double bucks = g.herobucks, crystals = g.heroiccrystals, held = g.materialgrid[0].amount;
    EXPECT_EQ(purchase(g, c.row, c.limit_test), c.expected) << c.what;
    const bool paid = g.herobucks != bucks || g.heroiccrystals != crystals;
    EXPECT_EQ(paid, c.expected == Purchase::Bought) << c.what;
    if (c.expected != Purchase::Bought) {
      EXPECT_EQ(g.materialgrid[0].amount, held) << c.what;
    }
  }
}

}  // namespace
}  // namespace cw
