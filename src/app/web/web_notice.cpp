// A notice drawn in place of the game, in the look of its message box over
// the splash picture: the game is open in another tab or window, or has
// moved to one. Its one button ("Play here") takes the game over. No game
// runs behind it, so nothing is read from or written to the storage.
#include <emscripten/emscripten.h>

#include <memory>
#include <string>

#include "app/web/web_canvas.h"
#include "base/content.h"
#include "core/content_texts.h"
#include "engine/pictures.h"
#include "standins/standins.h"

namespace cw {
namespace {

struct Notice {
  Pictures pictures;
  std::unique_ptr<WebCanvas> canvas;
  StandinMessageBox box{nullptr};
};

std::unique_ptr<Notice> g_notice;

}  // namespace
}  // namespace cw

extern "C" {

// Shows the notice of messages.txt's `key`; "" hides it.
EMSCRIPTEN_KEEPALIVE void cw_notice(const char* key) {
  using namespace cw;
  if (!*key) {
    g_notice.reset();
    return;
  }
  if (!g_notice) {
    set_content_dir("/content");
    g_notice = std::make_unique<Notice>();
    g_notice->pictures.load_folder(content_dir() + "/pictures");
    g_notice->canvas = std::make_unique<WebCanvas>(g_notice->pictures);
  }
  const KeyedText& texts = content_text("text/messages.txt");
  g_notice->box.set_button(required_text(texts, "elsewhere.button"));
  g_notice->box.show("", required_text(texts, key));
}

// Draws the notice on a drawing buffer of that size (device pixels).
EMSCRIPTEN_KEEPALIVE void cw_notice_draw(int width, int height) {
  using namespace cw;
  if (!g_notice) return;
  Notice& n = *g_notice;
  n.canvas->set_output(width, height);
  n.canvas->begin_frame();
  n.canvas->picture(n.pictures.id("splash_background"), 180, 320, PictureDraw{});
  n.box.draw(*n.canvas, n.pictures);
  n.canvas->end_frame();
}

// A tap at a point of the drawing buffer: 1 when it was on the button.
EMSCRIPTEN_KEEPALIVE int cw_notice_tap(double px, double py) {
  using namespace cw;
  if (!g_notice) return 0;
  Notice& n = *g_notice;
  n.box.tap((px - n.canvas->offset_x()) / n.canvas->scale(), (py - n.canvas->offset_y()) / n.canvas->scale());
  return n.box.is_open() ? 0 : 1;
}

}  // extern "C"
