// The recording canvas holding frames back: a frame that looks like the one
// on screen is neither played nor presented; any visible difference is.
#include "engine/recording_canvas.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace cw {
namespace {

// Remembers the calls that reach it, one word each, and which surfaces exist.
class LogCanvas : public Canvas {
 public:
  void picture(PictureId, double, double, const PictureDraw&) override { calls.push_back("picture"); }
  void rect(double, double, double, double, Color, double) override { calls.push_back("rect"); }
  void text(double, double, std::string_view t, const TextStyle&) override { calls.push_back("text " + std::string(t)); }
  double text_height(std::string_view, double, double) override { return 20; }
  double text_width(std::string_view t, double) override { return 8.0 * static_cast<double>(t.size()); }
  bool surface_exists(SurfaceId id) override { return id < static_cast<SurfaceId>(made.size()) && made[static_cast<size_t>(id)]; }
  void surface_create(SurfaceId id, int, int) override {
    if (made.size() <= static_cast<size_t>(id)) made.resize(static_cast<size_t>(id) + 1);
    made[static_cast<size_t>(id)] = true;
    calls.push_back("create");
  }
  void surface_free(SurfaceId id) override {
    if (surface_exists(id)) made[static_cast<size_t>(id)] = false;
    calls.push_back("free");
  }
  void surface_target(SurfaceId) override { calls.push_back("target"); }
  void screen_target() override { calls.push_back("screen"); }
  void surface_clear(SurfaceId, Color, double) override { calls.push_back("clear"); }
  void surface_draw(SurfaceId, double, double) override { calls.push_back("draw"); }

  std::vector<std::string> calls;
  std::vector<bool> made;
};

// What the game might draw in a frame; each case below changes one thing.
struct Scene {
  double x = 100, y = 200;
  PictureDraw how;
  PictureId id = 3;
  Color rect_color{10, 20, 30, 255};
  double rect_alpha = 0.5, rect_right = 360;
  std::string text = "Shop Shady";
  TextStyle style;
  double text_x = 10;
  std::string in_surface = "You Have No Heroes";
  Color clear_color{0, 0, 0, 0};
  double surface_x = 0;
  bool extra_picture = false;
};

void draw(Canvas& c, const Scene& s) {
  c.rect(0, 0, s.rect_right, 640, s.rect_color, s.rect_alpha);
  c.picture(s.id, s.x, s.y, s.how);
  c.text(s.text_x, 70, s.text, s.style);
  if (!c.surface_exists(kSurfaceWindowText)) {
    c.surface_create(kSurfaceWindowText, 360, 450);
  } else {
    c.surface_clear(kSurfaceWindowText, s.clear_color, 0);
    c.surface_target(kSurfaceWindowText);
    c.text(180, 100, s.in_surface, TextStyle{});
    c.screen_target();
    c.surface_draw(kSurfaceWindowText, s.surface_x, 80);
  }
  if (s.extra_picture) c.picture(s.id, 0, 0, PictureDraw{});
}

struct Held {
  LogCanvas inner;
  RecordingCanvas canvas{inner, RecordingCanvas::Mode::HoldBack};

