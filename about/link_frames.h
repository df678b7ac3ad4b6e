// The About box's two links behave like flat buttons: a raised frame and bold text while the
// mouse is over one, a sunken frame while it is pressed. Plain state, so it is tested headless.
#pragma once

#include <array>

namespace orvane {

// White, or the shadow colour (the system's inactive caption colour).
enum class Edge { White, Shadow };

// Label1 is "Visit Home Page", Label2 is "Send Mail ".
enum class AboutEvent {
  MoveOverForm,     // the form, OK, the name or the version text
  MoveOverLabel1,
  MoveOverLabel2,
  Label1Down,
  Label1Up,
  Label2Down,
  Label2Up,
  Label2Click,      // after the mail link has been handed to the desktop
};

// Line1 frames Label2: (0) top, (1) left, (2) bottom, (3) right.
// Line2 frames Label1: (0) left, (1) bottom, (2) top, (3) right.
inline constexpr std::array<Edge, 4> kLine1Raised{Edge::White, Edge::White, Edge::Shadow, Edge::Shadow};
inline constexpr std::array<Edge, 4> kLine1Sunken{Edge::Shadow, Edge::Shadow, Edge::White, Edge::White};
inline constexpr std::array<Edge, 4> kLine2Raised{Edge::White, Edge::Shadow, Edge::White, Edge::Shadow};
inline constexpr std::array<Edge, 4> kLine2Sunken{Edge::Shadow, Edge::White, Edge::Shadow, Edge::White};

struct LinkFrames {
  bool line1Visible = false;
  bool line2Visible = false;
  bool label1Bold = false;
  bool label2Bold = false;
  std::array<Edge, 4> line1 = kLine1Raised;
  std::array<Edge, 4> line2 = kLine2Raised;

  bool operator==(const LinkFrames&) const = default;
};

LinkFrames Apply(LinkFrames frames, AboutEvent event);

}  // namespace orvane
