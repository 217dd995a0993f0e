#pragma once
#include <tuple>
#include <utility>
#include <vector>

#include "shot/aimed.h"
#include "shot/boss_bullets.h"
#include "shot/projectile.h"
#include "shot/special_attack.h"
#include "shot/straight.h"

// One array per projectile kind, indexed by kind number; index order is creation order.
struct ShotArrays {
  std::tuple<std::vector<PlainShot>,          // 0
             std::vector<DelayedAimShot>,     // 1
             std::vector<PlainShot>,          // 2
             std::vector<PlainShot>,          // 3
             std::vector<PlayerShot>,         // 4
             std::vector<CutIn>,              // 5
             std::vector<FlashSweep>,         // 6
             std::vector<PlainShot>,          // 7
             std::vector<HomingShot>,         // 8
             std::vector<MaidenShot>,         // 9
             std::vector<MinionHomingShot>,   // 10
             std::vector<FallingMarker>,      // 11
             std::vector<OilShot>,            // 12
             std::vector<OilDrop>,            // 13
             std::vector<PlainShot>,          // 14
             std::vector<SlidingWall>,        // 15
             std::vector<Pillar>,             // 16
             std::vector<BlinkingMine>,       // 17
             std::vector<ScatterHomingShot>,  // 18
             std::vector<ReaimingShot>,       // 19
             std::vector<WeavingShot>,        // 20
             std::vector<BouncingShot>>       // 21
      arrays;

  template <int Kind>
  auto& of() {
    return std::get<Kind>(arrays);
  }
  template <int Kind>
  const auto& of() const {
    return std::get<Kind>(arrays);
  }
};

inline void hashState(StateHash& h, const ShotArrays& shots) {
  std::apply(
      [&](const auto&... array) {
        (([&] {
           h.add(array.size());
           for (const Projectile& shot : array) hashState(h, shot);
         }()),
         ...);
      },
      shots.arrays);
}

// The fixed orders in which the controller visits the kinds: kind 20 comes before 19 in all
// of them; the frame steps leave out the cut-in, which steps on its own even while it holds
// the others still; the test puts the player's shot first and never tests the cut-in.
using ShotKindOrder = std::integer_sequence<int, 0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14,
                                            15, 16, 17, 18, 20, 19, 21>;
using ShotStepOrder = std::integer_sequence<int, 0, 1, 2, 3, 4, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15,
                                            16, 17, 18, 20, 19, 21>;
using ShotTestOrder = std::integer_sequence<int, 4, 0, 1, 2, 3, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15,
                                            16, 17, 18, 20, 19, 21>;

// Calls visit(std::integral_constant<int, Kind>) for each kind in the order.
template <int... Kinds, class Visit>
void forEachKind(std::integer_sequence<int, Kinds...>, Visit&& visit) {
  (visit(std::integral_constant<int, Kinds>{}), ...);
}

// The same, stopping at the first visit that answers true; answers whether one did.
template <int... Kinds, class Visit>
bool anyKind(std::integer_sequence<int, Kinds...>, Visit&& visit) {
  return (visit(std::integral_constant<int, Kinds>{}) || ...);
}
