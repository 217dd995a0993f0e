/*
 * Checks KeyInput: the per-slot key state machine advanceKey, keyboard polling through TestInput,
 * how readButtonNumbers parses the key file, and the controller path, with its dead zone, button
 * numbers and lost-device handling. It also checks the dialog messages that initController raises
 * through LoggedDialogs when opening a controller fails. Each controller test sets
 * controllerPresent from initController before it polls, because readKeys reads the controller
 * only when that flag is set.
 */
#include "media/key_input.h"

#include <gtest/gtest.h>

#include "core/dialogs.h"
#include "fakes.h"
#include "temp_folder.h"

namespace {

// From KEY_RELEASED a key that is down again goes to KEY_HELD, not KEY_PRESSED, so a quick
// re-press within one poll does not count as a new press.
TEST(AdvanceKey, FollowsTheTransitionTable) {
  struct Case {
    KeyState before;
    bool down;
    KeyState after;
  };
  const Case cases[] = {
      {KEY_UP, true, KEY_PRESSED},    {KEY_UP, false, KEY_UP},
      {KEY_PRESSED, true, KEY_HELD},  {KEY_PRESSED, false, KEY_RELEASED},
      {KEY_HELD, true, KEY_HELD},     {KEY_HELD, false, KEY_RELEASED},
      {KEY_RELEASED, true, KEY_HELD}, {KEY_RELEASED, false, KEY_UP},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(advanceKey(c.before, c.down), c.after) << c.before << " " << c.down;
  }
}

// Runs a down/up pattern through one keyboard slot and answers the state after each poll.
std::vector<KeyState> keyboardSequence(const std::vector<bool>& downs) {
  TestInput input;
  LoggedDialogs dialogs;
  KeyInput keys(input, dialogs);
  std::vector<KeyState> states;
  for (bool down : downs) {
    input.held[SLOT_B2] = down;
    // Each readKeys call advances every slot once and returns the whole state array.
    states.push_back(keys.readKeys()[SLOT_B2]);
  }
  return states;
}

TEST(KeyInput, KeyboardPressesReadAsOnePressThenHeld) {
  EXPECT_EQ(keyboardSequence({true, true, true, false, false}),
            (std::vector<KeyState>{KEY_PRESSED, KEY_HELD, KEY_HELD, KEY_RELEASED, KEY_UP}));
  // Down at one poll only.
  EXPECT_EQ(keyboardSequence({true, false, false}),
            (std::vector<KeyState>{KEY_PRESSED, KEY_RELEASED, KEY_UP}));
  // Down again right after the release: no second press.
  EXPECT_EQ(keyboardSequence({true, false, true, false}),
            (std::vector<KeyState>{KEY_PRESSED, KEY_RELEASED, KEY_HELD, KEY_RELEASED}));
}

TEST(KeyInput, KeyboardSlotsAdvanceIndependently) {
  TestInput input;
  LoggedDialogs dialogs;
  KeyInput keys(input, dialogs);
  input.held[SLOT_LEFT] = true;
  keys.readKeys();
  input.held[SLOT_B4] = true;
  const KeyStates states = keys.readKeys();
  EXPECT_EQ(states[SLOT_LEFT], KEY_HELD);
  EXPECT_EQ(states[SLOT_B4], KEY_PRESSED);
  EXPECT_EQ(states[SLOT_UP], KEY_UP);
  // The keys member keeps the states that the last poll returned.
  EXPECT_EQ(keys.keys, states);
}

// Numbers take their base from a prefix, so 010 is 8 and 0x0A is 10. Reading stops at the first
// word that is not a number, leaving later slots at 0. Only four numbers are read, so the trailing
// 9 is dropped. A missing file gives all zeros.
TEST(KeyFile, ReadsUpToFourNumbersWithTheirBases) {
  TempFolder folder("key_file");
  struct Case {
    const char* text;
    std::array<int, 4> numbers;
  };
  const Case cases[] = {
      {"3 1 2", {3, 1, 2, 0}},
      {"010\t0x0A\n-2 +7 9", {8, 10, -2, 7}},
      {"4 five 6", {4, 0, 0, 0}},
      {"", {0, 0, 0, 0}},
  };
  for (const Case& c : cases) {
    folder.write("key.txt", std::string(c.text));
    EXPECT_EQ(readButtonNumbers("key.txt"), c.numbers) << c.text;
  }
  EXPECT_EQ(readButtonNumbers("absent.txt"), (std::array<int, 4>{0, 0, 0, 0}));
}

struct ControllerKeys : ::testing::Test {
  ControllerKeys() { input.controller = ControllerOpen::Ok; }
  KeyStates poll() { return keys.readKeys(); }
  void start() { keys.controllerPresent = keys.initController(); }

