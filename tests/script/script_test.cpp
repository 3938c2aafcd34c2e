/*
 * Runs script texts through parse_script and run_script against a host that stands in for the
 * game. The host records the touch of each frame, the text confirmed and the seconds spent in the
 * background, and it offers the buttons a test puts into it. A command is thus judged by what it
 * asked of the host. Failures are recognised by the script's name, "test.script", and the line
 * number in the outcome's message. Frames add up when a test runs several scripts on one host.
 */
#include "script/script.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

namespace cw {
namespace {

// A host that records the touches of every frame it is asked to run.
class RecordingHost : public ScriptHost {
 public:
  void run_frame(const TouchFrame& t, bool) override { frames.push_back(t); }
  bool screenshot(const std::string&) override { return true; }
  std::vector<ButtonInfo> buttons() override { return buttons_; }
  const std::vector<TextRecord>& texts() override { return texts_; }
  // The name is stored with its quote escaped, so expect-save has to compare the unescaped value,
  // Ro"ach.
  std::string save_text() override { return "[PlayerStats]\nHeroBucks=4900\nName=\"Ro\\\"ach\"\n"; }
  bool text_input_open() override { return input_open; }
  // Confirming closes the dialog, which is why a second text command on the same host must fail.
  void text_input_confirm(const std::string& t) override {
    confirmed = t;
    input_open = false;
  }
  void text_input_cancel() override { input_open = false; }
  bool message_open() override { return false; }
  void message_dismiss() override {}
  void background(double s) override { backgrounded += s; }

