/*
 * Draws pictures, rectangles, text and offscreen surfaces through an SDL renderer. Drawing calls
 * turn into a Step, which is what SDL has to do, and a Paint, which describes the result for
 * comparison; both go through put(). Normally a step is played at once. In partial mode
 * begin_frame() starts collecting, and end_frame() compares the frame's paints with those last
 * shown and replays screen steps only where they differ. That comparison rests on texture serials
 * and surface digests, which must change whenever the pixels do.
 */
#include "app/desktop/sdl_canvas.h"

#include <SDL_image.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <sstream>

#include "base/content.h"

namespace cw {

namespace {

constexpr int kEmojiStrike = 109;  // the bitmap size of Noto Color Emoji

// Decodes one code point; advances i.
char32_t next_code_point(const std::string& s, size_t& i) {
  // Needs i < s.size() on entry.
  unsigned char c = static_cast<unsigned char>(s[i]);
  char32_t cp;
  int extra;
  // The lead byte tells how many bytes follow. For E2 98 80 it leaves 2 and two more bytes: 2 << 6
  // | 0x18 is 0x98, then 0x98 << 6 | 0 is 0x2600.
  if (c < 0x80) { cp = c; extra = 0; }
  else if ((c & 0xE0) == 0xC0) { cp = c & 0x1F; extra = 1; }
  else if ((c & 0xF0) == 0xE0) { cp = c & 0x0F; extra = 2; }
  else { cp = c & 0x07; extra = 3; }
  ++i;
  // Text cut off inside a character ends the loop early instead of reading past the end.
  for (int k = 0; k < extra && i < s.size(); ++k, ++i) cp = (cp << 6) | (static_cast<unsigned char>(s[i]) & 0x3F);
  return cp;
}

// The joiner 0x200D and the variation selector 0xFE0F count as emoji, so that a joined sequence
// stays in one run and reaches the emoji font whole.
bool is_emoji(char32_t cp) {
  return (cp >= 0x1F000 && cp <= 0x1FAFF) || (cp >= 0x2600 && cp <= 0x27BF) || cp == 0x200D || cp == 0xFE0F ||
         (cp >= 0x1F1E6 && cp <= 0x1F1FF) || cp == 0x2B50 || cp == 0x2B55 || cp == 0x231A || cp == 0x231B ||
         cp == 0x23F0 || cp == 0x23F3 || cp == 0x2934 || cp == 0x2935;
}

// An output coordinate on a whole pixel, cut as SDL's software renderer
// cuts it, so that OpenGL puts every copy and fill on the same pixels.
float whole(double v) { return std::trunc(static_cast<float>(v)); }

SDL_Color sdl_color(Color c) { return SDL_Color{c.r, c.g, c.b, c.a}; }

// The fill over its ink shape stamped around it, `o` pixels out.
SDL_Surface* with_outline(SDL_Surface* fill, SDL_Surface* ink, int o) {
  // Room for the outline is added on every side, so the fill lands at (o, o). Both inputs stay the
  // caller's to free.
  SDL_Surface* out = SDL_CreateRGBSurfaceWithFormat(0, fill->w + 2 * o, fill->h + 2 * o, 32, SDL_PIXELFORMAT_ARGB8888);
  SDL_FillRect(out, nullptr, 0);
  SDL_SetSurfaceBlendMode(ink, SDL_BLENDMODE_BLEND);
  for (int dy = -o; dy <= o; ++dy)
    for (int dx = -o; dx <= o; ++dx) {
      // Keeps the stamps in a rounded disc. For o = 2 the limit is 6: the offset (1, 2) gives 5
      // and is stamped, the corner (2, 2) gives 8 and is skipped.
      if (dx * dx + dy * dy > o * o + o) continue;
      SDL_Rect at{o + dx, o + dy, ink->w, ink->h};
      SDL_BlitSurface(ink, nullptr, out, &at);
    }
  SDL_SetSurfaceBlendMode(fill, SDL_BLENDMODE_BLEND);
  SDL_Rect at{o, o, fill->w, fill->h};
  SDL_BlitSurface(fill, nullptr, out, &at);
  return out;
}

}  // namespace

// The open fonts, one per size asked for, closed together with the canvas.
struct SdlCanvas::Fonts {
  std::string game_path, fallback_path, emoji_path;
  std::map<int, TTF_Font*> game, fallback;
  TTF_Font* emoji = nullptr;

