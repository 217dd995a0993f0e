/*
 * Checks MusicPlayer against RecordingAudio, which logs audio events and keeps the music files
 * currently loaded. PatchyAudio makes chosen files fail to load. Pieces are numbered 0–7 in a
 * fixed order. A play loads only the chosen piece, and release undoes only what init opened.
 */
#include "media/music_player.h"

#include <gtest/gtest.h>

#include <set>

#include "fakes.h"

namespace {

// Recording audio on which some music files fail to load.
struct PatchyAudio : RecordingAudio {
  MusicId loadMusic(const std::string& file) override {
    // A music id of 0 stands for a piece that failed to load.
    return missingFiles.count(file) ? 0 : RecordingAudio::loadMusic(file);
  }
  std::set<std::string> missingFiles;
};

TEST(MusicPlayer, NumbersThePiecesInLoadOrderAndLoopsThem) {
  PatchyAudio audio;
  audio.missingFiles = {"stage2.mid"};
  MusicPlayer music(audio);
  music.init();
  const char* const files[] = {"stage1.mid", "stage2.mid", "stage3.mid", "boss1.mid",
                               "boss2.mid",  "boss3.mid",  "title.mid",  "end.mid"};
  for (int number = 0; number < 8; ++number) {
    audio.events.clear();
    music.play(number);
    // Piece 1 cannot load, so playing it logs "stop music" instead of a piece.
    const std::string expected = number == 1 ? "stop music" : std::string("music ") + files[number];
    EXPECT_EQ(audio.events, std::vector<std::string>{expected}) << number;
  }
}

TEST(MusicPlayer, NumbersPastTheLoadedPiecesChangeNothing) {
  RecordingAudio audio;
  MusicPlayer music(audio);
  music.init();
  music.play(6);
  // Numbers 8 and -1 lie outside 0–7 and log nothing, while replaying 6 logs again.
  music.play(8);
  music.play(-1);
  music.play(6);
  EXPECT_EQ(audio.events, (std::vector<std::string>{"music title.mid", "music title.mid"}));
  music.stop();
  EXPECT_EQ(audio.events.back(), "stop music");
}

TEST(MusicPlayer, LoadsAPieceWhenPlayedAndKeepsOnlyThatOne) {
  PatchyAudio audio;
  audio.missingFiles = {"end.mid"};
  MusicPlayer music(audio);
  music.init();
  EXPECT_TRUE(audio.musicFiles.empty());
  // After each play only the chosen piece stays loaded. Playing piece 0 twice keeps one copy, and
  // playing end.mid, which fails, leaves nothing loaded.
  const std::vector<std::pair<int, std::vector<std::string>>> plays = {
      {6, {"title.mid"}}, {0, {"stage1.mid"}}, {0, {"stage1.mid"}}, {7, {}}, {3, {"boss1.mid"}}};
  for (const auto& [number, live] : plays) {
    music.play(number);
    std::vector<std::string> files;
    for (const auto& [id, file] : audio.musicFiles) files.push_back(file);
    EXPECT_EQ(files, live) << number;
  }
  music.release();
  EXPECT_TRUE(audio.musicFiles.empty());
}

// Release without init logs nothing and closes nothing. A second release does not close again, and
// play after release is ignored.
TEST(MusicPlayer, ReleaseStopsAndClosesOnlyWhatInitOpened) {
  RecordingAudio audio;
  MusicPlayer idle(audio);
  idle.release();
  EXPECT_TRUE(audio.events.empty());
  EXPECT_EQ(audio.closes, 0);

  MusicPlayer music(audio);
  music.init();
  music.play(0);
  music.release();
  music.release();
  EXPECT_EQ(audio.events.back(), "stop music");
  EXPECT_EQ(audio.closes, 1);
  const size_t eventsAfterRelease = audio.events.size();
  music.play(0);
  EXPECT_EQ(audio.events.size(), eventsAfterRelease);
}

// Without a working device, init loads nothing and every play only stops the music.
TEST(MusicPlayer, WithoutAnAudioDeviceEveryPieceIsSilent) {
  RecordingAudio audio;
  audio.deviceWorks = false;
  MusicPlayer music(audio);
  music.init();
  EXPECT_TRUE(audio.musicFiles.empty());
  music.play(6);
  EXPECT_EQ(audio.events, std::vector<std::string>{"stop music"});
}

}  // namespace
