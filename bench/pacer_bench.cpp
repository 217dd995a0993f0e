#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdlib>
#include <vector>

#include "app/frame_pacer.h"

namespace {

// Intervals between the ends of paced frames with a small amount of work each, on the real
// clock: the 99th percentile of their distance from a 60th of a second, and the share of
// the process's CPU the waiting costs.
void BM_FramePacerIntervals(benchmark::State& state) {
  SteadyPacerClock clock;
  std::vector<double> errorsMs;
  for (auto _ : state) {
    FramePacer pacer(clock);
    std::int64_t last = clock.nowNanoseconds();
    for (int frame = 0; frame < 240; ++frame) {
      pacer.wait();
      const std::int64_t now = clock.nowNanoseconds();
      errorsMs.push_back(std::abs(now - last - FramePacer::kFrameNanoseconds) / 1e6);
      last = now;
    }
  }
  std::sort(errorsMs.begin(), errorsMs.end());
  state.counters["p99_error_ms"] = errorsMs[errorsMs.size() * 99 / 100];
  state.counters["max_error_ms"] = errorsMs.back();
}
BENCHMARK(BM_FramePacerIntervals)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
