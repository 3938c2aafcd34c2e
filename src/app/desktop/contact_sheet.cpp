// Contact sheets: every picture of a catalogue in one PNG, labelled with
// its row and name, the recruits' walks frame by frame, and pages of every
// screen, window and dialog as the headless flows under tests/scripts show
// them, so that an artist can look at the whole game at once.
#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <regex>
#include <sstream>

#include "app/desktop/app.h"
#include "app/desktop/sdl_canvas.h"
#include "base/content.h"
#include "core/catalogues.h"
#include "engine/pictures.h"

namespace cw {

namespace {

namespace fs = std::filesystem;

constexpr Color kSheetGround{60, 64, 90, 255};
constexpr Color kCellGround{90, 96, 130, 255};

// Draws into a new surface of the given size and writes it as a PNG.
bool write_png(const Pictures& pictures, int width, int height, const std::string& path,
               const std::function<void(SdlCanvas&, SDL_Renderer*)>& draw) {
  SDL_Surface* target = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
  SDL_Renderer* r = SDL_CreateSoftwareRenderer(target);
  {
    SdlCanvas canvas(r, pictures);
    canvas.begin_frame();
    canvas.rect(0, 0, width, height, kSheetGround, 1);
    draw(canvas, r);
  }
  SDL_RenderPresent(r);
  bool ok = IMG_SavePNG(target, path.c_str()) == 0;
  SDL_DestroyRenderer(r);
  SDL_FreeSurface(target);
  if (ok) std::printf("%s\n", path.c_str());
  else std::fprintf(stderr, "capeworks: cannot write %s: %s\n", path.c_str(), IMG_GetError());
  return ok;
}

void label(SdlCanvas& canvas, double x, double y, double width, const std::string& text) {
  TextStyle s;
  s.halign = HAlign::Center;
  s.xscale = s.yscale = 0.8;
  s.wrap = width;
  canvas.text(x, y, text, s);
}

bool sheet(const Pictures& pictures, const std::string& picture, const std::vector<std::string>& names,
           const std::string& path) {
  PictureId id = pictures.id(picture);
  if (id == kNoPicture) {
    std::fprintf(stderr, "capeworks: no picture %s\n", picture.c_str());
    return false;
  }
  const int cols = 10, cell_w = 140, cell_h = 150, pic = 100;
  int rows = static_cast<int>((names.size() + cols - 1) / cols);
  return write_png(pictures, cols * cell_w, rows * cell_h, path, [&](SdlCanvas& canvas, SDL_Renderer* renderer) {
    const PictureInfo& info = pictures.info(id);
    for (size_t i = 0; i < names.size(); ++i) {
      double cx = static_cast<double>(i % cols) * cell_w, cy = static_cast<double>(i / cols) * cell_h;
      canvas.rect(cx + 4, cy + 4, cx + cell_w - 4, cy + cell_h - 4, kCellGround, 1);
      PictureDraw how;
      how.frame = static_cast<int>(i);
      double k = pic / std::max(info.width, info.height);
      how.xscale = how.yscale = k;
      canvas.picture(id, cx + cell_w / 2.0 - (info.width / 2 - info.origin_x) * k,
                     cy + 8 + pic / 2.0 - (info.height / 2 - info.origin_y) * k, how);
      label(canvas, cx + cell_w / 2.0, cy + pic + 14, cell_w - 10, std::to_string(i) + " " + names[i]);
    }
  });
}

// Each recruit's walk: a row of its frames, at twice the size it walks.
bool walk_sheet(const Pictures& pictures, const std::vector<std::string>& names, const std::string& path) {
  const int cell_w = 130, cell_h = 210, name_w = 150;
  int frames = 0;
  for (size_t r = 0; r < names.size(); ++r) {
    PictureId id = pictures.id("recruit_walker_" + std::to_string(r));
    if (id == kNoPicture) return false;
    frames = std::max(frames, static_cast<int>(pictures.info(id).frames.size()));
  }
  const int rows = static_cast<int>(names.size()), cols = 2;  // two recruits a line
  const int lines = (rows + cols - 1) / cols, line_w = name_w + frames * cell_w;
  return write_png(pictures, cols * line_w, lines * cell_h, path, [&](SdlCanvas& canvas, SDL_Renderer* renderer) {
    for (int r = 0; r < rows; ++r) {
      PictureId id = pictures.id("recruit_walker_" + std::to_string(r));
      const PictureInfo& info = pictures.info(id);
      double x0 = (r % cols) * line_w, y0 = (r / cols) * cell_h;
      label(canvas, x0 + name_w / 2.0, y0 + cell_h / 2.0 - 10, name_w - 10, names[static_cast<size_t>(r)]);
      for (int k = 0; k < static_cast<int>(info.frames.size()); ++k) {
        double cx = x0 + name_w + k * cell_w;
        canvas.rect(cx + 4, y0 + 4, cx + cell_w - 4, y0 + cell_h - 4, kCellGround, 1);
        PictureDraw how;
        how.frame = k;
        how.xscale = how.yscale = 2;
        canvas.picture(id, cx + cell_w / 2.0, y0 + cell_h / 2.0, how);
      }
    }
  });
}

// ------------------------------------------------------- the flows' shots

struct Shot {
  std::string flow, file;
};

// The save a flow starts from: NAME.ini beside it, or the one its first
// line names ("// save: OTHER.ini"), as the script tests do.
fs::path flow_save(const fs::path& script) {
  std::ifstream in(script);
  std::string first;
  std::getline(in, first);
  std::smatch m;
  static const std::regex kSave("^// save: ([A-Za-z0-9_.-]+\\.ini)$");
  if (std::regex_match(first, m, kSave)) return script.parent_path() / m[1].str();
  return fs::path(script).replace_extension(".ini");
}

// Plays every flow headless, each in a folder of its own under `work`, and
// lists the screenshots they took in the order they took them.
std::vector<Shot> play_flows(const fs::path& scripts, const fs::path& work) {
  std::vector<fs::path> flows;
  std::error_code ec;
  for (const auto& e : fs::directory_iterator(scripts, ec))
    if (e.path().extension() == ".cwscript") flows.push_back(e.path());
  std::sort(flows.begin(), flows.end());
  std::vector<Shot> shots;
  const fs::path here = fs::current_path();
  static const std::regex kShot("^\\s*screenshot\\s+(\\S+)\\s*$");
  for (const fs::path& flow : flows) {
    const std::string name = flow.stem().string();
    const fs::path dir = work / name;
    fs::remove_all(dir, ec);
    fs::create_directories(dir / "data");
    const fs::path save = flow_save(flow);
    if (fs::exists(save)) fs::copy_file(save, dir / "data" / "CapeworksSaveFile.ini");
    Options o;
    o.headless = true;
    o.script = fs::absolute(flow).string();
    o.data_dir = (dir / "data").string();
    o.seed = 1;
    o.now = 20809.375;  // 2026-12-22T09:00:00Z, the moment the flows' saves expect
    fs::current_path(dir);
    const int rc = run_app(o);
    fs::current_path(here);
    if (rc != 0) std::fprintf(stderr, "capeworks: the flow %s stopped early; its later shots are missing\n", name.c_str());
    std::ifstream in(flow);
    std::string line;
    std::smatch m;
    while (std::getline(in, line))
      if (std::regex_match(line, m, kShot) && fs::exists(dir / m[1].str())) shots.push_back({name, (dir / m[1].str()).string()});
  }
  return shots;
}

// The shots, twelve to a page at half their size, each named by its flow
// and file.
bool window_pages(const Pictures& pictures, const std::vector<Shot>& shots, const std::string& folder) {
  const int cols = 4, rows = 3, per_page = cols * rows, cell_w = 196, cell_h = 372;
  bool ok = true;
  for (size_t first = 0, page = 1; first < shots.size(); first += per_page, ++page) {
    const std::string path = folder + "/windows_" + std::to_string(page) + ".png";
    ok &= write_png(pictures, cols * cell_w, rows * cell_h, path, [&](SdlCanvas& canvas, SDL_Renderer* renderer) {
      for (size_t i = first; i < std::min(shots.size(), first + per_page); ++i) {
        const size_t k = i - first;
        const double x = static_cast<double>(k % cols) * cell_w, y = static_cast<double>(k / cols) * cell_h;
        SDL_Surface* shot = IMG_Load(shots[i].file.c_str());
        if (!shot) continue;
        SDL_Texture* t = SDL_CreateTextureFromSurface(renderer, shot);
        SDL_FRect to{static_cast<float>(x + 8), static_cast<float>(y + 8), 180, 320};
        SDL_RenderCopyF(renderer, t, nullptr, &to);
        SDL_DestroyTexture(t);
        SDL_FreeSurface(shot);
        const std::string file = fs::path(shots[i].file).stem().string();
        label(canvas, x + cell_w / 2.0, y + 332, cell_w - 8, shots[i].flow + ": " + file);
      }
    });
  }
  return ok;
}

}  // namespace

int write_contact_sheets(const std::string& folder) {
  std::error_code ec;
  std::filesystem::create_directories(folder, ec);
  if (ec) {
    std::fprintf(stderr, "capeworks: cannot make the folder %s: %s\n", folder.c_str(), ec.message().c_str());
    return 2;
  }
  // The flows first: each run starts and ends the platform of its own.
  std::vector<Shot> shots;
  // The flows are the checkout's tests/scripts, found from where the game
  // runs (the checkout itself) or from its content (the build folder's copy
  // inside the checkout, or the checkout's own content/). Nothing of the
  // checkout's place is built into the program, so every build of the same
  // sources is the same program.
  fs::path scripts;
  for (const fs::path& p : {fs::path("tests/scripts"), fs::path(content_dir()) / "../../tests/scripts",
                            fs::path(content_dir()) / "../tests/scripts"})
    if (fs::is_directory(p, ec)) {
      scripts = fs::weakly_canonical(p, ec);
      break;
    }
  if (!scripts.empty()) shots = play_flows(scripts, fs::absolute(folder) / "flows");
  else std::fprintf(stderr, "capeworks: no flows in tests/scripts here or beside the content; the pages of windows are left out\n");
  SDL_SetHint(SDL_HINT_VIDEODRIVER, "dummy");
  SDL_Init(0);
  TTF_Init();
  int code = 0;
  try {
    Pictures pictures;
    pictures.load_folder(content_dir() + "/pictures");
    pictures.check_files();
    std::vector<std::string> heroes, materials, recruits, shop;
    for (const auto& h : hero_combination_set()) heroes.push_back(h.name);
    for (const auto& m : material_stats_set()) materials.push_back(m.name);
    for (const auto& r : recruit_stats_set()) recruits.push_back(r.name);
    if (recruits.size() > 10) recruits.resize(10);  // "Secret" shares the last portrait
    for (const auto& s : shop_menu_set()) shop.push_back(s.name);
    bool ok = sheet(pictures, "hero_portraits", heroes, folder + "/heroes.png") &&
              sheet(pictures, "material_icons", materials, folder + "/materials.png") &&
              sheet(pictures, "recruit_portraits", recruits, folder + "/recruits.png") &&
              walk_sheet(pictures, recruits, folder + "/recruit_walks.png") &&
              sheet(pictures, "shop_items", shop, folder + "/shop_items.png") &&
              window_pages(pictures, shots, folder);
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
