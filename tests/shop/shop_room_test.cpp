/*
 * Plays the shop through its buttons and windows and checks what the player sees against what the
 * game holds. Each test builds a Shop, which starts the room on a fake platform; taps and frames
 * drive it, and results are read from game fields, from the texts of a drawn frame and from
 * journaled sounds. The chosen catalogue row travels in buttonnumber from the list to the item
 * window and on to the confirmation, so it must be set before either window is opened directly.
 */
#include "shop/shop_room.h"

#include <gtest/gtest.h>

#include <cmath>

#include "shop/boosts.h"
#include "support/game_fixture.h"
#include "support/ui_helpers.h"
#include "ui/scroller.h"
#include "ui/widgets.h"

namespace cw {
namespace {

using test::room_button;

const char* const kConfirmText =
    "One or more of your resource is about to pass their limit. Are you sure you want to continue?##"
    "Hero Bucks Limit#1,000,000##Heroic Crystals Limit#9,999##Materials Limit#100";

// Collects the rows in the order the world visits them; the tests rely on the offer, when shown,
// coming first. The pointers refer to objects the world owns.
std::vector<ScrollRow*> rows(World& w) {
  std::vector<ScrollRow*> out;
  w.each<ScrollRow>([&](ScrollRow& r) { out.push_back(&r); });
  return out;
}

// The shop room with the tutorial done.
struct Shop : test::GameFixture {
  Shop() : GameFixture(shop_room, true) {}

