/*
 * Checks the two halves of remembering where the game window stood: writing a place as text and
 * reading it back, and fitting a remembered place to the displays present now. A refused text
 * gives no place at all rather than a partly filled one, and a place hardly visible on the
 * displays gives none either.
 */
#include "app/desktop/window_place.h"

#include <gtest/gtest.h>

namespace cw {
namespace {

TEST(WindowPlace, ReadsBackWhatItWroteAndRefusesFilesThatAreNotWhole) {
  // A negative x is valid, since a display left of the main one has negative coordinates; width
  // and height must be above zero.
  const WindowPlace place{-1200, 40, 720, 1280, true};
  EXPECT_EQ(parse_window_place(window_place_text(place)), place);
  const char* refused[] = {
      "",
      "x = 1\ny = 2\nwidth = 360\nheight = 640\n",                   // no full-screen line
      "x = 1\ny = 2\nwidth = 360\nheight = 640\nfullscreen = 2\n",
      "x = 1\ny = 2\nwidth = 0\nheight = 640\nfullscreen = 0\n",
      "x = 1\ny = 2\nwidth = 360\nheight = -640\nfullscreen = 0\n",
      "x = 1.5\ny = 2\nwidth = 360\nheight = 640\nfullscreen = 0\n",
      "x = 1\ny = 2\nwidth = 360px\nheight = 640\nfullscreen = 0\n",
      "x = 99999999999\ny = 2\nwidth = 360\nheight = 640\nfullscreen = 0\n",
      "x = 1\ny = 2\nwidth = 360\nheight 640\nfullscreen = 0\n",
  };
  for (const char* text : refused) EXPECT_FALSE(parse_window_place(text)) << text;
}

TEST(WindowPlace, FitsTheDisplayThatShowsMostOfIt) {
  const std::vector<DisplayArea> two{{0, 0, 1920, 1040}, {1920, 0, 1280, 984}};
  struct Case {
    const char* what;
    WindowPlace remembered;
    std::optional<WindowPlace> opened;
  };
  // The larger visible part decides, not the corner: at 1800,500 the first display shows 120 x 540
  // of the window and the second 240 x 484, so it opens on the second, at x 1920 and y 984 - 640 =
  // 344.
  const Case cases[] = {
      {"where it was", {100, 50, 360, 640, false}, WindowPlace{100, 50, 360, 640, false}},
      {"on the second display", {2000, 20, 540, 960, true}, WindowPlace{2000, 20, 540, 960, true}},
      {"mostly on the first display, moved in", {1700, 100, 360, 640, false}, WindowPlace{1560, 100, 360, 640, false}},
      {"mostly on the second, moved there", {1800, 500, 360, 640, false}, WindowPlace{1920, 344, 360, 640, false}},
      {"taller than the display, shrunk", {0, 0, 720, 1280, false}, WindowPlace{0, 0, 720, 1040, false}},
      {"smaller than the game allows, grown", {10, 10, 50, 60, false}, WindowPlace{10, 10, 180, 320, false}},
      {"on a display that was unplugged", {4000, 100, 360, 640, false}, std::nullopt},
      {"barely a corner left on a display", {-340, -600, 360, 640, false}, std::nullopt},
  };
  for (const Case& c : cases) EXPECT_EQ(fit_window_place(c.remembered, two, 180, 320), c.opened) << c.what;
  EXPECT_FALSE(fit_window_place({100, 50, 360, 640, false}, {}, 180, 320)) << "no display known";
}

}  // namespace
}  // namespace cw
