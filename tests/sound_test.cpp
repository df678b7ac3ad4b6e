/*
 * Tests Sound, which opens and loops a tune through a music port and plays effects through a wave
 * port. FakeMusic logs each command and exposes a status that tests set by hand. Sound relies on
 * RestartTuneIfEnded being polled and sends "play" only when the tune has Stopped.
 */
#include <gtest/gtest.h>

#include "files/paths.h"
#include "platform/fake/fakes.h"
#include "sound/sound.h"

namespace orvane {
namespace {

using Log = std::vector<std::string>;

// music and waves are declared before sound, so both are built before Sound is given them.
struct SoundBench {
  FakeMusic music;
  FakeWaves waves;
  // The tune is opened as bgm.mid inside this folder, as the "open /game/bgm.mid" log entry shows.
  Sound sound{music, waves, "/game"};

  void PollTimes(int n) {
    for (int i = 0; i < n; ++i) sound.RestartTuneIfEnded();
  }
};

TEST(SoundLoop, PollRestartsOnlyAStoppedTune) {
  struct Case {
    MusicStatus before;
    Log sent;
    MusicStatus after;
  };
  const Case cases[] = {
      {MusicStatus::Stopped, {"play"}, MusicStatus::Playing},
      {MusicStatus::Playing, {}, MusicStatus::Playing},
      {MusicStatus::NotOpen, {}, MusicStatus::NotOpen},
  };
  for (const Case& c : cases) {
    SoundBench b;
    b.music.status = c.before;
    b.sound.RestartTuneIfEnded();
    EXPECT_EQ(b.music.log, c.sent) << static_cast<int>(c.before);
    EXPECT_EQ(b.music.status, c.after) << static_cast<int>(c.before);
  }
}

TEST(SoundLoop, TuneThatEndsPlaysAgainFromTheStartOnce) {
  SoundBench b;
  b.sound.StartTune();
  EXPECT_EQ(b.music.log, (Log{"open /game/bgm.mid", "play"}));
  b.music.status = MusicStatus::Stopped;  // played to its end
  // Only the first poll finds Stopped; after its "play" the status is Playing, so the other four
  // polls send nothing.
  b.PollTimes(5);
  EXPECT_EQ(b.music.log, (Log{"open /game/bgm.mid", "play", "play"}));
  EXPECT_EQ(b.music.status, MusicStatus::Playing);
}

TEST(SoundLoop, MissingTuneGivesASilentGame) {
  SoundBench b;
  b.music.openSucceeds = false;
  b.sound.StartTune();
  b.PollTimes(10);
  // A failed open leaves the status NotOpen, so no poll ever sends "play".
  EXPECT_EQ(b.music.log, (Log{"open /game/bgm.mid"}));
  b.sound.StopTune();  // safe with nothing open
  EXPECT_EQ(b.music.status, MusicStatus::NotOpen);
}

TEST(SoundPaths, TuneFolderAndNameJoinedByOneSeparator) {
  struct Case {
    const char* dir;
    const char* file;
    const char* joined;
  };
  const Case cases[] = {
      {"/game", "bgm.mid", "/game/bgm.mid"},
      {"/game/", "bgm.mid", "/game/bgm.mid"},
      {"C:\\Games\\Orvane\\", "bgm.mid", "C:\\Games\\Orvane\\bgm.mid"},
      {"", "bgm.mid", "bgm.mid"},
  };
  // An empty folder gives the bare file name with no separator.
  for (const Case& c : cases) EXPECT_EQ(JoinPath(c.dir, c.file), c.joined) << c.dir;
}

// Effect names reach the wave port exactly as given, with no folder joined in front.
TEST(SoundEffects, WavesAreNamedWithoutAFolder) {
  SoundBench b;
  b.sound.PlayEffect("dom.wav");
  b.sound.PlayEffect("Za.wav");
  EXPECT_EQ(b.waves.played, (Log{"dom.wav", "Za.wav"}));
}

}  // namespace
}  // namespace orvane
