#include "view/nint.h"
#include "view/ray_frame.h"
#include "view/render.h"

namespace orvane {

void DrawSmooth(const World& w, const DrawState& ds, Canvas& c) {
  if (w.Cell(0, 0, 0, 0) == CellOpen) return;  // no maze yet: the tables may not even be filled
  const FrameCaster caster(w, ds);
  for (int col = -BlockReach; col <= BlockReach; ++col) {
    const int32_t left = ds.CenterX + ds.UnitX * col;
    for (int row = -BlockReach; row <= BlockReach; ++row) {
      const RayHit hit = caster.Cast(col, row);
      const Rgb colour = SmoothColor(w.WallColor, hit.code, hit.dist);
      const int32_t top = ds.CenterY + ds.UnitY * row;
      c.SetFillColor(colour);
      c.SetOutlineColor(colour);  // same colour all round: the blocks show no border
      c.Rectangle(left, top, left + ds.UnitX, top + ds.UnitY);
    }
  }
  c.Refresh();
}

void SetSmoothViewport(const World& w, DrawState& ds, const Canvas& c) {
  for (int i = 0; i < 16; ++i) ds.ViewMatrix[i] = w.Dir[i] * 10000;
  const int32_t width = Nint32(c.ScaleWidth());
  const int32_t height = Nint32(c.ScaleHeight());
  ds.CenterX = width / 2;
  ds.CenterY = height / 2;
  ds.UnitX = width / 39;
  ds.UnitY = height / 39;
}

}  // namespace orvane
