// The game's redraw entry points.
#include "flow/game.h"
#include "view/render.h"

namespace orvane {

void Game::DrawScreen() {
  ports_.canvas.Clear();
  // The animated branch must fit the block grid into draw_ before DrawSmooth reads it.
  if (NoAnimation()) {
    DrawView(4);
  } else {
    SetSmoothViewport(world_, draw_, ports_.canvas);
    DrawSmooth(world_, draw_, ports_.canvas);
  }
  ExpDirection();
  ShowPosition();
}

void Game::DrawView(int16_t n) {
  // The music check comes before each polygon picture.
  sound_.Timer2_Timer();
  orvane::DrawView(world_, ports_.canvas, n);
}

}  // namespace orvane
