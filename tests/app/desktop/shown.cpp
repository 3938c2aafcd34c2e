/*
 * Plays a game on the fake platform and notes where its texts and pictures land on the screen, so
 * that tests can measure a layout. LayoutCanvas takes the game's drawing calls and passes them to
 * the SDL canvas only if pixels are wanted. What is drawn into a surface waits in a list for that
 * surface until the surface is copied, and only then joins the frame's records. The box functions
 * turn such records into rectangles, and Shown owns the whole stack, plays frames and sends taps.
 */
#include "app/desktop/shown.h"

#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>

#include "ui/session.h"
#include "ui/widgets.h"

namespace cw::test {

// ---------------------------------------------------------------- canvas

void LayoutCanvas::begin_frame() {
  // The waiting lists of the surfaces are left alone, since a surface keeps its content from one
  // frame to the next.
  order_ = 0;
  texts_.clear();
  pictures_.clear();
  if (pixels_) inner_.begin_frame();
}

// Recorded with or without pixels. The order number runs jointly over pictures and texts, so it
// tells which was drawn later.
void LayoutCanvas::picture(PictureId id, double x, double y, const PictureDraw& how) {
  if (pixels_) inner_.picture(id, x, y, how);
  DrawnPicture p{id, x, y, how, target_, ++order_};
  if (target_ < 0) pictures_.push_back(p);
  else pending_pictures_[target_].push_back(p);
}

void LayoutCanvas::rect(double x1, double y1, double x2, double y2, Color c, double a) {
  if (pixels_) inner_.rect(x1, y1, x2, y2, c, a);
}

void LayoutCanvas::text(double x, double y, std::string_view t, const TextStyle& style) {
  if (pixels_) inner_.text(x, y, t, style);
  // The clip starts as the whole canvas; surface_draw replaces it for texts that come through a
  // surface.
  DrawnText d{x, y, std::string(t), style, target_, {0, 0, kCanvasWidth, kCanvasHeight}, ++order_};
  if (target_ < 0) texts_.push_back(d);
  else pending_texts_[target_].push_back(d);
}

bool LayoutCanvas::surface_exists(SurfaceId id) { return pixels_ ? inner_.surface_exists(id) : made_[id]; }

void LayoutCanvas::surface_create(SurfaceId id, int w, int h) {
  if (pixels_) inner_.surface_create(id, w, h);
  made_[id] = true;
  sizes_[id] = {w, h};
  // A new surface starts empty, even if its id was used before.
  pending_texts_[id].clear();
  pending_pictures_[id].clear();
}

void LayoutCanvas::surface_free(SurfaceId id) {
  if (pixels_) inner_.surface_free(id);
  made_[id] = false;
}

void LayoutCanvas::surface_target(SurfaceId id) {
  if (pixels_) inner_.surface_target(id);
  target_ = id;
}

void LayoutCanvas::screen_target() {
  if (pixels_) inner_.screen_target();
  // Any negative target means the screen, which is what picture and text test for.
  target_ = -1;
}

void LayoutCanvas::surface_clear(SurfaceId id, Color c, double a) {
  if (pixels_) inner_.surface_clear(id, c, a);
  pending_texts_[id].clear();
  pending_pictures_[id].clear();
}

// Works on copies, so the same content can be copied again elsewhere: a text at 10,5 in a surface
// drawn at 0,60 is recorded at 10,65. The order number remains that of the drawing into the
// surface.
void LayoutCanvas::surface_draw(SurfaceId id, double x, double y) {
  if (pixels_) inner_.surface_draw(id, x, y);
  // Only what reaches the screen counts; it keeps the surface it came through.
  for (DrawnText t : pending_texts_[id]) {
    t.x += x;
    t.y += y;
    t.surface = id;
    // The surface's own size at the place it is copied to, as nothing shows beyond its edges.
    t.clip = Box{x, y, static_cast<double>(sizes_[id].first), static_cast<double>(sizes_[id].second)};
    texts_.push_back(t);
  }
  for (DrawnPicture p : pending_pictures_[id]) {
    p.x += x;
    p.y += y;
    p.surface = id;
    pictures_.push_back(p);
  }
}

// ---------------------------------------------------------------- boxes

namespace {

// The lines of a paragraph as the SDL canvas wraps them: greedily, a word
// longer than the width standing alone.
std::vector<std::string> wrapped(Canvas& c, const std::string& text, double wrap, double scale) {
  std::vector<std::string> lines;
  size_t start = 0;
  while (true) {
    const size_t hash = text.find('#', start);
    const std::string para = text.substr(start, hash == std::string::npos ? std::string::npos : hash - start);
    // Without a wrap width only '#' breaks lines; an empty paragraph still yields an empty line.
    if (wrap <= 0) {
      lines.push_back(para);
    } else {
      std::string line;
      size_t p = 0;
      while (true) {
        const size_t sp = para.find(' ', p);
        const std::string word = para.substr(p, sp == std::string::npos ? std::string::npos : sp - p);
        const std::string candidate = line.empty() ? word : line + " " + word;
        // The test for an empty line lets the first word in at any width; otherwise an overlong
        // word would push out empty lines.
        if (!line.empty() && c.text_width(candidate, scale) > wrap) {
          lines.push_back(line);
          line = word;
        } else {
          line = candidate;
        }
        if (sp == std::string::npos) break;
        p = sp + 1;
      }
      lines.push_back(line);
    }
    if (hash == std::string::npos) break;
    start = hash + 1;
  }
  return lines;
}

}  // namespace

// Lines are wrapped and measured at the vertical scale, then the width is stretched by the ratio
// of the scales: 50 wide with xscale 2 and yscale 1 becomes 100. A vertical scale of zero skips
// the division.
Box text_box(Canvas& c, const DrawnText& t) {
  const double ys = std::fabs(t.style.yscale), xs = std::fabs(t.style.xscale);
  double width = 0;
  for (const std::string& line : wrapped(c, t.text, t.style.wrap, ys)) width = std::max(width, c.text_width(line, ys));
  width *= ys > 0 ? xs / ys : 1;
  const double height = c.text_height(t.text, t.style.wrap, ys);
  Box b;
  b.width = width;
  b.height = height;
  // With x at 100 and a width of 40, the left edge is 100, 80 or 60 for left, centred and right
  // alignment.
  b.left = t.x - (t.style.halign == HAlign::Left ? 0 : t.style.halign == HAlign::Center ? width / 2 : width);
  b.top = t.y - (t.style.valign == VAlign::Top ? 0 : t.style.valign == VAlign::Middle ? height / 2 : height);
  return b;
}

// Scales the origin along with the size: a picture 16 wide with its origin at 8, drawn at x 60
// with scale 2, spans 44 to 76.
Box picture_box(const World& w, PictureId id, double x, double y, double xscale, double yscale) {
  const PictureInfo& p = w.pictures().info(id);
  Box b;
  b.left = x - p.origin_x * std::fabs(xscale);
  b.top = y - p.origin_y * std::fabs(yscale);
  b.width = p.width * std::fabs(xscale);
  b.height = p.height * std::fabs(yscale);
  return b;
}

Box object_box(const World& w, const Object& o) { return picture_box(w, o.picture, o.x, o.y, o.xscale, o.yscale); }

// ---------------------------------------------------------------- the game

void start_sdl() {
  SDL_SetHint(SDL_HINT_VIDEODRIVER, "dummy");
  SDL_Init(0);
  TTF_Init();
}

void stop_sdl() {
  TTF_Quit();
  SDL_Quit();
}

Shown::Shown(int screen, const std::function<void(Game&)>& before, bool pixels, PlatformKind kind) : fake(kind) {
  surface_ = SDL_CreateRGBSurfaceWithFormat(0, kCanvasWidth, kCanvasHeight, 32, SDL_PIXELFORMAT_ARGB8888);
  renderer_ = SDL_CreateSoftwareRenderer(surface_);
  sdl_ = std::make_unique<SdlCanvas>(renderer_, fake.pictures);
  canvas_ = std::make_unique<LayoutCanvas>(*sdl_, pixels);
  Platform p = fake.platform();
  p.canvas = canvas_.get();
  world_ = std::make_unique<World>(p);
  g = world_->spawn<Game>();
  g->tutorialcompleted = 1;
  // Runs before the screen is entered, so the screen finds this state when it is set up.
  if (before) before(*g);
  world_->set_enter_hook(enter_screen);
  world_->start(screen);
  frames(2);
}

Shown::~Shown() {
  // The world goes first and the surface last, each before what it draws through.
  world_.reset();
  canvas_.reset();
  sdl_.reset();
  SDL_DestroyRenderer(renderer_);
  SDL_FreeSurface(surface_);
}

void Shown::frames(int n, TouchFrame touch) {
  for (int i = 0; i < n; ++i) {
    canvas_->begin_frame();
    world_->frame(i == 0 ? touch : TouchFrame{});
  }
  // Brings any queued drawing onto the surface, which pixel reads directly.
  SDL_RenderPresent(renderer_);
}

// Returns false when no button matches, leaving it to the caller to judge that.
bool Shown::tap_button(const std::string& type, double fn) {
  for (const ButtonInfo& b : list_buttons(*world_)) {
    if (b.type != type || b.function != fn) continue;
    tap(b.has_tap_point ? b.tap_x : b.left + b.width / 2, b.has_tap_point ? b.tap_y : b.top + b.height / 2);
    return true;
  }
  return false;
}

void Shown::tap(double x, double y) {
  frames(1, TouchFrame{true, false, true, x, y});
  // The second frame carries no touch and lets the game react to the release.
  frames(2, TouchFrame{false, true, false, x, y});
}

Uint32 Shown::pixel(int x, int y) const {
  // The pitch counts bytes, so the row is found by bytes before the cast to pixels. The caller
  // must keep x and y inside the canvas.
  const Uint32* row = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(surface_->pixels) + y * surface_->pitch);
  return row[x];
}

}  // namespace cw::test
