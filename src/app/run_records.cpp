/*
 * Updates the records only when the scene changes. Any assist seen during a run marks that whole
 * run as assisted. Each scene reached is noted, and an ending or game over notes the score. A run
 * that left the title straight into the first stage also has its frame count noted. Then the
 * records are saved.
 */
#include "app/run_records.h"

#include <cstdio>

#include "world/game.h"

namespace {

constexpr int kTitle = 0;
constexpr int kFirstStage = 1;
constexpr int kEnding = 4;
constexpr int kGameOver = 9;

}  // namespace

RunRecords::RunRecords(std::string file) : file_(std::move(file)) {
  if (!file_.empty()) records_ = loadRecords(file_);
}

void RunRecords::afterFrame(const Game& game, int frame) {
  const RunHelp& help = game.help;
  if (help.assists.any()) runAssisted_ = true;
  const int scene = game.gctl.scene;
  // scene_ starts at -1, so the first frame always counts as a change.
  if (scene == scene_) return;
  const int left = scene_;
  scene_ = scene;
  if (help.practice) return;
  if (scene == kTitle) {
    runAssisted_ = help.assists.any();
    newRecord_ = false;
  }
  if (left == kTitle && scene == kFirstStage) runStartFrame_ = frame;
  // A run entered from the title at any other scene has no whole-run time, so it cannot set a
  // fastest time.
  if (left == kTitle && scene != kFirstStage) runStartFrame_ = -1;
  RecordSet& set = runAssisted_ ? records_.assisted : records_.plain;
  noteSceneReached(set, scene);
  if (scene == kEnding || scene == kGameOver) {
    const bool ending = scene == kEnding;
    const int wholeRun = ending && runStartFrame_ >= 0 ? frame - runStartFrame_ : 0;
    // Only an ending shows a new record; a game over may still change the records without showing
    // it.
    newRecord_ = noteRunEnded(set, game.score, ending, wholeRun).any() && ending;
    runStartFrame_ = -1;
  }
  save();
}

void RunRecords::save() {
  if (file_.empty()) return;
  std::string reason;
  if (!saveRecords(file_, records_, reason) && !warned_) {
    std::fprintf(stderr, "zelvo: cannot keep the records in %s: %s; the game plays on\n",
                 file_.c_str(), reason.c_str());
    warned_ = true;
  }
}
