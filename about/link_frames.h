// The About box's two links behave like flat buttons: a raised frame and bold text while the
// mouse is over one, a sunken frame while it is pressed. Plain state, so it is tested headless.
#pragma once

#include <array>

namespace orvane {

// White, or the shadow colour (the system's inactive caption colour).
enum class Edge { White, Shadow };

enum class AboutEvent {
  MoveOverBox,  // the box itself, OK, the name or the version text
  MoveOverHomeLink,
  MoveOverMailLink,
  HomeLinkDown,
  HomeLinkUp,
  MailLinkDown,
  MailLinkUp,
  MailLinkOpened,  // after the mail link has been handed to the desktop
};

// The frame around "Send Mail ": (0) top, (1) left, (2) bottom, (3) right.
// The frame around "Visit Home Page": (0) left, (1) bottom, (2) top, (3) right.
inline constexpr std::array<Edge, 4> MailFrameRaised{Edge::White, Edge::White, Edge::Shadow, Edge::Shadow};
inline constexpr std::array<Edge, 4> MailFrameSunken{Edge::Shadow, Edge::Shadow, Edge::White, Edge::White};
inline constexpr std::array<Edge, 4> HomeFrameRaised{Edge::White, Edge::Shadow, Edge::White, Edge::Shadow};
inline constexpr std::array<Edge, 4> HomeFrameSunken{Edge::Shadow, Edge::White, Edge::Shadow, Edge::White};

struct LinkFrames {
  bool mailFrameVisible = false;
  bool homeFrameVisible = false;
  bool homeBold = false;
  bool mailBold = false;
  std::array<Edge, 4> mailFrame = MailFrameRaised;
  std::array<Edge, 4> homeFrame = HomeFrameRaised;

  bool operator==(const LinkFrames&) const = default;
};

LinkFrames Apply(LinkFrames frames, AboutEvent event);

}  // namespace orvane
