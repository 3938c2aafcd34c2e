// The content loaders: any text is read or refused with a ContentError
// naming its file and line, never anything worse; what is read can be
// used (pictures looked up, sounds rendered, zones hit). The first byte
// picks the loader, the rest is the file.
#include <cstdlib>

#include "audio/synth.h"
#include "base/content.h"
#include "engine/pictures.h"
#include "fuzz_game.h"
#include "heroes/zone_map.h"

namespace {

void keyed_text(const std::string& text) {
  cw::KeyedText k = cw::KeyedText::parse("fuzz.txt", text);
  for (const std::string& key : k.keys()) {
    k.list(key);
    k.line_of(key);
    try {
      k.get(key);
    } catch (const cw::ContentError& e) {
      if (e.line() <= 0) std::abort();  // a key given twice names its line
    }
  }
}

void pictures(const std::string& text) {
  cw::Pictures p;
  p.load_text("fuzz.pics", text);
  for (size_t i = 0; i < p.size(); ++i) {
    const cw::PictureInfo& info = p.info(static_cast<cw::PictureId>(i));
    if (info.frames.empty() || !(info.width > 0) || !(info.height > 0)) std::abort();
    if (p.id(info.name) != static_cast<cw::PictureId>(i)) std::abort();
  }
}

void sounds(const std::string& text) {
  cw::SoundBank bank;
  bank.load_text("fuzz.sound", text);
  for (const std::string& name : bank.names()) {
    const double seconds = bank.duration(name);
    if (!(seconds > 0 && seconds <= 600)) std::abort();
    // A low rate keeps each run short; the sizes still follow the length.
    constexpr int kRate = 2000;
    const std::vector<std::int16_t> samples = bank.render(name, kRate);
    if (samples.size() != 2 * static_cast<size_t>(std::llround(seconds * kRate))) std::abort();
  }
}

void zone_regions(const std::string& text) {
  cw::ZoneMap map = cw::parse_zone_map("fuzz_regions.txt", text);
  for (double y = -10; y <= 410; y += 15)
    for (double x = -10; x <= 350; x += 15) {
      int z = map.zone_at(x, y);
      if (z < -1 || z >= cw::kZones) std::abort();
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  const std::string text = cw::fuzz::input_text(data + 1, size - 1);
  try {
    switch (data[0] % 4) {
      case 0: keyed_text(text); break;
      case 1: pictures(text); break;
      case 2: sounds(text); break;
      case 3: zone_regions(text); break;
    }
  } catch (const cw::ContentError& e) {
    // Refused, as it should be: the message names the file.
    if (std::string(e.what()).rfind(e.file(), 0) != 0) std::abort();
  }
  return 0;
}
