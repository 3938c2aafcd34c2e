// The synthesiser and its recipe language.
//
// A recipe file holds blocks, one per sound:
//
//   sound NAME
//     peak -6                    level of the loudest sample, in dBFS
//     limit -8                   optional limiter: loud peaks pressed down by up to 8 dB
//     loop                       the sound is a loop: tails wrap to the start
//     layer WAVE key=value ...   one voice, played once (or repeated)
//     tempo 140                  beats per minute, for the lines below
//     steps 4                    pattern steps per beat
//     bar 4                      beats per bar (a "." in a sequence rests a bar)
//     instrument NAME WAVE key=value ...   repeat the name to stack layers
//     pattern NAME INSTRUMENT tokens ...   repeat the name to add tracks
//     sequence NAME PATTERN[+/-SEMITONES][*COUNT] ...
//   end
//
// WAVE is sine, square, saw, triangle or noise. Voice keys:
//   at=S len=S            start and total length of a layer, in seconds;
//                         on an instrument len= fixes every note's length
//   pitch=P or P>P        Hz or a note (A4, C#5, Bb3); ">" slides
//   glide=S               the slide takes S seconds (else the whole note)
//   slide=N               instruments: each note slides N semitones
//   env=A,D,S,R           attack, decay, sustain level, release
//   vol=V pan=P           level (0..1) and place (-1 left .. 1 right)
//   duty=D                pulse width of the square
//   lowpass=F[>F] highpass=F[>F] bandpass=F[>F] q=Q   filters, may sweep
//   vibrato=RATE,SEMITONES[,DELAY]  tremolo=RATE,DEPTH
//   unison=CENTS          a second, detuned oscillator
//   echo=DELAY,FEEDBACK   a feedback echo on this voice
//   repeat=COUNT,EVERY    a layer played COUNT times, EVERY seconds apart
//   gate=F                instruments: fraction of the held steps that sounds
//
// Pattern tokens: a note or a chord (C4+E4+G4) starts notes, "-" holds
// them one more step, "." is a rest, "x" and "X" hit the instrument's own
// pitch (X louder), "|" only helps the eye. Every track of a pattern has
// the same number of steps. Sequences all start at the beginning and play
// side by side; a sequence named again goes on where it stopped.
#include "audio/synth.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <deque>
#include <filesystem>
#include <set>

#include "base/content.h"

