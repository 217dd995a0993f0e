/*
 * Draws marks and records over the frame and lists the practice scenes. The practice and assist
 * marks come first whatever the records hold; records show only when given, best score and time on
 * scene 0 and the new-record line on scene 4.
 */
#include "app/corner_text.h"

#include <string>

#include "world/game.h"

void drawCornerText(Video& video, const MenuText& text, const Game& game,
                    const RunRecords* records) {
  constexpr std::uint32_t kMarkColour = 0xFFFF8FB0;
  constexpr std::uint32_t kRecordColour = 0xFFFFD94D;
  constexpr int kScreenWidth = 640;
  if (game.help.practice) text.draw(video, "PRACTICE", 8, 452, kMarkColour);
  if (game.help.assists.any()) text.draw(video, "ASSIST", kScreenWidth - 104, 452, kMarkColour);
  if (!records) return;
  const RecordSet& best = records->records().plain;
  if (game.gctl.scene == 0 && best.bestScore > 0) {
    text.draw(video, "Best score " + std::to_string(best.bestScore), 8, 428, kRecordColour);
    // A best time is drawn only beneath a best score, and only once one exists.
    if (best.fastestRunFrames > 0) {
      text.draw(video, "Best time " + formatRunTime(best.fastestRunFrames), 8, 452, kRecordColour);
    }
  }
  if (game.gctl.scene == 4 && records->newRecordShown()) {
    text.drawCentred(video, "NEW RECORD", kScreenWidth / 2, 96, kRecordColour);
  }
}

std::vector<int> practiceScenes(const Records& records) {
  static const int kCourse[] = {0, 1, 5, 2, 6, 3, 7, 8};
  std::vector<int> scenes;
  for (int scene : kCourse) {
    if (records.reached(scene)) scenes.push_back(scene);
  }
  return scenes;
}
