// Drawing as the game sees it: pictures, rectangles, text and off-screen
// surfaces, all in the coordinates of the 360 x 640 portrait canvas.
// The desktop front end implements it for the window and for the headless canvas;
// tests use a recording fake. Game code never learns what draws for it.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace cw {

struct Color {
  std::uint8_t r = 255, g = 255, b = 255, a = 255;
  friend bool operator==(const Color&, const Color&) = default;
};

// The game's three text colours: ordinary, titles and names, and warnings.
inline constexpr Color kWhite{255, 255, 255, 255};
inline constexpr Color kHighlight{0, 255, 255, 255};
inline constexpr Color kRed{255, 40, 40, 255};
inline constexpr Color kBlack{0, 0, 0, 255};

// The game font's size in canvas pixels at text scale 1, for every canvas
// that sets the game's texts. The smallest scale the game draws (0.6) is
// still 12 pixels, which a 360-point-wide phone shows at 12 points.
inline constexpr double kGameFontSize = 20;

// The game's text style: a light text wears a dark outline, so that it reads
// on any ground, pale glass as well as the dark panels; a dark text needs
// none. Every canvas that sets the game's texts draws it the same way.
inline constexpr Color kTextInk{22, 18, 31, 255};
constexpr bool text_outlined(Color c) { return 0.299 * c.r + 0.587 * c.g + 0.114 * c.b > 90; }
// The outline's width in output pixels for a text set at `pixel_size`.
constexpr int text_outline_px(int pixel_size) { return pixel_size < 15 ? 1 : (pixel_size + 5) / 10; }

enum class HAlign { Left, Center, Right };
enum class VAlign { Top, Middle, Bottom };

struct TextStyle {
  HAlign halign = HAlign::Left;
  VAlign valign = VAlign::Top;
  Color color = kWhite;
  double xscale = 1.0;
  double yscale = 1.0;
  double wrap = -1;  // wrap width in canvas pixels; -1 wraps only at '#'
};

// A picture registered by the content loader (see pictures.h).
using PictureId = int;
inline constexpr PictureId kNoPicture = -1;

struct PictureDraw {
  int frame = 0;
  double xscale = 1.0, yscale = 1.0;
  double angle = 0.0;  // degrees, counter-clockwise as on screen
  double alpha = 1.0;
};

using SurfaceId = int;

// A picture at opacity 0 or below, a rectangle at opacity 0, and an empty
// or fully transparent text leave no mark.
class Canvas {
 public:
  virtual ~Canvas() = default;

  virtual void picture(PictureId id, double x, double y, const PictureDraw& how) = 0;
  virtual void rect(double x1, double y1, double x2, double y2, Color color, double alpha) = 0;
  // '#' in text is a line break.
  virtual void text(double x, double y, std::string_view text, const TextStyle& style) = 0;
  // Height in canvas pixels of text wrapped at `wrap` (-1: no wrapping).
  virtual double text_height(std::string_view text, double wrap, double scale) = 0;
  virtual double text_width(std::string_view text, double scale) = 0;

  // Off-screen surfaces. They may be discarded by the platform at any time
  // (a lost render target); an element that finds its surface missing makes
  // it again and draws nothing that frame.
  virtual bool surface_exists(SurfaceId id) = 0;
  virtual void surface_create(SurfaceId id, int width, int height) = 0;
  virtual void surface_free(SurfaceId id) = 0;
  virtual void surface_target(SurfaceId id) = 0;  // draw into it
  virtual void screen_target() = 0;               // back to the screen
  virtual void surface_clear(SurfaceId id, Color color, double alpha) = 0;
  virtual void surface_draw(SurfaceId id, double x, double y) = 0;
};

// Surface numbers, one per element that needs its own.
enum SurfaceSlot : SurfaceId {
  kSurfaceUpgrade = 1,
  kSurfaceWindowText = 2,
  kSurfaceList = 3,
  kSurfaceTutorial = 4,
  kSurfaceTextInput = 5,
};

}  // namespace cw
