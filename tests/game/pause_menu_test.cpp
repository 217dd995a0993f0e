/*
 * Drives PauseMenu only through handle(), feeding it MenuKeys flags, a key name and a button
 * number. It checks the action each call returns, the page and line the menu rests on, and the
 * settings or buttons it changes. The helpers script key sequences, so the tests depend on the
 * main line order Continue, Options, Practice, title, Quit and on the order of the Options page.
 * The last two tests check how RunHelp's redirect and entered pick scenes and restore the score.
 */
#include "game/pause_menu.h"

#include <gtest/gtest.h>

#include "game/run_help.h"

namespace {

const MenuKeys kUp{.up = true};
const MenuKeys kDown{.down = true};
const MenuKeys kConfirm{.confirm = true};
const MenuKeys kBack{.back = true};
const MenuKeys kNone{};

// Passes an empty key name and button -1, so only the flags count. Returns just the last result,
// or a default MenuResult when times is 0.
MenuResult press(PauseMenu& menu, const MenuKeys& keys, int times = 1) {
  MenuResult last;
  for (int i = 0; i < times; ++i) last = menu.handle(keys, "", -1);
  return last;
}

// Opens the menu and walks to Options, then to the page on line `line` of it.
PauseMenu openedAt(int optionsLine) {
  PauseMenu menu;
  menu.open();
  press(menu, kDown);
  press(menu, kConfirm);
  // Assumes the Options page opens on its first line, so optionsLine presses of down land on that
  // line.
  press(menu, kDown, optionsLine);
  press(menu, kConfirm);
  return menu;
}

TEST(PauseMenu, MainLinesLeadWhereTheySay) {
  PauseMenu menu;
  menu.practiceScenes = {0, 1, 5};
  menu.open();
  EXPECT_EQ(press(menu, kConfirm).action, MenuAction::Continue);
  EXPECT_EQ(press(menu, kBack).action, MenuAction::Continue);
  press(menu, kUp);  // wraps round to Quit
  EXPECT_EQ(press(menu, kConfirm).action, MenuAction::Quit);
  press(menu, kUp);
  EXPECT_EQ(press(menu, kConfirm).action, MenuAction::ToTitle);
  press(menu, kUp);
  press(menu, kConfirm);
  EXPECT_EQ(menu.page(), PauseMenu::Page::Practice);
  // Two downs from the first practice entry reach the third of practiceScenes, so the result
  // carries scene 5.
  press(menu, kDown, 2);
  const MenuResult practice = press(menu, kConfirm);
  EXPECT_EQ(practice.action, MenuAction::Practice);
  EXPECT_EQ(practice.scene, 5);
  press(menu, kBack);
  EXPECT_EQ(menu.page(), PauseMenu::Page::Main);
  EXPECT_EQ(menu.line(), 2);
}

TEST(PauseMenu, WithoutQuitTheMainLinesWrapRoundToTheTitle) {
  PauseMenu menu;
  menu.offersQuit = false;
  menu.open();
  // Up from Continue wraps to the title line, now the last one, and down from there wraps back to
  // Continue.
  press(menu, kUp);
  EXPECT_EQ(press(menu, kConfirm).action, MenuAction::ToTitle);
  press(menu, kDown);
  EXPECT_EQ(press(menu, kConfirm).action, MenuAction::Continue);
}

TEST(PauseMenu, AKeyIsSetOnlyWhenNoOtherActionHasItAndItIsNotTheMenusOwn) {
  PauseMenu menu = openedAt(5);
  ASSERT_EQ(menu.page(), PauseMenu::Page::Keys);
  press(menu, kConfirm);  // the up key
  ASSERT_TRUE(menu.waitingForInput());
  // Each of these returns None, and none of them rebinds the up key.
  for (const char* key : {"", "Escape", "Return", "Z", "Backspace"}) {
    EXPECT_EQ(menu.handle(kNone, key, -1).action, MenuAction::None) << key;
  }
  EXPECT_FALSE(menu.waitingForInput()) << "Backspace keeps the key";
  EXPECT_EQ(menu.settings.keys[0], "Up");
  press(menu, kConfirm);
  EXPECT_EQ(menu.handle(kNone, "W", -1).action, MenuAction::SettingsChanged);
  EXPECT_EQ(menu.settings.keys[0], "W");
  // Once up holds W, the pause key refuses W but takes Up, which the rebinding freed.
  press(menu, kDown, kBoundKeys - 1);  // pause
  press(menu, kConfirm);
  EXPECT_EQ(menu.handle(kNone, "W", -1).action, MenuAction::None);
  EXPECT_EQ(menu.handle(kNone, "Up", -1).action, MenuAction::SettingsChanged);
  EXPECT_EQ(menu.settings.keys[kPauseKey], "Up");
}

TEST(PauseMenu, ControllerButtonsTakeAnyNumberButTheStickCodes) {
  PauseMenu menu = openedAt(6);
  ASSERT_EQ(menu.page(), PauseMenu::Page::Buttons);
  press(menu, kDown);
  press(menu, kConfirm);
  // Button 20 is refused without ending the wait. 7 is then stored in the second slot, the one the
  // down press selected.
  EXPECT_EQ(menu.handle(kNone, "", 20).action, MenuAction::None);
  EXPECT_TRUE(menu.waitingForInput());
  EXPECT_EQ(menu.handle(kNone, "", 7).action, MenuAction::ButtonsChanged);
  EXPECT_EQ(menu.buttons, (std::array<int, 4>{0, 7, 0, 0}));
}

TEST(PauseMenu, ValuesStayInTheirRanges) {
  PauseMenu menu = openedAt(0);
  ASSERT_EQ(menu.page(), PauseMenu::Page::Options);
  press(menu, kUp, 9);  // back on the music volume
  for (int i = 0; i < 12; ++i) menu.handle({.right = true}, "", -1);
  EXPECT_EQ(menu.settings.musicVolume, 10);
  press(menu, kDown, 3);
  for (int i = 0; i < 12; ++i) menu.handle({.left = true}, "", -1);
  EXPECT_EQ(menu.settings.windowScale, 1);
  PauseMenu assists = openedAt(7);
  // Game speed stops at 50 going down and moves in steps of 10, so one step up gives 60.
  for (int i = 0; i < 12; ++i) assists.handle({.left = true}, "", -1);
  EXPECT_EQ(assists.settings.assists.gameSpeed, 50);
  assists.handle({.right = true}, "", -1);
  EXPECT_EQ(assists.settings.assists.gameSpeed, 60);
}

TEST(RunHelp, PracticeEndsAtTheTitleWhateverTheSceneAsks) {
  RunHelp help;
  help.practice = true;
  help.practiceScene = 6;
  // While practising scene 6, entering scene 6 passes through, but any scene asked for after it
  // becomes 0, the title. Entering the title ends practice.
  EXPECT_EQ(help.redirect(1, 6), 6);
  EXPECT_EQ(help.redirect(6, 3), 0);
  EXPECT_EQ(help.redirect(6, 9), 0);
  int score = 0;
  help.entered(0, score);
  EXPECT_FALSE(help.practice);
  EXPECT_EQ(help.fellIn, -1);
}

TEST(RunHelp, ContinuingStartsWhereThePlayerFellWithTheScoreItHadThere) {
  RunHelp help;
  int score = 1200;
  help.entered(2, score);
  score = 1500;
  // The fall at scene 2 with 1200 points is remembered. Only with the assist on does a start at
  // scene 1 become scene 2, and entering scene 2 then puts back 1200.
  EXPECT_EQ(help.redirect(2, 9), 9);
  EXPECT_EQ(help.redirect(0, 1), 1) << "the assist is off";
  help.assists.continueWhereFell = true;
  EXPECT_EQ(help.redirect(0, 1), 2);
  score = 0;
  help.entered(2, score);
  EXPECT_EQ(score, 1200);
  EXPECT_EQ(help.redirect(0, 1), 1) << "only the next start continues";
}

}  // namespace
