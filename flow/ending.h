// The tower ending: the 32 lines of text, where they stand, and the timed steps of the scroll, as
// plain data that the game window's timer plays.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "about/maker.h"

namespace orvane {

// The floor whose staircase shows the ending before the climb (the tower goes on after it).
inline constexpr int16_t EndingFloor = 99;

inline constexpr int EndingLineCount = 32;
extern const std::array<const char*, EndingLineCount> EndingLines;

// Form values of the first line (1/1440 inch) and the small font of the later lines.
inline constexpr int32_t EndingFirstTop = 1440;   // T0
inline constexpr int32_t EndingLineHeight = 375;  // H
inline constexpr int32_t EndingSmallFont = 9;

// Top of line i: T0 + i H, plus a gap of 3 H before line 2 and after.
constexpr int32_t EndingLineTop(int i, int32_t t0 = EndingFirstTop, int32_t h = EndingLineHeight) {
  return t0 + i * h + (i > 1 ? 3 * h : 0);
}
// Height of the box holding the lines: top of the last line + H (14565 with the form's values).
constexpr int32_t EndingBoxHeight(int32_t t0 = EndingFirstTop, int32_t h = EndingLineHeight) {
  return EndingLineTop(EndingLineCount - 1, t0, h) + h;
}
// Font size of line i: lines 0 and 1 keep the first line's size.
constexpr int EndingFontSize(int i, int firstLineSize) { return i > 1 ? EndingSmallFont : firstLineSize; }

inline constexpr const char* EndingMailSubject = "zudizクリアしました";

// "mailto:" + the maker's address + "?subject=zudizクリアしました"; with no address, the subject alone.
std::string EndingMailLink(std::string_view address = ConfiguredAddresses.mail);

// One thing the window does, then how long it waits before the next step.
struct EndingStep {
  enum class Kind { ShowPanel, Scroll, OpenMail };
  Kind kind;
  double boxTop;  // top of the text box in 1/1440 inch: 0 when shown, -H s while scrolling, then held
  int32_t delayMs;
};

// ShowPanel (then 1 s), 545 scroll positions s = 0, 1/16, ..., 34 (100 ms each), OpenMail (then 5 s).
class EndingSequence {
 public:
  static constexpr int ScrollSteps = 545;
  static constexpr int StepCount = ScrollSteps + 2;

  explicit EndingSequence(int32_t lineHeight = EndingLineHeight) : h_(lineHeight) {}
  bool Done() const { return next_ >= StepCount; }
  // The next step; call only while !Done().
  EndingStep Next();
  // Sum of every step's delay: 60.5 s.
  static constexpr int32_t TotalMs() { return 1000 + ScrollSteps * 100 + 5000; }

 private:
  int32_t h_;
  int next_ = 0;
};

}  // namespace orvane
