// The player's own keys: binding, refusing a taken key, settling what the settings file holds, and
// the moves the keys make.
#include <gtest/gtest.h>

#include <vector>

#include "play/key_bindings.h"

namespace orvane {
namespace {

TEST(KeyBindings, DefaultsPlayAsTheLaptopKeysAlwaysDid) {
  const KeyBindings b = DefaultKeyBindings();
  const struct {
    const char* key;
    bool shift;
    Move move;
  } cases[] = {
      {"W", false, StepDirection::Forward},  {"W", true, TurnId::IntoFourth},
      {"S", false, StepDirection::Back},     {"S", true, TurnId::OutOfFourth},
      {"A", true, TurnId::LeftIntoFourth},   {"D", false, TurnId::Right},
      {"R", true, TurnId::UpIntoFourth},     {"F", false, TurnId::Down},
      {"Q", true, TurnId::RollLeft},         {"E", false, TurnId::RollRight},
      {"Up", false, StepDirection::Forward}, {"PgDown", true, TurnId::DownIntoFourth},
  };
  for (const auto& c : cases) EXPECT_EQ(MoveForMainKey(b, c.key, c.shift), c.move) << c.key << " " << c.shift;
  for (const char* idle : {"M", "Ctrl+M", "F11", "5", "X", ""})
    EXPECT_EQ(MoveForMainKey(b, idle, false), std::nullopt) << idle;
}

TEST(KeyBindings, ARoundKeyMovesWithItsShiftAndTheOldKeyIsFree) {
  KeyBindings b = DefaultKeyBindings();
  EXPECT_TRUE(Bind(b, KeyAction::Forward, "I").Free());
  EXPECT_EQ(MoveForMainKey(b, "I", false), Move{StepDirection::Forward});
  EXPECT_EQ(MoveForMainKey(b, "I", true), Move{TurnId::IntoFourth});
  EXPECT_EQ(MoveForMainKey(b, "W", false), std::nullopt);
  EXPECT_EQ(MoveForMainKey(b, "Up", false), Move{StepDirection::Forward});  // the arrow stays
  EXPECT_TRUE(Bind(b, KeyAction::Map, "F2").Free());
  EXPECT_EQ(b[KeyAction::Map], "F2");
  EXPECT_TRUE(Bind(b, KeyAction::Back, "W").Free());  // the old forward key, free again
}

TEST(KeyBindings, ATakenKeyIsRefusedNamingItsHolder) {
  KeyBindings b = DefaultKeyBindings();
  const KeyHolder byMove = Bind(b, KeyAction::Forward, "S");
  EXPECT_EQ(byMove.action, KeyAction::Back);
  EXPECT_EQ(b[KeyAction::Forward], "W");  // unchanged
  const KeyHolder byMark = Bind(b, KeyAction::RollLeft, "M");
  EXPECT_EQ(byMark.action, KeyAction::Mark);
  const KeyHolder byMenu = Bind(b, KeyAction::Mark, "F5");
  EXPECT_EQ(byMenu.fixed, FixedUse::ReturnToStart);
  const KeyHolder byArrow = Bind(b, KeyAction::Left, "Down");
  EXPECT_EQ(byArrow.fixed, FixedUse::BackToo);
  EXPECT_TRUE(Bind(b, KeyAction::Forward, "W").Free());  // its own key again: fine
  EXPECT_EQ(b, DefaultKeyBindings());
}

TEST(KeyBindings, StoredEntriesSettleWithDefaultsForTheBrokenOnes) {
  const KeyBindings defaults = DefaultKeyBindings();
  StoredKeys stored{};
  EXPECT_EQ(SettleKeyBindings(stored), defaults);  // nothing stored

  stored[static_cast<size_t>(KeyAction::Forward)] = "I";
  stored[static_cast<size_t>(KeyAction::Back)] = "K";
  stored[static_cast<size_t>(KeyAction::Left)] = "K";     // taken by Back: its default A
  stored[static_cast<size_t>(KeyAction::Right)] = "F5";   // a menu's key: its default D
  stored[static_cast<size_t>(KeyAction::Up)] = "Ctrl+R";  // a move with a modifier: its default R
  stored[static_cast<size_t>(KeyAction::Down)] = "f";     // no key name: its default F
  stored[static_cast<size_t>(KeyAction::FullScreen)] = "F12";
  KeyBindings expected = defaults;
  expected[KeyAction::Forward] = "I";
  expected[KeyAction::Back] = "K";
  expected[KeyAction::FullScreen] = "F12";
  EXPECT_EQ(SettleKeyBindings(stored), expected);

  // A key that takes another action's default: that action cannot fall back, so all are defaults.
  StoredKeys clash{};
  clash[static_cast<size_t>(KeyAction::Forward)] = "S";
  EXPECT_EQ(SettleKeyBindings(clash), defaults);
}

TEST(KeyBindings, KeyNamesAreQtsPortableOnesAndMovesTakeNoModifiers) {
  for (const char* good :
       {"W", "É", "'", ";", "+", "F1", "F35", "PgDown", "Space", "Ctrl+M", "Ctrl++", "Meta+Ctrl+Alt+Shift+F5"})
    EXPECT_TRUE(IsBindableKey(good)) << good;
  for (const char* bad : {"", "w", "Num+5", "F0", "F36", "Shift+", "Shift+Ctrl+M", "Ctrl+Ctrl+M", "WW", "CapsLock", " ",
                          "\x7f", "\xc3", "Foo"})
    EXPECT_FALSE(IsBindableKey(bad)) << bad;
  EXPECT_TRUE(KeyFitsAction(KeyAction::Map, "Ctrl+Shift+M"));
  EXPECT_FALSE(KeyFitsAction(KeyAction::Forward, "Shift+W"));
  EXPECT_FALSE(KeyFitsAction(KeyAction::RollLeft, "Alt+Q"));
  EXPECT_TRUE(KeyFitsAction(KeyAction::RollLeft, "F3"));
}

// What a player can type into the settings file by hand: a name must be one valid UTF-8 character
// (or a named key) that shows as itself, or it is no key.
TEST(KeyBindings, HostileKeyNamesAreNoKeys) {
  const struct {
    const char* name;
    const char* why;
  } hostile[] = {
      {"\xc0\x80", "overlong NUL"},
      {"\xe0\x80\xaf", "overlong /"},
      {"\xed\xa0\x80", "surrogate"},
      {"\xf4\x90\x80\x80", "beyond U+10FFFF"},
      {"\xf8\x88\x80\x80\x80", "five-byte form"},
      {"\x80", "lone continuation byte"},
      {"\xe2\x82", "cut short"},
      {"\xc2\x85", "C1 control (NEL)"},
      {"\x1b", "C0 control (ESC)"},
      {"\xc2\xa0", "no-break space"},
      {"\xe3\x80\x80", "ideographic space"},
      {"\xe2\x80\xae", "right-to-left override U+202E"},
      {"\xe2\x81\xa6", "left-to-right isolate U+2066"},
      {"\xe2\x80\x8b", "zero-width space"},
      {"\xe2\x80\x8d", "zero-width joiner"},
      {"\xc2\xad", "soft hyphen"},
      {"\xef\xbb\xbf", "byte-order mark"},
      {"\xe2\x80\xa8", "line separator"},
      {"\xf3\xa0\x80\x81", "language tag U+E0001"},
      {"Ctrl+\xe2\x80\xae", "a format character after a modifier"},
      {"\xc3\x89\xc3\x89", "two characters"},
  };
  for (const auto& h : hostile) EXPECT_FALSE(IsBindableKey(h.name)) << h.why;
  for (const char* good : {"\xc3\x89", "\xc3\x9f", "\xe2\x82\xac", "\xd0\xaf", "\xf0\x9f\x98\x80", "Alt+\xc3\xa9"})
    EXPECT_TRUE(IsBindableKey(good)) << good;  // É ß € Я 😀 é
}

// Shift with a move's key is that move's fourth-axis turn: no other action may take it.
TEST(KeyBindings, AMovesKeyWithShiftIsHeldByItsFourthAxisTurn) {
  KeyBindings b = DefaultKeyBindings();
  const KeyHolder byLetter = Bind(b, KeyAction::Map, "Shift+W");
  EXPECT_EQ(byLetter.action, KeyAction::Forward);
  EXPECT_TRUE(byLetter.shifted);
  const KeyHolder byArrow = Bind(b, KeyAction::Mark, "Shift+PgUp");
  EXPECT_EQ(byArrow.fixed, FixedUse::UpToo);
  EXPECT_TRUE(byArrow.shifted);
  EXPECT_TRUE(Bind(b, KeyAction::Map, "Shift+M").Free());  // the mark is no move: Shift+M is free
  EXPECT_TRUE(Bind(b, KeyAction::Mark, "Shift+F5").Free());
}

// ...and the other way round: a move cannot take a key whose Shift variant another action holds.
TEST(KeyBindings, AMoveCannotTakeAKeyWhoseShiftIsTaken) {
  KeyBindings b = DefaultKeyBindings();
  ASSERT_TRUE(Bind(b, KeyAction::Map, "Shift+1").Free());
  const KeyHolder holder = Bind(b, KeyAction::Right, "1");
  EXPECT_EQ(holder.action, KeyAction::Map);
  EXPECT_EQ(holder.heldKey, "Shift+1");
  EXPECT_EQ(b[KeyAction::Right], "D");
  EXPECT_TRUE(Bind(b, KeyAction::Mark, "1").Free());  // the mark is no move: its Shift is not its own
  EXPECT_TRUE(EveryKeyFree(b));

  StoredKeys stored{};  // the same clash in the file: the later entry reads as its default
  stored[static_cast<size_t>(KeyAction::Right)] = "1";
  stored[static_cast<size_t>(KeyAction::Map)] = "Shift+1";
  KeyBindings expected = DefaultKeyBindings();
  expected[KeyAction::Right] = "1";
  EXPECT_EQ(SettleKeyBindings(stored), expected);
}

TEST(KeyBindings, TwoActionsSwapTheirKeysWhereBothKeysFit) {
  const KeyBindings defaults = DefaultKeyBindings();
  KeyBindings shiftedMap = defaults;
  shiftedMap[KeyAction::Map] = "Shift+1";
  const struct {
    const KeyBindings& from;
    KeyAction action;
    const char* key;
    std::optional<KeyAction> partner;  // the action that takes the old key; none: no swap
  } cases[] = {
      {defaults, KeyAction::Forward, "S", KeyAction::Back},   // two moves
      {defaults, KeyAction::Left, "Q", KeyAction::RollLeft},  // AZERTY's A and Q
      {defaults, KeyAction::Forward, "M", KeyAction::Mark},   // a move and the mark
      {defaults, KeyAction::Mark, "F11", KeyAction::FullScreen},
      {defaults, KeyAction::Map, "W", std::nullopt},         // Forward cannot take Ctrl+M
      {defaults, KeyAction::Mark, "F5", std::nullopt},       // a menu's key is no action's
      {defaults, KeyAction::Map, "Shift+W", std::nullopt},   // the fourth-axis turn of Forward
      {defaults, KeyAction::Forward, "I", std::nullopt},     // a free key needs no swap
      {shiftedMap, KeyAction::Right, "1", std::nullopt},     // held with Shift by the map
      {shiftedMap, KeyAction::Map, "Ctrl+M", std::nullopt},  // its own key
  };
  for (const auto& c : cases) {
    const std::optional<KeyBindings> swapped = Swapped(c.from, c.action, c.key);
    ASSERT_EQ(swapped.has_value(), c.partner.has_value()) << KeyActionName(c.action) << " " << c.key;
    if (!swapped) continue;
    KeyBindings expected = c.from;
    expected[c.action] = c.key;
    expected[*c.partner] = c.from[c.action];
    EXPECT_EQ(*swapped, expected) << KeyActionName(c.action) << " " << c.key;
    EXPECT_TRUE(EveryKeyFree(*swapped));
  }
}

TEST(KeyBindings, TheMenusKeysComeFromTheFixedTable) {
  EXPECT_STREQ(FixedKeyOf(FixedUse::ReturnToStart), "F5");
  EXPECT_STREQ(FixedKeyOf(FixedUse::SameAgain), "F6");
  EXPECT_STREQ(FixedKeyOf(FixedUse::PositionStrip), "Ctrl+D");
  for (FixedUse use : {FixedUse::ReturnToStart, FixedUse::SameAgain, FixedUse::PositionStrip})
    EXPECT_EQ(FixedUseOf(FixedKeyOf(use)), use);
}

TEST(KeyBindings, TooltipKeysFollowTheBindings) {
  KeyBindings b = DefaultKeyBindings();
  ASSERT_TRUE(Bind(b, KeyAction::Up, "K").Free());
  EXPECT_EQ(MainKeysForMove(b, TurnId::Up), (std::vector<std::string>{"K", "PgUp"}));
  EXPECT_EQ(MainKeysForMove(b, TurnId::UpIntoFourth), (std::vector<std::string>{"Shift+K", "Shift+PgUp"}));
  EXPECT_EQ(MainKeysForMove(b, TurnId::RollLeft), (std::vector<std::string>{"Q"}));
}

TEST(KeyBindings, ButtonsFindTheirKeys) {
  EXPECT_EQ(KeyForMove(TurnId::UpIntoFourth).action, KeyAction::Up);
  EXPECT_TRUE(KeyForMove(TurnId::UpIntoFourth).shift);
  EXPECT_EQ(KeyForMove(StepDirection::Back).action, KeyAction::Back);
  EXPECT_FALSE(KeyForMove(TurnId::RollRight).shift);
}

}  // namespace
}  // namespace orvane