  // A failed ASSERT here leaves only this helper, so the calling test carries on after a missing
  // button.
  void press(double fn) {
    Button* b = room_button(world, fn);
    ASSERT_NE(b, nullptr) << "no room button " << fn;
    test::tap(world, b->x, b->y);
  }
  // The item window of a catalogue row, opened from the list.
  void open_item(int row) {
    g->buttonnumber = row;
    open_window(world, "shopiteminfo");
    test::run_frames(world, 1);
  }
  void buy() { press(kShopPurchase); }
  // Counts the purchase sound since the fixture began, so a refused tap shows up as an unchanged
  // number.
  int purchases() const { return journaled("sound play snd_purchase"); }
  // The texts of one whole frame, with their colours.
  const std::vector<TextRecord>& texts() { return test::texts_shown(*this); }
  // Returns the first exact match, or null when the frame shows no such text. The pointer leads
  // into the list that texts() returns, so read it before asking for another text.
  const TextRecord* text(const std::string& s) {
    for (const TextRecord& t : texts())
      if (t.text == s) return &t;
    return nullptr;
  }
  Material& material(int m) { return g->materialgrid[static_cast<size_t>(m)]; }
};

// ------------------------------------------------------------ room and list

TEST(ShopRoom, TheMachineOpensTheListOnlyWhileNoWindowIsOpen) {
  Shop f;
  Button* m = room_button(f.world, kShopMachine);
  ASSERT_NE(m, nullptr);
  EXPECT_EQ(f.g->uibutton[9], m->id());
  EXPECT_EQ(m->layer, 0);
  const int selects = f.journaled("sound play sndselect");
  f.press(kShopMachine);
  EXPECT_EQ(f.g->windowopened, "shopmenu");
  EXPECT_EQ(f.journaled("sound play sndselect"), selects + 1);

  // The machine's button is still there under an open window; pressing it must neither replace
  // that window nor play the select sound.
  close_windows(f.world);
  open_window(f.world, "shopconfirm");
  f.press(kShopMachine);
  EXPECT_EQ(f.g->windowopened, "shopconfirm");
  EXPECT_EQ(f.journaled("sound play sndselect"), selects + 1);
}

TEST(ShopList, TheGoodsKeepTheirPlacesWithOrWithoutTheOffer) {
  struct Case {
    double cooldown;
    bool offer;
  };
  // The offer shows once the cooldown is zero or below, so -3 counts as ready while 1 does not.
  for (const Case c : {Case{0, true}, Case{-3, true}, Case{1, false}, Case{900, false}}) {
    Shop f;
    f.g->rewardadtimer = c.cooldown;
    f.press(kShopMachine);
    const auto all = rows(f.world);
    ASSERT_EQ(all.size(), c.offer ? 27u : 26u) << c.cooldown;
    size_t first = 0;
    if (c.offer) {
      EXPECT_EQ(all[0]->buttontype, "rewardad");
      EXPECT_EQ(all[0]->buttontext, "Free Heroic Crystals!");
      EXPECT_EQ(all[0]->offsety, 0);
      first = 1;
    }
    for (size_t r = 0; r < 26; ++r) {
      const ScrollRow& row = *all[first + r];
      EXPECT_EQ(row.buttontype, "shop");
      EXPECT_EQ(row.buttonfunction, static_cast<double>(r));
      EXPECT_EQ(row.buttontext, f.g->shopitemgrid[r].name);
      // Row r sits at r + 1 heights in both cases: the first slot belongs to the offer and stays
      // empty without it, so the goods never shift.
      EXPECT_EQ(row.offsety, (r + 1) * kShopRowHeight) << "row " << r << " cooldown " << c.cooldown;
    }
    Scroller* s = f.world.first<Scroller>();
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->position, 150);
    // This equals the offset of the last item, row 25 at (25 + 1) heights, and is therefore the
    // same with or without the offer.
    EXPECT_EQ(s->offsety, 26 * kShopRowHeight);
    EXPECT_EQ(all[first]->y, 150 + kShopRowHeight) << "the first item sits one row down";
  }
}

TEST(ShopList, RowsShowNameInHighlightAndTheOfferItsPromise) {
  Shop f;
  f.press(kShopMachine);
  const TextRecord* name = f.text("Energy Cube");
  ASSERT_NE(name, nullptr);
  EXPECT_EQ(name->color, kHighlight);
  EXPECT_NE(f.text("Double all heroes energy for 24 hours"), nullptr);
  EXPECT_NE(f.text("Watch a video and get 10 Heroic Crystals"), nullptr);
}

TEST(ShopWindows, RowsOpenTheirWindowsAndCloseButtonsGoBackTheRightWay) {
  Shop f;
  f.press(kShopMachine);
  // Scrolled away, the list still comes back at its top.
  f.world.first<Scroller>()->position = -700;
  // A row's y follows the scroller's position plus its own offset, so a frame must run before
  // row->y is used as a tap target.
  test::run_frames(f.world, 1);
  ScrollRow* row = nullptr;
  f.world.each<ScrollRow>([&](ScrollRow& r) {
    if (r.buttontype == "shop" && r.buttonfunction == 8) row = &r;
  });
  ASSERT_NE(row, nullptr);
  test::tap(f.world, 180, row->y);
  EXPECT_EQ(f.g->windowopened, "shopiteminfo");
  EXPECT_EQ(f.g->buttonnumber, 8);
  EXPECT_EQ(room_button(f.world, kShopPurchase)->buttontext, "Purchase");

  const int closes = f.journaled("sound play sndclose");
  f.press(kShopClose);
  EXPECT_EQ(f.g->windowopened, "shopmenu");
  EXPECT_EQ(f.world.first<Scroller>()->position, 150);
  EXPECT_EQ(f.journaled("sound play sndclose"), closes + 1);

  // The list has been opened anew since the earlier lookup, so its rows are fetched again.
  ScrollRow* offer = rows(f.world)[0];
  ASSERT_EQ(offer->buttontype, "rewardad");
  test::tap(f.world, 180, offer->y);
  EXPECT_EQ(f.g->windowopened, "adinfo");
  EXPECT_EQ(room_button(f.world, kShopPurchase)->buttontext, "Watch#Ad");
  f.press(kShopClose);
  EXPECT_EQ(f.g->windowopened, "");

  open_window(f.world, "shopconfirm");
  f.press(kShopClose);
  EXPECT_EQ(f.g->windowopened, "") << "the confirmation returns to the room";
  // Three presses of Close, from the item, ad and confirmation windows, give one sound each.
  EXPECT_EQ(f.journaled("sound play sndclose"), closes + 3);
}

TEST(ShopWindows, WatchAdBuysNothingEvenWithARowChosen) {
  Shop f;
  f.g->herobucks = 100000;
  // The ad window's button has the same function number as Purchase in the item window. With row 0
  // chosen and ample bucks, only the open window keeps the tap from buying the energy cube.
  f.g->buttonnumber = 0;
  open_window(f.world, "adinfo");
  f.buy();
  EXPECT_EQ(f.g->energycube[0], 0);
  EXPECT_EQ(f.g->herobucks, 100000);
}

// ------------------------------------------------------------ boosts

TEST(ShopBoosts, ShortByOneBuckThePriceIsRedAndNothingIsBought) {
  Shop f;
  f.g->herobucks = 9999;
  f.open_item(0);
  const TextRecord* price = f.text("10000");
  ASSERT_NE(price, nullptr);
  EXPECT_EQ(price->color, kRed);
  f.buy();
  EXPECT_EQ(f.g->herobucks, 9999);
  EXPECT_EQ(f.g->energycube[0], 0);
  EXPECT_EQ(f.g->heroenergy, 1);
  EXPECT_EQ(f.purchases(), 0);
}

TEST(ShopBoosts, ABoostIsActiveAtOnceAndCannotBeBoughtUntilItHasEnded) {
  Shop f;
  // Enough for two boosts at 10000. After the first, 15000 remain, so the refusals below come from
  // the running boost and not from a lack of bucks.
  f.g->herobucks = 25000;
  f.open_item(2);
  EXPECT_EQ(f.text("10000")->color, kWhite);
  f.buy();
  EXPECT_EQ(f.g->windowopened, "shopiteminfo");
  EXPECT_NE(f.text("Item is Active!"), nullptr);
  EXPECT_EQ(f.text("10000"), nullptr);
  EXPECT_EQ(f.g->herobucks, 15000);
  // The first value marks the boost as running and the second counts its seconds: 24 hours are
  // 86400.
  EXPECT_EQ(f.g->healthprism, (Boost{1, 86400}));
  EXPECT_EQ(f.g->herohealth, 2);
  EXPECT_EQ(f.purchases(), 1);

  f.buy();
  EXPECT_EQ(f.g->herobucks, 15000);
  EXPECT_EQ(f.purchases(), 1);

  // The last second: the price shows again, yet the boost still runs.
  f.g->healthprism[1] = 0;
  EXPECT_EQ(f.text("Item is Active!"), nullptr);
  EXPECT_NE(f.text("10000"), nullptr);
  f.buy();
  EXPECT_EQ(f.g->herobucks, 15000);
  EXPECT_EQ(f.g->herohealth, 2);

  // One more tick ends it, and then it can be bought again.
  f.g->boost_countdown();
  // A tick that finds the counter already at 0 ends the boost and takes its 1 off the multiplier,
  // bringing 2 back to 1.
  EXPECT_EQ(f.g->herohealth, 1);
  f.buy();
  EXPECT_EQ(f.g->healthprism, (Boost{1, 86400}));
  EXPECT_EQ(f.g->herobucks, 5000);
  EXPECT_EQ(f.purchases(), 2);
}

TEST(ShopBoosts, TheEnergyCubeAndAllThreeEnergyItemsMakeTwoPointSix) {
  Shop f;
  f.g->herobucks = 10000;
  f.g->heroiccrystals = 600;
  for (int row : {0, 4, 5, 6}) {
    f.open_item(row);
    f.buy();
  }
  // The amounts add up and do not multiply: 1 + 1 + 0.1 + 0.2 + 0.3 = 2.6.
  EXPECT_NEAR(f.g->heroenergy, 2.6, 1e-9);
  EXPECT_EQ(f.g->heroiccrystals, 0);
  // 86400 ticks only bring the counter down to 0; the one after them ends the cube. The items are
  // permanent, so 1.6 remains.
  for (int s = 0; s < 86400; ++s) f.g->boost_countdown();
  EXPECT_NEAR(f.g->heroenergy, 2.6, 1e-9) << "still in its last second";
  f.g->boost_countdown();
  EXPECT_NEAR(f.g->heroenergy, 1.6, 1e-9);
  EXPECT_EQ(f.g->energycube, (Boost{0, 0}));
}

TEST(ShopBoosts, EachRowRaisesOnlyItsOwnMultiplier) {
  struct Case {
    int row;
    double Game::*multiplier;
    double by;
  };
  const Case cases[] = {
      {0, &Game::heroenergy, 1},    {1, &Game::heroearning, 1},    {2, &Game::herohealth, 1},
      {3, &Game::heropower, 1},     {4, &Game::heroenergy, 0.1},   {5, &Game::heroenergy, 0.2},
      {6, &Game::heroenergy, 0.3},  {7, &Game::heroearning, 0.1},  {8, &Game::heroearning, 0.2},
      {9, &Game::heroearning, 0.3}, {10, &Game::herohealth, 0.1},  {11, &Game::herohealth, 0.2},
      {12, &Game::herohealth, 0.3}, {13, &Game::heropower, 0.1},   {14, &Game::heropower, 0.2},
      {15, &Game::heropower, 0.3},
  };
  // What each item's text promises, it adds: "by 10%" 0.1, "by 20%" 0.2 ...
  for (const Case& c : cases) {
    // Boosts add a whole 1 and their texts do not end in a percentage, so only item rows are
    // compared.
    if (c.row < kFirstItemRow) continue;
    // Tenths are not exact in binary, so the product is rounded and not cut off: 0.2 gives 20 and
    // then "20%".
    const std::string percent = std::to_string(static_cast<int>(std::lround(c.by * 100))) + "%";
    Shop f;
    const std::string& text = f.g->shopitemgrid[static_cast<size_t>(c.row)].effect;
    EXPECT_EQ(text.substr(text.size() - percent.size()), percent) << "row " << c.row;
  }
  for (const Case& c : cases) {
    Shop f;
    f.g->herobucks = 10000;
    f.g->heroiccrystals = 300;
    f.open_item(c.row);
    f.buy();
    // All four multipliers are read after each purchase: the row's own must be 1 + by, and the
    // other three must still be 1.
    for (double Game::*m : {&Game::heroenergy, &Game::heroearning, &Game::herohealth, &Game::heropower})
      EXPECT_NEAR((*f.g).*m, m == c.multiplier ? 1 + c.by : 1, 1e-9) << "row " << c.row;
    EXPECT_EQ(f.purchases(), 1) << "row " << c.row;
  }
}

// ------------------------------------------------------------ special items

TEST(ShopItems, AnItemBoughtStaysPurchasedAlsoAfterASaveAndLoad) {
  std::string saved;
  {
    Shop f;
    // One purchase at 200 leaves 250, which would pay for a second, so the refusal that follows
    // rests on ownership alone.
    f.g->heroiccrystals = 450;
    f.open_item(14);
    EXPECT_EQ(f.text("200")->color, kWhite);
    f.buy();
    EXPECT_EQ(f.g->heroiccrystals, 250);
    EXPECT_EQ(f.g->volatilephobosioniser, 1);
    EXPECT_NE(f.text("Item Purchased!"), nullptr);
    f.buy();
    EXPECT_EQ(f.g->heroiccrystals, 250);
    EXPECT_EQ(f.purchases(), 1);
    saved = f.g->save_text();
  }
  // The first Shop is gone by now, so ownership, crystals and the multiplier can reach this one
  // only through the saved text.
  Shop again;
  again.g->load_text(saved);
  again.open_item(14);
  EXPECT_NE(again.text("Item Purchased!"), nullptr);
  again.buy();
  EXPECT_EQ(again.g->heroiccrystals, 250);
  EXPECT_NEAR(again.g->heropower, 1.2, 1e-9);
}

TEST(ShopItems, AMultiplierSavedWithTheOldTenthStaysAsItWasSaved) {
  // A game saved with the 200-crystal power item bought when every item
  // added a tenth: the load neither recomputes nor raises the multiplier.
  std::string saved;
  {
    Shop f;
    f.g->volatilephobosioniser = 1;
    // Set by hand to 1.1, where buying this item now gives 1.2, so a load that recomputed the
    // multiplier would show.
    f.g->heropower = 1.1;
    saved = f.g->save_text();
  }
  Shop again;
  again.g->load_text(saved);
  EXPECT_NEAR(again.g->heropower, 1.1, 1e-12);
  EXPECT_EQ(again.g->volatilephobosioniser, 1);
  again.g->heroiccrystals = 300;
  again.open_item(14);
  again.buy();
  EXPECT_NEAR(again.g->heropower, 1.1, 1e-12) << "an owned item is not bought again";
}

TEST(ShopItems, TooFewCrystalsShowTheRedPriceAndBuyNothing) {
  Shop f;
  f.g->heroiccrystals = 299;
  f.open_item(9);
  EXPECT_EQ(f.text("300")->color, kRed);
  f.buy();
  EXPECT_EQ(f.g->sparklingcaishenoctachoron, 0);
  EXPECT_EQ(f.g->heroiccrystals, 299);
  EXPECT_EQ(f.purchases(), 0);
}

// ------------------------------------------------------------ packs

TEST(ShopPacks, APackThatFitsIsBoughtAtOnce) {
  struct Case {
    int row;
    int material;
    double held, found, after;
  };
  // Rows from 16 on map to materials from 0 on, so row 24 fills material 8. Holding 80 is the
  // edge: 80 + 20 is exactly 100 and still needs no confirmation.
  for (const Case c : {Case{24, 8, 80, 1, 100}, Case{16, 0, 0, 0, 20}, Case{25, 9, 33, 1, 53}}) {
    Shop f;
    f.g->herobucks = 60000;
    f.material(c.material).amount = c.held;
    f.material(c.material).found = c.found;
    f.open_item(c.row);
    f.buy();
    // A confirmation would open only in a later frame, so frames must pass before its absence
    // means anything.
    test::run_frames(f.world, 2);
    EXPECT_EQ(f.g->windowopened, "shopiteminfo") << "row " << c.row;
    EXPECT_EQ(f.material(c.material).amount, c.after) << "row " << c.row;
    EXPECT_EQ(f.material(c.material).found, 1) << "a pack makes its material known";
    EXPECT_EQ(f.g->herobucks, 10000);
    EXPECT_EQ(f.purchases(), 1);
    // No other material changes.
    for (int m = 0; m < 10; ++m) {
      if (m == c.material) continue;
      EXPECT_EQ(f.material(m).amount, 0) << "row " << c.row << " material " << m;
    }
  }
}

TEST(ShopPacks, OverTheLimitTheConfirmationAsksAndThenBuysWhatFitsAtFullPrice) {
  Shop f;
  // Pays for two packs at 50000. The 70000 left after the first show that the later taps are
  // refused for want of room, not of bucks.
  f.g->herobucks = 120000;
  f.material(8).amount = 85;
  f.material(8).found = 1;
  f.open_item(24);
  f.buy();
  // Asking takes nothing: price, stock and sound are checked before the frame that opens the
  // confirmation.
  EXPECT_EQ(f.g->herobucks, 120000);
  EXPECT_EQ(f.material(8).amount, 85);
  EXPECT_EQ(f.purchases(), 0);
  test::run_frames(f.world, 1);
  EXPECT_EQ(f.g->windowopened, "shopconfirm");
  EXPECT_EQ(f.g->buttonnumber, 24);
  const TextRecord* ask = f.text(kConfirmText);
  ASSERT_NE(ask, nullptr);
  EXPECT_EQ(ask->color, kWhite);
  EXPECT_EQ(room_button(f.world, kShopConfirmPurchase)->buttontext, "Purchase");

  f.press(kShopConfirmPurchase);
  EXPECT_EQ(f.g->herobucks, 70000);
  // Of the 20 in the pack only 15 fit on top of 85; the rest is lost, though the full price is
  // paid.
  EXPECT_EQ(f.material(8).amount, 100);
  EXPECT_EQ(f.purchases(), 1);
  // It stays open; now that nothing fits, a further tap takes nothing and
  // says so.
  EXPECT_FALSE(f.fake.message_box.is_open());
  for (int tap = 0; tap < 3; ++tap) f.press(kShopConfirmPurchase);
  EXPECT_TRUE(f.fake.message_box.is_open());
  EXPECT_EQ(f.g->windowopened, "shopconfirm");
  EXPECT_EQ(f.g->herobucks, 70000);
  EXPECT_EQ(f.material(8).amount, 100);
  EXPECT_EQ(f.purchases(), 1);
}

TEST(ShopPacks, FromTheConfirmationAPackTakesItsPriceOnlyWhenSomethingFits) {
  struct Case {
    double held;
    double bucks_after, held_after;
  };
  // Holding 99 costs the full 50000 for a single unit. Holding 120, already above the limit, is
  // neither charged nor cut back to 100.
  for (const Case c : {Case{99, 10000, 100}, Case{81, 10000, 100}, Case{100, 60000, 100}, Case{120, 60000, 120}}) {
    Shop f;
    f.g->herobucks = 60000;
    f.material(8).amount = c.held;
    f.g->buttonnumber = 24;
    open_window(f.world, "shopconfirm");
    f.press(kShopConfirmPurchase);
    EXPECT_EQ(f.g->herobucks, c.bucks_after) << "holding " << c.held;
    EXPECT_EQ(f.material(8).amount, c.held_after) << "holding " << c.held;
    EXPECT_EQ(f.purchases(), c.bucks_after < 60000 ? 1 : 0) << "holding " << c.held;
  }
}

TEST(ShopPacks, APackOfWhichNothingWouldFitSaysSoInPlaceOfTheConfirmation) {
  Shop f;
  f.g->herobucks = 60000;
  f.material(8).amount = 100;
  f.open_item(24);
  f.buy();
  // Two frames give a confirmation time to open, so the unchanged window shows that the message
  // box took its place.
  test::run_frames(f.world, 2);
  EXPECT_EQ(f.g->windowopened, "shopiteminfo") << "no confirmation opens";
  EXPECT_TRUE(f.fake.message_box.is_open());
  EXPECT_EQ(f.g->herobucks, 60000);
  EXPECT_EQ(f.purchases(), 0);
}

TEST(ShopPacks, ShortOfThePriceAPackOverTheLimitAsksNothing) {
  Shop f;
  // One buck short, while 90 + 20 would also pass the limit: the price is what decides, so no
  // question is asked.
  f.g->herobucks = 49999;
  f.material(3).amount = 90;
  f.open_item(19);
  EXPECT_EQ(f.text("50000")->color, kRed);
  f.buy();
  test::run_frames(f.world, 2);
  EXPECT_EQ(f.g->windowopened, "shopiteminfo");
  EXPECT_EQ(f.material(3).amount, 90);
}

}  // namespace
}  // namespace cw
