// Placeholder until the asset generator lands: creates the asset files so the build is complete.
#include <fstream>
#include <string>

int main(int argc, char** argv) {
  const std::string dir = argc > 1 ? argv[1] : ".";
  for (const char* name : {"bgm.mid", "dom.wav", "Za.wav", "orvane.html", "orvane_icon.svg", "tower_button.svg"})
    std::ofstream(dir + "/" + name, std::ios::app);
  return 0;
}
