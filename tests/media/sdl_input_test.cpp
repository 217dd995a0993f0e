/*
 * Tests SdlInput against synthetic SDL key events and SDL virtual joysticks. Key changes fed to
 * handleEvent surface one per nextFrame, and KeyInput turns them into the per-slot KeyState the
 * game reads, so a change between polls is never lost. VirtualPad releases its pad in a set order:
 * close the handle, detach the device, quit the subsystem.
 */
#include "media/sdl/sdl_input.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/dialogs.h"
#include "media/key_input.h"

namespace {

SDL_Event keyEvent(char type, SDL_Scancode key) {
  SDL_Event event{};
  // Any type other than 'd' makes a key-up event.
  event.type = type == 'd' ? SDL_KEYDOWN : SDL_KEYUP;
  event.key.keysym.scancode = key;
  return event;
}

// Feeds Z's key events ('d' down, 'u' up) before each frame and answers what each frame's
// poll reads.
std::vector<KeyState> zBetweenFrames(const std::vector<std::string>& eventsBeforeFrame) {
  SdlInput device;
  LoggedDialogs dialogs;
  KeyInput keys(device, dialogs);
  std::vector<KeyState> seen;
  for (const std::string& events : eventsBeforeFrame) {
    for (char type : events) device.handleEvent(keyEvent(type, SDL_SCANCODE_Z));
    device.nextFrame();
    // Z drives SLOT_B1, the only slot recorded each frame.
    seen.push_back(keys.readKeys()[SLOT_B1]);
  }
  return seen;
}

TEST(SdlKeyboard, EveryChangeOfAKeyIsSeenInTurnHoweverSlowTheFrame) {
  struct Case {
    const char* what;
    std::vector<std::string> events;
    std::vector<KeyState> seen;
  } cases[] = {
      {"a tap between two frames", {"du", "", ""}, {KEY_PRESSED, KEY_RELEASED, KEY_UP}},
      {"a hold", {"d", "", "u", ""}, {KEY_PRESSED, KEY_HELD, KEY_RELEASED, KEY_UP}},
      {"let go and down again while held",
       {"d", "", "ud", ""},
       {KEY_PRESSED, KEY_HELD, KEY_RELEASED, KEY_HELD}},
      {"two taps in one frame",
       {"dudu", "", "", "", ""},
       {KEY_PRESSED, KEY_RELEASED, KEY_HELD, KEY_RELEASED, KEY_UP}},
      {"a tap while the last one's release is read",
       {"du", "du", "", "", ""},
       {KEY_PRESSED, KEY_RELEASED, KEY_HELD, KEY_RELEASED, KEY_UP}},
  };
  // As these cases expect, a down read right after a release comes out as KEY_HELD rather than
  // KEY_PRESSED.
  for (const Case& c : cases) EXPECT_EQ(zBetweenFrames(c.events), c.seen) << c.what;
}

TEST(SdlKeyboard, RepeatsAndOtherKeysChangeNothing) {
  SdlInput device;
  SDL_Event repeat = keyEvent('d', SDL_SCANCODE_X);
  repeat.key.repeat = 1;
  device.handleEvent(repeat);
  device.handleEvent(keyEvent('d', SDL_SCANCODE_ESCAPE));
  device.nextFrame();
  for (int slot = 0; slot < kKeySlots; ++slot) EXPECT_FALSE(device.keyDown(slot)) << slot;
  device.handleEvent(keyEvent('d', SDL_SCANCODE_V));
  device.nextFrame();
  EXPECT_TRUE(device.keyDown(SLOT_B4));
}

// A virtual joystick, the only one attached while it lives.
struct VirtualPad : ::testing::Test {
  void SetUp() override {
    ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_JOYSTICK), 0) << SDL_GetError();
    // A real pad would be opened instead of the virtual one, so the test is skipped.
    if (SDL_NumJoysticks() != 0) GTEST_SKIP() << "a real joystick is attached";
  }
  void TearDown() override {
    if (handle) SDL_JoystickClose(handle);
    if (index >= 0) SDL_JoystickDetachVirtual(index);
    SDL_QuitSubSystem(SDL_INIT_JOYSTICK);
  }
  void attach(int axes, int buttons) {
    index = SDL_JoystickAttachVirtual(SDL_JOYSTICK_TYPE_GAMECONTROLLER, axes, buttons, 0);
    ASSERT_GE(index, 0) << SDL_GetError();
    handle = SDL_JoystickOpen(index);
    ASSERT_NE(handle, nullptr) << SDL_GetError();
  }
  void detach() {
    SDL_JoystickClose(handle);
    handle = nullptr;
    SDL_JoystickDetachVirtual(index);
    // Clearing both keeps TearDown from closing or detaching the pad a second time.
    index = -1;
  }

  int index = -1;
  SDL_Joystick* handle = nullptr;
};

