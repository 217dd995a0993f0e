/*
 * Runs the pause menu as a state machine over pages. handle takes one reading of the menu keys,
 * moves the chosen line, and hands left or right to step, confirm to choose, and captured keys or
 * buttons to takeKey or takeButton while waiting_ is set. lines() rebuilds each page's labels and
 * values from settings, buttons and practiceScenes on every call, so handle, choose and draw agree
 * on the line count. Results go back as a MenuResult for the caller to apply; the menu itself
 * edits only settings, buttons, the page, the line and the note.
 */
#include "game/pause_menu.h"

#include <algorithm>

namespace {

// Alpha of both shades; draw lays it twice over the panel area, so the panel ends up darker than
// the rest of the screen.
constexpr int kDimAlpha = 0xC0;
constexpr std::uint32_t kTitleColour = 0xFFFFD94D;
constexpr std::uint32_t kChosenColour = 0xFFFFD94D;
constexpr std::uint32_t kLineColour = 0xFFFFFFFF;
constexpr std::uint32_t kNoteColour = 0xFFFF8FB0;
constexpr int kScreenWidth = 640;
constexpr int kScreenHeight = 480;
constexpr int kTitleY = 96;
constexpr int kFirstLineY = 150;
constexpr int kLineSpacing = 28;
constexpr int kLabelX = 112;
constexpr int kValueRight = 528;
constexpr int kNoteY = 440;
constexpr int kPanelLeft = 80;
constexpr int kPanelMargin = 16;
constexpr int kVolumeSteps = 10;
constexpr int kLargestScale = 4;
// Button numbers that a key file takes as the stick's directions.
constexpr int kDirectionCodes[] = {10, 20, 30, 40};
// Only four buttons are bound; lines() names them with the entries after the first four in
// kBoundKeyNames.
constexpr int kButtonsInFile = 4;

// Each value equals its line's position in lines(), so line_ is compared with them directly; kQuit
// is reachable only when offersQuit adds that line.
enum MainLine { kContinue, kOptions, kPractice, kToTitle, kQuit };
// Same order as the Options lines, so kOptionsBack is the ninth and last line.
enum OptionsLine {
  kMusicVolume,
  kEffectsVolume,
  kFullScreen,
  kWindowScale,
  kWholeNumberScaling,
  kKeys,
  kButtons,
  kAssists,
  kOptionsBack
};
enum AssistsLine { kGameSpeed, kInvincible, kContinueWhereFell, kAssistsBack };

const char* onOff(bool on) {
  return on ? "on" : "off";
}

// Keys the program itself answers to, which no action may take.
bool reservedKey(const std::string& name) {
  return name == "Escape" || name == "Return" || name == "Backspace";
}

}  // namespace

std::string sceneName(int scene) {
  static const char* const kNames[] = {"Title",   "Stage 1", "Stage 2", "Stage 3", "Ending",
                                       "Arena 1", "Arena 2", "Arena 3", "Arena 4", "Game over"};
  // Scene numbers outside 0 to 9 get a question mark instead of reading past the table.
  return scene >= 0 && scene < 10 ? kNames[scene] : "?";
}

void PauseMenu::open() {
  go(Page::Main);
}

// Every page change resets the line, any pending capture and the note; callers returning to a
// parent page set line_ afterwards so the cursor lands on the entry they came from.
void PauseMenu::go(Page page) {
  page_ = page;
  line_ = 0;
  waiting_ = false;
  note_.clear();
}

std::string PauseMenu::title() const {
  switch (page_) {
    case Page::Main:
      return "Paused";
    case Page::Options:
      return "Options";
    case Page::Keys:
      return "Keys";
    case Page::Buttons:
      return "Controller buttons";
    case Page::Assists:
      return "Assists";
    case Page::Practice:
      return "Practice";
  }
  return "";
}

