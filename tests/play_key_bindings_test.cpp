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