  ~Fonts() {
    for (auto& [s, f] : game) TTF_CloseFont(f);
    for (auto& [s, f] : fallback) TTF_CloseFont(f);
    if (emoji) TTF_CloseFont(emoji);
  }
  TTF_Font* get(std::map<int, TTF_Font*>& cache, const std::string& path, int size) {
    auto it = cache.find(size);
    if (it != cache.end()) return it->second;
    TTF_Font* f = path.empty() ? nullptr : TTF_OpenFont(path.c_str(), size);
    // A font that fails to open is remembered as null, so later calls for that size do not go to
    // the disk again. Callers have to check for null.
    cache[size] = f;
    return f;
  }
  TTF_Font* main(int size) { return get(game, game_path, size); }
  TTF_Font* backup(int size) { return get(fallback, fallback_path, size); }
};

SdlCanvas::SdlCanvas(SDL_Renderer* renderer, const Pictures& pictures, const FontFiles& fonts)
    : renderer_(renderer), pictures_(pictures), fonts_(std::make_unique<Fonts>()), cache_(SDL_DestroyTexture) {
  if (!TTF_WasInit()) TTF_Init();
  fonts_->game_path = fonts.game;
  fonts_->fallback_path = fonts.fallback;
  fonts_->emoji_path = fonts.emoji;
  // Without a game font the fallback takes its place, so main() still has a file to open.
  if (fonts_->game_path.empty()) fonts_->game_path = fonts_->fallback_path;
  // Opened only at its bitmap size; emoji_surface() scales the result to the size wanted.
  if (!fonts_->emoji_path.empty()) fonts_->emoji = TTF_OpenFont(fonts_->emoji_path.c_str(), kEmojiStrike);
}

SdlCanvas::~SdlCanvas() {
  for (auto& [k, source] : turned_sources_) SDL_FreeSurface(source);
  for (auto& [k, s] : surfaces_) SDL_DestroyTexture(s.texture);
}

void SdlCanvas::set_view(double scale, double offset_x, double offset_y) {
  whole_ = true;
  if (scale != scale_) {
    // Surfaces are made at the output resolution; make them again.
    for (auto& [k, s] : surfaces_) SDL_DestroyTexture(s.texture);
    // Only surfaces have to go: picture keys hold the pixel size and text keys are built with the
    // scale, so a new scale simply asks for new rasters.
    surfaces_.clear();
  }
  scale_ = scale;
  // The screen offsets are kept apart because off_x_ and off_y_ become 0 while a surface is the
  // target; screen_target() and begin_frame() bring them back.
  screen_off_x_ = off_x_ = offset_x;
  screen_off_y_ = off_y_ = offset_y;
}

void SdlCanvas::set_partial(bool on) {
  partial_ = on;
  // The next kept frame is painted in full, since after a change of mode the paints in shown_ may
  // not describe what the screen holds.
  whole_ = true;
}

void SdlCanvas::begin_frame() {
  cache_.frame_passed(true);
  SDL_SetRenderTarget(renderer_, nullptr);
  target_ = -1;
  off_x_ = screen_off_x_;
  off_y_ = screen_off_y_;
  if (partial_) {
    // Nothing is cleared yet in partial mode: which pixels need it is known only in end_frame().
    framing_ = true;
    steps_.clear();
    frame_.clear();
    return;
  }
  SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
  SDL_RenderClear(renderer_);
}

Damage SdlCanvas::end_frame() {
  // Outside a kept frame everything was drawn directly after a full clear, so the whole output
  // counts as changed.
  if (!framing_) return Damage{true, {}};
  framing_ = false;
  int w = 0, h = 0;
  SDL_GetRendererOutputSize(renderer_, &w, &h);
  Damage damage;
  // Comparing only makes sense against a known screen of the same size. A change of view, mode or
  // output size, or a lost device, therefore repaints everything.
  if (whole_ || w != shown_width_ || h != shown_height_) damage.full = true;
  else damage = frame_.since(shown_, w, h);
  whole_ = false;
  shown_width_ = w;
  shown_height_ = h;
  if (damage.none()) ++counts_.none;
  else if (damage.full) ++counts_.whole;
  else ++counts_.part;
  // The product is taken in 64 bits, so a large output cannot overflow an int.
  counts_.pixels += static_cast<std::uint64_t>(damage.full ? std::int64_t{w} * h : damage.area());

  // What is painted again is cleared first, as begin_frame() clears a
  // whole frame.
  SDL_SetRenderTarget(renderer_, nullptr);
  SDL_RenderSetClipRect(renderer_, nullptr);
  SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
  std::vector<SDL_Rect> clips;
  if (damage.full) {
    SDL_RenderClear(renderer_);
  } else {
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
    for (const PixelBox& b : damage.boxes) {
      clips.push_back(SDL_Rect{b.left, b.top, b.right - b.left, b.bottom - b.top});
      SDL_RenderFillRect(renderer_, &clips.back());
    }
  }
  // Each paint on the screen once for every box it reaches, clipped to it:
  // the boxes are apart, so every pixel in them gets the paints a whole
  // frame would give it, in the same order. Surface work is played as it
  // came, whatever the screen shows: later frames may show what it leaves.
  for (const Step& step : steps_) {
    // A step without a paint index is work on a surface or a change of target. With full damage
    // the screen steps run here too, once and unclipped.
    if (step.paint < 0 || damage.full) {
      play(step);
    } else if (!damage.none()) {
      // put() stored the index of the paint that belongs to this step, so its bounds can be tested
      // against the boxes.
      const PixelBox reach = frame_.paints()[static_cast<size_t>(step.paint)].bounds();
      for (size_t i = 0; i < clips.size(); ++i)
        if (damage.boxes[i].meets(reach)) {
          SDL_RenderSetClipRect(renderer_, &clips[i]);
          play(step);
        }
    }
    // Freed only after the loop over the boxes, because the same step may have been played several
    // times. This also covers a step that met no box at all.
    if (step.once) SDL_DestroyTexture(step.texture);
  }
  SDL_SetRenderTarget(renderer_, nullptr);
  SDL_RenderSetClipRect(renderer_, nullptr);
  SDL_RenderFlush(renderer_);
  steps_.clear();
  // What was just painted becomes the reference for the next frame; the old list is emptied by
  // begin_frame().
  shown_.swap(frame_);
  return damage;
}

void SdlCanvas::put(Step step, const Paint& paint) {
  // A paint into a surface changes what it holds.
  if (auto it = surfaces_.find(target_); target_ >= 0 && it != surfaces_.end())
    it->second.content = digest(it->second.content, paint);
  // Played directly, the step is finished here, so a texture meant for one use can go at once.
  if (!keeping()) {
    play(step);
    if (step.once) SDL_DestroyTexture(step.texture);
    return;
  }
  if (target_ < 0) {
    // The size before add() is the index this paint is about to get. Paints into a surface get no
    // index, so end_frame() replays them in full.
    step.paint = static_cast<int>(frame_.size());
    frame_.add(paint);
  }
  steps_.push_back(step);
}

void SdlCanvas::play(const Step& s) {
  switch (s.kind) {
    case Step::Kind::Copy:
    case Step::Kind::CopyEx:
      // Blend mode and alpha belong to the texture, not to the copy. Several steps may share one
      // texture with different values, so both are set before every copy.
      SDL_SetTextureBlendMode(s.texture, s.blend);
      SDL_SetTextureAlphaMod(s.texture, s.alpha);
      if (s.kind == Step::Kind::Copy) SDL_RenderCopyF(renderer_, s.texture, nullptr, &s.dst);
      else SDL_RenderCopyExF(renderer_, s.texture, nullptr, &s.dst, 0, nullptr, s.flip);
      break;
    case Step::Kind::Fill:
      SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
      SDL_SetRenderDrawColor(renderer_, s.color.r, s.color.g, s.color.b, s.color.a);
      SDL_RenderFillRectF(renderer_, &s.dst);
      break;
    case Step::Kind::Target:
      SDL_SetRenderTarget(renderer_, s.texture);
      // A clip left over from a damage box must not cut what is painted into a surface. Screen
      // paints get their own clip in end_frame().
      if (s.texture) SDL_RenderSetClipRect(renderer_, nullptr);
      break;
    case Step::Kind::Clear: clear_surface(s.texture, s.color); break;
    case Step::Kind::Destroy: SDL_DestroyTexture(s.texture); break;
  }
}

void SdlCanvas::clear_surface(SDL_Texture* texture, SDL_Color color) {
  // The target in use is put back at the end, so a clear between two drawing steps does not send
  // the second one to the wrong place.
  SDL_Texture* previous = SDL_GetRenderTarget(renderer_);
  SDL_SetRenderTarget(renderer_, texture);
  SDL_RenderSetClipRect(renderer_, nullptr);
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
  SDL_SetRenderDrawColor(renderer_, color.r, color.g, color.b, color.a);
  SDL_RenderClear(renderer_);
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
  SDL_SetRenderTarget(renderer_, previous);
}

// Gives a new texture its serial. The address alone would not do as identity, since a freed
// texture's address can come back with other pixels. Surfaces draw their numbers from the same
// counter.
SDL_Texture* SdlCanvas::made(SDL_Texture* texture) {
  if (texture) serials_[texture] = ++made_;
  return texture;
}

std::uint64_t SdlCanvas::serial(SDL_Texture* texture) const {
  auto it = serials_.find(texture);
  return it == serials_.end() ? 0 : it->second;
}

void SdlCanvas::skip_frame() { cache_.frame_passed(false); }

// The surfaces are dropped, not just emptied: surface_exists() then answers no, and whoever uses
// them has to create and paint them again.
void SdlCanvas::targets_lost() {
  for (auto& [k, s] : surfaces_) SDL_DestroyTexture(s.texture);
  surfaces_.clear();
  whole_ = true;
}

void SdlCanvas::device_lost() {
  // Every texture is gone with the device; forget them without freeing.
  cache_.forget();
  surfaces_.clear();
  // The sources of turned pictures are surfaces in main memory, not textures, so they outlive the
  // device and stay.
  serials_.clear();
  whole_ = true;
}

// Reads each file once and keeps its bytes. A file that cannot be read is kept as an empty string
// and not tried again; rasterise() checks for that.
const std::string& SdlCanvas::svg_bytes(const std::string& file) {
  auto it = svg_files_.find(file);
  if (it != svg_files_.end()) return it->second;
  std::ifstream in(pictures_.folder() + "/" + file, std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf();
  return svg_files_[file] = s.str();
}

SDL_Surface* SdlCanvas::emoji_surface(const std::string& emoji, int pixel_size) {
  if (!fonts_->emoji || pixel_size <= 0) return nullptr;
  SDL_Surface* big = TTF_RenderUTF8_Blended(fonts_->emoji, emoji.c_str(), SDL_Color{255, 255, 255, 255});
  if (!big) return nullptr;
  // The height decides the scale and the width follows. A glyph 136 wide and 128 high at size 32
  // has k = 0.25 and becomes 34 by 32.
  double k = static_cast<double>(pixel_size) / big->h;
  int w = std::max(1, static_cast<int>(std::lround(big->w * k)));
  SDL_Surface* out = SDL_CreateRGBSurfaceWithFormat(0, w, pixel_size, 32, SDL_PIXELFORMAT_ARGB8888);
  // Copies colour and alpha as they are; blending would mix them with the empty surface below.
  SDL_SetSurfaceBlendMode(big, SDL_BLENDMODE_NONE);
  SDL_BlitScaled(big, nullptr, out, nullptr);
  SDL_FreeSurface(big);
  return out;
}

namespace {

// Whether every pixel of an ARGB8888 surface is opaque.
bool fully_opaque(SDL_Surface* s) {
  // Another pixel format answers no, which only means the picture is drawn with blending.
  if (!s || s->format->format != SDL_PIXELFORMAT_ARGB8888) return false;
  for (int y = 0; y < s->h; ++y) {
    // Rows are found through the pitch, as a row may be longer in memory than its pixels.
    const auto* row = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(s->pixels) + y * s->pitch);
    for (int x = 0; x < s->w; ++x)
      if ((row[x] >> 24) != 0xFF) return false;
  }
  return true;
}

// `source` turned by `degrees` (clockwise on screen, as SDL turns) about
// `pivot`, in its own pixels, after the flips of `flip`, into a new
// surface. `at` is where the source's corner lies in output pixels, and
// becomes where the new surface's does. Each pixel takes the source pixel
// under its centre: the same turn whichever renderer copies it.
SDL_Surface* turned(SDL_Surface* source, double degrees, SDL_FPoint pivot, int flip, SDL_FRect& at) {
  // Reads and writes 32-bit pixels directly, so `source` must be ARGB8888, as rasterise() makes
  // it. The caller keeps `source` and has to free the result.
  const double r = degrees * M_PI / 180, c = std::cos(r), s = std::sin(r);
  const int w = source->w, h = source->h;
  const double px = at.x + pivot.x, py = at.y + pivot.y;
  double left = 1e30, top = 1e30, right = -1e30, bottom = -1e30;
  // The four turned corners give the box of the new surface. A source of 10 by 4 turned 90 degrees
  // about its corner at (20, 20) spans x 16 to 20 and y 20 to 30, so the result is 4 by 10.
  for (const auto& [cx, cy] : {std::pair{0, 0}, {w, 0}, {0, h}, {w, h}}) {
    const double dx = cx - pivot.x, dy = cy - pivot.y;
    const double x = px + dx * c - dy * s, y = py + dx * s + dy * c;
    left = std::min(left, x);
    right = std::max(right, x);
    top = std::min(top, y);
    bottom = std::max(bottom, y);
  }
  const int x0 = static_cast<int>(std::floor(left)), y0 = static_cast<int>(std::floor(top));
  const int ow = std::max(1, static_cast<int>(std::ceil(right)) - x0), oh = std::max(1, static_cast<int>(std::ceil(bottom)) - y0);
  SDL_Surface* out = SDL_CreateRGBSurfaceWithFormat(0, ow, oh, 32, SDL_PIXELFORMAT_ARGB8888);
  if (!out) return nullptr;
  SDL_FillRect(out, nullptr, 0);
  for (int j = 0; j < oh; ++j) {
    auto* row = reinterpret_cast<Uint32*>(static_cast<Uint8*>(out->pixels) + j * out->pitch);
    const double qy = y0 + j + 0.5 - py;
    for (int i = 0; i < ow; ++i) {
      const double qx = x0 + i + 0.5 - px;
      // Goes backwards, from the output pixel to the source, with the inverse turn. Going forwards
      // would leave holes where no source pixel happens to land.
      const double sx = qx * c + qy * s + pivot.x, sy = -qx * s + qy * c + pivot.y;
      // Output pixels that fall outside the source stay transparent.
      if (!(sx >= 0 && sy >= 0 && sx < w && sy < h)) continue;
      int ix = static_cast<int>(sx), iy = static_cast<int>(sy);
      // Mirroring the index in the source is the same as flipping the picture before it is turned.
      if (flip & SDL_FLIP_HORIZONTAL) ix = w - 1 - ix;
      if (flip & SDL_FLIP_VERTICAL) iy = h - 1 - iy;
      row[i] = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(source->pixels) + iy * source->pitch)[ix];
    }
  }
  at = SDL_FRect{static_cast<float>(x0), static_cast<float>(y0), static_cast<float>(ow), static_cast<float>(oh)};
  return out;
}

}  // namespace

