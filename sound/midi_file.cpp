/*
 * Writes a format 1 Standard MIDI File: a header chunk, a tempo track and then one track per
 * instrument. Each track is first gathered as events on absolute ticks, then stably sorted by tick
 * and by an order rank, then written with variable-length delta times. Every track, the tempo
 * track included, ends at the same SongEndTick, so all tracks finish together.
 */
#include "sound/midi_file.h"

#include <algorithm>
#include <tuple>

namespace orvane {
namespace {

void PutBig(std::vector<uint8_t>& out, uint32_t v, int bytes) {
  // Big-endian, most significant byte first: 480 in two bytes is 0x01 0xE0.
  for (int i = bytes - 1; i >= 0; --i) out.push_back(static_cast<uint8_t>(v >> (8 * i)));
}

// Variable-length quantity: seven bits a byte, high bit set on all but the last.
void PutVarLen(std::vector<uint8_t>& out, uint32_t v) {
  // Five groups of seven bits (35 bits) are enough for any 32-bit value.
  uint8_t buf[5];
  int n = 0;
  do {
    buf[n++] = static_cast<uint8_t>(v & 0x7F);
    v >>= 7;
  } while (v != 0);
  while (n > 1) out.push_back(static_cast<uint8_t>(buf[--n] | 0x80));
  out.push_back(buf[0]);
}

struct Event {
  uint32_t tick;
  int order;                   // note-offs before note-ons at the same tick, so repeated keys sound
  std::vector<uint8_t> bytes;  // status and data, or FF type len data for meta events
};

void AppendChunk(std::vector<uint8_t>& out, const char* id, const std::vector<uint8_t>& body) {
  out.insert(out.end(), id, id + 4);
  PutBig(out, static_cast<uint32_t>(body.size()), 4);
  out.insert(out.end(), body.begin(), body.end());
}

std::vector<uint8_t> TrackBody(std::vector<Event> events, uint32_t endTick) {
  // Sorting by tick, then by the order rank (meta 0, controls and program 1, note-off 2, note-on
  // 3) puts offs before ons at the same tick. The sort is stable, so events with equal keys keep
  // the order they were pushed in.
  std::stable_sort(events.begin(), events.end(), [](const Event& a, const Event& b) {
    return std::tie(a.tick, a.order) < std::tie(b.tick, b.order);
  });
  std::vector<uint8_t> body;
  uint32_t now = 0;
  for (const auto& e : events) {
    // Deltas are measured from the previous event; the events are sorted, so a delta is never
    // negative.
    PutVarLen(body, e.tick - now);
    now = e.tick;
    body.insert(body.end(), e.bytes.begin(), e.bytes.end());
  }
  // SongEndTick is at least every note end and control tick in the song, so this last delta does
  // not go negative.
  PutVarLen(body, endTick - now);
  // End-of-track meta event, with a zero-length body.
  body.insert(body.end(), {0xFF, 0x2F, 0x00});
  return body;
}

Event Meta(uint32_t tick, uint8_t type, std::vector<uint8_t> data) {
  std::vector<uint8_t> bytes{0xFF, type};
  PutVarLen(bytes, static_cast<uint32_t>(data.size()));
  bytes.insert(bytes.end(), data.begin(), data.end());
  // Meta events take order 0, so they sort before anything else at their tick.
  return {tick, 0, std::move(bytes)};
}

std::vector<Event> InstrumentEvents(const MidiTrack& t) {
  // The channel is masked to four bits and each data byte below to seven, so no value can set a
  // status bit.
  const uint8_t ch = t.channel & 0x0F;
  std::vector<Event> ev;
  ev.push_back(Meta(0, 0x03, std::vector<uint8_t>(t.name.begin(), t.name.end())));
  ev.push_back({0, 1, {static_cast<uint8_t>(0xC0 | ch), static_cast<uint8_t>(t.program & 0x7F)}});
  ev.push_back({0, 1, {static_cast<uint8_t>(0xB0 | ch), 7, static_cast<uint8_t>(t.volume & 0x7F)}});
  ev.push_back({0, 1, {static_cast<uint8_t>(0xB0 | ch), 10, static_cast<uint8_t>(t.pan & 0x7F)}});
  for (const auto& c : t.controls)
    ev.push_back({c.tick,
                  1,
                  {static_cast<uint8_t>(0xB0 | ch), static_cast<uint8_t>(c.controller & 0x7F),
                   static_cast<uint8_t>(c.value & 0x7F)}});
  for (const auto& n : t.notes) {
    const uint8_t key = n.key & 0x7F;
    ev.push_back({n.start,
                  3,
                  {static_cast<uint8_t>(0x90 | ch), key, static_cast<uint8_t>(std::clamp<int>(n.velocity, 1, 127))}});
    // At tick 96, the off of a note ending there (order 2) sorts before the on of a note starting
    // there (order 3).
    ev.push_back({n.start + n.length, 2, {static_cast<uint8_t>(0x80 | ch), key, 0}});
  }
  return ev;
}

}  // namespace

uint32_t SongEndTick(const MidiSong& song) {
  uint32_t end = song.lengthTicks;
  for (const auto& t : song.tracks) {
    // Note ends and control ticks can push the end past lengthTicks; it is never pulled earlier.
    for (const auto& n : t.notes) end = std::max(end, n.start + n.length);
    for (const auto& c : t.controls) end = std::max(end, c.tick);
  }
  return end;
}

double TicksToSeconds(const MidiSong& song, uint32_t ticks) {
  // Scales by the one fixed tempo: 480 ticks at 500000 µs per quarter, with 480 ticks per quarter,
  // is 0.5 s.
  return static_cast<double>(ticks) * song.microsPerQuarter / song.ticksPerQuarter / 1e6;
}

std::vector<uint8_t> EncodeMidi(const MidiSong& song) {
  const uint32_t end = SongEndTick(song);
  std::vector<uint8_t> out;
  std::vector<uint8_t> header;
  PutBig(header, 1, 2);                                              // format 1
  // The track count includes the tempo track ahead of the instruments.
  PutBig(header, static_cast<uint32_t>(song.tracks.size() + 1), 2);  // tempo track + instruments
  PutBig(header, song.ticksPerQuarter, 2);
  AppendChunk(out, "MThd", header);

  const uint32_t us = song.microsPerQuarter;
  std::vector<Event> tempo{
      Meta(0, 0x51, {static_cast<uint8_t>(us >> 16), static_cast<uint8_t>(us >> 8), static_cast<uint8_t>(us)}),
      Meta(0, 0x58, {song.beatsPerBar, 2, 24, 8})};
  AppendChunk(out, "MTrk", TrackBody(std::move(tempo), end));
  for (const auto& t : song.tracks) AppendChunk(out, "MTrk", TrackBody(InstrumentEvents(t), end));
  return out;
}

}  // namespace orvane
