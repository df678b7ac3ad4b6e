// Checks the files the asset generator wrote beside the test binary, with parsers of our own
// that read the bytes strictly (chunk lengths, variable-length numbers, running status).
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "sound/midi_file.h"
#include "sound/wav_file.h"

namespace orvane {
namespace {

namespace fs = std::filesystem;
using Bytes = std::vector<uint8_t>;

// Finds the assets beside the running test binary through /proc/self/exe. If that link cannot be
// read, it falls back to the working directory.
fs::path AssetDir() {
  std::error_code ec;
  const fs::path exe = fs::read_symlink("/proc/self/exe", ec);
  return ec ? fs::current_path() : exe.parent_path();
}

Bytes ReadAsset(const std::string& name) {
  std::ifstream in(AssetDir() / name, std::ios::binary);
  // A missing or unreadable file gives no bytes, which the parsers then reject.
  return Bytes(std::istreambuf_iterator<char>(in), {});
}

std::string ReadText(const std::string& name) {
  const Bytes b = ReadAsset(name);
  return std::string(b.begin(), b.end());
}

// b.at throws std::out_of_range on short input, and ParseMidi turns that into an error string.
uint32_t Big(const Bytes& b, size_t at, int n) {
  uint32_t v = 0;
  for (int i = 0; i < n; ++i) v = v << 8 | b.at(at + i);
  return v;
}

uint32_t Little(const Bytes& b, size_t at, int n) {
  uint32_t v = 0;
  // Reads from the highest address down, so the first byte ends up least significant.
  for (int i = n - 1; i >= 0; --i) v = v << 8 | b.at(at + i);
  return v;
}

// Tallies what the tests check across every track. Notes are counted by their note-on;
// unmatchedOffs are offs with nothing sounding, and hangingNotes are notes still sounding at an
// end of track.
struct ParsedMidi {
  int format = -1, division = 0;
  std::vector<uint32_t> trackEnds;      // tick of each end-of-track event
  std::map<uint32_t, uint32_t> tempos;  // tick -> microseconds per quarter
  std::set<int> noteChannels, programChannels;
  int notes = 0, unmatchedOffs = 0, hangingNotes = 0;
  std::map<int, uint32_t> lastSoundOff;           // channel -> tick of controller 120
  std::map<int, uint32_t> firstExpressionFull;    // channel -> tick of controller 11 = 127
  std::vector<std::pair<uint32_t, int>> noteOns;  // tick, key, for round trips
  std::string error;

