// The SDL audio adapter with SDL's dummy driver: a real tune plays, ends, and loops through the
// game's poll; missing files and a missing device stay silent.
#include <SDL_mixer.h>

#include <QDir>
#include <QElapsedTimer>
#include <QTest>
#include <atomic>
#include <csignal>
#include <fstream>

#include "platform/fake/fakes.h"
#include "platform/sdl/sdl_audio.h"
#include "sound/midi_file.h"
#include "sound/sound.h"
#include "sound/wav_file.h"
#include "testkit/temp_folder.h"

namespace orvane {
namespace {

void WriteFile(const QString& path, const std::vector<uint8_t>& bytes) {
  std::ofstream(path.toStdString(), std::ios::binary)
      .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

// A tenth of a second: a chord, silenced just before the end; the player reports the end about
// two seconds later (its own tail), so a short tune keeps the test quick.
std::vector<uint8_t> ShortTune() {
  MidiSong song;
  song.ticksPerQuarter = 480;
  song.microsPerQuarter = 500000;
  MidiTrack t{"piano", 0, 0, 100, 64, {}, {}};
  for (uint8_t key : {60, 64, 67}) t.notes.push_back({0, 96, key, 90});
  t.controls.push_back({90, 120, 0});
  song.tracks = {t};
  song.lengthTicks = 96;
  return EncodeMidi(song);
}

}  // namespace

class SdlMusicTest : public QObject {
  Q_OBJECT

 private slots:
  void init() { qputenv("SDL_AUDIODRIVER", "dummy"); }

  // SDL must not take SIGTERM and SIGINT: its handlers only queue an event the game never reads.
  void audioLeavesTerminationSignalsAlone() {
    for (int s : {SIGTERM, SIGINT}) std::signal(s, SIG_DFL);
    SdlAudio audio([] {});
    for (int s : {SIGTERM, SIGINT}) {
      struct sigaction now {};
      sigaction(s, nullptr, &now);
      QVERIFY(now.sa_handler == SIG_DFL);
    }
  }

  void tuneEndsAndThePollPlaysItAgain() {
    TempFolder scratch;
    const QDir dir(scratch.Path());
    WriteFile(dir.filePath(TuneFile), ShortTune());
    int beeps = 0;
    SdlAudio audio([&] { ++beeps; });
    QVERIFY(audio.IsOpen());
    Sound sound(audio.music(), audio.waves(), dir.path().toStdString());

    sound.StartTune();
    QCOMPARE(audio.music().Status(), MusicStatus::Playing);
    QElapsedTimer clock;
    clock.start();
    while (audio.music().Status() == MusicStatus::Playing && clock.elapsed() < 10000) QTest::qWait(10);
    QCOMPARE(audio.music().Status(), MusicStatus::Stopped);
    QVERIFY2(clock.elapsed() >= 90, "the tune stopped before it had played");

    sound.RestartTuneIfEnded();
    QCOMPARE(audio.music().Status(), MusicStatus::Playing);
    QTest::qWait(300);
    QCOMPARE(audio.music().Status(), MusicStatus::Playing);

    sound.StopTune();  // a practice clear: closed, and the poll leaves it closed
    QCOMPARE(audio.music().Status(), MusicStatus::NotOpen);
    sound.RestartTuneIfEnded();
    QCOMPARE(audio.music().Status(), MusicStatus::NotOpen);
    sound.StopTune();  // safe again with nothing open
    QCOMPARE(beeps, 0);
  }

  // The mixer says when the tune stops, at its end and when stopped, so nothing need poll for it;
  // the word comes on the mixer's thread, and after it the loop plays the tune again.
  void theTuneTellsWhenItStops() {
    TempFolder scratch;
    const QDir dir(scratch.Path());
    WriteFile(dir.filePath(TuneFile), ShortTune());
    SdlAudio audio([] {});
    QVERIFY(audio.IsOpen());
    std::atomic<int> told{0};
    audio.SetTuneStopped([&told] { ++told; });
    Sound sound(audio.music(), audio.waves(), dir.path().toStdString());
    sound.StartTune();
    QCOMPARE(told.load(), 0);
    QTRY_COMPARE_WITH_TIMEOUT(told.load(), 1, 10000);  // at its end
    QCOMPARE(audio.music().Status(), MusicStatus::Stopped);
    sound.RestartTuneIfEnded();
    QCOMPARE(audio.music().Status(), MusicStatus::Playing);
    QCOMPARE(told.load(), 1);
    sound.StopTune();  // stopped: told too, and the loop then finds nothing open
    QCOMPARE(told.load(), 2);
    audio.SetTuneStopped(nullptr);
    sound.StartTune();
    sound.StopTune();
    QCOMPARE(told.load(), 2);  // no longer told
  }

