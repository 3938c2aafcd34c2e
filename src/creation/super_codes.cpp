// The super-code window and the unlocking of the secret heroes.
#include "creation/super_codes.h"

#include <algorithm>
#include <array>

#include "core/content_texts.h"
#include "core/game.h"
#include "creation/lab_logic.h"
#include "ui/layout.h"
#include "ui/registry.h"
#include "ui/room_kit.h"
#include "ui/widgets.h"
#include "ui/window_keys.h"

namespace cw {

namespace {

// The unlock achievements of each secret hero, in row order; the Android
// ones are release settings ("achievement.android.secret.<row>").
constexpr std::array<const char*, kSecretRows> kIosUnlocked{
    "UnlockedNeinGaag", "UnlockedHashtagger", "UnlockedFacefriender", "UnlockedSnuSnu"};

// Places inside the small frame (x 30 to 330, y 190 to 450; its band is
// y 196 to 236).
constexpr Point kClose{302, 216};
constexpr double kHeadingBandY = 216;
constexpr Point kField{180, 304};
constexpr double kFieldScale = 0.72;  // of the thin list row: 238 x 36
constexpr Point kOk{180, 390};
constexpr double kBusyTextY = 320;

// Lives with the window: hides the entry and "OK" while the lab is busy,
// shows the typed code in the field, and reads the dialog's replies.
class CodeWatch : public Object {
 public:
  ObjectId field = kNoObject, ok = kNoObject;

  void step(World& w) override {
    Game& g = game(w);
    const bool free = lab_takes_codes(g);
    if (Button* f = w.get_as<Button>(field)) {
      f->visible = free;
      f->buttontext = g.tempsupercode;
    }
    if (Object* o = w.get(ok)) o->visible = free;
    if (g.tempcode.empty() || g.windowopened != win::supercode) return;
    TextInputReply reply;
    while (!g.tempcode.empty() && w.platform().text_input->take_reply(reply)) super_code_reply(w, reply);
  }
  // The code dialog goes with the window: a code typed after it closed
  // would be a code for no window.
  void destroyed(World& w) override {
    Game& g = game(w);
    if (!g.tempcode.empty()) w.platform().text_input->close(g.tempcode);
    g.tempcode.clear();
  }
};

// The Android identifiers of the secret heroes' achievements, checked at start.
const ContentCheck kSecretAchievementsCheck("secret achievements", [] {
  for (int row = kFirstSecretRow; row < kFirstSecretRow + kSecretRows; ++row)
    required_text(release_settings(), "achievement.android.secret." + std::to_string(row));
});

void secret_hero_unlocked(World& w, int row) {
  Achievements& a = *w.platform().achievements;
  if (!a.available()) return;
  const size_t i = static_cast<size_t>(row - kFirstSecretRow);
  switch (w.platform().life->platform()) {
    case PlatformKind::IOS: a.post(kIosUnlocked[i], 100); break;
    case PlatformKind::Android:
      a.post(required_text(release_settings(), "achievement.android.secret." + std::to_string(row)), 100);
      break;
    case PlatformKind::Other: break;
  }
}

}  // namespace

void enter_super_code(World& w) {
  Game& g = game(w);
  if (g.windowopened != win::supercode || !lab_takes_codes(g)) return;
  g.sound(snd::select);
  g.tempcode = w.platform().text_input->open(kSuperCodeTitle, "");
}

void super_code_reply(World& w, const TextInputReply& reply) {
  Game& g = game(w);
  if (g.windowopened != win::supercode || g.tempcode.empty() || reply.request != g.tempcode) return;
  g.tempcode.clear();
  if (!reply.confirmed) return;
  if (enter_code(g, reply.text) == CodeEntry::TooLong)
    g.tempcode = w.platform().text_input->open(kSuperCodeTooLong, "");
}

bool super_code_ok(World& w) {
  Game& g = game(w);
  if (g.windowopened != win::supercode || !lab_takes_codes(g)) return false;
  g.sound(snd::proceed);
  const Redeem redeemed = redeem_super_code(g);
  if (!redeemed.started) return false;
  g.sound("snd_metagen_chamber_open");
  set_music_volume(w, kHushedMusicVolume);
  secret_hero_unlocked(w, redeemed.row);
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
  if (lab_takes_codes(g)) {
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
  r.window(win::supercode, k);
  r.ui_function(kUiCodeField, [](World& w, Button&) { enter_super_code(w); });
  r.ui_function(kUiCodeOk, [](World& w, Button&) { super_code_ok(w); });
});
}  // namespace

}  // namespace cw
