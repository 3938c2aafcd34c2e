#include "ui/save_copy.h"

#include <string>

#include "core/content_texts.h"
#include "core/game.h"
#include "ui/layout.h"
#include "ui/registry.h"
#include "ui/widgets.h"
#include "ui/window_keys.h"

namespace cw {

namespace {

// Under the window's top strip, above the two switches: two pill buttons,
// 43 pixels high, so that a finger finds them.
constexpr Point kExportButton{100, 128}, kImportButton{260, 128};
constexpr double kCopyButtonScale = 1.2;

// The question inside the small frame (y 190 to 450), as the dismissal's.
constexpr Point kQuestion{180, 280};
constexpr Point kCancelButton{122, 385}, kReplaceButton{238, 385};

// The file the player picked, while the question waits for an answer.
std::string& pending_import() {
  static std::string text;
  return text;
}

// Waits for the platform's answer to an export or an import, then tells
// the player or asks the question; one at a time.
class CopyWatch : public Object {
 public:
  explicit CopyWatch(bool importing) : importing_(importing) { persistent = true; }
  void step(World& w) override {
    SaveCopies* copies = w.platform().save_copies;
    SaveCopyReply reply;
    if (!copies || !copies->take_reply(reply)) return;
    MessageBox& box = *w.platform().message_box;
    switch (reply.kind) {
      case SaveCopyReply::Kind::Exported: box.show("", message_text("copy.exported", "", reply.where)); break;
      case SaveCopyReply::Kind::Failed:
        box.show("", message_text(importing_ ? "copy.import.failed" : "copy.export.failed", reply.why));
        break;
      case SaveCopyReply::Kind::Cancelled: break;
      case SaveCopyReply::Kind::Picked:
        if (auto refusal = Game::import_refusal(reply.text)) {
          box.show("", message_text("copy.import.failed", *refusal));
        } else {
          pending_import() = reply.text;
          open_window(w, win::importconfirm);
        }
        break;
    }
    w.destroy(this);
  }

 private:
  bool importing_;
};

void ask(World& w, bool importing) {
  SaveCopies* copies = w.platform().save_copies;
  if (!copies) return;
  // A picker that never answered (a browser that reports no cancel) does
  // not hold the next request back.
  if (CopyWatch* old = w.first<CopyWatch>()) w.destroy(old);
  Game& g = game(w);
  g.sound(snd::select);
  w.spawn<CopyWatch>(importing);
  if (importing) copies->pick();
  else copies->put(g.save_text());
}

void import_confirm_spawn(World& w, MenuWindow& menu) {
  menu.add(make_button(w, "ui", kUiClose, "button_no", kCancelButton.x, kCancelButton.y));
  menu.add(make_button(w, "ui", kUiImportReplace, "button_ok", kReplaceButton.x, kReplaceButton.y));
}

void draw_import_question(World& w) {
  draw_text(w, kQuestion.x, kQuestion.y, message_text("copy.import.confirm"), HAlign::Center, VAlign::Middle, kWhite, 1,
            270);
}

void replace(World& w) {
  Game& g = game(w);
  g.sound(snd::proceed);
  const std::string text = pending_import();
  pending_import().clear();
  close_windows(w);
  if (auto why = g.replace_with(text)) w.platform().message_box->show("", message_text("copy.import.failed", *why));
}

Registrar save_copy_registrar([](Registry& r) {
  r.ui_function(kUiExportSave, [](World& w, Button&) { ask(w, false); });
  r.ui_function(kUiImportSave, [](World& w, Button&) { ask(w, true); });
  r.ui_function(kUiImportReplace, [](World& w, Button&) { replace(w); });
  WindowKind question;
  question.spawn = import_confirm_spawn;
  question.draw = draw_import_question;
  question.small = true;
  r.window(win::importconfirm, question);
  r.name_buttons("ui", Registry::kAnyScreen,
                 {{kUiExportSave, "export-save"}, {kUiImportSave, "import-save"}, {kUiImportReplace, "import-replace"}});
});

const ContentCheck kCopyTexts("copy texts", [] {
  for (const char* key : {"copy.export", "copy.import", "copy.exported", "copy.export.failed", "copy.import.failed",
                          "copy.import.confirm"})
    message_text(key);
});

}  // namespace

void save_copy_buttons(World& w, MenuWindow& menu) {
  if (!w.platform().save_copies) return;
  for (auto [fn, at, key] : {std::tuple{kUiExportSave, kExportButton, "copy.export"},
                             std::tuple{kUiImportSave, kImportButton, "copy.import"}}) {
    Button* b = make_button(w, "ui", fn, "button_long_green", at.x, at.y, message_text(key));
    b->xscale = b->yscale = kCopyButtonScale;
    menu.add(b);
  }
}

}  // namespace cw
