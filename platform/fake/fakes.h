// Test doubles for the ports: a recording canvas, silent audio that remembers what it was told,
// scripted dialogs, a manual clock. Plain C++, so tests run without a display or a sound card.
#pragma once

#include <deque>
#include <functional>
#include <string>
#include <vector>

#include "platform/audio.h"
#include "platform/canvas.h"
#include "platform/desktop.h"
#include "platform/game_display.h"

namespace orvane {

// Records Clear, Polygon, Rectangle and Refresh as ops, each holding the fill and outline colours
// set when it was called; the colour setters only change that state. Blocks is not overridden, so
// a grid is recorded as one Rectangle op a block, in its colour, row by row.
class RecordingCanvas : public Canvas {
 public:
  struct Op {
    enum Kind { Clear, Polygon, Rectangle, Refresh } kind;
    Rgb fill = 0, outline = 0;
    std::array<Point, 4> pts{};  // polygon points, or left, top / right, bottom in pts[0], pts[1]
  };
  // ScaleWidth and ScaleHeight report these sizes; Resize changes them without recording an op.
  RecordingCanvas(float w = 390, float h = 390) : w_(w), h_(h) {}
  void Clear() override { ops.push_back({Op::Clear}); }
  void SetFillColor(Rgb c) override { fill_ = c; }
  void SetOutlineColor(Rgb c) override { outline_ = c; }
  void Polygon(const std::array<Point, 4>& p) override { ops.push_back({Op::Polygon, fill_, outline_, p}); }
  void Rectangle(int32_t l, int32_t t, int32_t r, int32_t b) override {
    ops.push_back({Op::Rectangle, fill_, outline_, {Point{l, t}, Point{r, b}, Point{}, Point{}}});
  }
  void Refresh() override { ops.push_back({Op::Refresh}); }
  float ScaleWidth() const override { return w_; }
  float ScaleHeight() const override { return h_; }
  void Resize(float w, float h) {
    w_ = w;
    h_ = h;
  }
  // The ops of one kind, in the order they were recorded: after Clear, Rectangle, Refresh,
  // Of(Op::Rectangle) holds one op.
  std::vector<Op> Of(Op::Kind k) const {
    std::vector<Op> out;
    for (const auto& op : ops)
      if (op.kind == k) out.push_back(op);
    return out;
  }
  std::vector<Op> ops;

