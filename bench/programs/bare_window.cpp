// The start-up reference: a bare Qt window with one Japanese label in the game's font. The time
// from process start to its first frame is what the game's first frame is compared with.
//   bare_window   (prints first_frame_ms and exits; the whole command is timed from outside too)
#include <QApplication>
#include <QLabel>

#include "app/fonts.h"
#include "first_paint.h"

int main(int argc, char** argv) {
  const auto start = std::chrono::steady_clock::now();
  QApplication app(argc, argv);
  QLabel label("塔に登る");
  label.setFont(orvane::GothicFont(12));
  label.resize(400, 300);
  orvane::ExitAfterFirstPaint exit(&label, start);
  label.show();
  return app.exec();
}