namespace cw {

namespace {

constexpr double kPi = 3.14159265358979323846;
// The most a recipe may ask: the longest sound, the notes of one sound and
// the seconds of all its notes together (what rendering it costs).
constexpr double kMaxSeconds = 600;
constexpr size_t kMaxEvents = 50000;
constexpr double kMaxVoiceSeconds = 3600;

enum class Wave { Sine, Square, Saw, Triangle, Noise };
enum class FilterKind { Low, High, Band };

// The cutoff or centre frequency in Hz at the start and the end of a note; equal values mean no
// sweep.
struct FilterSpec {
  FilterKind kind = FilterKind::Low;
  double from = 1000, to = 1000;
};

// The settings of one layer or one instrument layer, shared by all its events. Times are in
// seconds, and the values here hold unless a recipe line overrides them.
struct Voice {
  Wave wave = Wave::Sine;
  double duty = 0.5;
  bool has_pitch = false;
  double f0 = 440, f1 = 440;
  double glide = 0;  // 0: the slide lasts the whole note
  double slide = 0;  // semitones, for instrument notes
  double a = 0.002, d = 0.05, s = 0.7, r = 0.03;
  double vol = 0.5, pan = 0;
  double vib_rate = 0, vib_depth = 0, vib_delay = 0;
  double trem_rate = 0, trem_depth = 0;
  std::vector<FilterSpec> filters;
  double q = 0.707;
  // Below 0 means len= was not given: a layer is then refused, while an instrument note takes its
  // length from the steps it is held.
  double len = -1;
  double at = 0;
  int repeat = 1;
  double every = 0;
  double echo_delay = 0, echo_feedback = 0;
  double gate = 0.85;
  double unison = 0;
};

// One sounding of a voice.
struct Event {
  // An index into the recipe's voices, not a pointer, because that vector still grows while events
  // are being added.
  int voice = 0;
  double start = 0;  // seconds
  double f0 = 440, f1 = 440;
  double gate = 0;   // time until the release starts
  double total = 0;  // gate plus release
  // Multiplied with the voice's own vol; a soft hit "x" has 0.6 here.
  double gain = 1;
  // Starts the noise generator, so each note of a sound gets its own noise, yet the same recipe
  // renders the same way each time.
  std::uint32_t seed = 1;
};

}  // namespace

// What remains of a sound block once it is parsed. Rendering only reads it, and the events already
// hold absolute seconds and final frequencies.
struct SoundBank::Recipe {
  std::vector<Voice> voices;
  std::vector<Event> events;
  double duration = 0;
  double peak = 0.5;   // linear
  double knee = 0;     // limiter ceiling as a fraction of the peak, 0 = none
  bool loop = false;
};

namespace {

// ---------------------------------------------------------------- parsing

struct Where {
  // Held by reference, so a Where must not outlive the path string it was made from.
  const std::string& file;
  int line;
  [[noreturn]] void fail(const std::string& what) const { throw ContentError(file, line, what); }
};

// strtod must use up the whole text and give a finite value, so "12x", "nan" and "1e999" are all
// refused with the file and line.
double number(const Where& w, const std::string& text, const std::string& what) {
  if (text.empty()) w.fail("missing number for " + what);
  char* end = nullptr;
  double v = std::strtod(text.c_str(), &end);
  if (end != text.c_str() + text.size() || !std::isfinite(v)) w.fail("not a number for " + what + ": " + text);
  return v;
}

// Splits at commas and reads each piece, so "0.1,,2" already fails on its empty middle piece. The
// count is checked after all pieces have been read.
std::vector<double> numbers(const Where& w, const std::string& text, const std::string& what, size_t min_n,
                            size_t max_n) {
  std::vector<double> out;
  size_t b = 0;
  while (true) {
    size_t e = text.find(',', b);
    out.push_back(number(w, text.substr(b, e == std::string::npos ? std::string::npos : e - b), what));
    if (e == std::string::npos) break;
    b = e + 1;
  }
  if (out.size() < min_n || out.size() > max_n)
    w.fail(what + " takes " + (min_n == max_n ? std::to_string(min_n) : std::to_string(min_n) + " to " +
                                                                             std::to_string(max_n)) +
           " values");
  return out;
}

// A note name (C4, F#3, Bb5) or a frequency in Hz; 0 when it is neither.
double try_pitch(const std::string& t) {
  if (t.empty()) return 0;
  // Semitones above the C of the same octave, indexed by letter from A.
  static const int kSemis[] = {9, 11, 0, 2, 4, 5, 7};  // A B C D E F G
  char c = t[0];
  if (c >= 'A' && c <= 'G') {
    int semi = kSemis[c - 'A'];
    size_t i = 1;
    // The result may leave the octave: Cb4 has semi -1 and so becomes B3.
    if (i < t.size() && (t[i] == '#' || t[i] == 'b')) semi += t[i++] == '#' ? 1 : -1;
    if (i >= t.size()) return 0;
    char* end = nullptr;
    long octave = std::strtol(t.c_str() + i, &end, 10);
    if (end != t.c_str() + t.size() || octave < 0 || octave > 9) return 0;
    // MIDI numbering, where A4 is 69. Bb3 has semi 11 - 1 = 10, so midi is 12 * 4 + 10 = 58, which
    // gives about 233.1 Hz.
    double midi = 12.0 * (static_cast<double>(octave) + 1) + semi;
    return 440.0 * std::pow(2.0, (midi - 69) / 12.0);
  }
  char* end = nullptr;
  double v = std::strtod(t.c_str(), &end);
  // Written as !(v > 0) so that NaN is refused too. 0 can stand for failure because no accepted
  // frequency is 0.
  if (end != t.c_str() + t.size() || !(v > 0) || v > 20000) return 0;
  return v;
}

double pitch(const Where& w, const std::string& t) {
  double hz = try_pitch(t);
  if (hz <= 0) w.fail("not a note or frequency: " + t);
  return hz;
}

// "A" or "A>B".
std::pair<std::string, std::string> range(const std::string& v) {
  // A value without ">" comes back as both ends, so callers treat a fixed value as a sweep that
  // goes nowhere.
  size_t gt = v.find('>');
  if (gt == std::string::npos) return {v, v};
  return {v.substr(0, gt), v.substr(gt + 1)};
}

Wave wave_of(const Where& w, const std::string& t) {
  if (t == "sine") return Wave::Sine;
  if (t == "square") return Wave::Square;
  if (t == "saw") return Wave::Saw;
  if (t == "triangle") return Wave::Triangle;
  if (t == "noise") return Wave::Noise;
  w.fail("unknown wave: " + t + " (sine, square, saw, triangle, noise)");
}

void check(const Where& w, bool ok, const std::string& what) {
  if (!ok) w.fail(what);
}

// Reads the wave at f[first] and the key=value fields after it. The layer flag decides which keys
// are allowed: at= and repeat= only on layers, gate= only on instruments. A key given twice
// replaces the earlier value, except for filters, which add up.
Voice parse_voice(const Where& w, const std::vector<std::string>& f, size_t first, bool layer) {
  Voice v;
  v.wave = wave_of(w, f[first]);
  for (size_t i = first + 1; i < f.size(); ++i) {
    const std::string& tok = f[i];
    size_t eq = tok.find('=');
    if (eq == std::string::npos || eq == 0) w.fail("expected key=value: " + tok);
    std::string key = tok.substr(0, eq), val = tok.substr(eq + 1);
    if (key == "at") {
      v.at = number(w, val, key);
      check(w, layer && v.at >= 0 && v.at <= kMaxSeconds, "at= is for layers, from 0 to 600 seconds");
    } else if (key == "len") {
      v.len = number(w, val, key);
      check(w, v.len > 0 && v.len <= 600, "len= must be above 0 and at most 600 seconds");
    } else if (key == "pitch") {
      auto [a, b] = range(val);
      v.f0 = pitch(w, a);
      v.f1 = pitch(w, b);
      v.has_pitch = true;
    } else if (key == "glide") {
      v.glide = number(w, val, key);
      check(w, v.glide >= 0 && v.glide <= kMaxSeconds, "glide= is from 0 to 600 seconds");
    } else if (key == "slide") {
      v.slide = number(w, val, key);
      check(w, std::abs(v.slide) <= 48, "slide= is at most 48 semitones");
    } else if (key == "env") {
      auto e = numbers(w, val, key, 4, 4);
      auto time = [](double t) { return t >= 0 && t <= kMaxSeconds; };
      check(w, time(e[0]) && time(e[1]) && time(e[3]) && e[2] >= 0 && e[2] <= 1,
            "env=A,D,S,R needs times from 0 to 600 seconds and a sustain level from 0 to 1");
      v.a = e[0], v.d = e[1], v.s = e[2], v.r = e[3];
    } else if (key == "vol") {
      v.vol = number(w, val, key);
      check(w, v.vol >= 0 && v.vol <= 4, "vol= is from 0 to 4");
    } else if (key == "pan") {
      v.pan = number(w, val, key);
      check(w, v.pan >= -1 && v.pan <= 1, "pan= is from -1 to 1");
    } else if (key == "duty") {
      v.duty = number(w, val, key);
      check(w, v.duty > 0.01 && v.duty < 0.99, "duty= is between 0.01 and 0.99");
    } else if (key == "lowpass" || key == "highpass" || key == "bandpass") {
      auto [a, b] = range(val);
      FilterSpec fs;
      fs.kind = key == "lowpass" ? FilterKind::Low : key == "highpass" ? FilterKind::High : FilterKind::Band;
      fs.from = number(w, a, key);
      fs.to = number(w, b, key);
      check(w, fs.from >= 10 && fs.to >= 10 && fs.from <= 22000 && fs.to <= 22000,
            key + "= is from 10 to 22000 Hz");
      // Filters run one after another in the order written, and all of them share the voice's one
      // q.
      v.filters.push_back(fs);
    } else if (key == "q") {
      v.q = number(w, val, key);
      check(w, v.q >= 0.3 && v.q <= 20, "q= is from 0.3 to 20");
    } else if (key == "vibrato") {
      auto e = numbers(w, val, key, 2, 3);
      check(w, e[0] >= 0 && e[1] >= 0 && e[1] <= 24 && (e.size() < 3 || (e[2] >= 0 && e[2] <= kMaxSeconds)),
            "vibrato=RATE,SEMITONES[,DELAY] takes values from 0");
      v.vib_rate = e[0], v.vib_depth = e[1], v.vib_delay = e.size() > 2 ? e[2] : 0;
    } else if (key == "tremolo") {
      auto e = numbers(w, val, key, 2, 2);
      check(w, e[0] >= 0 && e[1] >= 0 && e[1] <= 1, "tremolo=RATE,DEPTH needs a depth from 0 to 1");
      v.trem_rate = e[0], v.trem_depth = e[1];
    } else if (key == "unison") {
      v.unison = number(w, val, key);
      check(w, std::abs(v.unison) <= 100, "unison= is at most 100 cents");
    } else if (key == "echo") {
      auto e = numbers(w, val, key, 2, 2);
      // A feedback below 1 makes each repeat quieter than the last, so the echo dies away instead
      // of building up.
      check(w, e[0] > 0.005 && e[0] <= 2 && e[1] >= 0 && e[1] < 0.95,
            "echo=DELAY,FEEDBACK needs a delay up to 2 s and a feedback below 0.95");
      v.echo_delay = e[0], v.echo_feedback = e[1];
    } else if (key == "repeat") {
      auto e = numbers(w, val, key, 2, 2);
      // The comparison with floor refuses a count such as 2.5, which the cast below would silently
      // cut to 2.
      check(w, layer && e[0] >= 1 && e[0] <= 64 && e[0] == std::floor(e[0]) && e[1] >= 0 && e[1] <= kMaxSeconds,
            "repeat=COUNT,EVERY is for layers, 1 to 64 times, up to 600 seconds apart");
      v.repeat = static_cast<int>(e[0]), v.every = e[1];
    } else if (key == "gate") {
      v.gate = number(w, val, key);
      check(w, !layer && v.gate > 0 && v.gate <= 1, "gate= is for instruments, above 0 up to 1");
    } else {
      w.fail("unknown key: " + key);
    }
  }
  // These checks wait until all keys are read, since keys may come in any order. Noise may leave
  // out pitch= because its oscillator ignores the phase.
  if (layer && v.len < 0) w.fail("a layer needs len=");
  if (layer && !v.has_pitch && v.wave != Wave::Noise) w.fail("a layer needs pitch=");
  return v;
}

// A note in steps from the start of its pattern. Seconds and transposition come in only when a
// sequence places the pattern.
struct PatternNote {
  int step = 0;
  int held = 1;
  double hz = 0;  // 0: a hit at the instrument's own pitch
  double gain = 1;
};

// The voices are copied from the instrument when the pattern line is read, so a layer added to
// that instrument further down does not join this track.
struct Track {
  std::vector<int> voices;
  std::vector<PatternNote> notes;
};

// steps stays -1 until the first track sets it; later tracks must then match.
struct Pattern {
  int steps = -1;
  std::vector<Track> tracks;
};

// The state of one sound block while it is being read. At "end" only the recipe is kept; names,
// positions and timing are dropped.
struct Builder {
  std::string name;
  int line = 0;
  std::shared_ptr<SoundBank::Recipe> recipe = std::make_shared<SoundBank::Recipe>();
  double tempo = 120;
  int steps_per_beat = 4;
  int beats_per_bar = 4;
  bool timing_used = false;
  std::map<std::string, std::vector<int>> instruments;
  std::map<std::string, Pattern> patterns;
  // For each sequence name, the step at which its next item starts.
  std::map<std::string, int> sequence_end;  // steps
  int song_steps = 0;
  bool has_song = false;
  std::uint32_t next_seed = 1;

