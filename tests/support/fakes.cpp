/*
 * Fakes that stand in for the game's video and audio devices and write down what the game asks of
 * them, so that tests can read afterwards which textures loaded, what was drawn and which sounds
 * played. `TestGame` builds a real `Game` on these fakes, a scripted input and a virtual clock.
 * `start` moves into the data folder before start-up, and `frames` steps the game one frame at a
 * time.
 */
#include "fakes.h"

#include <algorithm>
#include <filesystem>

#include "world/frame.h"

LoadedTexture RecordingVideo::loadTexture(const std::string& file) {
  if (std::find(missing.begin(), missing.end(), file) != missing.end()) return {};
  loaded.push_back(file);
  // Ids count up from 1 and are never handed out again, so an id whose texture was released stays
  // unknown to `fileOf`.
  const TextureId id = next_++;
  live[id] = file;
  auto size = textureSize.find(file);
  if (size != textureSize.end()) return {id, size->second.first, size->second.second};
  return {id, 64, 64};
}

void RecordingVideo::releaseTexture(TextureId texture) {
  live.erase(texture);
}

std::string RecordingVideo::fileOf(TextureId texture) const {
  auto it = live.find(texture);
  return it == live.end() ? "" : it->second;
}

std::vector<SpriteDraw> RecordingVideo::drawsOf(const std::string& file) const {
  std::vector<SpriteDraw> out;
  for (const SpriteDraw& draw : draws) {
    // Draws whose texture was released or never loaded map to an empty name and so never match a
    // real file.
    if (fileOf(draw.texture) == file) out.push_back(draw);
  }
  return out;
}

EffectId RecordingAudio::createEffect(const PcmFormat& format, const std::vector<std::uint8_t>&) {
  effectFormats.push_back(format);
  // Effects and music pieces share this counter, so an effect id never equals a music id.
  return next_++;
}

void RecordingAudio::playEffect(EffectId effect, bool loop) {
  record((loop ? "loop " : "effect ") + std::to_string(effect));
}

MusicId RecordingAudio::loadMusic(const std::string& file) {
  const MusicId id = next_++;
  musicFiles[id] = file;
  return id;
}

void RecordingAudio::playMusic(MusicId music) {
  record("music " + musicFiles[music]);
}

// The working directory is saved before the game exists, because `start` changes it.
TestGame::TestGame() : previousDir(std::filesystem::current_path().string()) {
  dialogs.echo = false;
  game = std::make_unique<Game>(Platform{video, audio, input, clock, dialogs});
}

TestGame::~TestGame() {
  // The game is torn down while the data folder is still the working directory; only then is the
  // old one restored.
  game.reset();
  std::filesystem::current_path(previousDir);
}

bool TestGame::start(const std::string& dataDir) {
  std::filesystem::current_path(dataDir);
  return game->startUp();
}

void TestGame::frames(int n) {
  for (int i = 0; i < n; ++i) {
    // The frame number is raised before the frame runs, so sounds started in the first frame are
    // stamped 1.
    ++audio.frame;
    runFrame(*game, clock);
  }
}
