/*
 * Runs frames until one returns false, waiting between them through a FramePacer when paced, then
 * calls end once.
 */
#include "app/main_loop.h"

#include "app/frame_pacer.h"

const bool kPlayerCanQuit = true;
const char* const kHeadlessAudioDriver = "dummy";

void runMainLoop(bool paced, const std::function<bool()>& frame,
                 const std::function<int()>& speedPercent, const std::function<int()>& end) {
  SteadyPacerClock clock;
  FramePacer pacer(clock);
  while (frame()) {
    if (paced) pacer.wait(speedPercent());
  }
  end();
}
