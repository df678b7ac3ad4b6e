// "Orvane" theme: a calm A-minor piece for walking the maze, about a minute long.
// Intro, an eight-bar theme, an eight-bar answer, the theme's first half and a held chord.
//
// The loop: the MIDI player reports the end only once every voice has died away and then two
// more seconds have passed. A pad's release alone can keep a voice alive for several seconds,
// so the closing chord fades out under the expression controller and an "all sound off" ends
// every voice just before the file's end. The file stops two seconds before the end of its 24th
// bar, so the game's restart lands on the downbeat where a 25th bar would begin.
#include <sstream>
#include <string>
#include <vector>

#include "tools/assets/assets.h"

namespace orvane::assets {
namespace {

constexpr uint32_t Quarter = 480;
constexpr uint32_t Bar = 4 * Quarter;
constexpr uint32_t MicrosPerQuarter = 600000;                           // 100 beats a minute
constexpr uint32_t GraceTicks = 2000000u * Quarter / MicrosPerQuarter;  // the player's two seconds

struct Chord {
  int root;                // bass note
  std::vector<int> steps;  // semitones above the root
};

// Note names such as "A4", "G#5", "Bb3"; "r" is a rest.
int KeyOf(const std::string& name) {
  static const int Base[7] = {9, 11, 0, 2, 4, 5, 7};  // A B C D E F G
  int key = Base[name[0] - 'A'];
  size_t i = 1;
  if (name[i] == '#') {
    ++key;
    ++i;
  } else if (name[i] == 'b') {
    --key;
    ++i;
  }
  return key + 12 * (std::stoi(name.substr(i)) + 1);
}

// "A4:1.5 C5:0.5 r:1" -> notes with lengths in quarters, played slightly detached.
void AddPhrase(MidiTrack& track, uint32_t start, const std::string& text, uint8_t velocity) {
  std::istringstream in(text);
  std::string token;
  uint32_t at = start;
  while (in >> token) {
    const auto colon = token.find(':');
    const auto length = static_cast<uint32_t>(std::stod(token.substr(colon + 1)) * Quarter);
    const std::string name = token.substr(0, colon);
    if (name != "r") track.notes.push_back({at, length * 9 / 10, static_cast<uint8_t>(KeyOf(name)), velocity});
    at += length;
  }
}

// Puts a chord tone into the pad's middle register.
int PadKey(int key) {
  while (key < 55) key += 12;
  while (key > 67) key -= 12;
  return key;
}

const std::vector<Chord>& Progression() {
  static const std::vector<Chord> chords = {
      {45, {0, 3, 7, 14}}, {41, {0, 4, 7, 11}},                                        // intro: Am(9) Fmaj7
      {45, {0, 3, 7}},     {41, {0, 4, 7}},     {48, {0, 4, 7}},     {43, {0, 4, 7}},  // theme
      {45, {0, 3, 7}},     {41, {0, 4, 7}},     {50, {0, 3, 7, 10}}, {40, {0, 4, 7}},
      {41, {0, 4, 7, 11}}, {43, {0, 4, 7}},     {40, {0, 3, 7}},     {45, {0, 3, 7}},  // answer
      {50, {0, 3, 7}},     {43, {0, 4, 7, 10}}, {48, {0, 4, 7, 11}}, {40, {0, 4, 7, 10}},
      {45, {0, 3, 7}},     {41, {0, 4, 7}},     {43, {0, 4, 7}},     {40, {0, 4, 7, 10}},  // theme again
      {45, {0, 3, 7, 14}}, {45, {0, 3, 7, 14}},                                            // the held close
  };
  return chords;
}

constexpr size_t IntroBars = 2;
constexpr size_t CloseBars = 2;

uint32_t CloseStart() { return Bar * static_cast<uint32_t>(Progression().size() - CloseBars); }
uint32_t SongEnd() { return Bar * static_cast<uint32_t>(Progression().size()) - GraceTicks; }

// Full expression at the start (the synthesiser keeps controller values between passes), a fade
// over the closing chord, and silence for every voice just before the end.
void AddFadeOut(MidiTrack& t) {
  t.controls.push_back({0, 11, 127});
  const uint32_t from = CloseStart() + Quarter, to = SongEnd() - Quarter / 8;
  constexpr int Steps = 32;
  for (int i = 1; i <= Steps; ++i)
    t.controls.push_back({from + (to - from) * i / Steps, 11, static_cast<uint8_t>(127 - 127 * i / Steps)});
  t.controls.push_back({SongEnd() - Quarter / 16, 120, 0});
}

MidiTrack Melody() {
  MidiTrack t{"Vibraphone", 0, 11, 100, 70, {}, {}};
  const char* theme[] = {"A4:1 C5:1 E5:1.5 D5:0.5", "C5:1.5 D5:0.5 C5:1 A4:1", "G4:1 C5:1 E5:1 G5:1",
                         "F5:1.5 E5:0.5 D5:2",      "E5:1 A5:1 G5:1 E5:1",     "F5:1.5 E5:0.5 C5:1 A4:1",
                         "D5:1 F5:1 E5:1 D5:1",     "B4:2 G#4:1 B4:1"};
  const char* answer[] = {
      "A5:1.5 G5:0.5 F5:1 C5:1", "D5:1 G5:1.5 F5:0.5 D5:1", "E5:1.5 G5:0.5 B5:1 G5:1", "A5:3 r:1",
      "F5:1 E5:0.5 D5:0.5 A5:2", "G5:1 F5:0.5 E5:0.5 D5:2", "C5:1 E5:1 G5:1 B5:1",     "G#5:2 D5:1 B4:1"};
  const char* reprise[] = {"A4:1 C5:1 E5:1.5 D5:0.5", "C5:1.5 D5:0.5 C5:1 A4:1", "B4:1 D5:1 G5:1 F5:1",
                           "E5:1.5 D5:0.5 B4:1 G#4:1"};
  uint32_t bar = IntroBars;
  for (const char* p : theme) AddPhrase(t, Bar * bar++, p, 92);
  for (const char* p : answer) AddPhrase(t, Bar * bar++, p, 100);
  for (const char* p : reprise) AddPhrase(t, Bar * bar++, p, 88);
  t.notes.push_back({Bar * bar, SongEnd() - Bar * bar, static_cast<uint8_t>(KeyOf("A4")), 80});  // the last word
  return t;
}

MidiTrack Pad() {
  MidiTrack t{"Warm pad", 1, 89, 72, 50, {}, {}};
  const auto& chords = Progression();
  for (size_t b = 0; b < chords.size(); ++b) {
    const bool closing = b == chords.size() - CloseBars;
    if (b == chords.size() - 1) break;  // the close is one chord, held to the end
    for (int step : chords[b].steps)
      t.notes.push_back({static_cast<uint32_t>(Bar * b), closing ? SongEnd() - CloseStart() : Bar - 20,
                         static_cast<uint8_t>(PadKey(chords[b].root + 12 + step)),
                         closing ? uint8_t{70} : uint8_t{62}});
  }
  return t;
}

// Eighth-note arpeggio up and down the chord, quieter on the off-beats.
MidiTrack Harp() {
  MidiTrack t{"Harp", 2, 46, 84, 84, {}, {}};
  const auto& chords = Progression();
  static const int Shape[8] = {0, 1, 2, 3, 4, 3, 2, 1};
  for (size_t b = 0; b + CloseBars < chords.size(); ++b) {
    const Chord& c = chords[b];
    const int third = c.steps[1];
    const int tones[5] = {c.root + 12, c.root + 19, c.root + 24, c.root + 24 + third, c.root + 31};
    for (int i = 0; i < 8; ++i)
      t.notes.push_back({static_cast<uint32_t>(Bar * b + i * Quarter / 2), Quarter,
                         static_cast<uint8_t>(tones[Shape[i]]), static_cast<uint8_t>(i % 2 ? 48 : 60)});
  }
  // A last rising figure into the held chord.
  const Chord& last = chords.back();
  const int rise[4] = {last.root + 12, last.root + 19, last.root + 24, last.root + 27};
  for (uint32_t i = 0; i < 4; ++i)
    t.notes.push_back({CloseStart() + i * Quarter / 2, SongEnd() - CloseStart() - i * Quarter / 2,
                       static_cast<uint8_t>(rise[i]), 52});
  return t;
}

MidiTrack Bass() {
  MidiTrack t{"Bass", 3, 32, 96, 60, {}, {}};
  const auto& chords = Progression();
  for (size_t b = IntroBars; b + CloseBars < chords.size(); ++b) {
    const auto root = static_cast<uint8_t>(chords[b].root - 12 * (chords[b].root >= 48));
    const uint32_t at = Bar * static_cast<uint32_t>(b);
    t.notes.push_back({at, 3 * Quarter / 2 - 30, root, 88});
    t.notes.push_back({at + 3 * Quarter / 2, Quarter / 2 - 20, root, 70});
    t.notes.push_back({at + 2 * Quarter, 2 * Quarter - 30, static_cast<uint8_t>(root + 7), 80});
  }
  t.notes.push_back({CloseStart(), SongEnd() - CloseStart(), static_cast<uint8_t>(chords.back().root - 12), 84});
  return t;
}

// Soft hi-hat through theme and answer, a light kick in the answer and the reprise.
MidiTrack Drums() {
  MidiTrack t{"Drums", 9, 0, 70, 64, {}, {}};
  const auto bars = static_cast<uint32_t>(Progression().size() - CloseBars);
  for (uint32_t b = IntroBars; b < bars; ++b) {
    for (uint32_t i = 0; i < 8; ++i)
      t.notes.push_back({Bar * b + i * Quarter / 2, Quarter / 4, 42, static_cast<uint8_t>(i % 2 ? 30 : 42)});
    if (b >= IntroBars + 8) {
      t.notes.push_back({Bar * b, Quarter / 2, 36, 64});
      t.notes.push_back({Bar * b + 2 * Quarter, Quarter / 2, 36, 48});
    }
  }
  return t;
}

}  // namespace

MidiSong ComposeTune() {
  MidiSong song;
  song.ticksPerQuarter = Quarter;
  song.microsPerQuarter = MicrosPerQuarter;
  song.beatsPerBar = 4;
  song.lengthTicks = SongEnd();
  song.tracks = {Melody(), Pad(), Harp(), Bass(), Drums()};
  for (auto& t : song.tracks) AddFadeOut(t);
  return song;
}

}  // namespace orvane::assets
