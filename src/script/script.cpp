/*
 * Turns script text into commands and plays them in order against a running game reached through
 * ScriptHost. Parsing is a separate step that only splits lines into words, so a wrong command
 * name or argument shows up when run_script reaches it, after the earlier commands have already
 * acted. Each command checks its arguments first, then runs frames, answers a dialog, writes a
 * dump or compares what the game shows. Commands share no state here except the host, so each one
 * finds the game as the previous one left it.
 */
#include "script/script.h"

#include <cmath>
#include <cstdio>
#include <fstream>
#include <sstream>

namespace cw {

// The three named colours must match exactly in r, g and b. Others are written in hex, so 255,
// 128, 0 gives "#ff8000".
std::string color_name(const Color& c) {
  if (c.r == kWhite.r && c.g == kWhite.g && c.b == kWhite.b) return "white";
  if (c.r == kHighlight.r && c.g == kHighlight.g && c.b == kHighlight.b) return "highlight";
  if (c.r == kRed.r && c.g == kRed.g && c.b == kRed.b) return "red";
  char buf[16];
  std::snprintf(buf, sizeof buf, "#%02x%02x%02x", c.r, c.g, c.b);
  return buf;
}

namespace {

// Appends the words of one line to out. A quote opens a quoted word only at the word's start, so
// a"b stays one word with its quote. The closing quote ends the word even with no blank after it,
// and "" gives an empty argument.
bool split_line(const std::string& line, std::vector<std::string>& out, std::string& error) {
  size_t i = 0;
  while (i < line.size()) {
    while (i < line.size() && (line[i] == ' ' || line[i] == '\t')) ++i;
    // Without this, blanks at the end of the line would add an empty word.
    if (i >= line.size()) break;
    std::string tok;
    if (line[i] == '"') {
      ++i;
      bool closed = false;
      while (i < line.size()) {
        char c = line[i++];
        // The character after a backslash is consumed here, so an escaped quote does not close the
        // word. \n becomes a line break; other characters stand for themselves.
        if (c == '\\' && i < line.size()) {
          char n = line[i++];
          tok += n == 'n' ? '\n' : n;
        } else if (c == '"') {
          closed = true;
          break;
        } else {
          tok += c;
        }
      }
      if (!closed) {
        error = "unclosed quote";
        return false;
      }
    } else {
      while (i < line.size() && line[i] != ' ' && line[i] != '\t') tok += line[i++];
    }
    out.push_back(tok);
  }
  return true;
}

// A finite number written out in full ("nan", "inf" and overflowing
// numbers are refused).
bool to_number(const std::string& s, double& v) {
  // stod throws when no number begins the text or when it is out of range. It also stops quietly
  // at the first character it cannot use, so comparing used with the size is what refuses "12px".
  // v may have been changed even when the result is false.
  try {
    size_t used = 0;
    v = std::stod(s, &used);
    return used == s.size() && std::isfinite(v);
  } catch (const std::exception&) {
    return false;
  }
}

// What a script may ask for: points on the canvas, waits of up to a day of
// frames, drags of up to a minute, time away of up to about thirty years.
constexpr double kMaxWaitFrames = 24.0 * 3600 * kFps;
// At 60 frames per second this is 3600, the number the drag error message states.
constexpr double kMaxDragFrames = 60.0 * kFps;
constexpr double kMaxAwaySeconds = 1e9;
constexpr double kMaxButtonCount = 10000;

// The edges count as on the canvas, so the point 360, 640 passes.
bool on_canvas(double x, double y) { return x >= 0 && x <= kCanvasWidth && y >= 0 && y <= kCanvasHeight; }
bool whole(double v, double lo, double hi) { return v == std::floor(v) && v >= lo && v <= hi; }

// Undoes the quoting of a value in the state's text; a value without quotes at both ends comes
// back unchanged.
std::string unquote_value(const std::string& v) {
  if (v.size() < 2 || v.front() != '"' || v.back() != '"') return v;
  std::string out;
  for (size_t i = 1; i + 1 < v.size(); ++i) {
    // The bound keeps the closing quote out of an escape: a backslash just before it is copied as
    // an ordinary character.
    if (v[i] == '\\' && i + 2 < v.size()) {
      char n = v[++i];
      switch (n) {
        case 'n': out += '\n'; break;
        case 'r': out += '\r'; break;
        case 't': out += '\t'; break;
        case 'x': {
          unsigned x = 0;
          // Reads two hex digits as one byte, so \x41 gives "A". The step of 2 then passes over
          // those digits.
          std::sscanf(v.substr(i + 1, 2).c_str(), "%2x", &x);
          out += static_cast<char>(x);
          i += 2;
          break;
        }
        default: out += n;
      }
    } else {
      out += v[i];
    }
  }
  return out;
}

// Binary mode keeps line breaks as they are on each platform.
bool write_file(const std::string& path, const std::string& bytes) {
  std::ofstream out(path, std::ios::binary);
  out << bytes;
  return static_cast<bool>(out);
}

std::string format_number(double v) {
  if (v == std::floor(v) && std::fabs(v) < 1e15) return std::to_string(static_cast<long long>(v));
  char buf[32];
  std::snprintf(buf, sizeof buf, "%g", v);
  return buf;
}

}  // namespace

// Appends to out, and on an error the commands from earlier lines remain there, so callers must
// check the result before running them.
bool parse_script(const std::string& text, std::vector<ScriptCommand>& out, std::string& error) {
  std::istringstream in(text);
  std::string raw;
  int number = 0;
  while (std::getline(in, raw)) {
    // Counted before blank lines and comments are skipped, so messages give the line number an
    // editor shows.
    ++number;
    size_t b = raw.find_first_not_of(" \t\r");
    if (b == std::string::npos) continue;
    std::string line = raw.substr(b);
    while (!line.empty() && (line.back() == '\r' || line.back() == ' ' || line.back() == '\t')) line.pop_back();
    // Only a whole line can be a comment. In "tap 10 20 // x" the last two words become arguments,
    // and run_script refuses the command.
    if (line.rfind("//", 0) == 0) continue;
    ScriptCommand cmd;
    cmd.line = number;
    std::vector<std::string> tokens;
    std::string e;
    if (!split_line(line, tokens, e)) {
      error = "line " + std::to_string(number) + ": " + e;
      return false;
    }
    // The trimmed line is not blank, so a successful split gives at least one word.
    cmd.name = tokens[0];
    cmd.args.assign(tokens.begin() + 1, tokens.end());
    out.push_back(std::move(cmd));
  }
  return true;
}

ScriptOutcome run_script(const std::vector<ScriptCommand>& commands, ScriptHost& host, const std::string& file) {
  ScriptOutcome result;
  for (const ScriptCommand& c : commands) {
    // Fills in the shared result and returns a copy, so a branch can stop the run with "return
    // fail(...)". A message reads like "a.cwscript:12: tap: expected: tap X Y".
    auto fail = [&](const std::string& why) {
      result.ok = false;
      result.message = file + ":" + std::to_string(c.line) + ": " + c.name + ": " + why;
      return result;
    };
    auto need = [&](size_t lo, size_t hi) { return c.args.size() >= lo && c.args.size() <= hi; };
    // Runs parallel to c.args; numbers fills the slots it is asked for. Check the argument count
    // with need before reading a slot.
    std::vector<double> n(c.args.size(), 0);
    // Stops at the last argument given, so an absent optional argument passes.
    auto numbers = [&](size_t from, size_t to) {
      for (size_t i = from; i < to && i < c.args.size(); ++i)
        if (!to_number(c.args[i], n[i])) return false;
      return true;
    };
    // For 5 frames, those with i of 3 and 4 are drawn. A count of 0 runs nothing.
    auto idle = [&](long frames) {
      // The last two frames are drawn: an off-screen surface made in the
      // first of them is in place for the last.
      for (long i = 0; i < frames; ++i) host.run_frame(TouchFrame{}, i + 2 >= frames);
    };
    // A button's FUNCTION: its number, or the name the game gives it.
    auto function_is = [](const ButtonInfo& b, const std::string& function) {
      // A FUNCTION that reads as a number is compared only as a number; otherwise the name must
      // match exactly, and a button without a name cannot match.
      double v = 0;
      return to_number(function, v) ? b.function == v : !b.name.empty() && b.name == function;
    };
    // A tap takes two drawn frames, the press and then the release at the same point.
    auto tap_at = [&](double x, double y) {
      host.run_frame(TouchFrame{true, false, true, x, y});
      host.run_frame(TouchFrame{false, true, false, x, y});
    };

    if (c.name == "wait") {
      if (!need(1, 1)) return fail("expected: wait N | wait Ns");
      std::string a = c.args[0];
      // "1.5s" is 90 frames at 60 per second, the same as "90". A lone "s" leaves nothing to
      // convert and is refused.
      bool seconds = !a.empty() && a.back() == 's';
      if (seconds) a.pop_back();
      double v = 0;
      if (!to_number(a, v) || v < 0 || (seconds ? v * kFps : v) > kMaxWaitFrames)
        return fail("not a number of frames or seconds from 0 to a day: " + c.args[0]);
      // The range was checked above, so the conversion to long fits. Part frames are rounded, so
      // "2.5" waits 3 frames.
      idle(static_cast<long>(std::llround(seconds ? v * kFps : v)));
    } else if (c.name == "tap") {
      if (!need(2, 2) || !numbers(0, 2)) return fail("expected: tap X Y");
      if (!on_canvas(n[0], n[1])) return fail("the point is off the 360 x 640 canvas");
      tap_at(n[0], n[1]);
    } else if (c.name == "drag") {
      if (!need(5, 5) || !numbers(0, 5) || !whole(n[4], 1, kMaxDragFrames))
        return fail("expected: drag X1 Y1 X2 Y2 N (N a whole number of frames from 1 to 3600)");
      if (!on_canvas(n[0], n[1]) || !on_canvas(n[2], n[3])) return fail("a point is off the 360 x 640 canvas");
      host.run_frame(TouchFrame{true, false, true, n[0], n[1]});
      long frames = static_cast<long>(n[4]);
      // Moves in N equal steps between the press and release frames, so a drag takes N + 2 frames.
      // From x 100 to 200 with N 4 it visits 125, 150, 175 and 200; starting k at 1 makes the last
      // step land on the end point.
      for (long k = 1; k <= frames; ++k) {
        double t = static_cast<double>(k) / frames;
        host.run_frame(TouchFrame{false, false, true, n[0] + (n[2] - n[0]) * t, n[1] + (n[3] - n[1]) * t});
      }
      host.run_frame(TouchFrame{false, true, false, n[2], n[3]});
    } else if (c.name == "tap-button") {
      // The size test must come before n[2] is read, as that slot exists only when K is given.
      if (!need(2, 3) || !numbers(2, 3) || (c.args.size() == 3 && !whole(n[2], 1, kMaxButtonCount)))
        return fail("expected: tap-button TYPE FUNCTION [K] (K a whole number from 1)");
      long k = c.args.size() == 3 ? static_cast<long>(n[2]) : 1;
      long seen = 0;
      bool done = false;
      // The list is a copy taken before the tap, so the frames run by tap_at cannot change it
      // during the loop.
      for (const ButtonInfo& b : host.buttons()) {
        // seen rises only when type and function both match, so K counts matching buttons in list
        // order, starting from 1.
        if (b.type == c.args[0] && function_is(b, c.args[1]) && ++seen == k) {
          if (b.has_tap_point) tap_at(b.tap_x, b.tap_y);
          else tap_at(b.left + b.width / 2, b.top + b.height / 2);
          done = true;
          break;
        }
      }
      if (!done) return fail("no button " + c.args[0] + " " + c.args[1] + (k > 1 ? " number " + std::to_string(k) : ""));
    } else if (c.name == "text") {
      if (!need(1, 1)) return fail("expected: text \"TEXT\"");
      if (!host.text_input_open()) return fail("no text-input dialog is open");
      host.text_input_confirm(c.args[0]);
      // Runs one drawn frame after the answer, so a following check or dump reads a frame later
      // than the dialog's.
      idle(1);
    } else if (c.name == "cancel-text") {
      if (!host.text_input_open()) return fail("no text-input dialog is open");
      host.text_input_cancel();
      idle(1);
    } else if (c.name == "dismiss-message") {
      if (!host.message_open()) return fail("no message box is open");
      host.message_dismiss();
      idle(1);
    } else if (c.name == "background") {
      if (!need(1, 1) || !numbers(0, 1) || n[0] < 0 || n[0] > kMaxAwaySeconds)
        return fail("expected: background N (seconds, from 0 to 1000000000)");
      host.background(n[0]);
    } else if (c.name == "screenshot") {
      if (!need(1, 1)) return fail("expected: screenshot FILE");
      if (!host.screenshot(c.args[0])) return fail("cannot write " + c.args[0]);
    } else if (c.name == "buttons") {
      if (!need(1, 1)) return fail("expected: buttons FILE");
      std::string out;
      for (const ButtonInfo& b : host.buttons()) {
        // One line per button with tab-separated fields: type, function, text, left, top, width,
        // height. The box is rounded to whole pixels.
        out += b.type + "\t" + format_number(b.function) + "\t" + b.text + "\t" + format_number(std::round(b.left)) +
               "\t" + format_number(std::round(b.top)) + "\t" + format_number(std::round(b.width)) + "\t" +
               format_number(std::round(b.height)) + "\n";
      }
      if (!write_file(c.args[0], out)) return fail("cannot write " + c.args[0]);
    } else if (c.name == "texts") {
      if (!need(1, 1)) return fail("expected: texts FILE");
      std::string out;
      // Fields are x, y, colour and text, separated by tabs, in the order the host lists them.
      for (const TextRecord& t : host.texts())
        out += format_number(std::round(t.x)) + "\t" + format_number(std::round(t.y)) + "\t" + color_name(t.color) +
               "\t" + t.text + "\n";
      if (!write_file(c.args[0], out)) return fail("cannot write " + c.args[0]);
    } else if (c.name == "save") {
      if (!need(1, 1)) return fail("expected: save FILE");
      if (!write_file(c.args[0], host.save_text())) return fail("cannot write " + c.args[0]);
    } else if (c.name == "quit") {
      // ok stays true: ending early counts as success, and the remaining commands are not run.
      result.quit = true;
      return result;
    } else if (c.name == "expect-text" || c.name == "expect-no-text") {
      // Checks for the tests: is a text containing TEXT drawn in the last frame?
      if (!need(1, 1)) return fail("expected: " + c.name + " \"TEXT\"");
      bool found = false;
      for (const TextRecord& t : host.texts())
        if (t.text.find(c.args[0]) != std::string::npos) found = true;
      // One comparison serves both commands: it fails when what was found differs from what the
      // name expects. The match is a case-sensitive part of a single text, so words split over two
      // texts are not found.
      if (found != (c.name == "expect-text"))
        return fail(found ? "the text is shown: " + c.args[0] : "no text shows: " + c.args[0]);
    } else if (c.name == "expect-button" || c.name == "expect-no-button") {
      if (!need(2, 2)) return fail("expected: " + c.name + " TYPE FUNCTION");
      bool found = false;
      for (const ButtonInfo& b : host.buttons())
        if (b.type == c.args[0] && function_is(b, c.args[1])) found = true;
      // As with the text checks, found then tells which of the two messages applies.
      if (found != (c.name == "expect-button"))
        return fail(std::string(found ? "there is" : "there is no") + " button " + c.args[0] + " " + c.args[1]);
    } else if (c.name == "expect-save") {
      // expect-save KEY VALUE: the state's KEY holds VALUE (texts unquoted).
      if (!need(2, 2)) return fail("expected: expect-save KEY VALUE");
      std::istringstream in(host.save_text());
      std::string line, found;
      bool have = false;
      while (std::getline(in, line)) {
        size_t eq = line.find('=');
        // Section headings and lines without "=" hold no value. Sections are not told apart, so
        // when a key occurs more than once the last value is the one compared.
        if (eq == std::string::npos || line[0] == '[') continue;
        if (line.compare(0, eq, c.args[0]) == 0 && eq == c.args[0].size()) {
          // Only the first "=" separates key from value, so "a=b=c" gives a the value "b=c".
          found = unquote_value(line.substr(eq + 1));
          have = true;
        }
      }
      if (!have) return fail("the state has no key " + c.args[0]);
      // Compared as text, not as numbers: "1.0" does not match "1".
      if (found != c.args[1]) return fail(c.args[0] + " is " + found + ", not " + c.args[1]);
    } else {
      return fail("unknown command");
    }
  }
  // Reached when no command failed or quit; an empty list of commands also succeeds.
  return result;
}

}  // namespace cw