std::vector<PauseMenu::Line> PauseMenu::lines() const {
  const Assists& assists = settings.assists;
  switch (page_) {
    case Page::Main: {
      std::vector<Line> main = {
          {"Continue", ""}, {"Options", ""}, {"Practice", ""}, {"Back to the title", ""}};
      if (offersQuit) main.push_back({"Quit", ""});
      return main;
    }
    case Page::Options:
      return {{"Music volume", std::to_string(settings.musicVolume)},
              {"Effects volume", std::to_string(settings.effectsVolume)},
              {"Full screen", onOff(settings.fullScreen)},
              {"Window scale", std::to_string(settings.windowScale) + "x"},
              {"Whole-number scaling", onOff(settings.integerScale)},
              {"Keys", ""},
              {"Controller buttons", ""},
              {"Assists", ""},
              {"Back", ""}};
    case Page::Keys: {
      std::vector<Line> keys;
      for (int key = 0; key < kBoundKeys; ++key) {
        // While capture waits on this line, it shows a prompt instead of the bound name.
        const bool asked = waiting_ && line_ == key;
        keys.push_back({kBoundKeyNames[key], asked ? "press a key" : settings.keys[key]});
      }
      keys.push_back({"Back", ""});
      return keys;
    }
    case Page::Buttons: {
      std::vector<Line> pads;
      for (int button = 0; button < kButtonsInFile; ++button) {
        const bool asked = waiting_ && line_ == button;
        pads.push_back({kBoundKeyNames[4 + button],
                        asked ? "press a button" : "button " + std::to_string(buttons[button])});
      }
      pads.push_back({"Back", ""});
      return pads;
    }
    case Page::Assists:
      return {{"Game speed", std::to_string(assists.gameSpeed) + " percent"},
              {"Invincibility", onOff(assists.invincible)},
              {"Continue where you fell", onOff(assists.continueWhereFell)},
              {"Back", ""}};
    case Page::Practice: {
      std::vector<Line> scenes;
      for (int scene : practiceScenes) scenes.push_back({sceneName(scene), ""});
      scenes.push_back({"Back", ""});
      return scenes;
    }
  }
  return {};
}

MenuResult PauseMenu::handle(const MenuKeys& keys, const std::string& keyName, int button) {
  // While a capture is pending, every other key is ignored until takeKey or takeButton clears
  // waiting_.
  if (waiting_) return page_ == Page::Keys ? takeKey(keyName) : takeButton(button);
  const int count = static_cast<int>(lines().size());
  if (keys.up) line_ = (line_ + count - 1) % count;
  if (keys.down) line_ = (line_ + 1) % count;
  if (keys.up || keys.down) note_.clear();
  // Left or right takes precedence over confirm and back in the same reading, acting on the line
  // just moved to.
  if (keys.left) return step(-1);
  if (keys.right) return step(+1);
  if (keys.confirm) return choose();
  // Back on a sub-page returns to its parent with the cursor on the entry that opened it; on the
  // main page it resumes the game.
  if (keys.back) {
    switch (page_) {
      case Page::Main:
        return {.action = MenuAction::Continue};
      case Page::Options:
        go(Page::Main);
        line_ = kOptions;
        break;
      case Page::Practice:
        go(Page::Main);
        line_ = kPractice;
        break;
      case Page::Keys:
        go(Page::Options);
        line_ = kKeys;
        break;
      case Page::Buttons:
        go(Page::Options);
        line_ = kButtons;
        break;
      case Page::Assists:
        go(Page::Options);
        line_ = kAssists;
        break;
    }
  }
  return {};
}

