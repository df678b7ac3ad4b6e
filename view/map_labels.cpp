// The words on the map: axis names and slice numbers as the strip counts cells (the start is 0),
// and the axis of a facing across slices beside the player's cell.
#include <string>

#include "view/map_picture.h"

namespace orvane {
namespace {

std::string Counted(int cell) { return std::to_string(cell - BoxLow); }

void OverviewLabels(const MapLayout& l, std::vector<MapLabel>& labels) {
  const MapMargins& m = l.margins;
  const int span = BoxCells * l.cell;
  const MapSlice& first = l.slices.front();
  const int topBand = first.corner.y - m.top, leftBand = first.corner.x - m.left;
  if (l.dimension == Dimension::Two) {
    labels.push_back({"x →", first.corner.x, topBand, span, m.top});
    labels.push_back({"y ↓", leftBand, first.corner.y, m.left, span});
    return;
  }
  if (l.dimension == Dimension::Three) {
    for (const MapSlice& s : l.slices)
      labels.push_back({"z=" + Counted(s.origin[2]), s.corner.x, topBand, span, m.top});
    return;
  }
  // 4-D: bare numbers keep the columns apart at small sizes; the corner names the axes. They
  // stay in their bands when a zoomed picture moves the slices.
  labels.push_back({"z↓ w→", 0, 0, m.left, m.top});
  for (const MapSlice& s : l.slices) {
    if (s.origin[2] == BoxLow) labels.push_back({Counted(s.origin[3]), s.corner.x, 0, span, m.top});
    if (s.origin[3] == BoxLow) labels.push_back({Counted(s.origin[2]), 0, s.corner.y, m.left, span});
  }
}

void LocalLabels(const MapLayout& l, const World& w, std::vector<MapLabel>& labels) {
  for (const MapSlice& s : l.slices) {
    const bool centre = s.origin[2] == w.position[2] && s.origin[3] == w.position[3];
    std::string text;
    if (centre || s.origin[2] != w.position[2]) text = "z=" + Counted(s.origin[2]);
    if (l.dimension == Dimension::Four && (centre || s.origin[3] != w.position[3]))
      text += std::string(text.empty() ? "" : " ") + "w=" + Counted(s.origin[3]);
    labels.push_back({text, s.corner.x, s.corner.y - l.margins.top, s.columns * l.cell, l.margins.top});
  }
}

// "z+", "w−": what a mark across slices stands for, written beside the player's cell.
std::optional<std::string> AcrossSlicesText(FacingMark mark) {
  switch (mark) {
    case FacingMark::ZPlus: return "z+";
    case FacingMark::ZMinus: return "z−";
    case FacingMark::WPlus: return "w+";
    case FacingMark::WMinus: return "w−";
    default: return std::nullopt;
  }
}

}  // namespace

std::vector<MapLabel> MapLabels(const MapLayout& layout, const World& w) {
  std::vector<MapLabel> labels;
  if (layout.slices.empty()) return labels;
  if (layout.kind == MapKind::Overview) OverviewLabels(layout, labels);
  else LocalLabels(layout, w, labels);
  const std::optional<Point> here = MapCellCorner(layout, w.position);
  if (const auto text = AcrossSlicesText(FacingMarkOf(w.facing)); text && here)
    labels.push_back({*text, here->x + layout.cell + 1, here->y, 0, layout.cell, true});
  return labels;
}

}  // namespace orvane
