/*
 * Tests the About box. The hover-and-press frame state is rebuilt by replaying events through
 * Apply, and the tests also cover the version text, the mail subject and mailto link, and the help
 * page path built from a folder.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <initializer_list>

#include "about/link_frames.h"
#include "about/version_info.h"
#include "testkit/project_version.h"

namespace orvane {
namespace {

// Short names keep each row of the edge table readable.
constexpr Edge W = Edge::White;
constexpr Edge S = Edge::Shadow;  // the system's inactive caption colour

// Each case starts from a default LinkFrames and folds its events in order, so no state carries
// over between cases.
LinkFrames Replay(std::initializer_list<AboutEvent> events) {
  LinkFrames f;
  for (AboutEvent e : events) f = Apply(f, e);
  return f;
}

// The mail frame: (0) top, (1) left, (2) bottom, (3) right.
// The home page frame: (0) left, (1) bottom, (2) top, (3) right.
TEST(AboutLinks, HoverAndPressTable) {
  using E = AboutEvent;
  // what names the case, events is the replay, the four flags are the expected visibility and
  // boldness, and edges1 and edges2 are the mail and home frame edges in the orders given above.
  struct Case {
    const char* what;
    std::initializer_list<AboutEvent> events;
    bool mailFrame, homeFrame, homeBold, mailBold;
    std::array<Edge, 4> edges1, edges2;
  };
  // At rest the mail frame is white top and left and the home frame is white left and top.
  // Pressing a link swaps its white and shadow edges, and moving off a pressed link keeps the home
  // frame swapped. A mail link that has been opened clears everything.
  const Case cases[] = {
      {"at start", {}, false, false, false, false, {W, W, S, S}, {W, S, W, S}},
      {"over home link", {E::MoveOverHomeLink}, false, true, true, false, {W, W, S, S}, {W, S, W, S}},
      {"home then mail link",
       {E::MoveOverHomeLink, E::MoveOverMailLink},
       true,
       false,
       false,
       true,
       {W, W, S, S},
       {W, S, W, S}},
      {"mail link then background",
       {E::MoveOverMailLink, E::MoveOverBox},
       false,
       false,
       false,
       false,
       {W, W, S, S},
       {W, S, W, S}},
      {"home link pressed",
       {E::MoveOverHomeLink, E::HomeLinkDown},
       false,
       true,
       true,
       false,
       {W, W, S, S},
       {S, W, S, W}},
      {"home link released",
       {E::MoveOverHomeLink, E::HomeLinkDown, E::HomeLinkUp},
       false,
       true,
       true,
       false,
       {W, W, S, S},
       {W, S, W, S}},
      {"mail link pressed",
       {E::MoveOverMailLink, E::MailLinkDown},
       true,
       false,
       false,
       true,
       {S, S, W, W},
       {W, S, W, S}},
      {"mail link released",
       {E::MoveOverMailLink, E::MailLinkDown, E::MailLinkUp},
       true,
       false,
       false,
       true,
       {W, W, S, S},
       {W, S, W, S}},
      {"mail link clicked",
       {E::MailLinkDown, E::MailLinkOpened},
       false,
       false,
       false,
       false,
       {W, W, S, S},
       {W, S, W, S}},
      {"pressed home link, moved off",
       {E::MoveOverHomeLink, E::HomeLinkDown, E::MoveOverBox},
       false,
       false,
       false,
       false,
       {W, W, S, S},
       {S, W, S, W}},
  };
  // Every mismatch is tagged with the case's what, so one failing row does not hide the others.
  for (const Case& c : cases) {
    const LinkFrames f = Replay(c.events);
    EXPECT_EQ(f.mailFrameVisible, c.mailFrame) << c.what;
    EXPECT_EQ(f.homeFrameVisible, c.homeFrame) << c.what;
    EXPECT_EQ(f.homeBold, c.homeBold) << c.what;
    EXPECT_EQ(f.mailBold, c.mailBold) << c.what;
    EXPECT_EQ(f.mailFrame, c.edges1) << c.what;
    EXPECT_EQ(f.homeFrame, c.edges2) << c.what;
  }
}

TEST(AboutText, VersionIsPlainDecimalParts) {
  // With no arguments the version comes from ProjectVersion; explicit parts are joined by dots.
  EXPECT_EQ(VersionText(), std::string("Version ") + ProjectVersion);
  EXPECT_EQ(VersionText({10, 1, 0}), "Version 10.1.0");
}

TEST(AboutText, MailSubjectRunsNameAndVersionTogether) {
  // The name and the version text are joined with no separator between them.
  EXPECT_EQ(AboutMailSubject("Orvane", VersionText()), std::string("OrvaneVersion ") + ProjectVersion);
}

TEST(AboutText, MailLinkNamesTheAddressOnlyWhenThereIsOne) {
  const struct {
    const char* address;
    const char* subject;
    const char* link;
  } cases[] = {
      {"maker@orvane.test", "OrvaneVersion 2.0.45", "mailto:maker@orvane.test?subject=OrvaneVersion 2.0.45"},
      {"", "OrvaneVersion 2.0.45", "mailto:?subject=OrvaneVersion 2.0.45"},
  };
  // An empty address still gives a mailto link that carries the subject.
  for (const auto& c : cases) EXPECT_EQ(MailLink(c.address, c.subject), c.link) << c.address;
}

TEST(AboutHelp, HelpPageIsAnAbsolutePathInTheWorkingDirectory) {
  namespace fs = std::filesystem;
  // A folder with or without a trailing slash gives the same path.
  EXPECT_EQ(HelpPageTarget("/srv/games/orvane"), "/srv/games/orvane/orvane.html");
  EXPECT_EQ(HelpPageTarget("/srv/games/orvane/"), "/srv/games/orvane/orvane.html");
  // Whatever the folder is called, the result is a file path, never a command.
  EXPECT_EQ(HelpPageTarget("/tmp/a b;start x&"), "/tmp/a b;start x&/orvane.html");
  // A relative folder is resolved against the current directory.
  const fs::path relative = HelpPageTarget("data");
  EXPECT_TRUE(relative.is_absolute());
  EXPECT_EQ(relative, fs::current_path() / "data" / "orvane.html");
  // An empty folder means the current directory itself.
  EXPECT_EQ(fs::path(HelpPageTarget("")), fs::current_path() / "orvane.html");
}

}  // namespace
}  // namespace orvane
