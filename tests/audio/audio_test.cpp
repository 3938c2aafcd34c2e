#include "audio/audio_backends.h"

#include <gtest/gtest.h>

namespace cw {
namespace {

TEST(JournaledAudio, RemembersOnlyTheTracksStillPlayingOverALongRun) {
  SoundBank bank;
  bank.load_text("test.sound",
                 "sound bgm_test\n  layer sine pitch=A4 len=30\nend\n"
                 "sound amb_test\n  layer noise len=20\nend\n"
                 "sound snd_test\n  layer sine pitch=A4 len=0.1\nend\n");
  double now = 0;
  SimulatedAudio inner(bank, [&] { return now; });
  Journal journal;
  JournaledAudio audio(inner, journal);
  SoundHandle music = kNoSound, ambience = kNoSound;
  // A virtual day at one effect a second, the two tracks restarted as the
  // game restarts them when they end.
  for (int second = 0; second < 86400; ++second, now += 1) {
    if (!audio.playing(music)) music = audio.play("bgm_test");
    if (!audio.playing(ambience)) ambience = audio.play("amb_test");
    audio.play("snd_test");
    ASSERT_LE(audio.tracks_remembered(), 3u) << second;
  }
  // The tracks playing are still told apart from the effects.
  audio.set_volume(music, 0.3);
  audio.fade_volume(ambience, 0.5, 2);
  SoundHandle effect = audio.play("snd_test");
  audio.set_volume(effect, 0.7);
  const auto& lines = journal.lines();
  ASSERT_GE(lines.size(), 4u);
  EXPECT_EQ(lines[lines.size() - 4], "music volume 0.3");
  EXPECT_EQ(lines[lines.size() - 3], "ambience fade 0.5 2");
  EXPECT_EQ(lines[lines.size() - 1], "sound volume 0.7");
}

}  // namespace
}  // namespace cw
