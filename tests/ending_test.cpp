/*
 * Pins the ending's text lines, how far apart they are laid out, the timed steps of the closing
 * sequence and the mail link it finally opens.
 */
#include <gtest/gtest.h>

#include "about/maker.h"
#include "flow/ending.h"

namespace orvane {
namespace {

TEST(Ending, LineTexts) {
  EXPECT_STREQ(EndingLines[0], "You are the greatest!!");
  EXPECT_STREQ(EndingLines[1], "");
  EXPECT_STREQ(EndingLines[2], "あなたは99層におよぶ塔を登りきりました。");
  EXPECT_STREQ(EndingLines[18], "すでに世界有数の4次元マニアです。");
  EXPECT_STREQ(EndingLines[25], "永遠に登り続けてください\xEF\xBD\xA1 ");  // U+FF61 and a blank
  EXPECT_STREQ(EndingLines[30], "「Orvane」");
  EXPECT_STREQ(EndingLines[31], "");
  int empty = 0;
  for (const char* line : EndingLines) empty += line[0] == '\0';
  // Fifteen of the thirty-two lines are empty, and the tally counts each line whose first byte is
  // the terminator.
  EXPECT_EQ(empty, 15);  // 1, 5, 7, 10..14, 20, 23, 26..29, 31
}

TEST(Ending, Layout) {
  EXPECT_EQ(EndingLineTop(0), 1440);
  EXPECT_EQ(EndingLineTop(1), 1815);
  EXPECT_EQ(EndingLineTop(2), 3315);  // after a gap of three lines
  EXPECT_EQ(EndingLineTop(31), 14190);
  EXPECT_EQ(EndingBoxHeight(), 14565);
  EXPECT_EQ(EndingBoxHeight(100, 10), 100 + 31 * 10 + 30 + 10);
  EXPECT_EQ(EndingFontSize(0, 18), 18);
  EXPECT_EQ(EndingFontSize(1, 18), 18);
  EXPECT_EQ(EndingFontSize(2, 18), 9);
}

// The sequence is one ShowPanel of 1000 ms, 545 Scrolls of 100 ms each moving the box up 375/16,
// and one OpenMail of 5000 ms: 1000 + 54500 + 5000 = 60500; the last scroll, k = 544, sits 34 line
// heights up.
TEST(Ending, StepsPositionsAndTiming) {
  EndingSequence seq;
  std::vector<EndingStep> steps;
  while (!seq.Done()) steps.push_back(seq.Next());
  ASSERT_EQ(steps.size(), 547u);
  EXPECT_EQ(steps.front().kind, EndingStep::Kind::ShowPanel);
  EXPECT_EQ(steps.front().boxTop, 0.0);
  EXPECT_EQ(steps.front().delayMs, 1000);
  for (int k = 0; k < 545; ++k) {
    const EndingStep& s = steps[1 + k];
    ASSERT_EQ(s.kind, EndingStep::Kind::Scroll);
    ASSERT_EQ(s.boxTop, -375.0 * k / 16) << k;
    ASSERT_EQ(s.delayMs, 100);
  }
  EXPECT_EQ(steps[1].boxTop, 0.0);
  EXPECT_EQ(steps[17].boxTop, -375.0);     // one line height after 16 frames
  EXPECT_EQ(steps[545].boxTop, -12750.0);  // s = 34
  EXPECT_EQ(steps.back().kind, EndingStep::Kind::OpenMail);
  EXPECT_EQ(steps.back().delayMs, 5000);
  int32_t total = 0;
  for (const auto& s : steps) total += s.delayMs;
  EXPECT_EQ(total, 60500);
  EXPECT_EQ(EndingSequence::TotalMs(), 60500);
}

// An empty address leaves nothing between "mailto:" and the subject, and the no-argument form uses
// the configured mail address.
TEST(Ending, MailLinkCarriesTheSubjectWithOrWithoutAnAddress) {
  EXPECT_EQ(EndingMailLink("maker@orvane.test"), "mailto:maker@orvane.test?subject=zudizクリアしました");
  EXPECT_EQ(EndingMailLink(""), "mailto:?subject=zudizクリアしました");
  EXPECT_EQ(EndingMailLink(), EndingMailLink(ConfiguredAddresses.mail));
}

}  // namespace
}  // namespace orvane
