// What the game tells its window: captions, read-outs, overlays, menus, the ranking table and the
// ending. The Qt game window implements it; tests use FakeGameDisplay.
#pragma once

#include <array>
#include <functional>
#include <string>

#include "platform/canvas.h"

namespace orvane {

// Check marks and enabled states of the game window's menus.
struct MenuState {
  int animationChecked = -1;  // the checked item of the animation menu, -1 none
  bool repeatEnabled = true;  // "同じ条件でもう一度"
  bool createEnabled = true;  // "作成", greyed out for the whole tower run
  bool musicOn = true;        // "音楽"
  bool effectsOn = true;      // "効果音"
  bool goalHintOn = false;    // "ゴールの方向": the map's status line tells where the goal lies
  int paletteChecked = 0;     // the checked item of the colours menu
  bool operator==(const MenuState&) const = default;
};

class GameDisplay {
 public:
  virtual ~GameDisplay() = default;
  virtual void SetCaption(const std::string& text) = 0;
  virtual void SetGoalLabel(const std::string& text) = 0;
  // The seven direction labels and the back colours of labels 3 and 6.
  virtual void SetDirectionLabels(const std::array<std::string, 7>& texts, Rgb swatch3, Rgb swatch6) = 0;
  // The player's cell counted from the start, "x,y,z,w"; the window adds its prefix where it has room.
  virtual void SetPositionText(const std::string& text) = 0;
  virtual void SetClockText(const std::string& text) = 0;
  virtual void SetClockRunning(bool running) = 0;
  // Busy: hourglass pointer and the "Please Wait" notice, painted at once.
  virtual void SetBusy(bool busy) = 0;
  virtual void ShowClearPanel(const std::string& timeText) = 0;
  virtual void HideClearPanel() = 0;
  // Fills and shows the ranking table (filled afresh also when it is open).
  virtual void ShowRanking(const std::array<std::string, 12>& times, const std::array<std::string, 12>& names) = 0;
  // Brings an open ranking table forward, unchanged; false when it is not open.
  virtual bool RaiseRanking() = 0;
  virtual void SetMenus(const MenuState& menus) = 0;
  // Plays the tower ending (timer-driven, no game input meanwhile), then calls done.
  virtual void PlayEnding(std::function<void()> done) = 0;
  // The desktop could not show the help page: the game shows the page at this path itself.
  virtual void ShowHelpPage(const std::string& path) = 0;
  // The player's cell, facing or explored cells changed, or a new maze was built.
  virtual void MapChanged() = 0;
};

}  // namespace orvane