// Makes one frame at the given pixel size: the SVG first, then the emoji over it. The result is a
// new ARGB8888 surface, transparent where neither drew, and the caller frees it.
SDL_Surface* SdlCanvas::rasterise(PictureId id, int frame, int width, int height) {
  const PictureInfo& info = pictures_.info(id);
  const PictureFrame& f = info.frames[static_cast<size_t>(frame) % info.frames.size()];
  SDL_Surface* out = nullptr;
  if (!f.svg.empty()) {
    // A file gone or emptied since the start gives no stream: the frame
    // draws its emoji alone, or nothing.
    const std::string& bytes = svg_bytes(f.svg);
    SDL_RWops* rw = bytes.empty() ? nullptr : SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    SDL_Surface* svg = rw ? IMG_LoadSizedSVG_RW(rw, width, height) : nullptr;
    // The SVG loader leaves the stream open, so it is closed here whether loading worked or not.
    if (rw) SDL_RWclose(rw);
    if (svg) {
      // One fixed format for every picture: fully_opaque() and turned() read the pixels as 32-bit
      // ARGB.
      out = SDL_ConvertSurfaceFormat(svg, SDL_PIXELFORMAT_ARGB8888, 0);
      SDL_FreeSurface(svg);
    }
  }
  if (!out) {
    out = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_FillRect(out, nullptr, 0);
  }
  if (!f.emoji.empty()) {
    double kx = width / info.width, ky = height / info.height;
    int size = static_cast<int>(std::lround(f.emoji_size * ky));
    if (SDL_Surface* e = emoji_surface(f.emoji, size)) {
      // The emoji's position is its centre, so half its size is taken off to get the corner.
      SDL_Rect dst{static_cast<int>(std::lround(f.emoji_x * kx - e->w / 2.0)),
                   static_cast<int>(std::lround(f.emoji_y * ky - e->h / 2.0)), e->w, e->h};
      SDL_SetSurfaceBlendMode(e, SDL_BLENDMODE_BLEND);
      SDL_BlitSurface(e, nullptr, out, &dst);
      SDL_FreeSurface(e);
    }
  }
  ++picture_rasters_;
  return out;
}

