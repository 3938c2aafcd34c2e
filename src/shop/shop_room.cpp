// The Shop Shady screen. The vending machine opens a list of the shop's
// goods headed by the free-crystals offer when one is due; a row opens the
// item window, whose "Purchase" buys the row at once. A pack that would
// carry its material past the limit asks first, a frame later, in a
// confirmation window whose "Purchase" buys it again on every tap.
#include "shop/shop_room.h"

#include <algorithm>
#include <string>

#include "core/game.h"
#include "core/subsystems.h"
#include "services/rewarded_video.h"
#include "shop/boost_figures.h"
#include "shop/boosts.h"
#include "ui/layout.h"
#include "ui/registry.h"
#include "ui/room_kit.h"
#include "ui/scroller.h"
#include "ui/widgets.h"
#include "ui/window_keys.h"

namespace cw {

namespace {

constexpr int kMachineSlot = 9;
constexpr Point kMachine{180, 330};
// The tap marker floats this far above the machine's top.
constexpr double kMarkerRise = 60;

constexpr double kListStart = 150;
constexpr const char* kPurchaseSound = "snd_purchase";

// The item window's layout.
constexpr double kItemNameY = 150, kItemPictureY = 200, kPriceY = 250, kEffectY = 300;
// The picture stands between the name and the price line, touching neither.
constexpr double kItemPictureScale = 0.9;
constexpr double kEffectWrap = kTextWrap;
constexpr Point kPurchaseButton{180, 500};
constexpr double kPurchaseScale = 1.5, kPurchaseTextScale = 0.8;

// The list rows' layout, from the row's centre.
constexpr double kRowPictureDx = -122, kRowPictureDy = -14, kRowPictureScale = 0.7;
constexpr double kRowNameDx = -78, kRowNameDy = -26;
// The effect text stands under the name, beside the picture, as wide as
// the row leaves it.
constexpr double kRowEffectDy = -10, kRowEffectScale = 0.8, kRowEffectWrap = 236;
// The offer row: the portal with the chest over it, turning against it.
constexpr double kOfferPictureDx = -118, kOfferPictureDy = -6, kOfferPortalScale = 0.8;
constexpr double kOfferTextDy = 4, kOfferTextWrap = 240;

// The offer window's layout.
constexpr double kAdPictureY = 200, kAdTextY = 280;

constexpr const char* kConfirmText =
    "One or more of your resource is about to pass their limit. Are you sure you want to continue?##"
    "Hero Bucks Limit#1,000,000##Heroic Crystals Limit#9,999##Materials Limit#100";
constexpr const char* kNothingFits = "Materials Limit reached! A pack would add nothing.";
// Below the window's title strip, so the first line is not covered.
constexpr Point kConfirmAt{180, 122};
constexpr double kConfirmWrap = kTextWrap;

constexpr const char* kAdText =
    "Help the developers explore this special rift that is not of this world! You will be rewarded 10 Heroic "
    "Crystals for your efforts.";

int open_row(const Game& g) { return static_cast<int>(g.buttonnumber); }

const ShopItem* item_of(const Game& g, int row) {
  if (row < 0 || row >= static_cast<int>(g.shopitemgrid.size())) return nullptr;
  return &g.shopitemgrid[idx(row)];
}

Button* machine(World& w) { return screen_button(w, kMachineSlot, kShopMachine); }

void draw_item_picture(World& w, int row, double x, double y, double scale) {
  PictureDraw how;
  how.frame = row;
  how.xscale = how.yscale = scale;
  w.canvas().picture(picture_id(w, "shop_items"), x, y, how);
}

// The portal and the chest, turning a degree a frame in opposite ways.
void draw_rift(World& w, double x, double y, double portal_scale) {
  const double turn = static_cast<double>(w.frame_number() % 360);
  PictureDraw portal;
  portal.xscale = portal.yscale = portal_scale;
  portal.angle = -turn;
  w.canvas().picture(picture_id(w, "portal"), x, y, portal);
  PictureDraw chest;
  chest.xscale = chest.yscale = portal_scale * 0.75;
  chest.angle = turn;
  w.canvas().picture(picture_id(w, "chest"), x, y, chest);
}

// ------------------------------------------------------------ drawing

void draw_marker(World& w) {
  Button* m = machine(w);
  if (!m) return;
  const PictureId id = picture_id(w, "marker_tap");
  const PictureInfo& machine_pic = w.pictures().info(m->picture);
  const auto frames = static_cast<std::int64_t>(std::max<size_t>(1, w.pictures().info(id).frames.size()));
  PictureDraw how;
  how.frame = static_cast<int>(w.beat(8) % frames);
  const double top = m->y - machine_pic.origin_y * m->yscale;
  w.canvas().picture(id, m->x, top - kMarkerRise, how);
}

void shop_row(World& w, ScrollRow& row, double x, double y) {
  Game& g = game(w);
  if (row.buttontype == "rewardad") {
    draw_rift(w, x + kOfferPictureDx, y + kOfferPictureDy, kOfferPortalScale);
    draw_text(w, x + kRowNameDx, y + kRowNameDy, row.buttontext, HAlign::Left, VAlign::Middle, kHighlight);
    draw_text(w, x + kRowNameDx, y + kOfferTextDy, "Watch a video and get 10 Heroic Crystals", HAlign::Left,
              VAlign::Top, kWhite, kRowEffectScale, kOfferTextWrap);
    return;
  }
  const int r = static_cast<int>(row.buttonfunction);
  const ShopItem* item = item_of(g, r);
  if (!item) return;
  draw_item_picture(w, r, x + kRowPictureDx, y + kRowPictureDy, kRowPictureScale);
  draw_text(w, x + kRowNameDx, y + kRowNameDy, item->name, HAlign::Left, VAlign::Middle, kHighlight);
  draw_text(w, x + kRowNameDx, y + kRowEffectDy, item->effect, HAlign::Left, VAlign::Top, kWhite, kRowEffectScale,
            kRowEffectWrap);
}

void draw_price_line(World& w, Game& g, int r, const ShopItem& item) {
  const bool crystals = item.currency == "HC";
  if (crystals ? special_item_owned(g, r) : boost_active(g, r)) {
    draw_text(w, 180, kPriceY, crystals ? "Item Purchased!" : "Item is Active!", HAlign::Center);
    return;
  }
  const double held = crystals ? g.heroiccrystals : g.herobucks;
  draw_amount(w, crystals ? "icon_crystals" : "icon_herobucks", 180, kPriceY, item.price,
              held >= item.price ? kWhite : kRed);
}

void draw_item_info(World& w) {
  Game& g = game(w);
  const int r = open_row(g);
  const ShopItem* item = item_of(g, r);
  if (!item) return;
  draw_text(w, 180, kItemNameY, item->name, HAlign::Center);
  draw_item_picture(w, r, 180, kItemPictureY, kItemPictureScale);
  draw_price_line(w, g, r, *item);
  draw_boost_time_left(w);
  draw_text(w, 180, kEffectY, item->effect, HAlign::Center, VAlign::Top, kWhite, 1, kEffectWrap);
}

void draw_confirm(World& w) {
  draw_text(w, kConfirmAt.x, kConfirmAt.y, kConfirmText, HAlign::Center, VAlign::Top, kWhite, 1,
            kConfirmWrap);
}

void draw_ad_info(World& w) {
  draw_heading(w, "Reward Video Ad");
  draw_rift(w, 180, kAdPictureY, 1.2);
  draw_text(w, 180, kAdTextY, kAdText, HAlign::Center, VAlign::Top, kWhite, 1, kEffectWrap);
}

void open_item(World& w, ScrollRow&) { open_window(w, win::shopiteminfo); }
void open_offer(World& w, ScrollRow&) { open_window(w, win::adinfo); }

}  // namespace

// ------------------------------------------------------------ interface

void shop_buttons_spawn(World& w) {
  place_screen_button(w, kMachineSlot, kShopMachine, "vending_machine", kMachine.x, kMachine.y, true, kLayerFigures);
}

void shop_purchase(World& w, bool limit_test) {
  Game& g = game(w);
  switch (purchase(g, open_row(g), limit_test)) {
    case Purchase::Bought: g.sound(kPurchaseSound); break;
    // Nothing is taken yet: the confirmation opens on the next frame.
    case Purchase::NeedsConfirmation: g.arm(kTimerShopConfirm, 1); break;
    // No confirmation for a pack that would add nothing: the player is told.
    case Purchase::NothingFits: w.platform().message_box->show("", kNothingFits); break;
    case Purchase::Refused: break;
  }
}

void shop_button_function(World& w, int fn) {
  Game& g = game(w);
  const std::string key = g.windowopened;
  switch (fn) {
    case kShopClose:
      g.sound(snd::close);
      close_windows(w);
      // From an item the list comes back, at its top; from anything else
      // the room.
      if (key == win::shopiteminfo) open_window(w, win::shopmenu);
      break;
    case kShopMachine:
      if (!key.empty()) break;
      g.sound(snd::select);
      open_window(w, win::shopmenu);
      break;
    // Under "adinfo" these buttons belong to the video offer.
    case kShopPurchase:
      // Under the video offer the same button is "Watch#Ad".
      if (key == win::adinfo) watch_video_from_shop(w);
      else if (key == win::shopiteminfo) shop_purchase(w, true);
      break;
    case kShopConfirmPurchase:
      if (key == win::shopconfirm) shop_purchase(w, false);
      break;
    default: break;
  }
}

void shop_menu_spawn(World& w, MenuWindow& menu) {
  Game& g = game(w);
  Scroller* s = make_scroller(w);
  // The list always opens at its top.
  s->position = kListStart;
  if (g.rewardadtimer <= 0) make_row(w, true, 0, "Free Heroic Crystals!", "rewardad", 0);
  // The goods keep their places whether or not the offer heads the list.
  for (size_t r = 0; r < g.shopitemgrid.size(); ++r)
    make_row(w, true, static_cast<double>(r + 1) * kShopRowHeight, g.shopitemgrid[r].name, "shop",
             static_cast<double>(r));
  menu.add(make_button(w, "room", kShopClose, "close_button", kCloseButton.x, kCloseButton.y));
}

void shop_item_info_spawn(World& w, MenuWindow& menu) {
  const bool offer = menu.key == win::adinfo;
  menu.add(make_button(w, "room", kShopClose, "close_button", kCloseButton.x, kCloseButton.y));
  Button* buy = make_button(w, "room", kShopPurchase, "button_long_green", kPurchaseButton.x, kPurchaseButton.y,
                            offer ? "Watch#Ad" : "Purchase", kPurchaseTextScale);
  buy->xscale = buy->yscale = kPurchaseScale;
  menu.add(buy);
}

void shop_confirm(World& w, MenuWindow& menu) {
  menu.add(make_button(w, "room", kShopClose, "close_button", kCloseButton.x, kCloseButton.y));
  Button* buy = make_button(w, "room", kShopConfirmPurchase, "button_long_green", kPurchaseButton.x,
                            kPurchaseButton.y, "Purchase", kPurchaseTextScale);
  buy->xscale = buy->yscale = kPurchaseScale;
  menu.add(buy);
}

namespace {
// Timer 6: the confirmation for a pack past the limit opens a frame after
// the tap that asked for it.
const SubsystemRegistrar confirm_registrar([](Subsystems& s) {
  s.timers[kTimerShopConfirm] = [](World& w) {
    close_windows(w);
    open_window(w, win::shopconfirm);
  };
});

Registrar screen_registrar([](Registry& r) {
  ScreenKind s;
  s.title = "Shop Shady";
  s.entry_sound = "snd_room_shop";
  s.spawn = shop_buttons_spawn;
  s.room = shop_button_function;
  s.draw = draw_marker;
  r.screen(shop_room, s);
  r.name_buttons("room", shop_room,
                 {{kShopClose, "shop.close"},
                  {kShopMachine, "shop.machine"},
                  {kShopPurchase, "shop.purchase"},
                  {kShopConfirmPurchase, "shop.confirm-purchase"}});

  WindowKind list;
  list.spawn = shop_menu_spawn;
  list.row = shop_row;
  r.window(win::shopmenu, list);

  WindowKind item;
  item.spawn = shop_item_info_spawn;
  item.draw = draw_item_info;
  r.window(win::shopiteminfo, item);

  WindowKind offer;
  offer.spawn = shop_item_info_spawn;
  offer.draw = draw_ad_info;
  r.window(win::adinfo, offer);

  WindowKind confirm;
  confirm.spawn = shop_confirm;
  confirm.draw = draw_confirm;
  r.window(win::shopconfirm, confirm);

  r.row("shop", RowKind{open_item});
  r.row("rewardad", RowKind{open_offer});
});
}  // namespace

}  // namespace cw
