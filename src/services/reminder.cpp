#include "services/reminder.h"

#include <cstdio>

#include "base/clock.h"
#include "core/subsystems.h"

namespace cw {

void PushNotification::create(World& w) {
  Platform& p = w.platform();
  p.notifications->schedule(add_minutes(p.clock->now(), 720), "Your Heroes needs you!", "Capeworks.", "daily_login");
}

void PushNotification::step(World& w) {
  NotificationEvent e;
  while (w.platform().notifications->take_event(e)) {
    // A failed event is the game's one diagnostic line; others change nothing.
    if (e.status == 0) std::fprintf(stderr, "error=%g\n", e.error);
  }
}

namespace {
// The splash screen makes the reminder once, with the Game.
const SubsystemRegistrar registrar([](Subsystems& s) {
  s.ensure_reminder = [](World& w) {
    if (!w.first<PushNotification>()) w.spawn<PushNotification>();
    return w.first<PushNotification>() != nullptr;
  };
});
}  // namespace

}  // namespace cw