  // Draws a frame; returns whether it was shown (and plays it if so).
  bool frame(const Scene& s) {
    inner.calls.clear();
    draw(canvas, s);
    bool shown = canvas.finish_frame();
    if (shown) canvas.play();
    return shown;
  }
  // Two frames: the surface is made in the first and used in the second.
  void settle(const Scene& s) {
    frame(s);
    frame(s);
  }
};

TEST(FrameSkip, AFrameLikeTheLastIsNeitherPlayedNorShownButItsTextsCount) {
  Held h;
  Scene s;
  h.settle(s);
  EXPECT_FALSE(h.frame(s));
  EXPECT_TRUE(h.inner.calls.empty());
  // The scripted mode still reads what the frame drew.
  ASSERT_EQ(h.canvas.texts().size(), 2u);
  EXPECT_EQ(h.canvas.texts()[1].text, "You Have No Heroes");
  EXPECT_DOUBLE_EQ(h.canvas.texts()[1].y, 180);
}

TEST(FrameSkip, AFrameThatDiffersInAnyFieldIsShown) {
  const std::vector<std::pair<const char*, std::function<void(Scene&)>>> cases = {
      {"picture moved in x", [](Scene& s) { s.x += 1; }},
      {"picture moved in y", [](Scene& s) { s.y -= 0.25; }},
      {"another picture", [](Scene& s) { s.id = 4; }},
      {"another frame", [](Scene& s) { s.how.frame = 1; }},
      {"x scale", [](Scene& s) { s.how.xscale = -1; }},
      {"y scale", [](Scene& s) { s.how.yscale = 1.5; }},
      {"angle", [](Scene& s) { s.how.angle = 1; }},
      {"picture alpha", [](Scene& s) { s.how.alpha = 0.9; }},
      {"rectangle colour", [](Scene& s) { s.rect_color.g = 21; }},
      {"rectangle alpha", [](Scene& s) { s.rect_alpha = 0.6; }},
      {"rectangle size", [](Scene& s) { s.rect_right = 359; }},
      {"text", [](Scene& s) { s.text = "Shop Shady!"; }},
      {"text of the same length", [](Scene& s) { s.text = "Shoe Shady"; }},
      {"text place", [](Scene& s) { s.text_x = 11; }},
      {"text colour", [](Scene& s) { s.style.color = kRed; }},
      {"text alignment", [](Scene& s) { s.style.halign = HAlign::Center; }},
      {"text vertical alignment", [](Scene& s) { s.style.valign = VAlign::Middle; }},
      {"text scale", [](Scene& s) { s.style.xscale = 0.8; }},
      {"text height", [](Scene& s) { s.style.yscale = 0.8; }},
      {"text wrap", [](Scene& s) { s.style.wrap = 330; }},
      {"text inside a surface", [](Scene& s) { s.in_surface = "You Have 1 Hero"; }},
      {"surface cleared to another colour", [](Scene& s) { s.clear_color = Color{0, 0, 0, 255}; }},
      {"surface copied elsewhere", [](Scene& s) { s.surface_x = 10; }},
      {"one draw more", [](Scene& s) { s.extra_picture = true; }},
  };
  for (const auto& [name, change] : cases) {
    Held h;
    Scene s;
    h.settle(s);
    ASSERT_FALSE(h.frame(s)) << name;
    Scene changed = s;
    change(changed);
    EXPECT_TRUE(h.frame(changed)) << name;
    EXPECT_FALSE(h.inner.calls.empty()) << name;
    // Once shown, the changed frame is the one to compare with.
    EXPECT_FALSE(h.frame(changed)) << name;
    EXPECT_TRUE(h.frame(s)) << name << ", and back";
  }
}

TEST(FrameSkip, DrawsThatLeaveNoMarkDoNotCount) {
  Held h;
  Scene s;
  s.how.alpha = 0;
  h.settle(s);
  s.x += 40;  // an invisible picture moves
  EXPECT_FALSE(h.frame(s));
}

TEST(FrameSkip, AForcedFrameOrOneWithTheSkipOffIsShownAndPlayedInFull) {
  Held h;
  Scene s;
  h.settle(s);
  h.canvas.force_redraw();
  EXPECT_TRUE(h.frame(s));
  EXPECT_EQ(h.inner.calls, (std::vector<std::string>{"rect", "picture", "text Shop Shady", "clear", "target",
                                                     "text You Have No Heroes", "screen", "draw"}));
  EXPECT_FALSE(h.frame(s));  // the force lasts one frame
  h.canvas.set_skipping(false);
  EXPECT_TRUE(h.frame(s));
  EXPECT_TRUE(h.frame(s));
}

TEST(FrameSkip, SurfaceWorkThatOutlivesTheFrameIsPlayed) {
  Held h;
  Scene s;
  // The first frame only makes the surface: a present is due for it, and
  // the surface exists for the game at once, before the frame is played.
  h.inner.calls.clear();
  draw(h.canvas, s);
  EXPECT_TRUE(h.canvas.surface_exists(kSurfaceWindowText));
  EXPECT_FALSE(h.inner.surface_exists(kSurfaceWindowText));
  ASSERT_TRUE(h.canvas.finish_frame());
  h.canvas.play();
  EXPECT_TRUE(h.inner.surface_exists(kSurfaceWindowText));
  EXPECT_TRUE(h.frame(s));
  EXPECT_FALSE(h.frame(s));

  // A frame that copies the surface first and fills it afterwards looks
  // like the last one, yet leaves the surface holding something new: it is
  // played, and the next frame, showing the new content, is shown too.
  auto copy_then_fill = [&](const std::string& content) {
    h.inner.calls.clear();
    h.canvas.surface_draw(kSurfaceWindowText, 0, 80);
    h.canvas.surface_clear(kSurfaceWindowText, Color{0, 0, 0, 0}, 0);
    h.canvas.surface_target(kSurfaceWindowText);
    h.canvas.text(180, 100, content, TextStyle{});
    h.canvas.screen_target();
    bool shown = h.canvas.finish_frame();
    if (shown) h.canvas.play();
    return shown;
  };
  EXPECT_TRUE(copy_then_fill("A"));
  EXPECT_TRUE(copy_then_fill("A"));  // the copy shows "A" now
  EXPECT_FALSE(copy_then_fill("A"));
  EXPECT_TRUE(copy_then_fill("B"));  // the screen as before, the surface not
  EXPECT_FALSE(h.inner.calls.empty());
  EXPECT_TRUE(copy_then_fill("B"));  // the copy shows "B" now
  EXPECT_FALSE(copy_then_fill("B"));

  // A freed surface is gone for the game at once; freeing is always played.
  h.inner.calls.clear();
  h.canvas.surface_free(kSurfaceWindowText);
  EXPECT_FALSE(h.canvas.surface_exists(kSurfaceWindowText));
  EXPECT_TRUE(h.canvas.finish_frame());
  h.canvas.play();
  EXPECT_FALSE(h.inner.surface_exists(kSurfaceWindowText));
}

TEST(FrameSkip, PassingThroughDrawsAtOnceAndShowsEveryFrame) {
  LogCanvas inner;
  RecordingCanvas canvas(inner);
  Scene s;
  draw(canvas, s);
  EXPECT_EQ(inner.calls.front(), "rect");
  EXPECT_TRUE(canvas.finish_frame());
  draw(canvas, s);
  EXPECT_TRUE(canvas.finish_frame());
}

}  // namespace
}  // namespace cw