MenuResult PauseMenu::step(int direction) {
  // Most changes report SettingsChanged; the effects volume reports EffectsChanged instead so the
  // caller can play a sample.
  const MenuResult changed{.action = MenuAction::SettingsChanged};
  const auto within = [](int value, int lowest, int highest) {
    return std::clamp(value, lowest, highest);
  };
  if (page_ == Page::Options) {
    switch (line_) {
      case kMusicVolume:
        // Left and right stop at the ends, e.g. volume 10 stays 10 on a step right, unlike choose,
        // which wraps.
        settings.musicVolume = within(settings.musicVolume + direction, 0, kVolumeSteps);
        return changed;
      case kEffectsVolume:
        settings.effectsVolume = within(settings.effectsVolume + direction, 0, kVolumeSteps);
        return {.action = MenuAction::EffectsChanged};
      case kFullScreen:
        settings.fullScreen = !settings.fullScreen;
        return changed;
      case kWindowScale:
        settings.windowScale = within(settings.windowScale + direction, 1, kLargestScale);
        return changed;
      case kWholeNumberScaling:
        settings.integerScale = !settings.integerScale;
        return changed;
    }
  }
  if (page_ == Page::Assists) {
    Assists& assists = settings.assists;
    switch (line_) {
      case kGameSpeed: {
        // The list runs from fastest to slowest: a step right is a step faster.
        const auto at = std::find(kGameSpeeds.begin(), kGameSpeeds.end(), assists.gameSpeed);
        // If the current speed is not in the list, find gives end, the index becomes the size
        // minus direction, and the clamp lands on the last, slowest speed.
        const int index = static_cast<int>(at - kGameSpeeds.begin()) - direction;
        assists.gameSpeed = kGameSpeeds[within(index, 0, kGameSpeeds.size() - 1)];
        break;
      }
      case kInvincible:
        assists.invincible = !assists.invincible;
        break;
      case kContinueWhereFell:
        assists.continueWhereFell = !assists.continueWhereFell;
        break;
      // The Back line changes nothing and reports nothing.
      default:
        return {};
    }
    // The note is set only after a real change.
    if (assistsWaitForNextRun) note_ = "Assists change from the next run";
    return changed;
  }
  return {};
}

MenuResult PauseMenu::choose() {
  // On list pages the Back line is the last, found from the current line count.
  const int last = static_cast<int>(lines().size()) - 1;
  switch (page_) {
    case Page::Main:
      switch (line_) {
        case kContinue:
          return {.action = MenuAction::Continue};
        case kOptions:
          go(Page::Options);
          return {};
        case kPractice:
          go(Page::Practice);
          return {};
        case kToTitle:
          return {.action = MenuAction::ToTitle};
        case kQuit:
          return {.action = MenuAction::Quit};
      }
      return {};
    case Page::Options:
      switch (line_) {
        case kMusicVolume:
          // Confirm cycles instead of stopping: volume 10 wraps to 0, and the window scale runs 1,
          // 2, 3, 4, 1 since 4 % 4 + 1 = 1.
          settings.musicVolume = (settings.musicVolume + 1) % (kVolumeSteps + 1);
          return {.action = MenuAction::SettingsChanged};
        case kEffectsVolume:
          settings.effectsVolume = (settings.effectsVolume + 1) % (kVolumeSteps + 1);
          return {.action = MenuAction::EffectsChanged};
        case kWindowScale:
          settings.windowScale = settings.windowScale % kLargestScale + 1;
          return {.action = MenuAction::SettingsChanged};
        case kKeys:
          go(Page::Keys);
          return {};
        case kButtons:
          go(Page::Buttons);
          return {};
        case kAssists:
          go(Page::Assists);
          return {};
        case kOptionsBack:
          go(Page::Main);
          line_ = kOptions;
          return {};
      }
      // Full screen and whole-number scaling fall through to step(+1), which toggles them.
      return step(+1);
    case Page::Keys:
    case Page::Buttons:
      if (line_ == last) {
        const int from = page_ == Page::Keys ? kKeys : kButtons;
        go(Page::Options);
        line_ = from;
        return {};
      }
      // Starts capture for this line; handle routes the following readings to takeKey or
      // takeButton.
      waiting_ = true;
      // Only the keys page can cancel capture, through Backspace in takeKey; takeButton has no
      // cancel path.
      note_ = page_ == Page::Keys ? "Backspace: keep the key" : "";
      return {};
    case Page::Assists:
      if (line_ == kAssistsBack) {
        go(Page::Options);
        line_ = kAssists;
        return {};
      }
      if (line_ == kGameSpeed) {
        // Confirm walks the speeds round, slower each time.
        const auto at =
            std::find(kGameSpeeds.begin(), kGameSpeeds.end(), settings.assists.gameSpeed);
        // Steps to the next entry and wraps after the slowest, e.g. with four speeds index 3 goes
        // to 0; an unknown speed gives (size + 1) % size = 1.
        const size_t index = (at - kGameSpeeds.begin() + 1) % kGameSpeeds.size();
        settings.assists.gameSpeed = kGameSpeeds[index];
        if (assistsWaitForNextRun) note_ = "Assists change from the next run";
        return {.action = MenuAction::SettingsChanged};
      }
      // Invincibility and continue-where-fell toggle through step(+1).
      return step(+1);
    case Page::Practice:
      if (line_ == last) {
        go(Page::Main);
        line_ = kPractice;
        return {};
      }
      // Any line before Back indexes practiceScenes directly, since lines() lists the scenes in
      // the same order.
      return {.action = MenuAction::Practice, .scene = practiceScenes[line_]};
  }
  return {};
}

