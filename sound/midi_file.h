// A small Standard MIDI File writer (format 1), enough for the game's own tune and the tests.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace orvane {

struct MidiNote {
  uint32_t start = 0;   // ticks from the start of the song
  uint32_t length = 0;  // ticks; the note-off comes this much later
  uint8_t key = 60;
  uint8_t velocity = 90;
};

// A controller change, e.g. 11 expression for a fade, 120 all sound off.
struct MidiControl {
  uint32_t tick = 0;
  uint8_t controller = 0;
  uint8_t value = 0;
};

struct MidiTrack {
  std::string name;
  uint8_t channel = 0;   // 0..15; 9 is the General MIDI drum channel
  uint8_t program = 0;   // General MIDI instrument, 0-based
  uint8_t volume = 100;  // controller 7
  uint8_t pan = 64;      // controller 10
  std::vector<MidiNote> notes;
  std::vector<MidiControl> controls;  // sent before notes that start at the same tick
};

struct MidiSong {
  uint16_t ticksPerQuarter = 480;
  uint32_t microsPerQuarter = 500000;
  uint8_t beatsPerBar = 4;
  uint32_t lengthTicks = 0;  // where every track ends; later notes stretch it
  std::vector<MidiTrack> tracks;
};

// The complete file: a tempo track first, then one track per instrument.
std::vector<uint8_t> EncodeMidi(const MidiSong& song);

// The tick of the last note-off, or lengthTicks when that is later.
uint32_t SongEndTick(const MidiSong& song);
double TicksToSeconds(const MidiSong& song, uint32_t ticks);

}  // namespace orvane
