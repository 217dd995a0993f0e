#include "media/sdl/sdl_audio.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <fstream>
#include <thread>

#include "fakes.h"
#include "media/wave_file.h"
#include "temp_folder.h"
#include "world/game.h"

namespace {

// Selects an SDL audio driver for one test and restores the dummy one afterwards.
struct AudioDriver {
  explicit AudioDriver(const char* name) { setenv("SDL_AUDIODRIVER", name, 1); }
  ~AudioDriver() { setenv("SDL_AUDIODRIVER", "dummy", 1); }
};

std::vector<std::uint8_t> readBytes(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

TEST(SdlAudio, PlaysTheRealDataFolderThroughTheMixer) {
  AudioDriver driver("dummy");
  SdlAudio audio;
  RecordingVideo video;
  TestInput input;
  VirtualClock clock;
  LoggedDialogs dialogs;
  Game game(Platform{video, audio, input, clock, dialogs});
  const auto previous = std::filesystem::current_path();
  std::filesystem::current_path(ZELVO_DATA_DIR);
  game.music.init();
  const bool effectsReady = game.sctl.init();
  // Every piece loads, from the data folder, when played: each one starts under its number.
  for (int number = 0; number < 8; ++number) {
    Mix_HaltMusic();
    game.music.play(number);
    EXPECT_TRUE(Mix_PlayingMusic()) << number;
  }
  EXPECT_TRUE(effectsReady);
  EXPECT_TRUE(dialogs.messages.empty());
  game.music.stop();
  EXPECT_FALSE(Mix_PlayingMusic());

  // Each slot sounds on a channel of its own; playing a slot again restarts it in place.
  for (int slot = EFFECT_DAMAGE; slot <= EFFECT_SWING; ++slot) game.sctl.playLoop(slot);
  EXPECT_EQ(Mix_Playing(-1), 4);
  game.sctl.playLoop(EFFECT_SWING);
  game.sctl.play(EFFECT_SWING);
  EXPECT_EQ(Mix_Playing(-1), 4);
  game.sctl.stopAll();
  EXPECT_EQ(Mix_Playing(-1), 0);

  game.sctl.release();
  game.music.play(6);
  EXPECT_TRUE(Mix_PlayingMusic()) << "the music keeps the device open";
  game.music.release();
  std::filesystem::current_path(previous);
}

// Plays something on the disk driver until the output holds a second more than when
// it started, and answers the loudest sample written. The device writes silence from the
// moment it opens, so loading time does not count.
template <typename Play>
int loudestSample(const TempFolder& folder, Play play) {
  AudioDriver driver("disk");
  const std::filesystem::path output = folder.path / "output.raw";
  setenv("SDL_DISKAUDIOFILE", output.c_str(), 1);
  SdlAudio audio;
  if (!audio.openDevice()) return -1;
  play(audio);
  const std::uintmax_t enough = std::filesystem::file_size(output) + 44100 * 4;
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
  while (std::filesystem::file_size(output) < enough &&
         std::chrono::steady_clock::now() < deadline) {
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
  audio.closeDevice();
  const std::vector<std::uint8_t> bytes = readBytes(output);
  int loudest = 0;
  for (size_t i = 0; i + 1 < bytes.size(); i += 2) {
    const int sample = static_cast<std::int16_t>(bytes[i] | (bytes[i + 1] << 8));
    loudest = std::max(loudest, std::abs(sample));
  }
  return loudest;
}

TEST(SdlAudio, EffectsAndMusicReachTheOutput) {
  TempFolder folder("disk_output");
  const std::string data = ZELVO_DATA_DIR;

  const int effect = loudestSample(folder, [&](SdlAudio& audio) {
    const auto wave = decodeWave(readBytes(data + "/swing.wav"));
    ASSERT_TRUE(wave);
    audio.playEffect(audio.createEffect(wave->format, wave->pcm), false);
  });
  EXPECT_GT(effect, 200) << "swing.wav";

  const int music = loudestSample(folder, [&](SdlAudio& audio) {
    const MusicId piece = audio.loadMusic(data + "/title.mid");
    ASSERT_NE(piece, 0u) << Mix_GetError();
    audio.playMusic(piece);
  });
  EXPECT_GT(music, 200) << "title.mid";
}

TEST(SdlAudio, SoundFontsNamedInTheEnvironmentWin) {
  AudioDriver driver("dummy");
  setenv("SDL_SOUNDFONTS", "/nowhere/missing.sf2", 1);
  testing::internal::CaptureStderr();
  SdlAudio named;
  const bool opened = named.openDevice();
  const std::string complaint = testing::internal::GetCapturedStderr();
  const std::string chosen = Mix_GetSoundFonts() ? Mix_GetSoundFonts() : "";
  named.closeDevice();
  unsetenv("SDL_SOUNDFONTS");
  EXPECT_TRUE(opened) << "a missing soundfont costs the music only";
  EXPECT_EQ(chosen, "/nowhere/missing.sf2");
  EXPECT_NE(complaint.find("/nowhere/missing.sf2"), std::string::npos) << complaint;
  EXPECT_EQ(std::count(complaint.begin(), complaint.end(), '\n'), 1) << complaint;

  SdlAudio standard;
  ASSERT_TRUE(standard.openDevice());
  EXPECT_STREQ(Mix_GetSoundFonts(), "/usr/share/sounds/sf2/TimGM6mb.sf2");
  standard.closeDevice();
}

// The synthesiser opens soundfonts as files usually are, and would wait forever on a FIFO.
TEST(SdlAudio, ASoundFontThatIsAFifoIsNeverOpened) {
  AudioDriver driver("dummy");
  TempFolder folder("fifo_soundfont");
  ASSERT_EQ(::mkfifo((folder.path / "font.sf2").c_str(), 0600), 0);
  const std::string fonts =
      (folder.path / "font.sf2").string() + ":" + (folder.path / "none.sf2").string();
  setenv("SDL_SOUNDFONTS", fonts.c_str(), 1);
  testing::internal::CaptureStderr();
  SdlAudio audio;
  ASSERT_TRUE(audio.openDevice());
  // Away from its rendering, the piece could only be synthesised.
  folder.write("title.mid", readBytes(std::string(ZELVO_DATA_DIR) + "/title.mid"));
  EXPECT_EQ(audio.loadMusic((folder.path / "title.mid").string()), 0u);
  const std::string complaint = testing::internal::GetCapturedStderr();
  audio.closeDevice();
  unsetenv("SDL_SOUNDFONTS");
  EXPECT_NE(complaint.find("no MIDI soundfont at " + fonts), std::string::npos) << complaint;
}

}  // namespace
