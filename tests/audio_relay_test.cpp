// The stand-in audio of the first moments: the tune the game last asked for starts from the
// beginning once the device is there, whatever happened to it meanwhile; the loop's poll sees a
// wanted tune as playing and sends nothing.
#include <gtest/gtest.h>

#include "platform/audio_relay.h"
#include "platform/fake/fakes.h"
#include "sound/sound.h"

namespace orvane {
namespace {

using Log = std::vector<std::string>;

// One scenario: what the game does to Sound before any device exists, whether the fake music
// device opens, and the exact commands the music fake logs on Attach.
struct RelayCase {
  const char* name;
  void (*before)(Sound&);
  bool openSucceeds;
  Log sentAtAttach;
};

class AudioRelayCases : public ::testing::TestWithParam<RelayCase> {};

// The relay stands for both music and waves until Attach; only what Attach sends is checked, and
// no effect played before it reaches the waves fake.
TEST_P(AudioRelayCases, TheLastWantedTuneStartsWhenTheAudioArrives) {
  const RelayCase& c = GetParam();
  AudioRelay relay;
  Sound sound(relay, relay, "/game");
  c.before(sound);
  FakeMusic music;
  music.openSucceeds = c.openSucceeds;
  FakeWaves waves;
  relay.Attach(music, waves);
  EXPECT_EQ(music.log, c.sentAtAttach);
  EXPECT_TRUE(waves.played.empty());
}

// The cases show only the last wanted state is sent: start then stop sends nothing, stopping and
// starting again sends one open and play, a poll before Attach adds no second play, and a failed
// open sends no play.
INSTANTIATE_TEST_SUITE_P(
    Relay, AudioRelayCases,
    ::testing::Values(RelayCase{"nothing", [](Sound&) {}, true, {}},
                      RelayCase{"started", [](Sound& s) { s.StartTune(); }, true, {"open /game/bgm.mid", "play"}},
                      RelayCase{"startedAndPolled",
                                [](Sound& s) {
                                  s.StartTune();
                                  s.RestartTuneIfEnded();
                                  s.PlayEffect("Za.wav");  // too early to be heard: dropped
                                },
                                true,
                                {"open /game/bgm.mid", "play"}},
                      RelayCase{"stoppedForABuild",
                                [](Sound& s) {
                                  s.StartTune();
                                  s.StopTune();
                                },
                                true,
                                {}},
                      RelayCase{"startedAgain",
                                [](Sound& s) {
                                  s.StartTune();
                                  s.StopTune();
                                  s.StartTune();
                                },
                                true,
                                {"open /game/bgm.mid", "play"}},
                      RelayCase{"noDevice", [](Sound& s) { s.StartTune(); }, false, {"open /game/bgm.mid"}}),
    [](const ::testing::TestParamInfo<RelayCase>& info) { return std::string(info.param.name); });

// Before Attach the relay reports NotOpen until a tune is wanted and Playing after, then forwards
// each later call to the attached fakes.
TEST(AudioRelay, WaitingTuneReportsPlayingThenEverythingGoesThrough) {
  AudioRelay relay;
  Sound sound(relay, relay, "/game");
  EXPECT_EQ(relay.Status(), MusicStatus::NotOpen);
  sound.StartTune();
  EXPECT_EQ(relay.Status(), MusicStatus::Playing);
  FakeMusic music;
  FakeWaves waves;
  relay.Attach(music, waves);
  // A Stopped status after Attach makes the next poll see an ended tune, giving the second "play"
  // in the log with no new open.
  music.status = MusicStatus::Stopped;  // the tune played to its end
  sound.RestartTuneIfEnded();
  sound.PlayEffect("dom.wav");
  EXPECT_EQ(music.log, (Log{"open /game/bgm.mid", "play", "play"}));
  EXPECT_EQ(waves.played, Log{"dom.wav"});
}

}  // namespace
}  // namespace orvane