  TestInput input;
  LoggedDialogs dialogs;
  KeyInput keys{input, dialogs};
};

TEST_F(ControllerKeys, KeyFileIsReadWhenTheInputIsBuilt) {
  TempFolder folder("key_file_built");
  folder.write("key.txt", std::string("0x0A 5"));
  KeyInput fromFile(input, dialogs);
  // The constructor reads key.txt, filling the two numbers given and leaving the other two at 0.
  EXPECT_EQ(fromFile.buttonNumbers, (std::array<int, 4>{10, 5, 0, 0}));

  // 10 is the code of the up direction, so this button follows the stick, not button 10.
  fromFile.controllerPresent = fromFile.initController();
  input.buttons[10] = true;
  EXPECT_EQ(fromFile.readKeys()[SLOT_B1], KEY_UP);
  // A y of -500 is past the dead zone upward, so the slot mapped to the up code reads KEY_PRESSED.
  input.y = -500;
  EXPECT_EQ(fromFile.readKeys()[SLOT_B1], KEY_PRESSED);
}

// An axis value of magnitude 100 or less reads as centred, and 101 counts. Negative y is up and
// positive x is right, and one reading can set two directions.
TEST_F(ControllerKeys, StickDirectionsLieBeyondTheDeadZone) {
  struct Case {
    int x;
    int y;
    std::array<bool, 4> down;  // up, down, left, right
  };
  const Case cases[] = {
      {0, 0, {false, false, false, false}},      {100, -100, {false, false, false, false}},
      {-100, 100, {false, false, false, false}}, {101, -100, {false, false, false, true}},
      {-101, 100, {false, false, true, false}},  {0, -101, {true, false, false, false}},
      {1000, 101, {false, true, false, true}},
  };
  for (const Case& c : cases) {
    KeyInput fresh(input, dialogs);
    fresh.controllerPresent = fresh.initController();
    input.x = c.x;
    input.y = c.y;
    const KeyStates states = fresh.readKeys();
    for (int slot = SLOT_UP; slot <= SLOT_RIGHT; ++slot) {
      EXPECT_EQ(states[slot], c.down[slot] ? KEY_PRESSED : KEY_UP)
          << "x " << c.x << " y " << c.y << " slot " << slot;
    }
  }
}

// Button numbers outside 0–127, such as 128 and -1, match no button, while 127 does. Dropping
// button 7 turns the PRESSED state into RELEASED on the next poll.
TEST_F(ControllerKeys, ButtonsFollowTheKeyFileNumbers) {
  keys.buttonNumbers = {7, 128, -1, 127};
  start();
  for (int number : {7, 128, -1, 127, 0}) input.buttons[number] = true;
  const KeyStates states = poll();
  EXPECT_EQ(states[SLOT_B1], KEY_PRESSED);
  EXPECT_EQ(states[SLOT_B2], KEY_UP) << "no button 128";
  EXPECT_EQ(states[SLOT_B3], KEY_UP) << "no button -1";
  EXPECT_EQ(states[SLOT_B4], KEY_PRESSED);
  input.buttons.erase(7);
  EXPECT_EQ(poll()[SLOT_B1], KEY_RELEASED);
}

TEST_F(ControllerKeys, KeyboardIsIgnoredWhileAControllerIsInUse) {
  start();
  for (bool& held : input.held) held = true;
  // With a controller in use, every slot stays equal to a default KeyStates even though all
  // keyboard keys are down.
  EXPECT_EQ(poll(), KeyStates{});
}

// While pollController reports failure, the states stay as they were instead of advancing. Once it
// recovers, the button that is gone moves PRESSED to RELEASED.
TEST_F(ControllerKeys, StatesHoldWhileTheDeviceIsLost) {
  struct LosingInput : TestInput {
    bool pollController() override { return !lost; }
    bool lost = false;
  } losing;
  losing.controller = ControllerOpen::Ok;
  KeyInput held(losing, dialogs);
  held.buttonNumbers = {2, 0, 0, 0};
  held.controllerPresent = held.initController();
  losing.buttons[2] = true;
  held.readKeys();
  losing.lost = true;
  losing.buttons.clear();
  EXPECT_EQ(held.readKeys()[SLOT_B1], KEY_PRESSED);
  losing.lost = false;
  EXPECT_EQ(held.readKeys()[SLOT_B1], KEY_RELEASED);
}

// Each failure shows exactly one dialog message and makes initController return false. Only
// ControllerOpen::Ok opens the controller without a message.
TEST(InitController, ReportsEachFailureAndFallsBackToTheKeyboard) {
  struct Case {
    ControllerOpen result;
    const char* message;
  };
  const Case cases[] = {
      {ControllerOpen::NoInputSystem, "DirectInput8オブジェクトの作成に失敗"},
      {ControllerOpen::NoController, "ゲームコントローラーが接続されていません"},
      {ControllerOpen::FormatRefused, "c_dfDIJoystick2形式の設定に失敗"},
      {ControllerOpen::ModeRefused, "フォアグラウンド＆非排他モードの設定に失敗"},
      {ControllerOpen::AxesRefused, "軸モードの設定に失敗"},
  };
  for (const Case& c : cases) {
    TestInput input;
    LoggedDialogs dialogs;
    KeyInput keys(input, dialogs);
    input.controller = c.result;
    EXPECT_FALSE(keys.initController());
    EXPECT_EQ(dialogs.messages, std::vector<std::string>{c.message});

    // Even when told a controller is there, nothing reads from the device that failed.
    keys.controllerPresent = true;
    input.y = -1000;
    EXPECT_EQ(keys.readKeys()[SLOT_UP], KEY_UP);
  }

  TestInput input;
  LoggedDialogs dialogs;
  KeyInput keys(input, dialogs);
  input.controller = ControllerOpen::Ok;
  EXPECT_TRUE(keys.initController());
  EXPECT_TRUE(dialogs.messages.empty());
}

}  // namespace
