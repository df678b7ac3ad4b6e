// Redrawing the view with the renderer the animation setting calls for.
#include "flow/game.h"
#include "view/renderers.h"

namespace orvane {

// The polygon view reaches this many cells ahead.
constexpr int16_t PolygonViewDepth = 4;

void Game::Redraw() {
  ports_.canvas.Clear();
  if (animation().IsOff()) DrawStillView();
  else moves_.DrawStill(world_);
  CountShown(explored_);
  UpdateReadouts();
  ports_.display.MapChanged();
}

// The tune's loop is checked first, as on every still picture.
void Game::DrawStillView() {
  sound_.RestartTuneIfEnded();
  DrawPolygonView(world_, ports_.canvas, PolygonViewDepth);
  NoteCellsShownByWalls(world_, ports_.canvas.ScaleWidth(), ports_.canvas.ScaleHeight(), PolygonViewDepth,
                        explored_.shown);
}

void Game::NoteCellsAStillViewShows(const World& w, std::vector<uint8_t>& shown) const {
  if (animation().IsOff()) {
    NoteCellsShownByWalls(w, ports_.canvas.ScaleWidth(), ports_.canvas.ScaleHeight(), PolygonViewDepth, shown);
    return;
  }
  DrawState rays;
  FillRayTables(rays);
  NoteCellsShownByBlocks(w, rays, shown);
}

}  // namespace orvane
