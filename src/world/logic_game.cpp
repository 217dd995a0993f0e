/*
 * Runs a game with no output devices, one held key set per frame.
 */
#include "world/logic_game.h"

#include "world/frame.h"

LogicGame::LogicGame(std::int64_t epoch) : clock(epoch) {
  dialogs.echo = false;
  game = std::make_unique<Game>(Platform{video, audio, input, clock, dialogs});
  game->drawsFrames = false;
}

LogicGame::~LogicGame() {
  // A failed start has already shut the game down, so only a running game is shut down here.
  if (game->gameRunning) game->shutdown();
}

bool LogicGame::start() {
  return game->startUp();
}

void LogicGame::step(std::uint8_t keys) {
  input.hold(keys);
  runFrame(*game, clock);
}
