#include <gtest/gtest.h>

#include <filesystem>
#include <initializer_list>

#include "about/link_frames.h"
#include "about/maker.h"
#include "about/version_info.h"

namespace orvane {
namespace {

constexpr Edge W = Edge::White;
constexpr Edge S = Edge::Shadow;   // the system's inactive caption colour

LinkFrames Replay(std::initializer_list<AboutEvent> events) {
  LinkFrames f;
  for (AboutEvent e : events) f = Apply(f, e);
  return f;
}

// Line1 frames "Send Mail ": (0) top, (1) left, (2) bottom, (3) right.
// Line2 frames "Visit Home Page": (0) left, (1) bottom, (2) top, (3) right.
TEST(AboutLinks, HoverAndPressTable) {
  using E = AboutEvent;
  struct Case {
    const char* what;
    std::initializer_list<AboutEvent> events;
    bool line1, line2, bold1, bold2;
    std::array<Edge, 4> edges1, edges2;
  };
  const Case cases[] = {
      {"at start", {}, false, false, false, false, {W, W, S, S}, {W, S, W, S}},
      {"over home link", {E::MoveOverLabel1}, false, true, true, false, {W, W, S, S}, {W, S, W, S}},
      {"home then mail link", {E::MoveOverLabel1, E::MoveOverLabel2}, true, false, false, true, {W, W, S, S}, {W, S, W, S}},
      {"mail link then background", {E::MoveOverLabel2, E::MoveOverForm}, false, false, false, false, {W, W, S, S}, {W, S, W, S}},
      {"home link pressed", {E::MoveOverLabel1, E::Label1Down}, false, true, true, false, {W, W, S, S}, {S, W, S, W}},
      {"home link released", {E::MoveOverLabel1, E::Label1Down, E::Label1Up}, false, true, true, false, {W, W, S, S}, {W, S, W, S}},
      {"mail link pressed", {E::MoveOverLabel2, E::Label2Down}, true, false, false, true, {S, S, W, W}, {W, S, W, S}},
      {"mail link released", {E::MoveOverLabel2, E::Label2Down, E::Label2Up}, true, false, false, true, {W, W, S, S}, {W, S, W, S}},
      {"mail link clicked", {E::Label2Down, E::Label2Click}, false, false, false, false, {W, W, S, S}, {W, S, W, S}},
      {"pressed home link, moved off", {E::MoveOverLabel1, E::Label1Down, E::MoveOverForm}, false, false, false, false,
       {W, W, S, S}, {S, W, S, W}},
  };
  for (const Case& c : cases) {
    const LinkFrames f = Replay(c.events);
    EXPECT_EQ(f.line1Visible, c.line1) << c.what;
    EXPECT_EQ(f.line2Visible, c.line2) << c.what;
    EXPECT_EQ(f.label1Bold, c.bold1) << c.what;
    EXPECT_EQ(f.label2Bold, c.bold2) << c.what;
    EXPECT_EQ(f.line1, c.edges1) << c.what;
    EXPECT_EQ(f.line2, c.edges2) << c.what;
  }
}

TEST(AboutText, VersionIsPlainDecimalParts) {
  EXPECT_EQ(VersionText(), "Version 2.0.45");
  EXPECT_EQ(VersionText({10, 1, 0}), "Version 10.1.0");
}

TEST(AboutText, MailSubjectRunsNameAndVersionTogether) {
  EXPECT_EQ(MailLink("Orvane", VersionText()), std::string("mailto:") + MakerMail + "?subject=OrvaneVersion 2.0.45");
}

TEST(AboutHelp, HelpPageIsAnAbsolutePathInTheWorkingDirectory) {
  namespace fs = std::filesystem;
  EXPECT_EQ(HelpPageTarget("/srv/games/orvane"), "/srv/games/orvane/orvane.html");
  EXPECT_EQ(HelpPageTarget("/srv/games/orvane/"), "/srv/games/orvane/orvane.html");
  // Whatever the folder is called, the result is a file path, never a command.
  EXPECT_EQ(HelpPageTarget("/tmp/a b;start x&"), "/tmp/a b;start x&/orvane.html");
  const fs::path relative = HelpPageTarget("data");
  EXPECT_TRUE(relative.is_absolute());
  EXPECT_EQ(relative, fs::current_path() / "data" / "orvane.html");
  EXPECT_EQ(fs::path(HelpPageTarget("")), fs::current_path() / "orvane.html");
}

}  // namespace
}  // namespace orvane
