/*
 * Tests sounds made from text recipes, from parsing through to the rendered samples. One group
 * runs over the game's own sound folder and checks presence, length, level and repeatability; the
 * other writes small recipes to a scratch folder, loads them through the same load_folder call and
 * measures the result. Samples are interleaved stereo, so a frame is two values, and the helpers
 * peak and left_hz turn them into level and pitch. Recipe faults are expected as a ContentError
 * naming file and line.
 */
#include "audio/synth.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>

#include <unistd.h>

#include "base/content.h"

namespace cw {
namespace {

constexpr int kRate = 44100;

// Loaded on first use and kept for the whole process, so the tests share one parsed bank. It is
// handed out as const, which keeps one test from changing what another reads.
const SoundBank& game_sounds() {
  static const SoundBank bank = [] {
    SoundBank b;
    b.load_folder(content_dir() + "/sounds");
    return b;
  }();
  return bank;
}

// A folder of its own holding one recipe file.
class RecipeFolder {
 public:
  // The process id keeps test programs running at the same time apart, and the counter separates
  // folders made within one process, such as the two alive together in the loop test.
  explicit RecipeFolder(const std::string& text) {
    static int counter = 0;
    dir_ = std::filesystem::temp_directory_path() /
           ("capeworks_synth_" + std::to_string(::getpid()) + "_" + std::to_string(counter++));
    std::filesystem::create_directories(dir_);
    std::ofstream(dir_ / "test.sound") << text;
  }
  ~RecipeFolder() { std::filesystem::remove_all(dir_); }
  std::string path() const { return dir_.string(); }
  SoundBank load() const {
    SoundBank b;
    b.load_folder(path());
    return b;
  }