void SdlCanvas::picture(PictureId id, double x, double y, const PictureDraw& how) {
  if (!pictures_.valid(id) || how.alpha <= 0) return;
  const PictureInfo& info = pictures_.info(id);
  int frames = static_cast<int>(info.frames.size());
  // Wraps in both directions. With 4 frames, -1 % 4 is -1, plus 4 is 3, so frame -1 is the last
  // one.
  int frame = ((how.frame % frames) + frames) % frames;
  double ax = std::fabs(how.xscale), ay = std::fabs(how.yscale);
  // Rounded to whole pixels and never below one, so a tiny picture still has something to
  // rasterise.
  int pw = std::max(1, static_cast<int>(std::lround(info.width * ax * scale_)));
  int ph = std::max(1, static_cast<int>(std::lround(info.height * ay * scale_)));
  if (pw > 4096 || ph > 4096) return;
  const std::uint64_t key = RasterCache<SDL_Texture*>::picture_key(id, frame, pw, ph);
  // A flipped picture has its origin measured from the other side, which keeps the origin point on
  // x. Width 100, origin 30 and xscale -1 give 70.
  double ox = (how.xscale < 0 ? info.width - info.origin_x : info.origin_x) * ax;
  double oy = (how.yscale < 0 ? info.height - info.origin_y : info.origin_y) * ay;
  // On whole output pixels at the size it was rasterised: a copy pixel for
  // pixel, the same on the software renderer and on OpenGL.
  SDL_FRect dst{whole(cx(x - ox)), whole(cy(y - oy)), static_cast<float>(pw), static_cast<float>(ph)};
  SDL_FPoint centre{static_cast<float>(ox * scale_), static_cast<float>(oy * scale_)};
  int flip = (how.xscale < 0 ? SDL_FLIP_HORIZONTAL : 0) | (how.yscale < 0 ? SDL_FLIP_VERTICAL : 0);
  const auto alpha = static_cast<Uint8>(std::clamp(how.alpha, 0.0, 1.0) * 255);
  // `angle` runs against the clockwise degrees that turned() takes, hence the sign. Full turns
  // reduce to 0 and use the cheaper path for unturned pictures below.
  const double turn = std::fmod(-how.angle, 360.0);
  if (turn != 0) {
    // A turned picture is turned here, not by the renderer: SDL's software
    // renderer and OpenGL would pick different pixels. Its pixels are kept
    // for the next frame (a spinning picture is drawn again and again);
    // the few such pictures are let go all at once past a handful.
    SDL_Surface*& source = turned_sources_[key];
    if (!source) {
      // The count includes the empty entry just made for this key. Clearing the map leaves
      // `source` referring to nothing, so the call starts over; the second time the map holds one
      // entry and this branch is not taken again.
      if (turned_sources_.size() > 16) {
        for (auto& [k, kept_source] : turned_sources_)
          if (kept_source) SDL_FreeSurface(kept_source);
        turned_sources_.clear();
        return picture(id, x, y, how);
      }
      source = rasterise(id, frame, pw, ph);
    }
    // Its paint: the picture's raster, the turn and where, which give
    // the same pixels every time.
    Paint how_turned;
    how_turned.content = key;
    // Position and pivot are taken now, because turned() replaces dst with the box of the turned
    // picture.
    how_turned.x = dst.x;
    how_turned.y = dst.y;
    how_turned.ox = centre.x;
    how_turned.oy = centre.y;
    how_turned.angle = turn;
    how_turned.flip_x = flip & SDL_FLIP_HORIZONTAL;
    how_turned.flip_y = flip & SDL_FLIP_VERTICAL;
    SDL_Surface* t = source ? turned(source, turn, centre, flip, dst) : nullptr;
    SDL_Texture* once = t ? SDL_CreateTextureFromSurface(renderer_, t) : nullptr;
    if (t) SDL_FreeSurface(t);
    if (!once) return;
    Step step;
    step.texture = once;
    step.dst = dst;
    step.alpha = alpha;
    // The texture serves this one draw; put() or end_frame() destroys it after its last use.
    step.once = true;
    Paint p;
    // The texture is new on every call, so a serial would make a still picture look changed each
    // frame. The digest of how it was made stays the same as long as the picture does.
    p.content = digest(0, how_turned);
    p.x = dst.x;
    p.y = dst.y;
    p.w = dst.w;
    p.h = dst.h;
    p.alpha = alpha;
    put(step, p);
    return;
  }
  // Not turned: the picture's texture, kept from frame to frame.
  auto* kept = cache_.find_picture(key);
  if (!kept) {
    SDL_Surface* s = rasterise(id, frame, pw, ph);
    SDL_Texture* texture = made(SDL_CreateTextureFromSurface(renderer_, s));
    // Has to be asked before the surface is freed; the answer is kept with the texture.
    const bool opaque = fully_opaque(s);
    SDL_FreeSurface(s);
    if (!texture) return;
    kept = &cache_.add_picture(key, {texture, pw, ph, 0, opaque});
  }
  auto& c = *kept;
  // A picture with no transparent pixel, shown at full opacity, is copied
  // without blending: the same pixels, for less work (the room backgrounds).
  Step step;
  step.kind = Step::Kind::CopyEx;
  step.texture = c.raster;
  step.dst = dst;
  step.blend = c.opaque && alpha == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND;
  step.alpha = alpha;
  step.flip = static_cast<SDL_RendererFlip>(flip);
  Paint p;
  // The serial stands for the pixels: while the texture stays in the cache an unmoved picture
  // compares equal, and a new raster gets a new number.
  p.content = serial(c.raster);
  p.x = dst.x;
  p.y = dst.y;
  p.w = dst.w;
  p.h = dst.h;
  p.flip_x = step.flip & SDL_FLIP_HORIZONTAL;
  p.flip_y = step.flip & SDL_FLIP_VERTICAL;
  p.alpha = alpha;
  put(step, p);
}