 private:
  float w_, h_;
  Rgb fill_ = 0, outline_ = 0;
};

// Remembers every call as a short word: "open <path>", "play", "stop", "close", "status".
class FakeMusic : public Music {
 public:
  // The call is logged before openSucceeds is checked, so a failed open still shows in the log. A
  // successful open sets the status to Playing at once, with no play call.
  bool Open(const std::string& path) override {
    log.push_back("open " + path);
    if (!openSucceeds) return false;
    status = MusicStatus::Playing;
    return true;
  }
  // Play and stop change the status only while something is open; on NotOpen the status stays.
  void PlayFromStart() override {
    log.push_back("play");
    if (status != MusicStatus::NotOpen) status = MusicStatus::Playing;
  }
  MusicStatus Status() override { return status; }
  void Stop() override {
    log.push_back("stop");
    if (status != MusicStatus::NotOpen) status = MusicStatus::Stopped;
  }
  // Close resets the status whatever it was, so a later play or stop is only logged.
  void Close() override {
    log.push_back("close");
    status = MusicStatus::NotOpen;
  }
  std::vector<std::string> log;
  MusicStatus status = MusicStatus::NotOpen;
  bool openSucceeds = true;
};

class FakeWaves : public Waves {
 public:
  void Play(const std::string& path) override { played.push_back(path); }
  std::vector<std::string> played;
};

class FakeShell : public Shell {
 public:
  // The target is recorded even when it fails; with accepts false, failed runs at once, inside
  // this call.
  void Open(const std::string& target, std::function<void()> failed) override {
    opened.push_back(target);
    if (!accepts) failed();
  }
  std::vector<std::string> opened;
  bool accepts = true;  // false: a desktop without a browser or mail program
};

// Answers queued in advance; an empty queue answers No / an empty text.
class ScriptedDialogs : public Dialogs {
 public:
  struct Shown {
    std::string kind, caption, text;
  };
  // The question is recorded before it is answered, so an unanswered one still appears in shown.
  bool YesNo(const std::string& caption, const std::string& text) override {
    shown.push_back({"yesno", caption, text});
    if (yesNo.empty()) return false;
    bool a = yesNo.front();
    yesNo.pop_front();
    return a;
  }
  std::string Input(const std::string& prompt, const std::string& title) override {
    // The title goes into caption and the prompt into text, the reverse of the argument order.
    shown.push_back({"input", title, prompt});
    if (inputs.empty()) return {};
    std::string a = inputs.front();
    inputs.pop_front();
    return a;
  }
  void Message(const std::string& caption, const std::string& text) override {
    shown.push_back({"message", caption, text});
    // whileOpen runs after the message is recorded, so the callback already sees it in shown.
    if (whileOpen) whileOpen();
  }
  // What happens while a message is open, as a termination signal closing the game then.
  std::function<void()> whileOpen;
  std::deque<bool> yesNo;
  std::deque<std::string> inputs;
  std::vector<Shown> shown;
};

class ManualClock : public Clock {
 public:
  double Now() override { return now; }
  // Counts up from the stored seed: the first call gives 1, the next 2. Now stays the same until a
  // test sets now.
  uint64_t SeedTicks() override { return ++seed; }
  double now = 1000.0;
  uint64_t seed = 0;
};

class FakeBeep : public SystemBeep {
 public:
  void Beep() override { ++count; }
  int count = 0;
};

class FakeGameDisplay : public GameDisplay {
 public:
  void SetCaption(const std::string& text) override { caption = text; }
  void SetGoalLabel(const std::string& text) override { goal = text; }
  void SetDirectionLabels(const std::array<std::string, 7>& t, Rgb s3, Rgb s6) override {
    direction = t;
    swatch3 = s3;
    swatch6 = s6;
  }
  void SetPositionText(const std::string& text) override { position = text; }
  void SetClockText(const std::string& text) override { clock = text; }
  void SetClockRunning(bool running) override { clockRunning = running; }
  // busyShown counts every SetBusy(true), repeated ones included; SetBusy(false) does not lower
  // it.
  void SetBusy(bool b) override {
    busy = b;
    if (b) ++busyShown;
  }
  void ShowClearPanel(const std::string& timeText) override {
    clearPanel = true;
    clearTime = timeText;
  }
  void HideClearPanel() override { clearPanel = false; }
  void ShowRanking(const std::array<std::string, 12>& t, const std::array<std::string, 12>& n) override {
    ++rankingShown;
    rankingTimes = t;
    rankingNames = n;
  }
  // False until ShowRanking has run at least once; after that each call adds one to rankingRaised.
  bool RaiseRanking() override {
    if (rankingShown == 0) return false;
    ++rankingRaised;
    return true;
  }
  void SetMenus(const MenuState& m) override { menus = m; }
  // The ending finishes at once: done runs inside this call, before PlayEnding returns.
  void PlayEnding(std::function<void()> done) override {
    ++endingsPlayed;
    done();
  }
  void ShowHelpPage(const std::string& path) override { helpPagesShown.push_back(path); }
  void MapChanged() override { ++mapChanges; }

  // The values a test reads before the game has set them.
  std::string caption = "Orvane";
  std::string goal, position, clock = "0:00", clearTime;
  std::array<std::string, 7> direction{};
  Rgb swatch3 = 0, swatch6 = 0;
  bool clockRunning = true, busy = false, clearPanel = false;
  int busyShown = 0, rankingShown = 0, rankingRaised = 0, endingsPlayed = 0, mapChanges = 0;
  std::array<std::string, 12> rankingTimes{}, rankingNames{};
  MenuState menus;
  std::vector<std::string> helpPagesShown;
};

}  // namespace orvane