 private:
  std::filesystem::path dir_;
};

// Largest absolute sample of both channels from from_frame up to, but not including, to_frame; an
// empty range gives 0. The default end wraps to SIZE_MAX - 1 when doubled, still beyond the
// vector, so min picks its size. Widening to int lets -32768 become 32768.
int peak(const std::vector<std::int16_t>& s, size_t from_frame = 0, size_t to_frame = SIZE_MAX) {
  int p = 0;
  for (size_t i = from_frame * 2; i < std::min(s.size(), to_frame * 2); ++i) p = std::max(p, std::abs(int{s[i]}));
  return p;
}

// Cycles per second of the left channel, counted by upward zero crossings.
double left_hz(const std::vector<std::int16_t>& s) {
  int ups = 0;
  // Steps two values at a time to stay on the left channel. Silence at zero counts nothing, as a
  // crossing needs a negative sample before it.
  for (size_t i = 2; i < s.size(); i += 2)
    if (s[i - 2] < 0 && s[i] >= 0) ++ups;
  return ups / (static_cast<double>(s.size() / 2) / kRate);
}

TEST(SoundBank, EveryGameSoundExistsWithAFittingLength) {
  struct Want {
    const char* name;
    double min_s, max_s;
  };
  std::vector<Want> wants = {{"bgm_main", 40, 60}, {"amb_city", 20, 30}};
  for (const char* effect :
       {"sndselect", "sndcancel", "sndclose", "sndnextpre", "sndproceed", "sndtopbuttons", "snd_room_transition",
        "snd_room_recruitment_room", "snd_room_metagen_lab", "snd_room_control_room", "snd_room_training_room",
        "snd_room_shop", "snd_recruitment_recruiter_1", "snd_recruitment_reroll", "snd_select_upgrade",
        "snd_purchase", "snd_metagen_chamber_open", "snd_select_hero_recruit", "snd_select_material",
        "snd_modify_success_1", "snd_modify_success_2", "snd_modify_fail_1", "snd_modify_fail_2", "snd_lab_staff_1",
        "snd_lab_staff_2", "snd_lab_staff_3", "snd_officer_1", "snd_officer_2", "snd_officer_3", "snd_trainer_1",
        "snd_trainer_2", "snd_trainer_3", "snd_training", "snd_promotion", "snd_reward"})
    wants.push_back({effect, 0.05, 1.5});
  const SoundBank& bank = game_sounds();
  for (const Want& w : wants) {
    SCOPED_TRACE(w.name);
    ASSERT_TRUE(bank.has(w.name));
    EXPECT_GE(bank.duration(w.name), w.min_s);
    EXPECT_LE(bank.duration(w.name), w.max_s);
  }
}

TEST(SoundBank, EveryGameSoundRendersItsExactLengthAudiblyWithoutClipping) {
  const SoundBank& bank = game_sounds();
  for (const std::string& name : bank.names()) {
    SCOPED_TRACE(name);
    for (int rate : {kRate, 22050}) {
      auto s = bank.render(name, rate);
      // Frames are duration times rate, rounded to nearest, then doubled for stereo: 1.5 s at
      // 22050 gives 33075 frames and 66150 values.
      EXPECT_EQ(s.size(), 2 * static_cast<size_t>(std::llround(bank.duration(name) * rate)));
      if (rate != kRate) continue;
      int p = peak(s);
      EXPECT_LT(p, 32000);
      EXPECT_GT(p, 1000);
      // Both ends fade, so neither starts or stops with a click.
      EXPECT_LT(peak(s, 0, 1), 200);
      EXPECT_LT(peak(s, s.size() / 2 - 1), 200);
    }
  }
  EXPECT_TRUE(bank.render("no_such_sound", kRate).empty());
  EXPECT_EQ(bank.duration("no_such_sound"), 0);
}

TEST(SoundBank, RenderingIsDeterministic) {
  SoundBank again;
  again.load_folder(content_dir() + "/sounds");
  for (const char* name : {"bgm_main", "amb_city", "snd_recruitment_reroll", "snd_reward"}) {
    SCOPED_TRACE(name);
    // Rendering one bank twice would show state left behind by the first render, and the bank
    // loaded afresh would show a dependence on loading.
    auto first = game_sounds().render(name, kRate);
    EXPECT_EQ(first, game_sounds().render(name, kRate));
    EXPECT_EQ(first, again.render(name, kRate));
  }
}

TEST(SoundRecipe, PitchesAreNotesOrHertz) {
  struct Case {
    const char* pitch;
    double hz;
  };
  for (const Case& c : {Case{"A4", 440}, Case{"C5", 523.25}, Case{"Bb3", 233.08}, Case{"F#2", 92.50},
                        Case{"1000", 1000}}) {
    SCOPED_TRACE(c.pitch);
    // Full sustain with no attack keeps the tone steady for nearly the whole second, so the
    // crossings counted come within about a cycle of its frequency, hence the tolerance of 1.5 Hz.
    RecipeFolder dir(std::string("sound t\n layer sine pitch=") + c.pitch + " len=1 env=0,0,1,0.01\nend\n");
    EXPECT_NEAR(left_hz(dir.load().render("t", kRate)), c.hz, 1.5);
  }
}

TEST(SoundRecipe, LayersStartAtTheirTimeAndSlide) {
  RecipeFolder dir(
      "sound t\n"
      "  layer sine at=0.5 pitch=200>800 len=0.5 env=0,0,1,0.01\n"
      "end\n");
  SoundBank b = dir.load();
  EXPECT_DOUBLE_EQ(b.duration("t"), 1.0);
  auto s = b.render("t", kRate);
  EXPECT_EQ(peak(s, 0, kRate / 2 - 10), 0);
  // An exponential slide from 200 to 800 Hz averages about 433 Hz.
  std::vector<std::int16_t> tail(s.begin() + kRate, s.end());
  // The tail begins kRate values in, which is 22050 frames or 0.5 s. The mean of an exponential
  // slide is its span over the log of its ratio: 600 / ln 4 = 432.8.
  EXPECT_NEAR(left_hz(tail), 600 / std::log(4.0), 10);
}

TEST(SoundRecipe, PatternStepsFollowTheTempoAndSequencesTranspose) {
  // At 120 bpm and 4 steps a beat a step lasts 0.125 s.
  RecipeFolder dir(
      "sound t\n"
      "  tempo 120\n"
      "  steps 4\n"
      "  instrument tone sine env=0,0,1,0.01 gate=1\n"
      "  pattern p tone . . . . A4 - - - . . . .\n"
      "  sequence main p p+12\n"
      "end\n");
  // Each pattern is 12 steps, so the second A4 begins at step 12 + 4 = 16, or 2.0 s; the three
  // dashes hold a note over 4 steps.
  SoundBank b = dir.load();
  // The last note starts at step 16 and sounds 4 steps plus its release.
  EXPECT_DOUBLE_EQ(b.duration("t"), 20 * 0.125 + 0.01);
  auto s = b.render("t", kRate);
  auto frame = [](double sec) { return static_cast<size_t>(sec * kRate); };
  // The windows keep 10 to 20 ms away from the note edges at 0.5, 1.0 and 2.0 s, which leaves room
  // for the 0.01 s release and for rounding.
  EXPECT_EQ(peak(s, 0, frame(0.49)), 0);
  EXPECT_GT(peak(s, frame(0.52), frame(0.98)), 1000);
  EXPECT_EQ(peak(s, frame(1.02), frame(1.99)), 0);
  std::vector<std::int16_t> first(s.begin() + 2 * frame(0.5), s.begin() + 2 * frame(1.0));
  std::vector<std::int16_t> second(s.begin() + 2 * frame(2.0), s.begin() + 2 * frame(2.5));
  EXPECT_NEAR(left_hz(first), 440, 4);
  EXPECT_NEAR(left_hz(second), 880, 4);
}

TEST(SoundRecipe, ALoopLastsItsSequenceAndWrapsItsTail) {
  RecipeFolder dir(
      "sound t\n"
      "  loop\n"
      "  tempo 120\n"
      "  instrument ring sine pitch=A4 len=0.5 env=0,0.5,0,0\n"
      "  pattern p ring . . . x\n"
      "  sequence main p .\n"
      "end\n");
  SoundBank b = dir.load();
  // One pattern of 4 steps and a rest bar of 16: 20 steps of 0.125 s.
  EXPECT_DOUBLE_EQ(b.duration("t"), 2.5);
  auto s = b.render("t", kRate);
  EXPECT_EQ(s.size(), 2u * 110250u);
  // The hit at step 3 rings 0.5 s, into the rest: nothing wraps yet.
  EXPECT_EQ(peak(s, static_cast<size_t>(0.9 * kRate)), 0);

  // With the rest bar first, the hit falls on step 19, at 2.375 s, and its 0.5 s ring would end at
  // 2.875 s. The loop stays 2.5 s long, so the last 0.375 s lands at the start.
  RecipeFolder late(
      "sound t\n"
      "  loop\n"
      "  tempo 120\n"
      "  instrument ring sine pitch=A4 len=0.5 env=0,0.5,0,0\n"
      "  pattern p ring . . . x\n"
      "  sequence main . p\n"
      "end\n");
  auto w = late.load().render("t", kRate);
  // Here the hit comes 0.125 s before the end and its ring goes on at the start.
  EXPECT_GT(peak(w, static_cast<size_t>(0.05 * kRate), static_cast<size_t>(0.3 * kRate)), 1000);
  EXPECT_EQ(peak(w, static_cast<size_t>(0.5 * kRate), static_cast<size_t>(2.3 * kRate)), 0);
}

TEST(SoundRecipe, MalformedLinesNameFileAndLine) {
  struct Case {
    std::string text;
    int line;
    const char* mentions;
  };
  std::string chord = "A4";
  // A chord of 200 notes in a one-step pattern repeated 256 times asks for 51200 notes while
  // lasting only 256 steps, so it trips the limit on notes and not the one on length.
  for (int i = 0; i < 199; ++i) chord += "+A4";
  // The expected line is where the fault is reported, which is not always the faulty text: layers
  // too long together, or a sound with no layer, are reported at the end line, and a sound still
  // open when the file stops at its opening line.
  const Case cases[] = {
      // Sounds that would take hours to render or all the memory there is.
      {"sound a\n  layer sine pitch=A4 len=1 at=1e9\nend\n", 2, "at="},
      {"sound a\n  layer sine pitch=A4 len=1 repeat=64,1e300\nend\n", 2, "repeat="},
      {"sound a\n  layer sine pitch=A4 len=1 env=0,0,1,1e300\nend\n", 2, "env="},
      {"sound a\n  layer sine pitch=A4 len=1 glide=1e300\nend\n", 2, "glide="},
      {"sound a\n  layer sine pitch=A4 len=1 at=nan\nend\n", 2, "not a number"},
      {"sound a\n  layer sine pitch=A4 len=600 repeat=7,0\nend\n", 3, "together"},
      {"sound a\n  steps 16\n  bar 16\n  instrument t sine pitch=A4\n  pattern p t x\n  sequence s .*256\nend\n", 6,
       "600 seconds"},
      {"sound a\n  instrument t sine len=0.01\n  pattern p t " + chord + "\n  sequence s p*256\nend\n", 4, "notes"},
      {"layer sine pitch=A4 len=1\n", 1, "outside a sound"},
      {"sound a\n  layer wobble pitch=A4 len=1\nend\n", 2, "unknown wave"},
      {"sound a\n  layer sine len=1\nend\n", 2, "pitch="},
      {"sound a\n  layer sine pitch=H4 len=1\nend\n", 2, "H4"},
      {"sound a\n  layer sine pitch=A4 len=1 env=0.1,0.1\nend\n", 2, "env"},
      {"sound a\n  layer sine pitch=A4 len=1 loud=3\nend\n", 2, "unknown key"},
      {"sound a\n  layer sine pitch=A4 len=abc\nend\n", 2, "not a number"},
      {"sound a\n  layer sine pitch=A4 len=1\n", 1, "no end"},
      {"sound a\n  layer sine pitch=A4 len=1\nsound b\n", 3, "no end"},
      {"sound a\nend\n", 2, "no layer"},
      {"sound a\n  layer sine pitch=A4 len=1\nend\nsound a\n", 4, "twice"},
      {"sound a\n  pattern p drum x\nend\n", 2, "unknown instrument"},
      {"sound a\n  instrument t sine\n  pattern p t x\nend\n", 3, "pitch="},
      {"sound a\n  instrument t sine\n  pattern p t - A4\nend\n", 3, "holds no note"},
      {"sound a\n  instrument t sine\n  pattern p t A4 .\n  pattern p t A4 . .\nend\n", 4, "steps"},
      {"sound a\n  instrument t sine\n  pattern p t A4\n  sequence s p q\nend\n", 4, "unknown pattern"},
      {"sound a\n  instrument t sine\n  pattern p t A4\n  tempo 90\nend\n", 4, "before"},
      {"sound a\n  peak 3\n  layer sine pitch=A4 len=1\nend\n", 2, "peak"},
      {"sound a\n  wobble\nend\n", 2, "unknown line"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    RecipeFolder dir(c.text);
    try {
      dir.load();
      ADD_FAILURE() << "accepted";
    } catch (const ContentError& e) {
      EXPECT_EQ(std::filesystem::path(e.file()).filename(), "test.sound");
      EXPECT_EQ(e.line(), c.line);
      EXPECT_NE(std::string(e.what()).find(c.mentions), std::string::npos) << e.what();
    }
  }
}

}  // namespace
}  // namespace cw
