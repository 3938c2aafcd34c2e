// Contact sheets: every picture of a catalogue in one PNG, labelled with
// its row and name, so an artist can look at them all at once.
#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>

#include <cstdio>
#include <filesystem>
#include <functional>

#include "core/catalogues.h"
#include "platform/content.h"
#include "platform/pictures.h"
#include "platform/sdl/app.h"
#include "platform/sdl/sdl_canvas.h"

namespace cw {

namespace {

// Draws one cell per name, ten to a row, and saves the result as a PNG. Returns false when the
// picture is unknown or the file can't be saved.
bool sheet(const Pictures& pictures, const std::string& picture, const std::vector<std::string>& names,
           const std::string& path) {
  PictureId id = pictures.id(picture);
  if (id == kNoPicture) {
    std::fprintf(stderr, "capeworks: no picture %s\n", picture.c_str());
    return false;
  }
  const int cols = 10, cell_w = 140, cell_h = 150, pic = 100;
  // Rounds up, so 23 names take (23 + 9) / 10 = 3 rows.
  int rows = static_cast<int>((names.size() + cols - 1) / cols);
  SDL_Surface* target = SDL_CreateRGBSurfaceWithFormat(0, cols * cell_w, rows * cell_h, 32, SDL_PIXELFORMAT_ARGB8888);
  SDL_Renderer* r = SDL_CreateSoftwareRenderer(target);
  {
    // The inner block ends the canvas's life before the renderer it draws with is destroyed.
    SdlCanvas canvas(r, pictures);
    canvas.begin_frame();
    canvas.rect(0, 0, cols * cell_w, rows * cell_h, Color{60, 64, 90, 255}, 1);
    const PictureInfo& info = pictures.info(id);
    for (size_t i = 0; i < names.size(); ++i) {
      double cx = static_cast<double>(i % cols) * cell_w, cy = static_cast<double>(i / cols) * cell_h;
      canvas.rect(cx + 4, cy + 4, cx + cell_w - 4, cy + cell_h - 4, Color{90, 96, 130, 255}, 1);
      PictureDraw how;
      // The position in the list is also the frame number, so the names must come in the order of
      // the picture's frames.
      how.frame = static_cast<int>(i);
      // Fits the longer side into pic pixels and keeps the proportions: 200 by 50 gets the scale
      // 0.5 and fills 100 by 25.
      double k = pic / std::max(info.width, info.height);
      how.xscale = how.yscale = k;
      // Shifts the drawing position by the scaled distance from origin to centre, so a picture
      // sits mid-cell wherever its origin is. At width 200, origin_x 0 and scale 0.5, x lies 50
      // left of the cell's middle.
      canvas.picture(id, cx + cell_w / 2.0 - (info.width / 2 - info.origin_x) * k,
                     cy + 8 + pic / 2.0 - (info.height / 2 - info.origin_y) * k, how);
      TextStyle s;
      s.halign = HAlign::Center;
      s.xscale = s.yscale = 0.8;
      s.wrap = cell_w - 10;
      canvas.text(cx + cell_w / 2.0, cy + pic + 14, std::to_string(i) + " " + names[i], s);
    }
  }
  // Rendering may be queued, and presenting carries it out on the surface before the save reads
  // the pixels.
  SDL_RenderPresent(r);
  bool ok = IMG_SavePNG(target, path.c_str()) == 0;
  // The renderer goes first, as it draws into the surface freed next.
  SDL_DestroyRenderer(r);
  SDL_FreeSurface(target);
  if (ok) std::printf("%s\n", path.c_str());
  return ok;
}

}  // namespace

// Returns 0 once all four sheets are written, and 1 after a failed sheet or a ContentError.
int write_contact_sheets(const std::string& folder) {
  SDL_SetHint(SDL_HINT_VIDEODRIVER, "dummy");
  SDL_Init(0);
  TTF_Init();
  int code = 0;
  try {
    Pictures pictures;
    pictures.load_folder(content_dir() + "/pictures");
    std::filesystem::create_directories(folder);
    std::vector<std::string> heroes, materials, recruits, shop;
    for (const auto& h : hero_combination_set()) heroes.push_back(h.name);
    for (const auto& m : material_stats_set()) materials.push_back(m.name);
    for (const auto& r : recruit_stats_set()) recruits.push_back(r.name);
    if (recruits.size() > 10) recruits.resize(10);  // "Secret" shares the last portrait
    for (const auto& s : shop_menu_set()) shop.push_back(s.name);
    // The && chain stops at the first sheet that fails, and the later ones aren't attempted.
    bool ok = sheet(pictures, "hero_portraits", heroes, folder + "/heroes.png") &&
              sheet(pictures, "material_icons", materials, folder + "/materials.png") &&
              sheet(pictures, "recruit_portraits", recruits, folder + "/recruits.png") &&
              sheet(pictures, "shop_items", shop, folder + "/shop_items.png");
    code = ok ? 0 : 1;
  } catch (const ContentError& e) {
    std::fprintf(stderr, "capeworks: content error: %s\n", e.what());
    code = 1;
  }
  TTF_Quit();
  SDL_Quit();
  return code;
}

}  // namespace cw