void SdlCanvas::rect(double x1, double y1, double x2, double y2, Color color, double alpha) {
  Step step;
  step.kind = Step::Kind::Fill;
  step.color = SDL_Color{color.r, color.g, color.b, static_cast<Uint8>(std::clamp(alpha, 0.0, 1.0) * color.a)};
  // The corners may come in either order. The size is cut on its own, not from the far edge: 5
  // units at scale 1.5 are 7 pixels wherever the rectangle stands.
  step.dst = SDL_FRect{whole(cx(std::min(x1, x2))), whole(cy(std::min(y1, y2))), whole(std::fabs(x2 - x1) * scale_),
                       whole(std::fabs(y2 - y1) * scale_)};
  Paint p;
  p.kind = Paint::Kind::Rect;
  p.x = step.dst.x;
  p.y = step.dst.y;
  p.w = step.dst.w;
  p.h = step.dst.h;
  p.color = Color{step.color.r, step.color.g, step.color.b, step.color.a};
  put(step, p);
}

// Splits the line into runs that share a font and adds up their widths, so each font measures its
// run as a whole. A run whose font is not open adds nothing.
int SdlCanvas::measure(const std::string& line, int pixel_size) {
  int total = 0;
  size_t i = 0;
  std::string run;
  int run_kind = -1;  // 0 game font, 1 fallback, 2 emoji
  auto flush = [&] {
    if (run.empty()) return;
    int w = 0, h = 0;
    if (run_kind == 2) {
      size_t j = 0;
      while (j < run.size()) {
        char32_t cp = next_code_point(run, j);
        // An emoji counts as a square of the pixel size; joiners and variation selectors take no
        // room.
        if (cp != 0x200D && cp != 0xFE0F) w += pixel_size;
      }
    } else {
      TTF_Font* f = run_kind == 0 ? fonts_->main(pixel_size) : fonts_->backup(pixel_size);
      if (f) TTF_SizeUTF8(f, run.c_str(), &w, &h);
    }
    total += w;
    run.clear();
  };
  TTF_Font* main = fonts_->main(pixel_size);
  while (i < line.size()) {
    size_t start = i;
    char32_t cp = next_code_point(line, i);
    // Emoji are set apart only if their font is open. Other characters use the game font where it
    // has the glyph, and the fallback font otherwise.
    int kind = is_emoji(cp) && fonts_->emoji ? 2 : (main && TTF_GlyphIsProvided32(main, cp) ? 0 : 1);
    // flush() reads run_kind, so the old run has to go out before the kind changes.
    if (kind != run_kind) { flush(); run_kind = kind; }
    run.append(line, start, i - start);
  }
  flush();
  return total;
}

