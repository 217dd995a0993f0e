/*
 * Loads the enemy pictures into fixed slots and runs every per-kind enemy array through each pass
 * of the frame: placing, updating with removal of spent enemies, animating, drawing, hit tests,
 * counts and clearing. Every pass goes through forEachArray, which visits the tuple's vectors in
 * declaration order, so the order of kinds in EnemyArrays is also the order of updates, draws and
 * hit priority. A kind number is matched against each array's compile-time kKind, so one number
 * selects at most one array. hashState folds the first-walk flags and each enemy's shared fields
 * into a state hash.
 */
#include "enemy/ectl.h"

#include <type_traits>

#include "world/game.h"

namespace {

// One load: the index in slots_ and the file loaded into it.
struct PictureLoad {
  int slot;
  const char* file;
};

// In load order; a file listed twice is loaded into two slots. Slots 42, 68 and 69 stay empty.
constexpr PictureLoad kPictureLoads[] = {
    {0, "tavori1.png"},   {1, "pandaf.png"},    {2, "pandaf.png"},    {3, "pakkun.png"},
    {4, "tavori1.png"},   {5, "tavori2.png"},   {6, "moong1.png"},    {7, "bemuro1.png"},
    {8, "bemuro2.png"},   {9, "dog1.png"},      {10, "dog2.png"},     {11, "dog.png"},
    {12, "haku.png"},     {13, "hatu1.png"},    {14, "panda1.png"},   {15, "panda2.png"},
    {16, "haku.png"},     {17, "tyun1.png"},    {18, "kuma1.png"},    {19, "kuma2.png"},
    {20, "start1.png"},   {21, "start2.png"},   {22, "start3.png"},   {26, "nekos1.png"},
    {27, "nekos2.png"},   {28, "nekos1.png"},   {29, "nekos2.png"},   {30, "nekos1.png"},
    {31, "nekos2.png"},   {32, "nekos3.png"},   {33, "nekos4.png"},   {34, "nekos1.png"},
    {35, "nekos2.png"},   {36, "nekos3.png"},   {37, "nekos4.png"},   {38, "neko1.png"},
    {39, "neko2.png"},    {40, "neko3.png"},    {41, "neko4.png"},    {43, "miko01.png"},
    {44, "miko02.png"},   {45, "miko03.png"},   {46, "miko04.png"},   {47, "miko05.png"},
    {48, "miko06.png"},   {49, "miko07.png"},   {50, "miko08.png"},   {51, "miko09.png"},
    {52, "miko_b01.png"}, {53, "miko_b02.png"}, {54, "miko_b03.png"}, {55, "miko_b04.png"},
    {56, "miko_b05.png"}, {57, "miko_b06.png"}, {58, "miko_b07.png"}, {59, "miko_b08.png"},
    {60, "miko_b09.png"}, {61, "oil1.png"},     {62, "oil2.png"},     {63, "oil3.png"},
    {64, "oil4.png"},     {65, "oil5.png"},     {66, "oil6.png"},     {67, "oil9.png"},
    {25, "boss1.png"},    {70, "bemuro1.png"},  {71, "bemuro2.png"},  {23, "deth01.png"},
    {24, "deth02.png"},
};
// 72 slots minus the three left empty gives 69 entries; a slot added or dropped from the table
// must keep this count in step.
static_assert(std::size(kPictureLoads) == 69);

// The bosses and the maiden minions never look at the player.
constexpr bool watchesPlayer(int kind) {
  // Kinds 18 to 21 get no copy of the player's motion; every other kind, 22 included, gets a fresh
  // copy before each update.
  return kind < 18 || kind > 21;
}

// The element type of one per-kind vector, with const and reference stripped, so a generic lambda
// can read its kKind.
template <class Array>
using KindOf = typename std::remove_cvref_t<Array>::value_type;

}  // namespace

// Built from the same table init walks, so the order and the duplicates match the loads.
std::vector<const char*> enemyPictureFiles() {
  std::vector<const char*> files;
  for (const PictureLoad& load : kPictureLoads) files.push_back(load.file);
  return files;
}

bool ECtl::init() {
  for (const PictureLoad& load : kPictureLoads) {
    // Returns false at the first file that fails; the slots after it are not attempted.
    if (!game_.dx2d.loadTexture(load.file, slots_[load.slot])) return false;
  }
  return true;
}

void ECtl::placeEnemy(int tileX, int tileY, int kind) {
  forEachArray([&](auto& array) {
    using Kind = KindOf<decltype(array)>;
    // The test runs for every array, but kinds are distinct, so at most one array grows; growing
    // it can move its elements, which invalidates pointers from firstEnemy.
    if (Kind::kKind == kind) array.push_back(Kind(game_, tileX, tileY));
  });
}

