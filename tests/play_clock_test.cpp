/*
 * Checks the clock text: fractions of a second are dropped (59.6 reads 0:59), minutes grow past 60
 * without hours, very large readings give the int32 maximum, and NaN gives 0:00.
 */
#include <gtest/gtest.h>

#include <limits>

#include "play/clock.h"

namespace orvane {
namespace {

TEST(PlayClock, ElapsedTimeTexts) {
  struct Case {
    double elapsed;
    const char* text;
  };
  const Case cases[] = {{0, "0:00"},     {7, "0:07"},     {59.6, "0:59"},  {60, "1:00"},     {75, "1:15"},
                        {75.99, "1:15"}, {599.9, "9:59"}, {3600, "60:00"}, {6000, "100:00"}, {32767, "546:07"}};
  for (const Case& c : cases) EXPECT_EQ(ClockText(c.elapsed), c.text) << c.elapsed;
}

TEST(PlayClock, WholeSecondsKeepTheirOldShapeWhenNegative) {
  // Last two characters of "0" and the seconds: a stored time from a race across midnight.
  EXPECT_EQ(MinutesSeconds(-5), "0:-5");
  // Minus 75 seconds is minus one minute and 15 seconds, with the sign shown only on the minutes.
  EXPECT_EQ(MinutesSeconds(-75), "-1:15");
  EXPECT_EQ(MinutesSeconds(-60), "-1:00");
  EXPECT_EQ(ClockText(-0.4), "0:00");
}

TEST(PlayClock, ReadingsBeyondAnyClockDoNotOverflow) {
  EXPECT_EQ(ClockText(1e300), MinutesSeconds(std::numeric_limits<int32_t>::max()));
  EXPECT_EQ(ClockText(std::numeric_limits<double>::quiet_NaN()), "0:00");
}

}  // namespace
}  // namespace orvane
