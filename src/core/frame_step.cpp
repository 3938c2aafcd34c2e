// The Game's per-frame step: pause detection, the video offer, the away
// report, the currency clamps, the music and the tutorial's creation.
#include <algorithm>

#include "core/game.h"
#include "core/subsystems.h"

namespace cw {

void Game::step(World& w) {
  Platform& p = w.platform();
  const Subsystems& s = subsystems();
  // 1. Pause: the platform reports a return from the background.
  take_return(w);
  // 2. The video offer comes and goes with the cooldown.
  if (s.video_offer) s.video_offer(w);
  // 3. Away report, once no other window is open.
  if (offlinereportcheck == 1 && !splash_showing() && s.away_report) s.away_report(w);
  // A modification restored counting down goes on wherever the player is.
  if (s.lab_countdown) s.lab_countdown(*this);
  // 4. Clamps.
  herobucks = std::clamp(herobucks, 0.0, 1000000.0);
  heroiccrystals = std::clamp(heroiccrystals, 0.0, 9999.0);
  // 5. Music and ambience start again whenever they end.
  if (!splash_showing() && musictoggle == 1) {
    // A track that starts again during a training keeps the training's hush.
    const bool hushed = trainingtimer != -1;
    if (!p.audio->playing(bgm)) {
      bgm = p.audio->play("bgm_main");
      if (hushed) p.audio->set_volume(bgm, kHushedMusicVolume);
    }
    if (!p.audio->playing(ambience)) {
      ambience = p.audio->play("amb_city");
      if (hushed) p.audio->set_volume(ambience, kHushedMusicVolume);
    }
  }
  // 6. A new game starts with the tutorial.
  if (!splash_showing() && tutorialcompleted == 0 && s.tutorial) s.tutorial(w);
}

}  // namespace cw