std::vector<std::string> SdlCanvas::wrap_lines(std::string_view text, double wrap_px, int pixel_size) {
  std::vector<std::string> lines;
  std::string all(text);
  size_t start = 0;
  while (true) {
    // A '#' is a line break in the game's texts: "a##b" gives "a", an empty line and "b".
    size_t hash = all.find('#', start);
    std::string para = all.substr(start, hash == std::string::npos ? std::string::npos : hash - start);
    // Without a width only '#' breaks lines.
    if (wrap_px <= 0) {
      lines.push_back(para);
    } else {
      // Greedy word wrap; a word longer than the width stands alone.
      std::string line;
      size_t p = 0;
      bool any = false;
      // The test is <= so that an empty paragraph still passes once and yields its empty line.
      while (p <= para.size()) {
        size_t sp = para.find(' ', p);
        std::string word = para.substr(p, sp == std::string::npos ? std::string::npos : sp - p);
        std::string candidate = line.empty() ? word : line + " " + word;
        // The word goes to a new line only if the current one holds something. Where seven
        // characters fit, "one two three" becomes "one two" and "three".
        if (!line.empty() && measure(candidate, pixel_size) > wrap_px) {
          lines.push_back(line);
          line = word;
        } else {
          line = candidate;
        }
        any = true;
        if (sp == std::string::npos) break;
        p = sp + 1;
      }
      if (any) lines.push_back(line);
    }
    if (hash == std::string::npos) break;
    start = hash + 1;
  }
  return lines;
}