  // A tune loaded ahead (on the opener thread, in the game) is the one the next Open of its path
  // plays; another path still opens the file it names.
  void preloadedTuneServesItsOwnPathOnly() {
    TempFolder scratch;
    const QDir dir(scratch.Path());
    WriteFile(dir.filePath(TuneFile), ShortTune());
    SdlAudio audio([] {});
    audio.PreloadTune(dir.filePath(TuneFile).toStdString());
    TempFolder empty;
    Sound elsewhere(audio.music(), audio.waves(), empty.Path().string());
    elsewhere.StartTune();  // the same name in another folder: not the tune loaded ahead
    QCOMPARE(audio.music().Status(), MusicStatus::NotOpen);
    Sound sound(audio.music(), audio.waves(), dir.path().toStdString());
    sound.StartTune();
    QCOMPARE(audio.music().Status(), MusicStatus::Playing);
    sound.StopTune();
    sound.StartTune();  // loaded again from the file
    QCOMPARE(audio.music().Status(), MusicStatus::Playing);
  }

  void missingTuneIsSilent() {
    TempFolder scratch;
    const QDir dir(scratch.Path());
    SdlAudio audio([] {});
    Sound sound(audio.music(), audio.waves(), dir.path().toStdString());
    sound.StartTune();
    QCOMPARE(audio.music().Status(), MusicStatus::NotOpen);
    sound.RestartTuneIfEnded();
    QCOMPARE(audio.music().Status(), MusicStatus::NotOpen);
  }

  void missingWaveBeepsAndANewSoundCutsTheOld() {
    TempFolder scratch;
    const QDir dir(scratch.Path());
    const QString bump = dir.filePath("dom.wav");
    WriteFile(bump, EncodeWav(std::vector<float>(22050, 0.25f), 22050));  // half a second
    int beeps = 0;
    SdlAudio audio([&] { ++beeps; });
    QVERIFY(audio.IsOpen());
    audio.waves().Play(dir.filePath("missing.wav").toStdString());
    QCOMPARE(beeps, 1);
    audio.waves().Play(bump.toStdString());
    audio.waves().Play(bump.toStdString());
    QCOMPARE(beeps, 1);
    QCOMPARE(Mix_Playing(-1), 1);  // one channel: the second sound replaced the first
  }

  // No audio device, no mixer library, or a library that is not the mixer: a silent game.
  void withoutTheMixerTheGameIsSilent_data() {
    QTest::addColumn<QByteArray>("driver");
    QTest::addColumn<QByteArray>("library");
    QTest::addColumn<QByteArray>("failureNames");  // what the library's failure says; none for a device
    QTest::newRow("no audio device") << QByteArray("no-such-driver") << QByteArray(MixerLibraryName) << QByteArray();
    QTest::newRow("no mixer library") << QByteArray("dummy") << QByteArray("libno-such-mixer.so.0")
                                      << QByteArray("libno-such-mixer.so.0");
    QTest::newRow("another library") << QByteArray("dummy") << QByteArray("libm.so.6") << QByteArray("SDL_SetHint");
  }
  void withoutTheMixerTheGameIsSilent() {
    QFETCH(QByteArray, driver);
    QFETCH(QByteArray, library);
    QFETCH(QByteArray, failureNames);
    qputenv("SDL_AUDIODRIVER", driver);
    TempFolder scratch;
    const QDir dir(scratch.Path());
    WriteFile(dir.filePath(TuneFile), ShortTune());
    int beeps = 0;
    SdlAudio audio([&] { ++beeps; }, library.constData());
    QVERIFY(!audio.IsOpen());
    const QByteArray failure = QByteArray::fromStdString(audio.LibraryFailure());
    QVERIFY2(failureNames.isEmpty() ? failure.isEmpty() : failure.contains(failureNames), failure.constData());
    QVERIFY(!audio.music().Open(dir.filePath(TuneFile).toStdString()));
    audio.music().PlayFromStart();
    QCOMPARE(audio.music().Status(), MusicStatus::NotOpen);
    audio.waves().Play("missing.wav");
    QCOMPARE(beeps, 0);
  }
};

}  // namespace orvane

QTEST_GUILESS_MAIN(orvane::SdlMusicTest)
#include "sdl_music_test.moc"