TEST_F(VirtualPad, ReadsScaledAxesAndTheButtonsItHas) {
  attach(2, 4);
  SdlInput input;
  ASSERT_EQ(input.openController(), ControllerOpen::Ok);
  struct Case {
    Sint16 raw;
    int scaled;
  };
  // The expected values match raw × 1000 / 32767 truncated toward zero: 3276 gives 99.98, read as
  // 99, and -3310 gives -101.02, read as -101.
  const Case cases[] = {{0, 0}, {32767, 1000}, {-32768, -1000}, {3276, 99}, {-3310, -101}};
  for (const Case& c : cases) {
    SDL_JoystickSetVirtualAxis(handle, 0, c.raw);
    SDL_JoystickSetVirtualAxis(handle, 1, c.raw);
    ASSERT_TRUE(input.pollController());
    EXPECT_EQ(input.axisX(), c.scaled) << c.raw;
    EXPECT_EQ(input.axisY(), c.scaled) << c.raw;
  }

  SDL_JoystickSetVirtualButton(handle, 3, SDL_PRESSED);
  ASSERT_TRUE(input.pollController());
  EXPECT_TRUE(input.buttonDown(3));
  EXPECT_FALSE(input.buttonDown(0));
  EXPECT_FALSE(input.buttonDown(4));
  // With four buttons, 4 and -1 are out of range and read as up.
  EXPECT_FALSE(input.buttonDown(-1));
}

TEST_F(VirtualPad, AnUnpluggedPadIsLostUntilOneIsAttachedAgain) {
  attach(2, 4);
  SdlInput input;
  ASSERT_EQ(input.openController(), ControllerOpen::Ok);
  detach();
  EXPECT_FALSE(input.pollController());
  EXPECT_FALSE(input.pollController());
  attach(2, 4);
  SDL_JoystickSetVirtualButton(handle, 1, SDL_PRESSED);
  // The first poll after reattaching goes unchecked; the second must find the pad and its pressed
  // button.
  input.pollController();
  EXPECT_TRUE(input.pollController());
  EXPECT_TRUE(input.buttonDown(1));
}

TEST_F(VirtualPad, APadWithoutAStickIsRefused) {
  attach(1, 4);
  SdlInput input;
  // One axis makes no stick, so the pad is refused.
  EXPECT_EQ(input.openController(), ControllerOpen::AxesRefused);
}

void pumpEvents(SdlInput& input) {
  SDL_Event event;
  while (SDL_PollEvent(&event)) input.handleEvent(event);
  input.nextFrame();
}

// A pad SDL knows the layout of plays out of the box: the stick and the south, west and Start
// buttons read as the arrows, Z, X and pause, from the moment it is plugged in.
TEST_F(VirtualPad, AKnownPadPlaysWithTheStandardLayoutFromWhenItIsPluggedIn) {
  SdlInput input;
  // Nothing is attached yet, so the pad plugged in next is found through the event stream alone.
  EXPECT_EQ(input.openController(), ControllerOpen::NoController);
  attach(6, 15);
  pumpEvents(input);
  ASSERT_TRUE(input.mappedPad());
  SDL_JoystickSetVirtualButton(handle, SDL_CONTROLLER_BUTTON_A, SDL_PRESSED);
  SDL_JoystickSetVirtualButton(handle, SDL_CONTROLLER_BUTTON_START, SDL_PRESSED);
  SDL_JoystickSetVirtualAxis(handle, SDL_CONTROLLER_AXIS_LEFTX, -20000);
  pumpEvents(input);
  EXPECT_TRUE(input.keyDown(SLOT_B1));
  EXPECT_TRUE(input.keyDown(SLOT_LEFT));
  EXPECT_TRUE(input.keyDown(SLOT_PAUSE));
  EXPECT_FALSE(input.keyDown(SLOT_B2));
  EXPECT_FALSE(input.keyDown(SLOT_RIGHT));
  LoggedDialogs dialogs;
  KeyInput keys(input, dialogs);
  keys.controllerPresent = true;  // as if it had been there at start-up
  EXPECT_EQ(keys.readKeys()[SLOT_B1], KEY_PRESSED) << "the standard layout, not button 0";
  detach();
  pumpEvents(input);
  // After unplugging, the mapping is dropped and its slots read as up.
  EXPECT_FALSE(input.mappedPad());
  EXPECT_FALSE(input.keyDown(SLOT_B1));
}

TEST_F(VirtualPad, NoPadMeansNoController) {
  SdlInput input;
  EXPECT_EQ(input.openController(), ControllerOpen::NoController);
  EXPECT_FALSE(input.pollController());
}

}  // namespace
