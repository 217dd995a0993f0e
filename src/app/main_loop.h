#pragma once
#include <functional>

// Whether the player can end the program (Escape, the menu's Quit): in a page there is no
// program to end.
extern const bool kPlayerCanQuit;

// The sound driver of headless runs, which play nothing: SDL's dummy driver needs a thread,
// which a page has not, so there the page's own driver stands in with nothing heard.
extern const char* const kHeadlessAudioDriver;

// Runs `frame` once per game frame, 60 a second at a `speedPercent` of 100 when `paced`, as
// fast as it goes otherwise, until it answers false; then `end`, which gives the exit status.
// On the desktop it returns then; in a browser it hands control back to the page between
// frames and never returns.
void runMainLoop(bool paced, const std::function<bool()>& frame,
                 const std::function<int()>& speedPercent, const std::function<int()>& end);
