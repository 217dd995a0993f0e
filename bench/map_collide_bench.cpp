/*
 * Times one collision query of a walker against a large map in two ways, the map's own collide and
 * fullScan, on the same map and walker so the two figures compare.
 */
#include <benchmark/benchmark.h>

#include <random>

#include "../tests/map/full_scan.h"
#include "map/scene_maps.h"

namespace {

// A stage-3-sized map, a fifth of it solid, and a walker in its middle.
const Ma3& busyMap() {
  // Built once on the first call and seeded with a fixed 7, so every run and both benchmarks see
  // the same cells.
  static const Ma3 map = [] {
    Ma3 m;
    std::mt19937 random(7);
    for (int& code : m.cells) code = random() % 5 == 0 ? 1 : 0;
    return m;
  }();
  return map;
}

MotionRecord walker() {
  MotionRecord m;
  m.x = 4810.5;
  m.y = 2630;
  m.width = 32;
  m.height = 48;
  m.vx = 2;
  m.vy = 5.88;
  return m;
}

void BM_CollideOnStage3(benchmark::State& state) {
  const Ma3& map = busyMap();
  const MotionRecord m = walker();
  for (auto _ : state) benchmark::DoNotOptimize(map.collide(m));
}
BENCHMARK(BM_CollideOnStage3);

void BM_FullScanOnStage3(benchmark::State& state) {
  const Ma3& map = busyMap();
  const MotionRecord m = walker();
  for (auto _ : state) benchmark::DoNotOptimize(fullScan(map, m));
}
BENCHMARK(BM_FullScanOnStage3);

}  // namespace