  // At tempo 140 with 4 steps per beat this is 60 / 140 / 4, about 0.107 s.
  double step_seconds() const { return 60.0 / tempo / steps_per_beat; }
};

// Adds one track to a pattern. Each token except "|" takes one step: "C4 - . x" gives a note at
// step 0 held for 2 steps, a hit at step 3 and a length of 4 steps.
void parse_pattern(const Where& w, Builder& b, const std::vector<std::string>& f) {
  check(w, f.size() >= 4, "expected: pattern NAME INSTRUMENT tokens...");
  auto inst = b.instruments.find(f[2]);
  if (inst == b.instruments.end()) w.fail("unknown instrument: " + f[2]);
  bool hits_ok = true;
  // A hit sounds all layers of the instrument, so a single pitched layer without pitch= is enough
  // to rule out "x" and "X".
  for (int vi : inst->second) {
    const Voice& v = b.recipe->voices[static_cast<size_t>(vi)];
    if (!v.has_pitch && v.wave != Wave::Noise) hits_ok = false;
  }
  Track track;
  track.voices = inst->second;
  int step = 0;
  std::vector<size_t> sounding;  // notes that "-" holds
  for (size_t i = 3; i < f.size(); ++i) {
    const std::string& t = f[i];
    if (t == "|") continue;
    if (t == ".") {
      sounding.clear();
    } else if (t == "-") {
      if (sounding.empty()) w.fail("'-' at step " + std::to_string(step + 1) + " holds no note");
      // A chord is held as a whole: "C4+E4 -" makes both notes 2 steps long.
      for (size_t n : sounding) ++track.notes[n].held;
    } else if (t == "x" || t == "X") {
      if (!hits_ok) w.fail("instrument " + f[2] + " has no pitch= of its own for '" + t + "'");
      // Indices rather than pointers, because the push_back calls may move the notes.
      sounding = {track.notes.size()};
      track.notes.push_back({step, 1, 0, t == "X" ? 1.0 : 0.6});
    } else {
      sounding.clear();
      size_t s = 0;
      // Splits a chord at "+". Its notes all get the same step and all go into sounding, so a
      // following "-" finds each of them.
      while (true) {
        size_t e = t.find('+', s);
        std::string one = t.substr(s, e == std::string::npos ? std::string::npos : e - s);
        double hz = try_pitch(one);
        if (hz <= 0) w.fail("not a note, '.', '-', 'x' or 'X': " + t);
        sounding.push_back(track.notes.size());
        track.notes.push_back({step, 1, hz, 1});
        if (e == std::string::npos) break;
        s = e + 1;
      }
    }
    ++step;
  }
  check(w, step > 0, "a pattern needs at least one step");
  // The first track creates the pattern under its name; further lines with that name add tracks to
  // it.
  Pattern& p = b.patterns[f[1]];
  if (p.steps >= 0 && p.steps != step)
    w.fail("pattern " + f[1] + " has " + std::to_string(p.steps) + " steps, this track " + std::to_string(step));
  p.steps = step;
  p.tracks.push_back(std::move(track));
  b.timing_used = true;
}

// Turns a pattern placed at at_step into events, one for each pair of note and instrument layer.
// Transposition is in semitones.
void add_note_events(const Where& w, Builder& b, const Pattern& p, int at_step, double transpose) {
  // Counted before anything is added, so a sound over the limit is refused before its events take
  // up memory. 3 notes on an instrument of 2 layers count as 6.
  size_t adding = 0;
  for (const Track& tr : p.tracks) adding += tr.notes.size() * tr.voices.size();
  if (b.recipe->events.size() + adding > kMaxEvents)
    w.fail("sound " + b.name + " has more than " + std::to_string(kMaxEvents) + " notes");
  const double step_s = b.step_seconds();
  // 12 semitones give 2, twice the frequency; -12 give 0.5.
  const double ratio = std::pow(2.0, transpose / 12.0);
  for (const Track& tr : p.tracks) {
    for (const PatternNote& n : tr.notes) {
      for (int vi : tr.voices) {
        const Voice& v = b.recipe->voices[static_cast<size_t>(vi)];
        Event e;
        e.voice = vi;
        e.start = (at_step + n.step) * step_s;
        e.gain = n.gain;
        // Hits keep the instrument's own pitch, so transposing a pattern leaves them unchanged.
        if (n.hz == 0) {
          e.f0 = v.f0, e.f1 = v.f1;
        } else {
          double hz = n.hz * ratio;
          e.f0 = hz;
          // With pitch= only the ratio of the slide is used: pitch=200>100 makes a 440 Hz note
          // fall to 220. Without it slide= applies, so slide=12 takes 440 to 880.
          e.f1 = v.has_pitch ? hz * v.f1 / v.f0 : hz * std::pow(2.0, v.slide / 12.0);
        }
        // A fixed len= contains the release: len=0.5 with a release of 0.03 starts it at 0.47 s.
        // Otherwise the release follows the gate: 4 held steps of 0.125 s at gate 0.85 sound for
        // 0.425 s, then fade for another 0.03.
        if (v.len > 0) {
          e.total = v.len;
          e.gate = std::max(0.0, v.len - v.r);
        } else {
          e.gate = n.held * step_s * v.gate;
          e.total = e.gate + v.r;
        }
        e.seed = b.next_seed++;
        b.recipe->events.push_back(e);
      }
    }
  }
}

// Places patterns one after another. In "riff+5*2" the name is riff, the transposition 5 and the
// count 2; a transposition must stand before the count.
void parse_sequence(const Where& w, Builder& b, const std::vector<std::string>& f) {
  check(w, f.size() >= 3, "expected: sequence NAME PATTERN ...");
  // A new name starts at step 0. As this is a reference into the map, advancing pos also stores
  // where a later line of the same name goes on.
  int& pos = b.sequence_end[f[1]];
  for (size_t i = 2; i < f.size(); ++i) {
    const std::string& t = f[i];
    if (t == "|") continue;
    size_t cut = t.find_first_of("+-*");
    std::string name = t.substr(0, cut);
    double transpose = 0;
    int count = 1;
    size_t k = cut;
    if (k != std::string::npos && (t[k] == '+' || t[k] == '-')) {
      size_t star = t.find('*', k);
      // The text passed on keeps its sign, so "-7" is read as a negative number.
      transpose = number(w, t.substr(k, star == std::string::npos ? std::string::npos : star - k), "transpose");
      check(w, std::abs(transpose) <= 36, "transpose is at most 36 semitones");
      k = star;
    }
    if (k != std::string::npos) {
      if (t[k] != '*') w.fail("cannot read sequence item: " + t);
      double c = number(w, t.substr(k + 1), "repeat count");
      check(w, c >= 1 && c <= 256 && c == std::floor(c), "repeat count is 1 to 256");
      count = static_cast<int>(c);
    }
    for (int r = 0; r < count; ++r) {
      if (name == ".") {
        // With 4 steps per beat and 4 beats per bar a rest is 16 steps. Counts work here too:
        // ".*2" rests two bars.
        pos += b.steps_per_beat * b.beats_per_bar;
        if (pos * b.step_seconds() > kMaxSeconds) w.fail("sequence " + f[1] + " lasts more than 600 seconds");
        continue;
      }
      auto p = b.patterns.find(name);
      if (p == b.patterns.end()) w.fail("unknown pattern: " + name);
      // Tested in each round before the notes are added, so a large repeat count stops at the
      // limit instead of filling the event list first.
      if ((pos + p->second.steps) * b.step_seconds() > kMaxSeconds)
        w.fail("sequence " + f[1] + " lasts more than 600 seconds");
      add_note_events(w, b, p->second, pos, transpose);
      pos += p->second.steps;
    }
  }
  // The longest sequence sets the length of the song; shorter ones are silent for the remainder.
  b.song_steps = std::max(b.song_steps, pos);
  b.has_song = true;
  b.timing_used = true;
}

// Runs at "end", when all events are known. It sets the duration and refuses a sound that is
// empty, too long or too costly to render.
void finish(const Where& w, Builder& b) {
  SoundBank::Recipe& r = *b.recipe;
  double end = 0, voice_seconds = 0;
  for (const Event& e : r.events) {
    end = std::max(end, e.start + e.total);
    voice_seconds += e.total;
  }
  if (r.events.empty()) w.fail("sound " + b.name + " has no layer and no sequence");
  // A loop with sequences lasts a whole number of steps, so it repeats in time, and render() wraps
  // the notes that ring past that point. Other sounds last until their final event ends.
  r.duration = (r.loop && b.has_song) ? b.song_steps * b.step_seconds() : end;
  if (r.duration <= 0) w.fail("sound " + b.name + " has no length");
  // In the form !(x <= limit) a NaN fails as well, which x > limit would let through.
  if (!(end <= kMaxSeconds) || !(r.duration <= kMaxSeconds)) w.fail("sound " + b.name + " lasts more than 600 seconds");
  if (!(voice_seconds <= kMaxVoiceSeconds))
    w.fail("the notes of sound " + b.name + " last more than 3600 seconds together");
}

// Reads the sound blocks of one file into out. b is set only between "sound" and "end", which is
// how stray lines and unclosed blocks are noticed. The caller supplies seen, so load_folder can
// refuse a name that two files define.
void parse_file(const std::string& path, const std::string& text,
                std::map<std::string, std::shared_ptr<SoundBank::Recipe>>& out, std::set<std::string>& seen) {
  std::unique_ptr<Builder> b;
  for (const auto& line : parse_content_lines(text)) {
    Where w{path, line.number};
    const auto& f = line.fields;
    const std::string& key = f[0];
    if (key == "sound") {
      if (b) w.fail("sound " + b->name + " (line " + std::to_string(b->line) + ") has no end");
      check(w, f.size() == 2, "expected: sound NAME");
      if (seen.count(f[1])) w.fail("sound " + f[1] + " is defined twice");
      b = std::make_unique<Builder>();
      b->name = f[1];
      b->line = line.number;
      continue;
    }
    if (!b) w.fail("'" + key + "' outside a sound block (start one with: sound NAME)");
    SoundBank::Recipe& r = *b->recipe;
    if (key == "end") {
      check(w, f.size() == 1, "expected: end");
      // Must come before the recipe is put into out, as it fills in the duration and may still
      // throw.
      finish(w, *b);
      seen.insert(b->name);
      out[b->name] = b->recipe;
      b.reset();
    } else if (key == "peak") {
      check(w, f.size() == 2, "expected: peak DBFS");
      double db = number(w, f[1], "peak");
      check(w, db <= -0.5 && db >= -60, "peak is from -60 to -0.5 dBFS");
      // -6 dBFS becomes 10^(-0.3), about 0.501 of full scale.
      r.peak = std::pow(10.0, db / 20);
    } else if (key == "limit") {
      check(w, f.size() == 2, "expected: limit DB");
      double db = number(w, f[1], "limit");
      check(w, db < 0 && db >= -24, "limit is from -24 to below 0 dB");
      // -8 dB becomes 10^(-0.4), so the ceiling is about 0.398 of the loudest sample.
      r.knee = std::pow(10.0, db / 20);
    } else if (key == "loop") {
      check(w, f.size() == 1, "expected: loop");
      r.loop = true;
    } else if (key == "layer") {
      check(w, f.size() >= 2, "expected: layer WAVE key=value ...");
      Voice v = parse_voice(w, f, 1, true);
      if (r.events.size() + static_cast<size_t>(v.repeat) > kMaxEvents)
        w.fail("sound " + b->name + " has more than " + std::to_string(kMaxEvents) + " notes");
      int vi = static_cast<int>(r.voices.size());
      r.voices.push_back(v);
      // at=1 with repeat=3,0.5 starts the layer at 1, 1.5 and 2 seconds, each time with a new
      // seed.
      for (int k = 0; k < v.repeat; ++k) {
        Event e;
        e.voice = vi;
        e.start = v.at + k * v.every;
        e.f0 = v.f0, e.f1 = v.f1;
        e.total = v.len;
        e.gate = std::max(0.0, v.len - v.r);
        e.seed = b->next_seed++;
        r.events.push_back(e);
      }
    } else if (key == "tempo" || key == "steps" || key == "bar") {
      check(w, f.size() == 2, "expected: " + key + " NUMBER");
      // Sequences turn steps into seconds as they are read. A later change of tempo would leave
      // those notes at the old speed while the song length used the new one.
      check(w, !b->timing_used, key + " must come before the patterns and sequences");
      double v = number(w, f[1], key);
      if (key == "tempo") {
        check(w, v >= 20 && v <= 400, "tempo is 20 to 400 beats per minute");
        b->tempo = v;
      } else {
        check(w, v >= 1 && v <= 16 && v == std::floor(v), key + " is a whole number from 1 to 16");
        (key == "steps" ? b->steps_per_beat : b->beats_per_bar) = static_cast<int>(v);
      }
    } else if (key == "instrument") {
      check(w, f.size() >= 3, "expected: instrument NAME WAVE key=value ...");
      Voice v = parse_voice(w, f, 2, false);
      // The size before push_back is the index the new voice will get. A repeated instrument name
      // adds another index and so stacks a layer.
      b->instruments[f[1]].push_back(static_cast<int>(r.voices.size()));
      r.voices.push_back(v);
    } else if (key == "pattern") {
      parse_pattern(w, *b, f);
    } else if (key == "sequence") {
      parse_sequence(w, *b, f);
    } else {
      w.fail("unknown line: " + key);
    }
  }
  // The text ended inside a block; the error points at the line where the block began.
  if (b) Where{path, b->line}.fail("sound " + b->name + " has no end");
}

// ---------------------------------------------------------------- rendering

struct Rng {
  // Must not be 0: the shifts would keep it at 0 and each sample would be -1.
  std::uint32_t s;
  float next() {
    s ^= s << 13;
    s ^= s >> 17;
    s ^= s << 5;
    return static_cast<float>(s) * (2.0f / 4294967296.0f) - 1.0f;
  }
};

// The correction that takes the corners off a jump in a naive waveform.
inline double blep(double t, double dt) {
  // t is the phase from 0 to 1 and dt the phase step of one sample, so only the samples right
  // beside the jump are changed. A saw at phase 0 becomes -1 - (-1) = 0, the middle of its drop.
  if (t < dt) {
    t /= dt;
    return t + t - t * t - 1;
  }
  if (t > 1 - dt) {
    t = (t - 1) / dt;
    return t * t + t + t + 1;
  }
  return 0;
}

// Gives the sample at phase ph without moving the phase on; the caller does that. Only noise
// changes state, through rng.
inline double osc(Wave w, double ph, double dt, double duty, Rng& rng) {
  switch (w) {
    case Wave::Sine:
      return std::sin(2 * kPi * ph);
    case Wave::Saw:
      return 2 * ph - 1 - blep(ph, dt);
    case Wave::Square: {
      double v = ph < duty ? 1 : -1;
      // A square jumps twice: up at phase 0 and down at phase duty. The second correction needs
      // the phase measured from duty, wrapped back into 0 to 1.
      v += blep(ph, dt);
      double p2 = ph - duty;
      if (p2 < 0) p2 += 1;
      v -= blep(p2, dt);
      // Centre narrow pulses.
      return v - (2 * duty - 1);
    }
    case Wave::Triangle:
      // Rises from -1 to 1 in the first half and falls back in the second. It has corners but no
      // jump, so it needs no correction.
      return ph < 0.5 ? 4 * ph - 1 : 3 - 4 * ph;
    case Wave::Noise:
      return rng.next();
  }
  return 0;
}

// Trapezoidal state-variable filter.
struct Svf {
  double ic1 = 0, ic2 = 0, a1 = 0, a2 = 0, a3 = 0, k = 1.4;
  // Changes only the coefficients and leaves ic1 and ic2 alone, so a sweep can retune a running
  // filter without losing its state.
  void tune(double fc, double q, double rate) {
    // tan grows without bound towards half the sample rate, so the cutoff stays below it: at 44100
    // Hz, 22000 is lowered to 19845.
    fc = std::clamp(fc, 10.0, rate * 0.45);
    double g = std::tan(kPi * fc / rate);
    k = 1 / q;
    a1 = 1 / (1 + g * (g + k));
    a2 = g * a1;
    a3 = g * a2;
  }
  double run(double x, FilterKind kind) {
    // One step yields all three outputs: v1 is the band, v2 the low part, and the high part is
    // what remains of the input. ic1 and ic2 carry the state to the next sample.
    double v3 = x - ic2;
    double v1 = a1 * ic1 + a2 * v3;
    double v2 = ic2 + a2 * ic1 + a3 * v3;
    ic1 = 2 * v1 - ic1;
    ic2 = 2 * v2 - ic2;
    switch (kind) {
      case FilterKind::Low:
        return v2;
      case FilterKind::High:
        return x - k * v1 - v2;
      case FilterKind::Band:
        // Scaled by k = 1 / q, so the level at the centre frequency stays 1 however sharp the
        // filter is.
        return k * v1;
    }
    return v2;
  }
};

// The level at t seconds into a note whose release starts at gate. The attack is a straight line,
// while decay and release follow a square curve, fast at first.
inline double envelope(const Voice& v, double t, double gate) {
  auto held = [&](double u) {
    if (u < v.a) return u / v.a;
    u -= v.a;
    if (u < v.d) {
      double x = 1 - u / v.d;
      // Halfway through the decay with s = 0.7 this is 0.7 + 0.3 * 0.25 = 0.775.
      return v.s + (1 - v.s) * x * x;
    }
    return v.s;
  };
  if (t < gate) return held(t);
  // The release starts from the level reached at the gate, even within the attack: an attack of
  // 0.1 s cut at 0.05 s falls from 0.5, with no jump.
  double from = held(gate);
  if (v.r <= 0) return 0;
  double x = 1 - (t - gate) / v.r;
  return x <= 0 ? 0 : from * x * x;
}

// Adds one event to a stereo buffer of `frames` frames.
void render_event(const Voice& v0, const Event& e, int rate, float* out, size_t frames) {
  // A copy, because the attack and release are raised below while the recipe must stay as it was
  // parsed.
  Voice v = v0;
  // The shortest attack and release that do not click.
  v.a = std::max(v.a, 0.0015);
  v.r = std::max(v.r, 0.004);
  double gate = e.gate, total = e.total;
  // A raised release must still fit into the total, so the gate moves forward: a total of 0.5 with
  // release 0 gets its gate at 0.496.
  if (gate + v.r > total) gate = std::max(0.0, total - v.r);

  size_t first = static_cast<size_t>(std::llround(e.start * rate));
  if (first >= frames) return;
  // first is below frames here, so the subtraction cannot wrap; notes past the end of the buffer
  // are cut.
  size_t n = std::min(static_cast<size_t>(std::llround(total * rate)), frames - first);

  const double inv_rate = 1.0 / rate;
  double glide_s = (v.glide > 0 ? v.glide : total);
  // At least 1, as the next line divides by it. With a glide= longer than the note, the slide is
  // cut off before it reaches f1.
  size_t glide_n = std::max<size_t>(1, static_cast<size_t>(glide_s * rate));
  // Multiplying by the same factor for each sample makes the slide even in pitch rather than in
  // Hz.
  double fmul = std::pow(e.f1 / e.f0, 1.0 / static_cast<double>(glide_n));
  double f = e.f0;

  // Fresh filters for each event, so nothing rings over from an earlier note.
  std::vector<Svf> filters(v.filters.size());
  std::vector<double> fc(v.filters.size()), fc_mul(v.filters.size());
  bool sweeping = false;
  for (size_t i = 0; i < v.filters.size(); ++i) {
    fc[i] = v.filters[i].from;
    // Sweeps use a factor for each sample as well, reaching the target at the end of the frames
    // that are rendered.
    fc_mul[i] = std::pow(v.filters[i].to / v.filters[i].from, 1.0 / std::max<double>(1, static_cast<double>(n)));
    if (v.filters[i].to != v.filters[i].from) sweeping = true;
    filters[i].tune(fc[i], v.q, rate);
  }

  // Keeps the combined power the same at each place: pan=0 gives both sides 1, pan=-1 gives about
  // 1.414 on the left and 0 on the right.
  double theta = (v.pan + 1) * kPi / 4;
  double gl = std::cos(theta) * std::sqrt(2.0), gr = std::sin(theta) * std::sqrt(2.0);
  double amp = v.vol * e.gain;
  // 1200 cents are an octave, so unison=10 gives a ratio of about 1.0058.
  double uni_ratio = std::pow(2.0, v.unison / 1200);
  double ph = 0, ph2 = 0.37;
  // The multiplication, which wraps at 32 bits, moves neighbouring seeds far apart so that
  // successive notes do not start with similar noise.
  Rng rng{e.seed * 2654435761u + 12345u};
  if (rng.s == 0) rng.s = 1;
  // Fixed-pitch noise gives no phase to continue, so the partner is silent.
  const bool uni = v.unison != 0 && v.wave != Wave::Noise;

  float* o = out + first * 2;
  for (size_t i = 0; i < n; ++i) {
    double t = static_cast<double>(i) * inv_rate;
    // Vibrato bends this copy only; f keeps following the slide undisturbed.
    double fi = f;
    if (v.vib_depth > 0 && t > v.vib_delay) {
      // The depth grows over 0.12 s after the delay, so the pitch does not start to swing all at
      // once.
      double ramp = std::min(1.0, (t - v.vib_delay) / 0.12);
      fi *= std::exp2(v.vib_depth * ramp / 12 * std::sin(2 * kPi * v.vib_rate * (t - v.vib_delay)));
    }
    // With at most half a cycle per sample the phase stays below 1.5, so one subtraction is enough
    // to bring it back under 1.
    double dt = std::min(fi * inv_rate, 0.5);
    double x = osc(v.wave, ph, dt, v.duty, rng);
    ph += dt;
    if (ph >= 1) ph -= 1;
    if (uni) {
      double dt2 = std::min(dt * uni_ratio, 0.5);
      // Two oscillators can add up to 2; the factor keeps the pair within about 1.2.
      x = 0.6 * (x + osc(v.wave, ph2, dt2, v.duty, rng));
      ph2 += dt2;
      if (ph2 >= 1) ph2 -= 1;
    }
    // Once the glide is over, f stops changing and the note stays at its final pitch.
    if (i < glide_n) f *= fmul;
    for (size_t k = 0; k < filters.size(); ++k) {
      // Retuning costs a tan, so it happens every 16 samples, and the cutoff then moves by 16
      // samples' worth at once.
      if (sweeping && (i & 15) == 0) {
        filters[k].tune(fc[k], v.q, rate);
        fc[k] *= std::pow(fc_mul[k], 16);
      }
      x = filters[k].run(x, v.filters[k].kind);
    }
    double g = amp * envelope(v, t, gate);
    // The factor starts at 1 and dips to 1 - depth: a depth of 0.4 swings between 1 and 0.6.
    if (v.trem_depth > 0) g *= 1 - v.trem_depth * (0.5 - 0.5 * std::cos(2 * kPi * v.trem_rate * t));
    float s = static_cast<float>(x * g);
    // Added, not stored, since other notes may already sound in the same frames.
    o[2 * i] += s * static_cast<float>(gl);
    o[2 * i + 1] += s * static_cast<float>(gr);
  }
}

size_t frames_of(double seconds, int rate) { return static_cast<size_t>(std::llround(seconds * rate)); }

// A look-ahead limiter: the gain falls smoothly just before a sample would
// pass the ceiling and recovers slowly after, so loud hits are tamed
// without the crackle of clipping.
void limit(std::vector<float>& mix, float ceiling, int rate) {
  const size_t n = mix.size() / 2;
  // 4 ms, which is 176 frames at 44100 Hz. It serves as both the look-ahead and the averaging
  // length, and the smoothing below relies on the two being equal.
  const size_t ahead = std::max<size_t>(1, frames_of(0.004, rate));
  const float recover = static_cast<float>(1 - std::exp(-1.0 / (0.08 * rate)));
  std::vector<float> g(n);
  float held = 1;
  for (size_t i = 0; i < n; ++i) {
    // Both channels get one gain, taken from the louder of them, so the limiter does not shift
    // sounds sideways.
    float p = std::max(std::abs(mix[2 * i]), std::abs(mix[2 * i + 1]));
    // A frame at 0.8 under a ceiling of 0.4 needs a gain of 0.5. Silent frames take the other
    // branch, so nothing is divided by 0.
    float need = p > ceiling ? ceiling / p : 1;
    // Falls at once to what is needed, then closes a small part of the gap to 1 with each frame.
    held = std::min(need, held + (1 - held) * recover);
    g[i] = held;
  }
  // The lowest gain of the coming `ahead` frames ...
  std::vector<float> low(n);
  std::deque<size_t> window;  // frames whose gains rise from the front
  // Goes backwards so the window holds only coming frames. A later frame whose gain is no lower
  // can be dropped, as it can no longer be the minimum; each index enters and leaves at most once,
  // so the work grows in line with n.
  for (size_t i = n; i-- > 0;) {
    while (!window.empty() && g[window.back()] >= g[i]) window.pop_back();
    window.push_back(i);
    while (window.front() > i + ahead) window.pop_front();
    low[i] = g[window.front()];
  }
  // ... averaged over the past `ahead` frames, which reaches that lowest
  // gain by the time the loud frame plays.
  double sum = 0;
  for (size_t i = 0; i < n; ++i) {
    sum += low[i];
    if (i >= ahead) sum -= low[i - ahead];
    // The first frames divide by as many values as have been added, frame 3 by 4, so the start is
    // not turned down for want of a past.
    float gain = static_cast<float>(sum / static_cast<double>(std::min(i + 1, ahead)));
    mix[2 * i] *= gain;
    mix[2 * i + 1] *= gain;
  }
}

}  // namespace

// All files are parsed into a separate map first, so an error in one of them leaves the bank as it
// was. Loaded sounds then replace those of the same name.
void SoundBank::load_folder(const std::string& folder) {
  std::vector<std::string> files;
  std::error_code ec;
  for (const auto& entry : std::filesystem::directory_iterator(folder, ec))
    if (entry.path().extension() == ".sound") files.push_back(entry.path().string());
  // A folder that cannot be opened sets ec and gives an empty loop instead of throwing, so it is
  // reported here.
  if (ec) throw ContentError(folder, 0, "cannot read the sound folder");
  // The directory order is unspecified; sorting makes a duplicate name get reported in the same
  // file each time.
  std::sort(files.begin(), files.end());
  std::map<std::string, std::shared_ptr<Recipe>> loaded;
  std::set<std::string> seen;
  for (const auto& file : files) parse_file(file, read_content_file(file), loaded, seen);
  for (auto& [n, r] : loaded) recipes_[n] = r;
}

// seen starts empty, so a sound already in the bank is replaced, while a name defined twice within
// this text is still an error.
void SoundBank::load_text(const std::string& path, const std::string& text) {
  std::map<std::string, std::shared_ptr<Recipe>> loaded;
  std::set<std::string> seen;
  parse_file(path, text, loaded, seen);
  for (auto& [n, r] : loaded) recipes_[n] = r;
}

bool SoundBank::has(const std::string& name) const { return recipes_.count(name) != 0; }

std::vector<std::string> SoundBank::names() const {
  std::vector<std::string> out;
  for (const auto& [n, r] : recipes_) out.push_back(n);
  return out;
}

double SoundBank::duration(const std::string& name) const {
  auto it = recipes_.find(name);
  return it == recipes_.end() ? 0 : it->second->duration;
}

// Returns interleaved stereo, left sample first, or nothing for an unknown name, a rate of 0 or
// less, or a length that rounds to 0 frames. Voices are mixed first, then come loop wrapping,
// fades, the limiter and last the scaling to the peak.
std::vector<std::int16_t> SoundBank::render(const std::string& name, int rate) const {
  std::vector<std::int16_t> out;
  auto it = recipes_.find(name);
  if (it == recipes_.end() || rate <= 0) return out;
  const Recipe& r = *it->second;
  const size_t frames = frames_of(r.duration, rate);
  if (frames == 0) return out;

  // Tails of a loop run past its end and wrap round to its start.
  double end = r.duration;
  for (const Event& e : r.events) end = std::max(end, e.start + e.total);
  // The extra frame makes room for render_event(), which rounds start and length separately and
  // may so end one frame later than the rounded sum.
  size_t buf_frames = std::max(frames, frames_of(end, rate) + 1);
  if (!r.loop) buf_frames = frames;

  std::vector<float> mix(buf_frames * 2, 0.0f);
  std::vector<float> bus;
  // Goes voice by voice, because an echo must hear all notes of its own voice and none of the
  // others.
  for (size_t vi = 0; vi < r.voices.size(); ++vi) {
    const Voice& v = r.voices[vi];
    bool echo = v.echo_delay > 0 && v.echo_feedback > 0;
    if (echo) bus.assign(buf_frames * 2, 0.0f);
    float* target = echo ? bus.data() : mix.data();
    for (const Event& e : r.events)
      if (e.voice == static_cast<int>(vi)) render_event(v, e, rate, target, buf_frames);
    if (!echo) continue;
    // At least one frame, so that a frame does not feed on itself.
    size_t d = std::max<size_t>(1, frames_of(v.echo_delay, rate));
    float fb = static_cast<float>(v.echo_feedback);
    for (size_t i = d; i < buf_frames; ++i) {
      // Reads the opposite channel d frames back, so repeats change sides. Those frames already
      // hold their own echoes, which makes the series go on: with a feedback of 0.5 the levels are
      // 0.5, 0.25, 0.125.
      bus[2 * i] += fb * bus[2 * (i - d) + 1];
      bus[2 * i + 1] += fb * bus[2 * (i - d)];
    }
    for (size_t i = 0; i < mix.size(); ++i) mix[i] += bus[i];
  }
  if (r.loop)
    for (size_t i = frames; i < buf_frames; ++i) {
      // The remainder lets a tail longer than the loop wrap more than once. Reads stay past the
      // loop's end and writes before it, so nothing is added twice.
      mix[2 * (i % frames)] += mix[2 * i];
      mix[2 * (i % frames) + 1] += mix[2 * i + 1];
    }
  mix.resize(frames * 2);

  // Short fades so that neither end clicks; loops get longer ones, as the
  // game restarts them after a small gap.
  size_t fade_in = std::min(frames / 4, frames_of(r.loop ? 0.02 : 0.001, rate));
  // A quarter of the sound at most, so the two fades cannot overlap in a very short one.
  size_t fade_out = std::min(frames / 4, frames_of(r.loop ? 0.02 : 0.006, rate));
  for (size_t i = 0; i < fade_in; ++i) {
    float g = static_cast<float>(i) / static_cast<float>(fade_in);
    mix[2 * i] *= g, mix[2 * i + 1] *= g;
  }
  for (size_t i = 0; i < fade_out; ++i) {
    float g = static_cast<float>(i) / static_cast<float>(fade_out);
    // Counts back from the final frame, which gets a gain of 0.
    size_t j = frames - 1 - i;
    mix[2 * j] *= g, mix[2 * j + 1] *= g;
  }

  auto peak_of = [&] {
    float p = 0;
    for (float s : mix) p = std::max(p, std::abs(s));
    return p;
  };
  // Measured after wrapping and fading, as both can change which sample is the loudest.
  float peak = peak_of();
  if (peak > 0 && r.knee > 0) {
    // The ceiling is relative to this mix: a knee of 0.398 and a peak of 2 give 0.796. The peak is
    // then measured again, so the scaling below lifts the quieter parts by what the limiter took
    // off.
    limit(mix, static_cast<float>(r.knee) * peak, rate);
    peak = peak_of();
  }
  out.resize(frames * 2);
  // Brings the loudest sample to the recipe's level: r.peak 0.5 with a mix peak of 2 gives
  // 8191.75, so that sample lands near 16384. A silent mix gets 0 rather than a division by 0.
  const double scale = peak > 0 ? r.peak * 32767.0 / peak : 0;
  for (size_t i = 0; i < out.size(); ++i) {
    // The clamp keeps a rounding error at the top from overflowing the 16-bit cast.
    double s = std::clamp(static_cast<double>(mix[i]) * scale, -32767.0, 32767.0);
    out[i] = static_cast<std::int16_t>(std::lrint(s));
  }
  return out;
}

}  // namespace cw
