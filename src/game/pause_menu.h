#pragma once
#include <array>
#include <string>
#include <vector>

#include "game/menu_text.h"
#include "game/settings.h"
#include "media/video.h"

// The menu keys pressed at one reading: arrows move, confirm (Z, Return) chooses, back (X,
// Backspace) leaves a page.
struct MenuKeys {
  bool up = false;
  bool down = false;
  bool left = false;
  bool right = false;
  bool confirm = false;
  bool back = false;
};

enum class MenuAction {
  None,
  Continue,
  ToTitle,
  Quit,
  Practice,         // start the scene `scene` as practice
  SettingsChanged,  // `settings` holds a new choice, to be applied and kept
  EffectsChanged,   // the effects volume changed: play a sample of it too
  ButtonsChanged,   // `buttons` holds new controller buttons, to be kept in the key file
};

struct MenuResult {
  MenuAction action = MenuAction::None;
  int scene = 0;
};

// The pause menu and the pages below it (options, keys, controller buttons, assists,
// practice). It edits the settings it holds and tells the program what to do; it knows
// nothing of windows or files.
class PauseMenu {
 public:
  enum class Page { Main, Options, Keys, Buttons, Assists, Practice };

  // Opens on its first page at its first line.
  void open();
  // One reading of the keys: `keyName` is a key that went down now ("" if none), `button` a
  // controller button that went down now (-1 if none), for the pages that set them.
  MenuResult handle(const MenuKeys& keys, const std::string& keyName, int button);
  void draw(Video& video, const MenuText& text) const;

  Page page() const { return page_; }
  int line() const { return line_; }
  bool waitingForInput() const { return waiting_; }

  Settings settings;
  std::array<int, 4> buttons{};
  std::vector<int> practiceScenes;  // scenes offered for practice, in course order
  // While a run is recorded or replayed, assists changed here wait for the next run.
  bool assistsWaitForNextRun = false;
  // A page in a browser has no program to end: its menu offers no Quit.
  bool offersQuit = true;

 private:
  struct Line {
    std::string label;
    std::string value;
  };
  std::vector<Line> lines() const;
  std::string title() const;
  MenuResult choose();
  MenuResult step(int direction);
  MenuResult takeKey(const std::string& keyName);
  MenuResult takeButton(int button);
  void go(Page page);

  Page page_ = Page::Main;
  int line_ = 0;
  bool waiting_ = false;
  std::string note_;
};

// Names of the scenes for the practice page.
std::string sceneName(int scene);
