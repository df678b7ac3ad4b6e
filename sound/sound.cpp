#include "sound/sound.h"

#include "files/paths.h"

namespace orvane {

void Sound::StartTune(const std::string& file) {
  if (music_.Open(JoinPath(tuneFolder_, file))) music_.PlayFromStart();
}

void Sound::StopTune() {
  music_.Stop();
  music_.Close();
}

void Sound::RestartTuneIfEnded() {
  if (music_.Status() == MusicStatus::Stopped) music_.PlayFromStart();
}

}  // namespace orvane
