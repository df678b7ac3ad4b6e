// The words on the map: each slice's name in the band above it, its coordinates counted as the
// strip counts cells (the start is 0), and on the player's slice the facing as well.
#include <algorithm>
#include <string>

#include "view/map_picture.h"

namespace orvane {
namespace {

std::string Counted(int cell) { return std::to_string(cell - BoxLow); }

bool HoldsPlayer(const MapSlice& s, const World& w) {
  return s.origin[2] == w.position[2] && s.origin[3] == w.position[3];
}

std::string OverviewName(Dimension d, const MapSlice& s) {
  switch (d) {
    case Dimension::Two: return "x →  y ↑";
    case Dimension::Three: return "z=" + Counted(s.origin[2]);
    case Dimension::Four: break;
  }
  return "z=" + Counted(s.origin[2]) + " w=" + Counted(s.origin[3]);
}

// The local map names what differs from the player's slice, and the player's slice in full.
std::string LocalName(const MapLayout& l, const World& w, const MapSlice& s) {
  const bool centre = HoldsPlayer(s, w);
  std::string text;
  if (centre || s.origin[2] != w.position[2]) text = "z=" + Counted(s.origin[2]);
  if (l.dimension == Dimension::Four && (centre || s.origin[3] != w.position[3]))
    text += std::string(text.empty() ? "" : " ") + "w=" + Counted(s.origin[3]);
  return text;
}

}  // namespace

std::string FacingText(FacingMark mark) {
  switch (mark) {
    case FacingMark::Right: return "→ x+";
    case FacingMark::Left: return "← x−";
    case FacingMark::Up: return "↑ y+";
    case FacingMark::Down: return "↓ y−";
    case FacingMark::ZPlus: return "● z+";
    case FacingMark::ZMinus: return "○ z−";
    case FacingMark::WPlus: return "◆ w+";
    case FacingMark::WMinus: break;
  }
  return "◇ w−";
}

std::vector<MapLabel> MapLabels(const MapLayout& layout, const World& w) {
  std::vector<MapLabel> labels;
  const int band = layout.margins.top;
  const int frame = FrameThickness(layout);  // a framed slice's frame lies in the gap above it
  for (const MapSlice& s : layout.slices) {
    std::string text = layout.kind == MapKind::Overview ? OverviewName(layout.dimension, s) : LocalName(layout, w, s);
    const bool player = HoldsPlayer(s, w) && MapCellCorner(layout, w.position).has_value();
    if (player) text += (text.empty() ? "" : "  ") + FacingText(FacingMarkOf(w.facing));
    labels.push_back({text, s.corner.x, std::max(0, s.corner.y - frame - band), s.columns * layout.cell, band, player});
  }
  return labels;
}

}  // namespace orvane
