/*
 * Fills the ray tables that RayOf indexes by block + BlockReach: entry BlockReach is angle 0, its
 * neighbours 2 degrees apart, values in FixedOne units.
 */
#include <cmath>
#include <numbers>

#include "view/nint.h"
#include "view/renderers.h"

namespace orvane {

void FillRayTables(DrawState& ds) {
  constexpr double DegreesPerBlock = 2.0;
  for (int i = 0; i < BlockGridSide; ++i) {
    const double angle = (i - BlockReach) * DegreesPerBlock * std::numbers::pi / 180.0;
    ds.rayCos[i] = Nint32(std::cos(angle) * double{FixedOne});
    ds.raySin[i] = Nint32(std::sin(angle) * double{FixedOne});
  }
}

}  // namespace orvane
