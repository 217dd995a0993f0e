#include <benchmark/benchmark.h>

#include <filesystem>

#include "world/logic_game.h"

namespace {

// What the bot pays for each game it starts and each state it keeps or goes back to: a
// logic-only start-up, and saving and restoring stage 3 with its 92 enemies.
void BM_LogicGameStartUp(benchmark::State& state) {
  std::filesystem::current_path(ZELVO_DATA_DIR);
  for (auto _ : state) {
    LogicGame game(1700000000);
    benchmark::DoNotOptimize(game.start());
  }
}
BENCHMARK(BM_LogicGameStartUp)->Unit(benchmark::kMicrosecond);

void BM_SaveAndRestoreStage3(benchmark::State& state) {
  std::filesystem::current_path(ZELVO_DATA_DIR);
  LogicGame game(1700000000);
  game.game->gctl.nextScene = 3;
  game.start();
  for (int n = 0; n < 600; ++n) game.step(1 << SLOT_RIGHT);
  const bool restore = state.range(0) == 1;
  GameState saved = game.save();
  for (auto _ : state) {
    if (restore) {
      game.restore(saved);
    } else {
      saved = game.save();
    }
    benchmark::ClobberMemory();
  }
}
BENCHMARK(BM_SaveAndRestoreStage3)->Arg(0)->Arg(1);

}  // namespace
