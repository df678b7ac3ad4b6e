#include <gtest/gtest.h>

#include "platform/fake/fakes.h"
#include "sound/sound.h"
#include "world/builders.h"

namespace orvane {
namespace {

using Log = std::vector<std::string>;

struct SoundBench {
  FakeMusic music;
  FakeWaves waves;
  FakeShell shell;
  Sound sound{music, waves, shell, "/game"};
  World world;
  FakeGameWindow window;

  SoundBench() {
    InitWorld(world);
    world.PlayMode = 0;
    FillShellAndOpenBox(world);
  }
  // A maze build as the game does it: the builder closes the old tune and starts the new one.
  void Build() { MakeFigure(world, "Blank", sound, window); }
  void PollTimes(int n) {
    for (int i = 0; i < n; ++i) sound.Timer2_Timer();
  }
};

TEST(SoundLoop, PollRestartsOnlyAStoppedTune) {
  struct Case { MusicStatus before; Log sent; MusicStatus after; };
  const Case cases[] = {
      {MusicStatus::Stopped, {"play"}, MusicStatus::Playing},
      {MusicStatus::Playing, {}, MusicStatus::Playing},
      {MusicStatus::NotOpen, {}, MusicStatus::NotOpen},
  };
  for (const Case& c : cases) {
    SoundBench b;
    b.music.status = c.before;
    b.sound.Timer2_Timer();
    EXPECT_EQ(b.music.log, c.sent) << static_cast<int>(c.before);
    EXPECT_EQ(b.music.status, c.after) << static_cast<int>(c.before);
  }
}

TEST(SoundLoop, TuneThatEndsPlaysAgainFromTheStartOnce) {
  SoundBench b;
  b.sound.PlayMidi("bgm.mid");
  EXPECT_EQ(b.music.log, (Log{"open /game/bgm.mid", "play"}));
  b.music.status = MusicStatus::Stopped;   // played to its end
  b.PollTimes(5);
  EXPECT_EQ(b.music.log, (Log{"open /game/bgm.mid", "play", "play"}));
  EXPECT_EQ(b.music.status, MusicStatus::Playing);
}

TEST(SoundLoop, BuildRestartsTheTuneFromTheStart) {
  SoundBench b;
  b.Build();
  b.PollTimes(3);   // the tune plays on, mid-way
  b.music.log.clear();
  b.Build();
  EXPECT_EQ(b.music.log, (Log{"stop", "close", "open /game/bgm.mid", "play"}));
  EXPECT_EQ(b.music.status, MusicStatus::Playing);
}

TEST(SoundLoop, ClearSilencesUntilTheNextBuild) {
  SoundBench b;
  b.Build();
  b.sound.StopMidi();   // a practice clear
  b.music.log.clear();
  b.PollTimes(200);     // two seconds of polling
  EXPECT_TRUE(b.music.log.empty());
  EXPECT_EQ(b.music.status, MusicStatus::NotOpen);
  b.Build();
  EXPECT_EQ(b.music.log, (Log{"stop", "close", "open /game/bgm.mid", "play"}));
  EXPECT_EQ(b.music.status, MusicStatus::Playing);
}

TEST(SoundLoop, MissingTuneGivesASilentGame) {
  SoundBench b;
  b.music.openSucceeds = false;
  b.sound.PlayMidi("bgm.mid");
  b.PollTimes(10);
  EXPECT_EQ(b.music.log, (Log{"open /game/bgm.mid"}));
  b.sound.StopMidi();   // safe with nothing open
  EXPECT_EQ(b.music.status, MusicStatus::NotOpen);
}

TEST(SoundPaths, TuneFolderAndNameJoinedByOneSeparator) {
  struct Case { const char* dir; const char* file; const char* joined; };
  const Case cases[] = {
      {"/game", "bgm.mid", "/game/bgm.mid"},
      {"/game/", "bgm.mid", "/game/bgm.mid"},
      {"C:\\Games\\Orvane\\", "bgm.mid", "C:\\Games\\Orvane\\bgm.mid"},
      {"", "bgm.mid", "bgm.mid"},
  };
  for (const Case& c : cases) EXPECT_EQ(JoinPath(c.dir, c.file), c.joined) << c.dir;
}

TEST(SoundEffects, WavesAreNamedWithoutAFolder) {
  SoundBench b;
  b.sound.PlayWave("dom.wav");
  b.sound.PlayWave("Za.wav");
  EXPECT_EQ(b.waves.played, (Log{"dom.wav", "Za.wav"}));
}

}  // namespace
}  // namespace orvane
