/*
 * Turns the command line into an Options record in one pass from left to right, and holds the help
 * text printed for it. Parsing stops at the first argument that is wrong and reports it as text in
 * the result's error, with no exception let out for a malformed number. Once the loop is through,
 * rules that join two options are checked, then the output paths are tried on the disk. That last
 * step has side effects: it can create the journal file and the contact-sheet folder.
 */
#include "base/options.h"

#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <stdexcept>

#include "base/clock.h"

namespace cw {

// This text is kept by hand and the parser does not consult it, so a new option has to be added
// both here and in parse_options.
std::string usage() {
  return "Usage: capeworks [options]\n"
         "  --help               show this help and exit\n"
         "  --version            show the version and exit\n"
         "  --data-dir DIR       keep the save file in DIR instead of the user's data folder\n"
         "  --seed N             fix the random generator's seed\n"
         "  --platform NAME      android, ios or other: which phone's services to simulate\n"
         "  --offline            behave as if the device had no network connection\n"
         "  --scale F            window scale (canvas 360 x 640 times F)\n"
         "  --headless           no window and no audio device; frames run on a virtual clock\n"
         "  --script FILE        run the commands of FILE, then end the game\n"
         "  --real-time          with --headless: frames keep the real pace (a save a second, as in play)\n"
         "  --now TIME           start the clock at TIME (ISO 8601 in UTC, e.g. 2026-12-22T09:00:00Z)\n"
         "  --journal FILE       append one line to FILE for every call of a platform service\n"
         "  --contact-sheet DIR  write a PNG of every catalogue's pictures and pages of every window into DIR and exit\n"
         "  --content-dir DIR    read the game's content from DIR instead of beside the program\n"
         "  --verbose            show what the audio drivers say while the sound starts\n"
         "  --stats              at game end, print frames stepped, drawn and presented and drawn frame times\n"
         "  --no-frame-skip      present every drawn frame, even one that looks like the last\n"
         "  --renderer NAME      auto, software or accelerated: how frames are drawn and presented\n";
}

namespace {

// The files the options name for writing: a journal that cannot be opened
// or a contact-sheet folder that cannot be made is a wrong option, told at
// once rather than found (or lost) later.
std::string check_outputs(const Options& o) {
  if (!o.journal.empty()) {
    // Append mode creates a missing file but leaves the lines of an existing journal as they are;
    // "w" would empty it at every start.
    std::FILE* f = std::fopen(o.journal.c_str(), "a");
    if (!f) return "--journal cannot write to '" + o.journal + "': " + std::strerror(errno);
    std::fclose(f);
  }
  if (!o.contact_sheet.empty()) {
    std::error_code ec;
    // A folder that is already there is no error, though the call then returns false; that is why
    // ec is tested and not the result.
    std::filesystem::create_directories(o.contact_sheet, ec);
    // If ec is already set, the || stops before is_directory can overwrite it, so the message
    // still tells why the folder could not be made.
    if (ec || !std::filesystem::is_directory(o.contact_sheet, ec))
      return "--contact-sheet cannot make the folder '" + o.contact_sheet + "'" + (ec ? ": " + ec.message() : "");
  }
  return "";
}

}  // namespace

// The first element is read as an option, so the caller leaves the program's name out. When an
// option with a value is repeated, the last one wins.
ParseResult parse_options(const std::vector<std::string>& args) {
  ParseResult r;
  Options& o = r.options;
  // Returns a copy of the result as it stands, with the options read before the mistake still
  // filled in; callers go by error, not by those.
  auto fail = [&](const std::string& e) {
    r.error = e;
    return r;
  };
  for (size_t i = 0; i < args.size(); ++i) {
    const std::string& a = args[i];
    // Moves i on to the value, so the loop's own ++i then steps past it. The next argument is
    // taken whatever it looks like: "--script --headless" names a script "--headless" and leaves
    // headless off.
    auto value = [&](std::string& out) -> bool {
      if (i + 1 >= args.size()) return false;
      out = args[++i];
      return true;
    };
    std::string v;
    if (a == "--help" || a == "-h") o.help = true;
    else if (a == "--version") o.version = true;
    else if (a == "--headless") o.headless = true;
    else if (a == "--real-time") o.real_time = true;
    else if (a == "--offline") o.offline = true;
    else if (a == "--stats") o.stats = true;
    else if (a == "--no-frame-skip") o.frame_skip = false;
    else if (a == "--verbose") o.verbose = true;
    else if (a == "--data-dir") {
      // An empty folder is refused because "" in Options already means that the option was not
      // given.
      if (!value(o.data_dir) || o.data_dir.empty()) return fail("--data-dir needs a folder");
    } else if (a == "--script") {
      if (!value(o.script) || o.script.empty()) return fail("--script needs a file");
    } else if (a == "--journal") {
      if (!value(o.journal) || o.journal.empty()) return fail("--journal needs a file");
    } else if (a == "--contact-sheet") {
      if (!value(o.contact_sheet) || o.contact_sheet.empty()) return fail("--contact-sheet needs a folder");
    } else if (a == "--content-dir") {
      if (!value(o.content_dir) || o.content_dir.empty()) return fail("--content-dir needs a folder");
    } else if (a == "--renderer") {
      if (!value(v)) return fail("--renderer needs auto, software or accelerated");
      if (v == "auto") o.renderer = RendererChoice::Auto;
      else if (v == "software") o.renderer = RendererChoice::Software;
      else if (v == "accelerated") o.renderer = RendererChoice::Accelerated;
      else return fail("--renderer needs auto, software or accelerated, not '" + v + "'");
    } else if (a == "--seed") {
      if (!value(v)) return fail("--seed needs a number");
      try {
        size_t used = 0;
        unsigned long long n = std::stoull(v, &used);
        // stoull stops quietly at the first character it cannot use: "12x" gives 12 with used 2 of
        // 3. It also accepts "-1" and wraps it to a huge number, hence the look at the sign. The
        // throw shares the catch with stoull's own errors for no digits and for overflow.
        if (used != v.size() || v[0] == '-') throw std::invalid_argument(v);
        o.seed = n;
      } catch (const std::exception&) {
        return fail("--seed needs a whole number, not '" + v + "'");
      }
    } else if (a == "--platform") {
      if (!value(v)) return fail("--platform needs android, ios or other");
      if (v == "android") o.platform = PlatformKind::Android;
      else if (v == "ios") o.platform = PlatformKind::IOS;
      else if (v == "other") o.platform = PlatformKind::Other;
      else return fail("unknown platform '" + v + "' (android, ios or other)");
    } else if (a == "--scale") {
      if (!value(v)) return fail("--scale needs a number");
      try {
        size_t used = 0;
        o.scale = std::stod(v, &used);
        // Written as a negated range so that "nan", which stod accepts and which fails both
        // comparisons, is refused too. The default 0 lies outside the range, so it cannot be asked
        // for by hand.
        if (used != v.size() || !(o.scale >= 0.25 && o.scale <= 8)) throw std::invalid_argument(v);
      } catch (const std::exception&) {
        return fail("--scale needs a number from 0.25 to 8, not '" + v + "'");
      }
    } else if (a == "--now") {
      if (!value(v)) return fail("--now needs a time");
      double days = 0;
      if (!parse_iso8601(v, days)) return fail("--now needs an ISO 8601 time in UTC, not '" + v + "'");
      o.now = days;
    } else {
      return fail("unknown option '" + a + "'");
    }
  }
  // Tested after the loop so that the order of the options does not matter: "--script f
  // --headless" is as good as the reverse.
  if (!o.script.empty() && !o.headless) return fail("--script needs --headless");
  if (o.real_time && !o.headless) return fail("--real-time needs --headless");
  // Skipped for help and version, so that asking for either leaves no file or folder behind.
  if (!o.help && !o.version) r.error = check_outputs(o);
  return r;
}

}  // namespace cw
