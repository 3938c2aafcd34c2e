// The super-code window and the unlocking of the secret heroes.
#include "creation/super_codes.h"

#include <algorithm>
#include <array>

#include "core/game.h"
#include "creation/metagen_lab.h"
#include "platform/content.h"
#include "ui/layout.h"
#include "ui/registry.h"
#include "ui/widgets.h"

namespace cw {

namespace {

// The secret heroes are the last four rows of the hero catalogue.
constexpr int kFirstSecretRow = 120;
constexpr int kSecretRows = 4;

// The unlock achievements of each secret hero, in row order.
constexpr std::array<const char*, kSecretRows> kIosUnlocked{
    "UnlockedNeinGaag", "UnlockedHashtagger", "UnlockedFacefriender", "UnlockedSnuSnu"};
constexpr std::array<const char*, kSecretRows> kAndroidUnlocked{
    "CgkIcw1ab2sec0001A", "CgkIcw1ab2sec0002A", "CgkIcw1ab2sec0003A", "CgkIcw1ab2sec0004A"};

// Places inside the small frame (x 30 to 330, y 190 to 450; its band is
// y 196 to 236).
constexpr Point kClose{302, 216};
constexpr double kHeadingBandY = 216;
constexpr Point kField{180, 304};
constexpr double kFieldScale = 0.72;  // of the thin list row: 238 x 36
constexpr Point kOk{180, 390};
constexpr double kBusyTextY = 320;

bool lab_free(const Game& g) { return g.heromodification.active == 0; }

// Lives with the window: hides the entry and "OK" while the lab is busy,
// shows the typed code in the field, and reads the dialog's replies.
class CodeWatch : public Object {
 public:
  ObjectId field = kNoObject, ok = kNoObject;

  void step(World& w) override {
    Game& g = game(w);
    const bool free = lab_free(g);
    if (Button* f = w.get_as<Button>(field)) {
      f->visible = free;
      f->buttontext = g.tempsupercode;
    }
    if (Object* o = w.get(ok)) o->visible = free;
    if (g.tempcode.empty() || g.windowopened != "supercode") return;
    TextInputReply reply;
    while (!g.tempcode.empty() && w.platform().text_input->take_reply(reply)) super_code_reply(w, reply);
  }
  // A dialog answered after the window closed is not a code for the next
  // time it opens.
  void destroyed(World& w) override { game(w).tempcode.clear(); }
};

void secret_hero_unlocked(World& w, int row) {
  Achievements& a = *w.platform().achievements;
  if (!a.available()) return;
  const size_t i = static_cast<size_t>(row - kFirstSecretRow);
  switch (w.platform().life->platform()) {
    case PlatformKind::IOS: a.post(kIosUnlocked[i], 100); break;
    case PlatformKind::Android: a.post(kAndroidUnlocked[i], 100); break;
    case PlatformKind::Other: break;
  }
}

}  // namespace

int secret_hero_row(const Game& g, const std::string& code) {
  const int end = std::min(kFirstSecretRow + kSecretRows, static_cast<int>(g.herocombinationgrid.size()));
  for (int row = kFirstSecretRow; row < end; ++row)
    if (g.herocombinationgrid[static_cast<size_t>(row)].component1 == code) return row;
  return -1;
}

void enter_super_code(World& w) {
  Game& g = game(w);
  if (g.windowopened != "supercode" || !lab_free(g)) return;
  g.sound(snd::select);
  g.tempcode = w.platform().text_input->open(kSuperCodeTitle, "");
}

void super_code_reply(World& w, const TextInputReply& reply) {
  Game& g = game(w);
  if (g.windowopened != "supercode" || g.tempcode.empty() || reply.request != g.tempcode) return;
  g.tempcode.clear();
  if (!reply.confirmed) return;
  if (utf8_length(reply.text) > 12) {
    g.tempcode = w.platform().text_input->open(kSuperCodeTooLong, "");
    return;
  }
  if (reply.text.empty()) return;
  g.tempsupercode = reply.text;
}

bool redeem_super_code(World& w) {
  Game& g = game(w);
  if (g.windowopened != "supercode" || !lab_free(g)) return false;
  g.sound(snd::proceed);
  const int row = secret_hero_row(g, g.tempsupercode);
  if (row < 0) return false;
  const std::string& name = g.herocombinationgrid[static_cast<size_t>(row)].name;
  const bool owned = std::any_of(g.hero.begin(), g.hero.end(),
                                 [&](const HeroRecord& h) { return !h.empty() && h.cataloguename == name; });
  if (owned) return false;

  // Free of charge and past the lab's hero limit: the code takes the place
  // of a material, the recruit "Secret" that of a hired one.
  Modification& m = g.heromodification;
  m.recruit = "Secret";
  m.materials = {g.tempsupercode, "na", "na"};
  m.active = 1;
  m.seconds = 3;
  m.computed = 0;
  g.arm(kTimerModification, kFps);
  g.sound("snd_metagen_chamber_open");
  if (g.musictoggle == 1) {
    Audio& a = *w.platform().audio;
    a.set_volume(g.bgm, 0.3);
    a.set_volume(g.ambience, 0.3);
  }
  secret_hero_unlocked(w, row);
  g.tempsupercode.clear();
  g.tempcode.clear();
  return true;
}

void super_code_spawn(World& w, MenuWindow& menu) {
  CodeWatch* watch = w.spawn<CodeWatch>();
  menu.add(watch);
  menu.add(make_button(w, "ui", kUiClose, "close_button", kClose.x, kClose.y));
  Button* field = make_button(w, "ui", kUiCodeField, "row_thin", kField.x, kField.y);
  field->xscale = kFieldScale;
  watch->field = field->id();
  menu.add(field);
  Button* ok = make_button(w, "ui", kUiCodeOk, "button_ok", kOk.x, kOk.y);
  watch->ok = ok->id();
  menu.add(ok);
  // Hidden, and so untappable, from the first frame when the lab is busy.
  watch->step(w);
}

void draw_super_code(World& w) {
  Game& g = game(w);
  if (lab_free(g)) {
    draw_heading(w, kSuperCodeTitle, kHeadingBandY);
  } else {
    draw_text(w, 180, kBusyTextY, kSuperCodeBusy, HAlign::Center, VAlign::Middle, kWhite, 1.1);
  }
}

namespace {
Registrar super_code_registrar([](Registry& r) {
  WindowKind k;
  k.spawn = super_code_spawn;
  k.draw = draw_super_code;
  k.small = true;
  r.window("supercode", k);
  r.ui_function(kUiCodeField, [](World& w, Button&) { enter_super_code(w); });
  r.ui_function(kUiCodeOk, [](World& w, Button&) { redeem_super_code(w); });
});
}  // namespace

}  // namespace cw
