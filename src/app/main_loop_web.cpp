#include "app/main_loop.h"

#include <emscripten.h>

#include <algorithm>

const bool kPlayerCanQuit = false;
const char* const kHeadlessAudioDriver = "emscripten";

namespace {

constexpr double kFrameMs = 1000.0 / 60.0;
// A frame falls due this early, so that an animation frame a little early still runs it;
// less than half a frame of the fastest displays, which would then run too many.
constexpr double kEarlyMs = 4.0;
// Unpaced runs give the page back this often, so that it stays responsive.
constexpr double kBatchMs = 12.0;
constexpr int kMostFramesToCatchUp = 4;

struct WebLoop {
  std::function<bool()> frame;
  std::function<int()> speedPercent;
  std::function<int()> end;
  bool paced = true;
  double due = 0;
};

void stop(WebLoop& loop) {
  emscripten_cancel_main_loop();
  const int status = loop.end();
  EM_ASM(
      {
        if (Module.onGameEnd) Module.onGameEnd($0);
      },
      status);
}

// Called at every animation frame of the page, whatever the display's rate.
void onAnimationFrame(void* data) {
  WebLoop& loop = *static_cast<WebLoop*>(data);
  const double now = emscripten_get_now();
  if (!loop.paced) {
    do {
      if (!loop.frame()) return stop(loop);
    } while (emscripten_get_now() < now + kBatchMs);
    return;
  }
  if (now - loop.due > kMostFramesToCatchUp * kFrameMs) loop.due = now;  // far behind
  for (int run = 0; run < kMostFramesToCatchUp && loop.due <= now + kEarlyMs; ++run) {
    if (!loop.frame()) return stop(loop);
    // A game slowed by an assist has longer frames.
    loop.due += kFrameMs * 100 / std::max(loop.speedPercent(), 1);
  }
}

}  // namespace

void runMainLoop(bool paced, const std::function<bool()>& frame,
                 const std::function<int()>& speedPercent, const std::function<int()>& end) {
  static WebLoop loop;
  loop = {frame, speedPercent, end, paced, emscripten_get_now()};
  // The caller's frame, and what it refers to, stays in place: the page never unwinds it.
  emscripten_set_main_loop_arg(onAnimationFrame, &loop, 0, 1);
}