  std::vector<TouchFrame> frames;
  std::vector<ButtonInfo> buttons_;
  std::vector<TextRecord> texts_;
  bool input_open = false;
  std::string confirmed;
  double backgrounded = 0;
};

// Parsing has to succeed even for the lines that tests expect to fail: an unknown command or a bad
// number is refused by run_script, not by parse_script.
ScriptOutcome run(const std::string& text, RecordingHost& host) {
  std::vector<ScriptCommand> cmds;
  std::string error;
  EXPECT_TRUE(parse_script(text, cmds, error)) << error;
  return run_script(cmds, host, "test.script");
}

TEST(Script, WaitCountsFramesOrSeconds) {
  RecordingHost h;
  EXPECT_TRUE(run("wait 60\n\n// a comment\nwait 2s\nwait 0.5s\n", h).ok);
  // A second is 60 frames, so 2s gives 120 and 0.5s gives 30. The blank line and the comment add
  // none.
  EXPECT_EQ(h.frames.size(), 60u + 120u + 30u);
}

TEST(Script, TapBeginsThenReleasesOnTheNextFrame) {
  RecordingHost h;
  ASSERT_TRUE(run("tap 36 594", h).ok);
  ASSERT_EQ(h.frames.size(), 2u);
  EXPECT_TRUE(h.frames[0].began && h.frames[0].down);
  EXPECT_TRUE(h.frames[1].ended && !h.frames[1].down);
  EXPECT_EQ(h.frames[1].x, 36);
  EXPECT_EQ(h.frames[1].y, 594);
}

TEST(Script, DragMovesOverItsFramesAndReleasesAtTheEnd) {
  RecordingHost h;
  ASSERT_TRUE(run("drag 100 400 100 300 4", h).ok);
  // One frame to begin, four to move and one to release. Each move covers a quarter of the 100
  // units, so frame 2 is at 400 - 50 = 350 and frame 4 has arrived at 300.
  ASSERT_EQ(h.frames.size(), 6u);
  EXPECT_TRUE(h.frames[0].began);
  EXPECT_EQ(h.frames[0].y, 400);
  EXPECT_EQ(h.frames[2].y, 350);
  EXPECT_EQ(h.frames[4].y, 300);
  EXPECT_TRUE(h.frames[5].ended);
}

TEST(Script, TapButtonFindsTheKthMatchAndTapsItsCentre) {
  RecordingHost h;
  h.buttons_ = {{"ui", 4, "", 0, 570, 72, 48}, {"room", 10, "", 100, 100, 40, 40}, {"room", 10, "", 200, 300, 40, 40}};
  ASSERT_TRUE(run("tap-button room 10 2", h).ok);
  // The second "room 10" is the last button in the list, and its centre is 200 + 40/2 = 220 across
  // and 300 + 40/2 = 320 down.
  EXPECT_EQ(h.frames[1].x, 220);
  EXPECT_EQ(h.frames[1].y, 320);
  auto missing = run("tap-button room 99", h);
  EXPECT_FALSE(missing.ok);
  EXPECT_NE(missing.message.find("test.script:1"), std::string::npos);
}

TEST(Script, AButtonsNameStandsForItsFunction) {
  RecordingHost h;
  ButtonInfo modify{"room", 14, "Modify", 200, 460, 90, 40};
  modify.name = "lab.modify";
  ButtonInfo chamber{"room", 10, "", 20, 250, 100, 100};
  chamber.name = "lab.chamber-1";
  h.buttons_ = {chamber, modify, {"room", 99, "", 0, 0, 10, 10}};
  ASSERT_TRUE(run("tap-button room lab.modify\nexpect-button room lab.chamber-1\nexpect-button room 14", h).ok);
  // The centre of the button named lab.modify: 200 + 90/2 = 245 and 460 + 40/2 = 480.
  EXPECT_EQ(h.frames[1].x, 245);
  EXPECT_EQ(h.frames[1].y, 480);
  // A name is only a name: a wrong type, a misspelling or a button without
  // a name finds nothing, and the failing line is named.
  for (const char* bad : {"tap-button ui lab.modify", "tap-button room lab.modfy", "expect-button room lab.done",
                          "tap-button room \"\""}) {
    auto r = run(bad, h);
    EXPECT_FALSE(r.ok) << bad;
    EXPECT_NE(r.message.find("test.script:1"), std::string::npos) << r.message;
  }
  EXPECT_TRUE(run("expect-no-button room lab.done", h).ok);
}

TEST(Script, TextConfirmsTheDialogWithEscapes) {
  RecordingHost h;
  h.input_open = true;
  ASSERT_TRUE(run(R"(text "Say \"hi\" \\ ok")", h).ok);
  EXPECT_EQ(h.confirmed, "Say \"hi\" \\ ok");
  EXPECT_FALSE(run("text \"again\"", h).ok) << "no dialog is open any more";
}

TEST(Script, ChecksOfTheStateNameTheLineThatFailed) {
  RecordingHost h;
  EXPECT_TRUE(run("expect-save HeroBucks 4900\nexpect-save Name Ro\"ach", h).ok);
  // The first line passes, so the number between the colons has to be 2.
  auto r = run("wait 1\nexpect-save HeroBucks 5000", h);
  EXPECT_FALSE(r.ok);
  EXPECT_NE(r.message.find(":2:"), std::string::npos) << r.message;
}

TEST(Script, UnknownCommandsAndBadArgumentsStopTheRun) {
  RecordingHost h;
  // A button that matches "room 10" exists, so the lines with a bad count fail for the count and
  // not for want of a button.
  h.buttons_ = {{"room", 10, "", 100, 100, 40, 40}};
  const char* bad[] = {
      "jump 3", "wait", "wait many", "tap 1", "drag 1 2 3 4 0", "background -1",
      // Numbers that are not numbers, or too big to mean anything.
      "wait nan", "wait infs", "wait 1e30", "wait 86401s", "tap nan 10", "tap 10 1e30", "tap -1 10", "tap 10 641",
      "drag 1 2 3 4 nan", "drag 1 2 3 4 1e30", "drag 1 2 3 4 2.5", "drag nan 2 3 4 5", "drag 1 2 3 700 5",
      "tap-button room 10 nan", "tap-button room 10 1e30", "tap-button room 10 0", "tap-button room 10 1.5",
      "tap-button room nan", "expect-button room inf", "background nan", "background 1e30", "background inf"};
  for (const char* line : bad) {
    auto r = run(std::string("wait 1\n") + line, h);
    EXPECT_FALSE(r.ok) << line;
    EXPECT_NE(r.message.find("test.script:2"), std::string::npos) << line << ": " << r.message;
  }
  // Nothing was run for the refused lines: only the waits before them.
  EXPECT_EQ(h.frames.size(), std::size(bad));
  // The host adds up what it is given, so even one nan passed on to it would make this comparison
  // fail.
  EXPECT_EQ(h.backgrounded, 0);
}

TEST(Script, BackgroundAndQuit) {
  RecordingHost h;
  // quit ends the run as a success, and the wait after it adds no frames.
  auto r = run("background 600\nquit\nwait 100", h);
  EXPECT_TRUE(r.ok);
  EXPECT_TRUE(r.quit);
  EXPECT_EQ(h.backgrounded, 600);
  EXPECT_TRUE(h.frames.empty());
}

}  // namespace
}  // namespace cw
