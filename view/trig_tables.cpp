#include <cmath>
#include <numbers>

#include "view/nint.h"
#include "view/renderers.h"

namespace orvane {

void FillRayTables(DrawState& ds) {
  for (int i = 0; i < 39; ++i) {
    const double angle = (i - 19) * 2.0 * std::numbers::pi / 180.0;
    ds.rayCos[i] = Nint32(std::cos(angle) * 10000.0);
    ds.raySin[i] = Nint32(std::sin(angle) * 10000.0);
  }
}

}  // namespace orvane