MenuResult PauseMenu::takeKey(const std::string& keyName) {
  // An empty name means no key went down at this reading; capture continues.
  if (keyName.empty()) return {};
  if (keyName == "Backspace") {
    waiting_ = false;
    note_.clear();
    return {};
  }
  // Escape and Return are refused with a note; Backspace was taken above as the cancel key.
  if (reservedKey(keyName)) {
    note_ = keyName + " is the menu's own key";
    return {};
  }
  for (int key = 0; key < kBoundKeys; ++key) {
    // A key bound to another action is refused rather than swapped; binding a line to the key it
    // already has is accepted.
    if (key != line_ && settings.keys[key] == keyName) {
      note_ = keyName + " is already the " + kBoundKeyNames[key] + " key";
      return {};
    }
  }
  waiting_ = false;
  note_.clear();
  settings.keys[line_] = keyName;
  return {.action = MenuAction::SettingsChanged};
}

MenuResult PauseMenu::takeButton(int button) {
  // Negative means no button went down at this reading.
  if (button < 0) return {};
  // Codes that a key file takes as directions cannot be bound to a button action.
  if (std::find(std::begin(kDirectionCodes), std::end(kDirectionCodes), button) !=
      std::end(kDirectionCodes)) {
    note_ = "Button " + std::to_string(button) + " cannot be used";
    return {};
  }
  waiting_ = false;
  note_.clear();
  buttons[line_] = button;
  return {.action = MenuAction::ButtonsChanged};
}

void PauseMenu::draw(Video& video, const MenuText& text) const {
  const std::vector<Line> shown = lines();
  // The whole screen is dimmed first, then the panel is dimmed again on top of it.
  text.shade(video, 0, 0, kScreenWidth, kScreenHeight, kDimAlpha);
  // The panel reaches at least to the note line: nine option lines end at 150 + 9 * 28 = 402,
  // under 440, so the panel ends at 440.
  const int panelBottom =
      std::max(kNoteY, kFirstLineY + static_cast<int>(shown.size()) * kLineSpacing);
  text.shade(video, kPanelLeft, kTitleY - kPanelMargin, kScreenWidth - 2 * kPanelLeft,
             panelBottom + kPanelMargin - (kTitleY - kPanelMargin), kDimAlpha);
  text.drawCentred(video, title(), kScreenWidth / 2, kTitleY, kTitleColour);
  for (int i = 0; i < static_cast<int>(shown.size()); ++i) {
    const int y = kFirstLineY + i * kLineSpacing;
    const std::uint32_t colour = i == line_ ? kChosenColour : kLineColour;
    // Main and practice lines are centred labels; the other pages put the label at the left and
    // its value right-aligned to kValueRight.
    const bool list = page_ == Page::Main || page_ == Page::Practice;
    if (list) {
      text.drawCentred(video, shown[i].label, kScreenWidth / 2, y, colour);
    } else {
      text.draw(video, shown[i].label, kLabelX, y, colour);
      text.draw(video, shown[i].value, kValueRight - MenuText::width(shown[i].value), y, colour);
    }
  }
  if (!note_.empty()) text.drawCentred(video, note_, kScreenWidth / 2, kNoteY, kNoteColour);
}
