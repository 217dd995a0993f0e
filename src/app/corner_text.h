#pragma once
#include <vector>

#include "app/run_records.h"
#include "game/menu_text.h"
#include "media/video.h"

class Game;

// What stands over the game's own picture: a mark while an assist or practice is on, the
// records on the title and a new record on the ending. Nothing at all in the game as made.
void drawCornerText(Video& video, const MenuText& text, const Game& game,
                    const RunRecords* records);

// The scenes a player may practise: those reached, in the order of the course.
std::vector<int> practiceScenes(const Records& records);
