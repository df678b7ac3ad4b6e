#include "sound/sound.h"

namespace orvane {

std::string JoinPath(const std::string& dir, const std::string& file) {
  if (dir.empty()) return file;
  if (dir.back() == '/' || dir.back() == '\\') return dir + file;
  return dir + "/" + file;
}

void Sound::PlayMidi(const std::string& file) {
  if (music_.Open(JoinPath(programDir_, file))) music_.PlayFromStart();
}

void Sound::StopMidi() {
  music_.Stop();
  music_.Close();
}

void Sound::Timer2_Timer() {
  if (music_.Status() == MusicStatus::Stopped) music_.PlayFromStart();
}

}  // namespace orvane