SDL_Surface* SdlCanvas::render_line(const std::string& line, int pixel_size, Color color, bool ink_only) {
  TTF_Font* main = fonts_->main(pixel_size);
  // The game font's line skip sets the height for the whole line, whichever fonts its runs use.
  // text_height() counts with the same value.
  int height = main ? TTF_FontLineSkip(main) : pixel_size;
  std::vector<SDL_Surface*> parts;
  std::string run;
  int run_kind = -1;
  auto flush = [&] {
    if (run.empty()) return;
    SDL_Surface* s = nullptr;
    if (run_kind == 2) {
      s = emoji_surface(run, pixel_size);
      // The emoji is emptied but keeps its width: it gets no outline of its own, and the ink of
      // the letters after it still lies under their fill.
      if (s && ink_only) SDL_FillRect(s, nullptr, 0);
    } else {
      TTF_Font* f = run_kind == 0 ? main : fonts_->backup(pixel_size);
      if (f) s = TTF_RenderUTF8_Blended(f, run.c_str(), sdl_color(color));
    }
    if (s) parts.push_back(s);
    run.clear();
  };
  size_t i = 0;
  while (i < line.size()) {
    size_t start = i;
    char32_t cp = next_code_point(line, i);
    // The same choice as in measure(), which decides the line breaks; a change to one belongs in
    // the other.
    int kind = is_emoji(cp) && fonts_->emoji ? 2 : (main && TTF_GlyphIsProvided32(main, cp) ? 0 : 1);
    if (kind != run_kind) { flush(); run_kind = kind; }
    run.append(line, start, i - start);
  }
  flush();
  int width = 0;
  for (auto* p : parts) width += p->w;
  SDL_Surface* out = SDL_CreateRGBSurfaceWithFormat(0, std::max(width, 1), height, 32, SDL_PIXELFORMAT_ARGB8888);
  SDL_FillRect(out, nullptr, 0);
  int x = 0;
  for (auto* p : parts) {
    // Runs stand side by side, so their pixels are copied with their alpha, not blended.
    SDL_SetSurfaceBlendMode(p, SDL_BLENDMODE_NONE);
    // Runs of other heights are centred on the line.
    SDL_Rect dst{x, (height - p->h) / 2, p->w, p->h};
    SDL_BlitSurface(p, nullptr, out, &dst);
    x += p->w;
    SDL_FreeSurface(p);
  }
  return out;
}

SDL_Surface* SdlCanvas::render_text(std::string_view text, double wrap_px, int pixel_size, Color color, HAlign align,
                                    bool ink_only) {
  std::vector<std::string> lines = wrap_lines(text, wrap_px, pixel_size);
  std::vector<SDL_Surface*> rendered;
  int width = 1, height = 0;
  for (const auto& l : lines) {
    SDL_Surface* s = render_line(l, pixel_size, color, ink_only);
    width = std::max(width, s->w);
    height += s->h;
    rendered.push_back(s);
  }
  SDL_Surface* out = SDL_CreateRGBSurfaceWithFormat(0, width, std::max(height, 1), 32, SDL_PIXELFORMAT_ARGB8888);
  SDL_FillRect(out, nullptr, 0);
  int y = 0;
  for (auto* s : rendered) {
    // Each line is aligned within the widest one. A line of 60 in a block of 100 starts at 0, 20
    // or 40 for left, centre and right.
    int x = align == HAlign::Left ? 0 : align == HAlign::Center ? (width - s->w) / 2 : width - s->w;
    SDL_SetSurfaceBlendMode(s, SDL_BLENDMODE_NONE);
    SDL_Rect dst{x, y, s->w, s->h};
    SDL_BlitSurface(s, nullptr, out, &dst);
    y += s->h;
    SDL_FreeSurface(s);
  }
  return out;
}

void SdlCanvas::text(double x, double y, std::string_view text, const TextStyle& style) {
  if (text.empty() || style.color.a == 0) return;
  const double ys = std::fabs(style.yscale);
  int pixel_size = std::max(4, static_cast<int>(std::lround(kFontSize * ys * scale_)));
  // All that shapes the raster has to be in the key, or a text would be shown with another one's
  // pixels.
  std::string key = RasterCache<SDL_Texture*>::text_key(text, pixel_size, style, scale_);
  auto* kept = cache_.find_text(key);
  if (!kept) {
    // The wrap width is judged in output pixels at this pixel size, which
    // keeps the breaks the same at every window scale.
    double wrap_px = style.wrap > 0 ? style.wrap * scale_ : -1;
    SDL_Surface* s = render_text(text, wrap_px, pixel_size, style.color, style.halign);
    int pad = 0;
    if (text_outlined(style.color)) {
      // Rendered with the same wrap, size and alignment as the fill, so the two shapes coincide
      // when with_outline() lays one over the other.
      SDL_Surface* ink = render_text(text, wrap_px, pixel_size, kTextInk, style.halign, true);
      // The padding is kept with the raster, because place_text() needs it to place the letters
      // and not the outline's edge.
      pad = text_outline_px(pixel_size);
      SDL_Surface* both = with_outline(s, ink, pad);
      SDL_FreeSurface(ink);
      SDL_FreeSurface(s);
      s = both;
    }
    SDL_Texture* texture = made(SDL_CreateTextureFromSurface(renderer_, s));
    const int w = s->w, h = s->h;
    SDL_FreeSurface(s);
    if (!texture) return;
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    kept = &cache_.add_text(std::move(key), {texture, w, h, pad});
    ++text_rasters_;
  }
  const TextBox box = place_text(cx(x), cy(y), kept->width, kept->height, kept->pad, style);
  Step step;
  step.texture = kept->raster;
  step.dst = SDL_FRect{whole(box.left), whole(box.top), whole(box.width), whole(box.height)};
  step.alpha = style.color.a;
  Paint p;
  p.content = serial(kept->raster);
  p.x = step.dst.x;
  p.y = step.dst.y;
  p.w = step.dst.w;
  p.h = step.dst.h;
  p.alpha = step.alpha;
  put(step, p);
}