void ECtl::update() {
  forEachArray([&](auto& array) {
    using Kind = KindOf<decltype(array)>;
    // By index: an update may place enemies, which can grow arrays.
    for (std::size_t i = 0; i < array.size(); ++i) {
      // Resolved per kind at compile time, so arrays of kinds 18 to 21 have no copy step at all.
      if constexpr (watchesPlayer(Kind::kKind)) array[i].playerView = game_.player.copyMotion();
      array[i].update(game_);
    }
    // Erased only after the whole array has updated, so indices stay valid during the loop;
    // enemies made spent by animate are removed on the next update.
    std::erase_if(array, [](const Enemy& enemy) { return enemy.spent; });
  });
}

void ECtl::animate() {
  forEachArray([&](auto& array) {
    // Runs for off-screen enemies too: only the kinds' updates stop at the screen test.
    for (Enemy& enemy : array) enemy.animate(game_);
  });
}

void ECtl::draw() const {
  forEachArray([&](const auto& array) {
    for (const Enemy& enemy : array) enemy.drawEnemy(game_);
  });
}

HitResult ECtl::testEnemyBoxes(const HitBox& box) {
  HitResult first;
  forEachArray([&](const auto& array) {
    for (const Enemy& enemy : array) {
      // After the first hit, every remaining enemy is skipped; returning only leaves the current
      // array's lambda, so each later array returns at once. The first hit in array order, then
      // box order, wins.
      if (first.kind != HIT_NONE) return;
      first = enemy.hitBoxes.test(box);
    }
  });
  return first;
}

int ECtl::countEnemies(int kind) const {
  int count = 0;
  forEachArray([&](const auto& array) {
    // Assigned, not added: only one array holds the kind. Dying enemies count until they are
    // erased.
    if (KindOf<decltype(array)>::kKind == kind) count = static_cast<int>(array.size());
  });
  return count;
}

int ECtl::totalEnemies() const {
  int total = 0;
  forEachArray([&](const auto& array) { total += static_cast<int>(array.size()); });
  return total;
}

const Enemy* ECtl::firstEnemy(int kind) const {
  const Enemy* first = nullptr;
  forEachArray([&](const auto& array) {
    // The pointer is into the vector, so it lasts only until that array grows, is erased from or
    // cleared.
    if (KindOf<decltype(array)>::kKind == kind && !array.empty()) first = &array.front();
  });
  return first;
}

void ECtl::clearEnemies() {
  forEachArray([](auto& array) { array.clear(); });
}

void ECtl::removeKind(int kind) {
  forEachArray([&](auto& array) {
    if (KindOf<decltype(array)>::kKind == kind) array.clear();
  });
}

void ECtl::drawHitBoxes() const {
  forEachArray([&](auto& array) {
    for (const Enemy& enemy : array) {
      enemy.hitBoxes.drawBoxes(game_.dx2d, game_.scrollX, game_.scrollY);
    }
  });
}

void ECtl::release() {
  for (TextureSlot& slot : slots_) game_.dx2d.releaseTexture(slot);
}

bool ECtl::claimFirstWalk(int kind) {
  // Index 0 is never used; flags are indexed by kind number 1 to 22. Only the first caller per
  // kind gets true, and out-of-range numbers claim nothing.
  if (kind < 1 || kind > kEnemyKinds || firstWalkDone[kind]) return false;
  firstWalkDone[kind] = true;
  return true;
}

namespace {

// The fields every kind shares, and the schedulers of the bosses that have them. The other
// per-kind counters are left out to keep one hash for all kinds: one that matters moves
// these within a few frames.
template <class Kind>
void hashEnemy(StateHash& h, const Kind& e) {
  h.add(Kind::kKind, static_cast<const SpriteEntity&>(e), e.spent, e.hp, e.dying, e.deathFrames,
        e.counter);
  // Only kinds with an `actions` member add their scheduler fields; the others compile without
  // this step.
  if constexpr (requires { e.actions; }) {
    h.add(e.actions.actionState, e.actions.actionDelay, e.actions.actionStep,
          e.actions.actionTimer);
  }
  // Only a kind with a `phase` member, such as Boss4, adds its phase counters.
  if constexpr (requires { e.phase; }) h.add(e.phase, e.rounds, e.frames, e.timer2);
}

}  // namespace

void hashState(StateHash& h, const EnemyState& enemies) {
  h.add(enemies.firstWalkDone);
  std::apply(
      [&](const auto&... array) {
        (([&] {
           // Each array's size goes in before its enemies, so the same enemies split differently
           // between kinds give different hashes.
           h.add(array.size());
           for (const auto& enemy : array) hashEnemy(h, enemy);
         }()),
         ...);
      },
      enemies.arrays);
}
