// Redrawing the view with the renderer the animation setting calls for.
#include "flow/game.h"
#include "view/renderers.h"

namespace orvane {

void Game::Redraw() {
  ports_.canvas.Clear();
  if (animation_.IsOff()) {
    DrawStillView();
  } else {
    FitBlockGrid(world_, draw_, ports_.canvas);
    DrawBlockView(world_, draw_, ports_.canvas, &crossings_);
  }
  UpdateDirectionLabels();
  UpdatePositionLabel();
  ports_.display.MapChanged();
}

// The polygon view, four cells deep. The tune's loop is checked first, as on every still picture.
void Game::DrawStillView() {
  sound_.RestartTuneIfEnded();
  DrawPolygonView(world_, ports_.canvas, 4);
}

}  // namespace orvane
