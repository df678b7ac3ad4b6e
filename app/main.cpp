// Placeholder start-up until the game window lands.
#include <QApplication>
#include <QLabel>

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  QLabel label("Orvane: the game window is not built yet.");
  label.setWindowTitle("Orvane");
  label.resize(360, 120);
  label.show();
  return app.exec();
}
