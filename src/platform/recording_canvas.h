// A canvas that passes every call on and remembers the texts of the frame,
// in canvas coordinates, also those drawn through an off-screen surface.
// The headless mode dumps them with the `texts` command.
#pragma once

#include <map>
#include <vector>

#include "platform/canvas.h"

namespace cw {

struct TextRecord {
  double x = 0, y = 0;
  Color color;
  std::string text;
};

class RecordingCanvas : public Canvas {
 public:
  explicit RecordingCanvas(Canvas& inner) : inner_(inner) {}

  // Ends the frame being drawn: its texts become the ones texts() gives.
  void finish_frame();
  // The texts of the last finished frame.
  const std::vector<TextRecord>& texts() const { return last_; }

  void picture(PictureId id, double x, double y, const PictureDraw& how) override { inner_.picture(id, x, y, how); }
  void rect(double x1, double y1, double x2, double y2, Color c, double a) override { inner_.rect(x1, y1, x2, y2, c, a); }
  void text(double x, double y, std::string_view text, const TextStyle& style) override;
  double text_height(std::string_view t, double wrap, double scale) override { return inner_.text_height(t, wrap, scale); }
  double text_width(std::string_view t, double scale) override { return inner_.text_width(t, scale); }
  bool surface_exists(SurfaceId id) override { return inner_.surface_exists(id); }
  void surface_create(SurfaceId id, int w, int h) override;
  void surface_free(SurfaceId id) override;
  void surface_target(SurfaceId id) override;
  void screen_target() override;
  void surface_clear(SurfaceId id, Color c, double a) override;
  void surface_draw(SurfaceId id, double x, double y) override;

 private:
  Canvas& inner_;
  SurfaceId target_ = -1;
  std::map<SurfaceId, std::vector<TextRecord>> pending_;
  std::map<SurfaceId, std::pair<int, int>> sizes_;
  std::vector<TextRecord> current_, last_;
};

}  // namespace cw