double SdlCanvas::text_height(std::string_view text, double wrap, double scale) {
  // The view's scale_ is left out here and in text_width(), so a layout built on these values does
  // not change with the window size.
  int pixel_size = std::max(4, static_cast<int>(std::lround(kFontSize * scale)));
  TTF_Font* main = fonts_->main(pixel_size);
  int skip = main ? TTF_FontLineSkip(main) : pixel_size;
  auto lines = wrap_lines(text, wrap, pixel_size);
  return static_cast<double>(lines.size() * static_cast<size_t>(skip));
}

double SdlCanvas::text_width(std::string_view text, double scale) {
  int pixel_size = std::max(4, static_cast<int>(std::lround(kFontSize * scale)));
  int best = 0;
  // No wrap width is given, so only '#' breaks lines, and the widest line counts.
  for (const auto& l : wrap_lines(text, -1, pixel_size)) best = std::max(best, measure(l, pixel_size));
  return best;
}

bool SdlCanvas::surface_exists(SurfaceId id) { return surfaces_.count(id) != 0; }

void SdlCanvas::surface_create(SurfaceId id, int width, int height) {
  // An id in use is replaced, and drawing returns to the screen if that surface was the target.
  surface_free(id);
  Surface s;
  s.width = width;
  s.height = height;
  s.texture = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET,
                                std::max(1, static_cast<int>(std::lround(width * scale_))),
                                std::max(1, static_cast<int>(std::lround(height * scale_))));
  // On failure no entry is made, so surface_exists() keeps answering no and drawing to the id does
  // nothing.
  if (!s.texture) return;
  SDL_SetTextureBlendMode(s.texture, SDL_BLENDMODE_BLEND);
  s.made = s.content = ++made_;
  surfaces_[id] = s;
  // A new target texture holds undefined pixels until it is cleared.
  surface_clear(id, Color{0, 0, 0, 0}, 0);
}

void SdlCanvas::destroy(SDL_Texture* texture) {
  if (!keeping()) {
    SDL_DestroyTexture(texture);
    return;
  }
  // Steps kept before may still copy it.
  Step step;
  step.kind = Step::Kind::Destroy;
  step.texture = texture;
  steps_.push_back(step);
}

void SdlCanvas::surface_free(SurfaceId id) {
  auto it = surfaces_.find(id);
  if (it == surfaces_.end()) return;
  destroy(it->second.texture);
  surfaces_.erase(it);
  // Drawing goes to the screen again, as SDL sends it when its target goes.
  if (target_ == id) target_ = -1;
}

void SdlCanvas::target(SDL_Texture* texture) {
  if (!keeping()) {
    SDL_SetRenderTarget(renderer_, texture);
    return;
  }
  Step step;
  step.kind = Step::Kind::Target;
  step.texture = texture;
  // Kept in order with the paints, so that on replay each one lands on the target it was drawn
  // for.
  steps_.push_back(step);
}

void SdlCanvas::surface_target(SurfaceId id) {
  auto it = surfaces_.find(id);
  if (it == surfaces_.end()) return;
  target(it->second.texture);
  target_ = id;
  // A surface has its own origin at its corner, so the screen's offset does not apply; only the
  // scale does.
  off_x_ = off_y_ = 0;
}

void SdlCanvas::screen_target() {
  target(nullptr);
  target_ = -1;
  off_x_ = screen_off_x_;
  off_y_ = screen_off_y_;
}

void SdlCanvas::surface_clear(SurfaceId id, Color color, double alpha) {
  auto it = surfaces_.find(id);
  if (it == surfaces_.end()) return;
  const SDL_Color to{color.r, color.g, color.b, static_cast<Uint8>(std::clamp(alpha, 0.0, 1.0) * 255)};
  // Cleared, it holds the same whatever it held before.
  Paint cleared;
  cleared.kind = Paint::Kind::Rect;
  cleared.color = Color{to.r, to.g, to.b, to.a};
  // Starts from the number given at creation, not from the current content. A surface cleared and
  // painted alike in every frame thus ends on the same digest, and showing it does not count as a
  // change.
  it->second.content = digest(it->second.made, cleared);
  if (!keeping()) {
    clear_surface(it->second.texture, to);
    return;
  }
  Step step;
  step.kind = Step::Kind::Clear;
  step.texture = it->second.texture;
  step.color = to;
  steps_.push_back(step);
}

void SdlCanvas::surface_draw(SurfaceId id, double x, double y) {
  auto it = surfaces_.find(id);
  if (it == surfaces_.end()) return;
  int tw = 0, th = 0;
  // The texture was made at output size already, so it is copied pixel for pixel and not scaled
  // again.
  SDL_QueryTexture(it->second.texture, nullptr, nullptr, &tw, &th);
  Step step;
  step.texture = it->second.texture;
  step.dst = SDL_FRect{whole(cx(x)), whole(cy(y)), static_cast<float>(tw), static_cast<float>(th)};
  Paint p;
  p.kind = Paint::Kind::Surface;
  p.id = id;
  // The digest as it is now: work done on the surface after this draw belongs to later draws of
  // it.
  p.content = it->second.content;
  p.x = step.dst.x;
  p.y = step.dst.y;
  p.w = step.dst.w;
  p.h = step.dst.h;
  put(step, p);
}

}  // namespace cw