  // Walks the tempo changes in tick order and adds each stretch at the tempo in force, starting
  // from 500000 µs before the first change. With {0: 750000} and division 96, Seconds(96) is 0 +
  // 96 × 750000 / 96 / 1e6 = 0.75.
  double Seconds(uint32_t tick) const {
    double s = 0;
    uint32_t at = 0, us = 500000;
    for (auto [t, v] : tempos) {
      // A change at or after the asked tick does not affect the time up to it.
      if (t >= tick) break;
      s += double(t - at) * us / division / 1e6;
      at = t;
      us = v;
    }
    return s + double(tick - at) * us / division / 1e6;
  }
  // Needs at least one track end, as any parse without an error has.
  uint32_t EndTick() const { return *std::max_element(trackEnds.begin(), trackEnds.end()); }
};

// Most significant group first, at most four bytes. 0x81 0x48 reads as 1 × 128 + 72 = 200.
uint32_t VarLen(const Bytes& b, size_t& p) {
  uint32_t v = 0;
  for (int i = 0; i < 4; ++i) {
    const uint8_t c = b.at(p++);
    v = v << 7 | (c & 0x7F);
    if (!(c & 0x80)) return v;
  }
  throw std::runtime_error("variable-length number longer than four bytes");
}

void ParseTrack(const Bytes& b, size_t p, size_t end, ParsedMidi& m) {
  uint32_t tick = 0;
  uint8_t status = 0;
  std::map<int, int> sounding;  // channel * 128 + key -> count
  while (p < end) {
    // Deltas accumulate into this track's absolute tick.
    tick += VarLen(b, p);
    // Running status: when the next byte is a data byte, the previous status is used again.
    if (b.at(p) & 0x80) status = b.at(p++);
    if (status == 0xFF) {
      const uint8_t type = b.at(p++);
      const uint32_t len = VarLen(b, p);
      // Tempo is the three big-endian bytes at the start of the event's data.
      if (type == 0x51) m.tempos[tick] = Big(b, p, 3);
      p += len;
      if (type == 0x2F) {
        // The end-of-track event must be the last thing in its chunk.
        if (p != end) throw std::runtime_error("bytes after the end of a track");
        m.trackEnds.push_back(tick);
        // Every count left above zero is a note that was never released.
        for (auto [k, n] : sounding) m.hangingNotes += n;
        return;
      }
      continue;
    }
    if (status == 0xF0 || status == 0xF7) {
      // System exclusive events are skipped by their length.
      p += VarLen(b, p);
      continue;
    }
    const int kind = status & 0xF0, ch = status & 0x0F;
    const uint8_t d1 = b.at(p++);
    // Program change and channel pressure carry only one data byte.
    const uint8_t d2 = (kind == 0xC0 || kind == 0xD0) ? 0 : b.at(p++);
    if (d1 > 127 || d2 > 127) throw std::runtime_error("data byte above 127");
    // A note-on with velocity 0 falls through to the branch below and is treated as a note-off.
    if (kind == 0x90 && d2 > 0) {
      ++m.notes;
      ++sounding[ch * 128 + d1];
      m.noteChannels.insert(ch);
      m.noteOns.push_back({tick, d1});
    } else if (kind == 0x80 || kind == 0x90) {
      // An off with no sounding note of that channel and key counts as unmatched.
      if (sounding[ch * 128 + d1]-- <= 0) ++m.unmatchedOffs;
    } else if (kind == 0xC0) {
      m.programChannels.insert(ch);
    } else if (kind == 0xB0 && d1 == 120) {
      m.lastSoundOff[ch] = tick;
    } else if (kind == 0xB0 && d1 == 11 && d2 == 127 && !m.firstExpressionFull.count(ch)) {
      m.firstExpressionFull[ch] = tick;
    }
  }
  // Reaching the end of the chunk without an end-of-track event is an error.
  throw std::runtime_error("track without an end");
}

ParsedMidi ParseMidi(const Bytes& b) {
  ParsedMidi m;
  try {
    // Checks the header chunk's tag and its length of 6.
    if (Big(b, 0, 4) != 0x4D546864 || Big(b, 4, 4) != 6) throw std::runtime_error("no MThd header");
    m.format = int(Big(b, 8, 2));
    const uint32_t tracks = Big(b, 10, 2);
    m.division = int(Big(b, 12, 2));
    size_t p = 14;
    for (uint32_t t = 0; t < tracks; ++t) {
      if (Big(b, p, 4) != 0x4D54726B) throw std::runtime_error("missing MTrk chunk");
      const size_t len = Big(b, p + 4, 4);
      // A chunk length that would run past the file is rejected before the track is read.
      if (p + 8 + len > b.size()) throw std::runtime_error("track runs past the file");
      ParseTrack(b, p + 8, p + 8 + len, m);
      p += 8 + len;
    }
    if (p != b.size()) throw std::runtime_error("bytes after the last track");
  } catch (const std::exception& e) {
    // Any throw, including one from b.at, becomes the error text, so the tests assert that it is
    // empty.
    m.error = e.what();
  }
  return m;
}

struct ParsedWav {
  uint32_t rate = 0;
  std::vector<float> samples;
  std::string error;
};

// Accepts only the layout EncodeWav writes: a 44-byte header, a 16-byte fmt chunk, mono 16-bit PCM
// and a data chunk that fills the rest.
ParsedWav ParseWav(const Bytes& b) {
  ParsedWav w;
  if (b.size() < 44 || Big(b, 0, 4) != 0x52494646 || Big(b, 8, 4) != 0x57415645) return {0, {}, "no RIFF/WAVE header"};
  // The RIFF size must be the file size less its first eight bytes.
  if (Little(b, 4, 4) != b.size() - 8) return {0, {}, "RIFF size does not match the file"};
  if (Big(b, 12, 4) != 0x666D7420 || Little(b, 16, 4) != 16) return {0, {}, "no PCM fmt chunk"};
  const uint32_t format = Little(b, 20, 2), channels = Little(b, 22, 2), bits = Little(b, 34, 2);
  w.rate = Little(b, 24, 4);
  if (format != 1 || channels != 1 || bits != 16) return {0, {}, "not 16-bit mono PCM"};
  if (Little(b, 28, 4) != w.rate * 2 || Little(b, 32, 2) != 2) return {0, {}, "byte rate or block align wrong"};
  if (Big(b, 36, 4) != 0x64617461 || Little(b, 40, 4) != b.size() - 44) return {0, {}, "data chunk size wrong"};
  // Divides by 32768, so the writer's full scale of 32767 reads back just under 1, within the
  // tests' 1e-4.
  for (size_t i = 44; i + 1 < b.size(); i += 2) w.samples.push_back(int16_t(Little(b, i, 2)) / 32768.0f);
  return w;
}

// ---- the tune ----

TEST(AssetsTune, IsAWellFormedMultiTrackMidiFileOfTheRightLength) {
  const ParsedMidi m = ParseMidi(ReadAsset("bgm.mid"));
  ASSERT_EQ(m.error, "");
  EXPECT_EQ(m.format, 1);
  // At least four track ends, the tempo track included.
  EXPECT_GE(m.trackEnds.size(), 4u);
  // The length is timed through the parsed tempo map, not assumed from a fixed tempo.
  const double seconds = m.Seconds(m.EndTick());
  EXPECT_GE(seconds, 30.0);
  EXPECT_LE(seconds, 120.0);
  EXPECT_GE(m.notes, 300);
  EXPECT_GE(m.noteChannels.size(), 4u);
  // Channel 9 is the General MIDI drum channel.
  EXPECT_TRUE(m.noteChannels.count(9)) << "drums";
  EXPECT_EQ(m.unmatchedOffs, 0);
  EXPECT_EQ(m.hangingNotes, 0);
  // Every melodic channel that plays notes must have had a program change.
  for (int ch : m.noteChannels) {
    if (ch == 9) continue;  // drums need no instrument
    EXPECT_TRUE(m.programChannels.count(ch)) << "no instrument chosen on channel " << ch;
  }
}

// The player reports the end two seconds after the last voice has gone; the tune silences
// every voice just before its end, so that the restart falls on a bar line.
TEST(AssetsTune, EndsSilentTwoSecondsBeforeABarLine) {
  const ParsedMidi m = ParseMidi(ReadAsset("bgm.mid"));
  ASSERT_EQ(m.error, "");
  const uint32_t end = m.EndTick();
  uint32_t lastNoteOn = 0;
  for (auto [tick, key] : m.noteOns) lastNoteOn = std::max(lastNoteOn, tick);
  for (int ch : m.noteChannels) {
    ASSERT_TRUE(m.lastSoundOff.count(ch)) << "channel " << ch;
    EXPECT_LT(m.lastSoundOff.at(ch), end) << "all sound off must come before the end, channel " << ch;
    // Each channel's all-sound-off must follow the last note-on in the whole file.
    EXPECT_GT(m.lastSoundOff.at(ch), lastNoteOn) << "channel " << ch;
    ASSERT_TRUE(m.firstExpressionFull.count(ch)) << "a pass after a fade must start at full expression";
    // Full expression at tick 0 undoes a fade from the previous pass.
    EXPECT_EQ(m.firstExpressionFull.at(ch), 0u);
  }
  // The restart falls two seconds after the end, and it must land on a whole number of bars of
  // four quarters. std::remainder gives a signed distance, so a restart slightly before or after a
  // bar line both read as near 0.
  const double restart = m.Seconds(end) + 2.0;
  const double bar = m.Seconds(uint32_t(4 * m.division));
  EXPECT_NEAR(std::remainder(restart, bar), 0.0, 0.01) << "restart at " << restart << " s, bars of " << bar << " s";
}

TEST(AssetsTune, WriterRoundTripsLongGapsAndRepeatedKeys) {
  MidiSong song;
  song.ticksPerQuarter = 96;
  song.microsPerQuarter = 750000;
  // The fields in order are name, channel 2, program 5, volume 100 and pan 64.
  MidiTrack t{"t", 2, 5, 100, 64, {}, {}};
  // The second note starts at the tick where the first ends, so its on must sort after that off.
  // The far note needs a three-byte delta.
  t.notes = {{0, 96, 60, 90}, {96, 96, 60, 90}, {300000, 10, 72, 90}};  // a key struck again; a far note
  song.tracks = {t};
  const ParsedMidi m = ParseMidi(EncodeMidi(song));
  ASSERT_EQ(m.error, "");
  EXPECT_EQ(m.division, 96);
  EXPECT_EQ(m.notes, 3);
  EXPECT_EQ(m.unmatchedOffs, 0);
  EXPECT_EQ(m.hangingNotes, 0);
  EXPECT_EQ(m.noteOns, (std::vector<std::pair<uint32_t, int>>{{0, 60}, {96, 60}, {300000, 72}}));
  // 300000 + 10: the last note's end, beyond lengthTicks of 0.
  EXPECT_EQ(m.EndTick(), 300010u);
  // 96 ticks at 750000 µs per quarter, with 96 ticks per quarter, is 0.75 s.
  EXPECT_DOUBLE_EQ(m.Seconds(96), 0.75);
}

// ---- the effects ----

int ZeroCrossingsPerSecond(const ParsedWav& w) {
  int n = 0;
  // Counts sign changes; zero counts as non-negative.
  for (size_t i = 1; i < w.samples.size(); ++i) n += (w.samples[i - 1] < 0) != (w.samples[i] < 0);
  // Scales the count by the clip's length: 50 changes in 0.1 s is 500 per second.
  return int(n * double(w.rate) / double(w.samples.size()));
}

TEST(AssetsEffects, ShortCleanWavesABumpLowAndASwishHigh) {
  struct Case {
    const char* file;
    int minCrossings, maxCrossings;
  };
  // The bump must cross zero at most 500 times a second and the swish at least 1500 times.
  const Case cases[] = {{"dom.wav", 0, 500}, {"Za.wav", 1500, 20000}};
  for (const Case& c : cases) {
    const ParsedWav w = ParseWav(ReadAsset(c.file));
    ASSERT_EQ(w.error, "") << c.file;
    const double seconds = double(w.samples.size()) / w.rate;
    EXPECT_GE(seconds, 0.05) << c.file;
    EXPECT_LE(seconds, 0.5) << c.file;
    float peak = 0;
    for (float s : w.samples) peak = std::max(peak, std::abs(s));
    EXPECT_GT(peak, 0.1f) << c.file << " is too quiet";
    // Samples at the clip limit read back near 1, so a peak below 0.999 shows nothing was clipped.
    EXPECT_LT(peak, 0.999f) << c.file << " clips";
    // Near-silent first and last samples keep the effect from clicking when it starts or stops.
    EXPECT_LT(std::abs(w.samples.front()), 0.01f) << c.file << " clicks at the start";
    EXPECT_LT(std::abs(w.samples.back()), 0.01f) << c.file << " clicks at the end";
    const int crossings = ZeroCrossingsPerSecond(w);
    EXPECT_GE(crossings, c.minCrossings) << c.file;
    EXPECT_LE(crossings, c.maxCrossings) << c.file;
  }
}

TEST(AssetsEffects, WavWriterClipsAndKeepsSampleCount) {
  // -2 and 2 are clipped to -1 and 1, and 0.5 becomes 16384, which reads back as exactly 0.5.
  const ParsedWav w = ParseWav(EncodeWav({0.0f, 0.5f, -2.0f, 2.0f}, 8000));
  ASSERT_EQ(w.error, "");
  EXPECT_EQ(w.rate, 8000u);
  ASSERT_EQ(w.samples.size(), 4u);
  EXPECT_NEAR(w.samples[1], 0.5f, 1e-4f);
  EXPECT_NEAR(w.samples[2], -1.0f, 1e-4f);
  EXPECT_NEAR(w.samples[3], 1.0f, 1e-4f);
}

// ---- pictures and help page ----

TEST(AssetsPictures, SvgSizes) {
  // Checks the button's declared size and that each file has both an opening svg element and a
  // closing one.
  EXPECT_NE(ReadText("tower_button.svg").find("width=\"48\" height=\"69\""), std::string::npos);
  EXPECT_NE(ReadText("orvane_icon.svg").find("<svg"), std::string::npos);
  for (const char* f : {"tower_button.svg", "orvane_icon.svg"})
    EXPECT_NE(ReadText(f).find("</svg>"), std::string::npos) << f;
}

TEST(AssetsHelp, PageCoversGoalModesKeypadTurnsAndReadouts) {
  const std::string page = ReadText("orvane.html");
  // Each text must appear somewhere on the Japanese page; a missing one is reported by name.
  const char* musts[] = {"charset=\"utf-8\"",
                         "ゲームの目的",
                         "塔に登る",
                         "練習",
                         "初級",
                         "特級",
                         "ブランク",
                         "球",
                         "tower",
                         "テンキー",
                         "Shift",
                         "後退",
                         "前進",
                         "左(4)",
                         "右(6)",
                         "上(8)",
                         "下(2)",
                         "奥未(S5)",
                         "奥過(S0)",
                         "左振(7)",
                         "右振(9)",
                         "左未(S4)",
                         "右未(S6)",
                         "上未(S8)",
                         "下未(S2)",
                         "xy",
                         "xz",
                         "xw",
                         "yz",
                         "yw",
                         "zw",
                         "を向いています。",
                         "現在地は",
                         "ゴールは",
                         "Time",
                         "F5",
                         "F6",
                         "Ctrl+D",
                         "W または ↑",
                         "R または Page Up",
                         "Num Lock がオフ",
                         "F11",
                         "音楽・効果音",
                         "近くの図",
                         "まわり",
                         "印をつける・消す(M)",
                         "ゴールの方向",
                         "map_3d.png",
                         "map_overview.png",
                         "一手戻る",
                         "Backspace",
                         "ゲームパッド",
                         "十字キー・左スティック",
                         "LT か RT を引いたまま A",
                         "LB / RB",
                         "</html>"};
  for (const char* m : musts) EXPECT_NE(page.find(m), std::string::npos) << m;
}

// The translation of a text of the game, as translations/orvane_en.ts holds it.
std::string EnglishOf(const std::string& context, const std::string& source) {
  // The path of the translation file comes from the ORVANE_ENGLISH_TRANSLATION macro.
  std::ifstream in(ORVANE_ENGLISH_TRANSLATION);
  const std::string ts{std::istreambuf_iterator<char>(in), {}};
  const size_t inContext = ts.find("<name>" + context + "</name>");
  // The source is searched from the context's name onward, so the first match at or after it is
  // taken.
  const size_t message = ts.find("<source>" + source + "</source>", inContext);
  const size_t from = ts.find("<translation>", message), to = ts.find("</translation>", from);
  // Any marker that is not found gives an empty string, which the caller reports as no
  // translation.
  if (inContext == std::string::npos || message == std::string::npos || to == std::string::npos) return "";
  // 13 is the length of "<translation>".
  std::string text = ts.substr(from + 13, to - from - 13);
  // &amp; is undone last, so "&amp;lt;" becomes "&lt;" and not "<".
  for (auto [escaped, plain] : {std::pair{"&quot;", "\""}, {"&lt;", "<"}, {"&gt;", ">"}, {"&amp;", "&"}})
    for (size_t at = text.find(escaped); at != std::string::npos; at = text.find(escaped, at + 1))
      text.replace(at, std::string(escaped).size(), plain);
  return text;
}

// The English page names the buttons, menus and read-outs in the game's English words, exactly.
TEST(AssetsHelp, EnglishPageUsesTheGamesEnglishWords) {
  const std::string page = ReadText("orvane_en.html");
  // Pairs each translation context with the source texts whose English must appear word for word
  // on the English page.
  const std::pair<const char*, std::vector<const char*>> texts[] = {
      {"orvane::MoveCaptions",
       {"左(4)", "右(6)", "上(8)", "下(2)", "奥未(S5)", "奥過(S0)", "左振(7)", "右振(9)", "左未(S4)", "右未(S6)",
        "上未(S8)", "下未(S2)", "前進(5)", "後退(2)", "左", "奥未", "左未", "上未"}},
      {"orvane::GameWindow",
       {"迷路", "作成", "その他", "座標を見る", "ランキング表", "地図", "印をつける・消す", "設定", "ゴールの方向",
        "図形", "ブランク", "球", "を向いています。", "ゴールは", "Time"}},
      {"orvane", {"初級", "中級", "上級", "特級"}},
      {"orvane::TitleWindow", {"塔に登る", "練習"}},
      {"orvane::SurroundingsView", {"まわり"}},
  };
  for (const auto& [context, sources] : texts) {
    for (const char* source : sources) {
      const std::string english = EnglishOf(context, source);
      // ASSERT stops the test at the first text with no translation, before any page check runs on
      // it.
      ASSERT_FALSE(english.empty()) << source << " has no English translation";
      EXPECT_NE(page.find(english), std::string::npos) << source << " is \"" << english << "\" in the game";
    }
  }
}

// Both pages: the same structure in their own language, and the language and key settings.
TEST(AssetsHelp, BothPagesTellTheLanguageAndKeySettings) {
  struct Page {
    const char* file;
    std::vector<const char*> musts;
  };
  // Each page must name the language setting, the command-line switch to the other language and
  // the key dialog in its own language, and must link to the other page.
  const Page pages[] = {
      {"orvane.html",
       {"<html lang=\"ja\">", "設定」→「言語", "日本語", "English", "Language=ja", "Language=en", "orvane --lang en",
        "次にゲームを起動したとき", "キー設定…", "既定に戻す", "入れ替えるかどうかを聞きます", "orvane_en.html"}},
      {"orvane_en.html",
       {"<html lang=\"en\">",
        "\"Settings\" → \"Language\"",
        "日本語",
        "English",
        "Language=ja",
        "Language=en",
        "orvane --lang ja",
        "next time the game starts",
        "\"Keys…\"",
        "\"Restore defaults\"",
        "whether to swap the keys",
        "Shift+1",
        "orvane.html",
        "ana",
        "kata",
        "W or ↑",
        "R or Page Up",
        "map_3d.png",
        "map_en.png",
        "map_overview_en.png",
        "Backspace",
        "Gamepad",
        "D-pad or left stick",
        "LT or RT held, A",
        "LB / RB",
        "</html>"}},
  };
  // Every key besides the moves, and the settings file's entries, on both pages.
  const char* const everyKeyAndEntry[] = {"F5",     "F6",     "Ctrl+D",   "Ctrl+M",      "Tab",
                                          "Ctrl+0", "F11",    "GoalHint", "[Keys]",      "FullScreen",
                                          "Time10", "Name33", "Esc",      "orvane_en.qm"};
  for (const Page& p : pages) {
    const std::string page = ReadText(p.file);
    for (const char* m : p.musts) EXPECT_NE(page.find(m), std::string::npos) << p.file << ": " << m;
    // The settings file's entries and the non-move keys are written the same way in both
    // languages, so one list serves both pages.
    for (const char* m : everyKeyAndEntry) EXPECT_NE(page.find(m), std::string::npos) << p.file << ": " << m;
  }
}

// One structure: the same sections, tables, rows and list items in both languages.
TEST(AssetsHelp, BothLanguagesShareOneStructure) {
  const std::string japanese = ReadText("orvane.html"), english = ReadText("orvane_en.html");
  // Counts non-overlapping-start occurrences. "<td" also matches cells that have attributes, and
  // "<table" matches tables with attributes.
  const auto count = [](const std::string& page, const std::string& tag) {
    size_t n = 0;
    for (size_t at = page.find(tag); at != std::string::npos; at = page.find(tag, at + 1)) ++n;
    return n;
  };
  for (const char* tag : {"<h2>", "<h3>", "<table", "<tr>", "<td", "<ul>", "<li>", "<img"}) {
    EXPECT_GT(count(japanese, tag), 0u) << tag;
    // Equal counts for each tag across the two pages stand in for one shared structure, and the
    // check above makes sure each tag is used at all.
    EXPECT_EQ(count(english, tag), count(japanese, tag)) << tag;
  }
}

}  // namespace
}  // namespace orvane
