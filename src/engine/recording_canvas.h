// A canvas between the game and the one that draws. It remembers the texts
// of the frame, in canvas coordinates, also those drawn through an
// off-screen surface; the headless mode dumps them with the `texts` command.
//
// Passing through (tests and tools), every call goes on to the inner canvas
// at once. Holding back (the desktop, headless and browser loops), it keeps
// the frame's draw list instead and weighs it when the frame ends: only a
// frame that would look different from the one on screen is played on the
// inner canvas and presented. A still screen then costs no rendering at all,
// while the game's rules go on stepping 60 times a second.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "engine/canvas.h"

namespace cw {

struct TextRecord {
  double x = 0, y = 0;
  Color color;
  std::string text;
};

// One call of a frame's draw list. Fields a kind does not use stay at their
// defaults, so that the digest of a list depends on what it draws only.
struct DrawOp {
  enum class Kind : std::uint8_t { Picture, Rect, Text, Create, Free, Target, Screen, Clear, Draw };
  Kind kind = Kind::Picture;
  int id = 0;                           // picture or surface
  double x = 0, y = 0, x2 = 0, y2 = 0;  // a rect's corners; a created surface's size in x2, y2
  PictureDraw how;
  TextStyle style;                      // a text's style; style.color is a rect's or clear's colour
  double alpha = 0;                     // a rect's or clear's opacity
  std::uint32_t text_at = 0, text_size = 0;  // the text, in the list's text store
};

// What a frame's draw list comes to: the digest of what reaches the screen,
// and whether it does surface work that outlives the frame (a surface made,
// freed, or left holding something else than after the last frame shown),
// which must be played whatever the screen shows.
struct FrameDigest {
  std::uint64_t screen = 0;
  bool lasting_surface_work = false;
};

class RecordingCanvas : public Canvas {
 public:
  enum class Mode { PassThrough, HoldBack };
  explicit RecordingCanvas(Canvas& inner, Mode mode = Mode::PassThrough) : inner_(inner), mode_(mode) {}

  // Ends the frame being drawn: its texts become the ones texts() gives.
  // Returns whether the frame is to be shown: always when passing through;
  // when holding back, if it looks different from the last frame shown, if
  // a redraw was asked for, or if skipping is off. To show it, the caller
  // readies its output (clears it), calls play() and presents.
  bool finish_frame();
  // Plays the finished frame on the inner canvas; it is the frame on screen
  // from now on. Does nothing when passing through (it was drawn already).
  void play();
  // The next frame is shown whatever it draws: the window was resized or
  // uncovered, the render targets were lost, the app came back.
  void force_redraw() { forced_ = true; }
  // Off: every frame is shown (for comparisons and measurements).
  void set_skipping(bool on) { skipping_ = on; }
  bool skipping() const { return skipping_; }
  Mode mode() const { return mode_; }

  // The texts of the last finished frame.
  const std::vector<TextRecord>& texts() const { return last_; }
  // The finished frame's draw list and what it comes to (tests, benchmark).
  const std::vector<DrawOp>& draw_list() const { return held_; }
  FrameDigest digest() const;

  void picture(PictureId id, double x, double y, const PictureDraw& how) override;
  void rect(double x1, double y1, double x2, double y2, Color c, double a) override;
  void text(double x, double y, std::string_view text, const TextStyle& style) override;
  double text_height(std::string_view t, double wrap, double scale) override { return inner_.text_height(t, wrap, scale); }
  double text_width(std::string_view t, double scale) override { return inner_.text_width(t, scale); }
  bool surface_exists(SurfaceId id) override;
  void surface_create(SurfaceId id, int w, int h) override;
  void surface_free(SurfaceId id) override;
  void surface_target(SurfaceId id) override;
  void screen_target() override;
  void surface_clear(SurfaceId id, Color c, double a) override;
  void surface_draw(SurfaceId id, double x, double y) override;

 private:
  // A surface as a frame leaves it: whether it exists, its size and a
  // digest of what it holds.
  struct SurfaceMark {
    SurfaceId id = 0;
    bool exists = false;
    int width = 0, height = 0;
    std::uint64_t content = 0;
  };
  struct Existence {
    SurfaceId id;
    bool exists;
  };

  bool holding() const { return mode_ == Mode::HoldBack; }
  void keep(const DrawOp& op) { ops_.push_back(op); }
  FrameDigest weigh(std::vector<SurfaceMark>& surfaces) const;

  Canvas& inner_;
  Mode mode_;
  bool skipping_ = true;
  bool forced_ = true;  // nothing is on screen before the first frame
  SurfaceId target_ = -1;

  // Texts: those of the frame being drawn, those waiting in each surface
  // until it is drawn, and those of the last finished frame.
  std::map<SurfaceId, std::vector<TextRecord>> pending_;
  std::vector<TextRecord> current_, last_;

  // Holding back: the draw list being recorded (ops_, text_), the finished
  // one (held_, held_text_), surfaces made or freed in this frame, and the
  // surfaces and screen as the last frame shown left them.
  std::vector<DrawOp> ops_, held_;
  std::string text_, held_text_;
  std::vector<Existence> existence_;
  std::vector<SurfaceMark> shown_surfaces_, held_surfaces_;
  std::uint64_t shown_screen_ = 0;
  FrameDigest held_digest_;
};

}  // namespace cw
