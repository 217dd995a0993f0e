/*
 * Formats one tab-separated row of game state per frame under a header whose columns follow the
 * row's order. The rows are written through an OutputFile, which puts the trace in place only at
 * finish.
 */
#include "app/trace.h"

#include <cinttypes>
#include <cstdio>

#include "world/game.h"

std::string traceHeader() {
  return "frame\tscene\tnext_scene\teyecatch\tplayer_x\tplayer_y\tplayer_vx\tplayer_vy\t"
         "player_hp\tplayer_mode\tscore\tcharge\ttime_left\tenemies\tprojectiles\t"
         "scroll_x\tscroll_y";
}

std::string traceRow(int frame, Game& game) {
  // The player's own fields: its motion record is a copy taken partway through the frame.
  const Player& player = game.player;
  char line[512];
  // snprintf cuts a row longer than 511 characters instead of overrunning line.
  std::snprintf(line, sizeof line,
                "%d\t%d\t%d\t%d\t%.3f\t%.3f\t%.3f\t%.3f\t%d\t%d\t%d\t%d\t%d\t%d\t%d\t%d\t%d", frame,
                game.gctl.scene, game.gctl.nextScene, game.gctl.eyeCatchActive() ? 1 : 0, player.x,
                player.y, player.vx, player.vy, player.hp, player.moveMode, game.score, game.charge,
                game.gctl.timeLeft, game.ectl.totalEnemies(), game.bctl.totalProjectiles(),
                game.gctl.scrollX, game.gctl.scrollY);
  return line;
}

bool TraceWriter::open(const std::string& file) {
  return out_.open(file) && out_.write(traceHeader() + "\n");
}

bool TraceWriter::writeRow(int frame, Game& game) {
  // With no open output, a write fails only after an earlier fault. A trace that was never opened
  // therefore writes nothing and reports no error.
  if (!out_.isOpen()) return out_.fault().empty();
  return out_.write(traceRow(frame, game) + "\n");
}

bool TraceWriter::finish() {
  if (!out_.isOpen()) return out_.fault().empty();
  return out_.commit();
}
