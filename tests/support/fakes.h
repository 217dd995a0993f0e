#pragma once
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "app/input_script.h"
#include "core/clock.h"
#include "core/dialogs.h"
#include "media/audio.h"
#include "media/input_device.h"
#include "media/video.h"
#include "world/game.h"

// A video that keeps every draw call. Every file loads unless listed in `missing`;
// its texture size is `textureSize` (default 64 x 64).
class RecordingVideo : public Video {
 public:
  LoadedTexture loadTexture(const std::string& file) override;
  void releaseTexture(TextureId texture) override;
  void beginFrame() override { draws.clear(); }
  void draw(const SpriteDraw& sprite) override { draws.push_back(sprite); }
  void present() override { ++presents; }
  bool saveScreenshot(const std::string&) override { return true; }
  // The file a texture was loaded from; empty when unknown or released.
  std::string fileOf(TextureId texture) const;
  // The draws of this frame whose picture came from `file`.
  std::vector<SpriteDraw> drawsOf(const std::string& file) const;

  std::vector<std::string> missing;
  std::map<std::string, std::pair<int, int>> textureSize;
  std::vector<std::string> loaded;
  std::vector<SpriteDraw> draws;
  std::map<TextureId, std::string> live;
  int presents = 0;

 private:
  TextureId next_ = 1;
};

// An audio device that writes down what was played, and in which frame.
class RecordingAudio : public Audio {
 public:
  bool openDevice() override { return deviceWorks; }
  void closeDevice() override { ++closes; }
  EffectId createEffect(const PcmFormat& format, const std::vector<std::uint8_t>& pcm) override;
  void playEffect(EffectId effect, bool loop) override;
  void stopEffect(EffectId effect) override { record("stop " + std::to_string(effect)); }
  void releaseEffect(EffectId) override {}
  MusicId loadMusic(const std::string& file) override;
  void playMusic(MusicId music) override;
  void stopMusic() override { record("stop music"); }
  void releaseMusic(MusicId music) override { musicFiles.erase(music); }

  bool deviceWorks = true;
  int closes = 0;
  std::vector<std::string> events;  // "effect 1", "loop 2", "music title.mid", "stop music"
  struct TimedEvent {
    int frame;
    std::string what;
  };
  std::vector<TimedEvent> timeline;  // every event with the frame it came in
  int frame = 0;                     // advanced by TestGame::frames
  std::vector<PcmFormat> effectFormats;
  std::map<MusicId, std::string> musicFiles;  // pieces loaded and not released

 private:
  void record(const std::string& what) {
    events.push_back(what);
    timeline.push_back({frame, what});
  }
  std::uint32_t next_ = 1;
};

// Keys set by the test for the next frames.
class TestInput : public InputDevice {
 public:
  void nextFrame() override {}
  bool keyDown(int slot) const override { return held[slot]; }
  ControllerOpen openController() override { return controller; }
  int axisX() const override { return x; }
  int axisY() const override { return y; }
  bool buttonDown(int number) const override { return buttons.count(number) > 0; }

  bool held[kKeySlots] = {};
  ControllerOpen controller = ControllerOpen::NoController;
  int x = 0;
  int y = 0;
  std::map<int, bool> buttons;
};

// A whole game on the recording seams, run from the real data folder by default.
struct TestGame {
  TestGame();
  ~TestGame();
  // Starts the game in the data folder; answers what start-up answered.
  bool start(const std::string& dataDir = ZELVO_DATA_DIR);
  // Runs n frames, advancing the virtual clock with each.
  void frames(int n);

  RecordingVideo video;
  RecordingAudio audio;
  TestInput input;
  VirtualClock clock;
  LoggedDialogs dialogs;
  std::unique_ptr<Game> game;
  std::string previousDir;
};
