/*
 * Drives the Music port from the music switch. StartTune opens and plays only while music is on,
 * and RestartTuneIfEnded loops a tune that has stopped.
 */
#include "sound/sound.h"

#include "files/paths.h"

namespace orvane {

void Sound::StartTune() {
  if (musicOn_ && music_.Open(JoinPath(tuneFolder_, TuneFile))) music_.PlayFromStart();
}

void Sound::SetMusicOn(bool on) {
  // Setting the switch to the value it already has does nothing, so the tune is not restarted.
  if (on == musicOn_) return;
  musicOn_ = on;
  if (on) StartTune();
  else StopTune();
}

void Sound::StopTune() {
  music_.Stop();
  music_.Close();
}

void Sound::RestartTuneIfEnded() {
  if (music_.Status() == MusicStatus::Stopped) music_.PlayFromStart();
}

}  // namespace orvane
