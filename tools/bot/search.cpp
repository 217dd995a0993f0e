#include "search.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <ctime>
#include <iomanip>
#include <map>
#include <memory>
#include <optional>
#include <ostream>
#include <thread>
#include <unordered_set>

#include "route.h"
#include "world/logic_game.h"

namespace {

using WallClock = std::chrono::steady_clock;

constexpr std::uint8_t key(int slot) {
  return static_cast<std::uint8_t>(1 << slot);
}
constexpr std::uint8_t kNone = 0;
constexpr std::uint8_t kLeft = key(SLOT_LEFT);
constexpr std::uint8_t kRight = key(SLOT_RIGHT);
constexpr std::uint8_t kJump = key(SLOT_B1);
constexpr std::uint8_t kFire = key(SLOT_B2);
constexpr std::uint8_t kDash = key(SLOT_B3);

// One choice of the search: the keys of the first frame, of the frames up to `switchAt`,
// and of the rest. A key held in the first frame only is a tap: the next choice can press it
// again.
struct Action {
  std::uint8_t first;
  std::uint8_t early;
  std::uint8_t late;
  int switchAt;
};

constexpr Action kActions[] = {
    {kNone, kNone, kNone, 0},
    {kFire, kNone, kNone, 0},
    {kRight, kRight, kRight, 0},
    {kRight | kFire, kRight, kRight, 0},
    {kLeft, kLeft, kLeft, 0},
    {kLeft | kFire, kLeft, kLeft, 0},
    {kJump, kJump, kJump, 0},
    {kJump | kFire, kJump, kJump, 0},
    {kRight | kJump, kRight | kJump, kRight | kJump, 0},
    {kRight | kJump | kFire, kRight | kJump, kRight | kJump, 0},
    {kLeft | kJump, kLeft | kJump, kLeft | kJump, 0},
    {kLeft | kJump | kFire, kLeft | kJump, kLeft | kJump, 0},
    {kRight | kDash, kRight | kDash, kRight | kDash, 0},
    {kLeft | kDash, kLeft | kDash, kLeft | kDash, 0},
    {kRight | kDash, kRight | kDash, kRight | kDash | kJump, 3},
    {kLeft | kDash, kLeft | kDash, kLeft | kDash | kJump, 3},
};
constexpr int kActionCount = static_cast<int>(std::size(kActions));

std::uint8_t actionKeys(const Action& a, int frame) {
  if (frame == 0) return a.first;
  return frame < a.switchAt ? a.early : a.late;
}

// The path of choices to a state, shared by all states that branch from it.
struct PathNode {
  std::shared_ptr<const PathNode> parent;
  int action;
};

// How good a state looks: lower scores are better.
struct Rating {
  double score = 0;
  double distance = 0;  // cells to the gate's floor, in a stage
  int targetHp = 0;     // the key enemy's hit points
};

struct Candidate {
  GameState state;
  std::shared_ptr<const PathNode> path;
  Rating rating;
};

enum class Outcome { Playing, Dead, Beaten };

// What the leg is: where it starts, where its goal leads, and the enemy whose fall ends it.
struct Leg {
  int scene;
  int goalScene;
};

Outcome check(const LogicGame& game, const Leg& leg) {
  const GCtl& gctl = game.game->gctl;
  const Player& player = game.game->player;
  if (gctl.scene != leg.scene) return gctl.scene == leg.goalScene ? Outcome::Beaten : Outcome::Dead;
  const bool hasWorld = leg.scene != SCENE_ENDING;
  if (hasWorld && (player.hp <= 0 || player.moveMode == MODE_DYING)) return Outcome::Dead;
  return Outcome::Playing;
}

// Holds nothing until the next scene begins; false when the player dies on the way. `hpLeft`
// is what the player had in the leg's last frame.
bool finishLeg(LogicGame& game, const Leg& leg, std::vector<std::uint8_t>& keys, int& hpLeft) {
  constexpr int kLongestTransition = 200;
  for (int n = 0; n < kLongestTransition; ++n) {
    const Outcome outcome = check(game, leg);
    if (outcome == Outcome::Beaten) return true;
    if (outcome == Outcome::Dead) return false;
    hpLeft = game.game->player.hp;
    game.step(0);
    keys.push_back(0);
  }
  return false;
}

bool goalRequested(const LogicGame& game, const Leg& leg) {
  const GCtl& gctl = game.game->gctl;
  return gctl.eyeCatchActive() && gctl.nextScene == leg.goalScene;
}

// The key enemy of the scene, or none once it is gone.
const Enemy* keyEnemy(const Game& game) {
  const int kind = game.gctl.keyEnemyKind();
  return kind == 0 ? nullptr : game.ectl.firstEnemy(kind);
}

// Stages: cells left along the route; arenas and the title: the key enemy's hit points, with the
// player level with it. Lost hit points cost in every scene.
struct Scorer {
  const Route* route = nullptr;
  int startHp = 5;

  Rating operator()(LogicGame& logic) const {
    Game& game = *logic.game;
    const Player& p = game.player;
    constexpr double kHitPointCost = 200;
    Rating r;
    r.score = (startHp - p.hp) * kHitPointCost;
    const Enemy* target = keyEnemy(game);
    if (!target) return r;
    r.targetHp = target->dying ? 0 : std::max(0, target->hp);
    if (route) {
      r.distance = route->distance(p.x, p.y, p.width, p.height);
      r.score += r.distance * kCellSize + r.targetHp;
      return r;
    }
    const double dx = (p.x + p.width / 2.0) - (target->x + target->width / 2.0);
    const double dy = (p.y + p.height / 2.0) - (target->y + target->height / 2.0);
    if (game.gctl.scene == SCENE_TITLE) {
      r.score += std::abs(dx) + 20 * r.targetHp;
    } else {
      r.score += 4 * r.targetHp + 0.1 * std::abs(dy);
    }
    return r;
  }
};

// One line about the best state of the beam.
std::string describe(const Candidate& best, bool inStage) {
  char text[160];
  if (inStage) {
    std::snprintf(text, sizeof text, "best %.0f cells from the gate, %d hit points",
                  best.rating.distance, best.state.player.hp);
  } else {
    std::snprintf(text, sizeof text, "best: key enemy at %d hit points, player at %d",
                  best.rating.targetHp, best.state.player.hp);
  }
  return text;
}

// States that look the same to the search: the player's place to a few pixels, its motion
// and hit points, how many enemies are left and how hurt the key enemy is. Outside the stages
// the bullets' pattern moves on with time, so the choice count is part of the look.
std::uint64_t lookOf(LogicGame& logic, int depth) {
  Game& game = *logic.game;
  const Player& p = game.player;
  const Enemy* target = keyEnemy(game);
  const std::int64_t parts[] = {
      game.gctl.scene,
      static_cast<std::int64_t>(std::floor(p.x / 4)),
      static_cast<std::int64_t>(std::floor(p.y / 4)),
      static_cast<std::int64_t>(std::floor(p.vy / 4)),
      p.moveMode,
      p.mirrored,
      p.hp,
      p.attackMode,
      game.ectl.totalEnemies(),
      target ? target->hp : -1,
      target ? static_cast<std::int64_t>(target->x / 8) : 0,
      target ? static_cast<std::int64_t>(target->y / 8) : 0,
      isStage(game.gctl.scene) ? 0 : depth,
  };
  std::uint64_t h = 1469598103934665603ull;
  for (std::int64_t part : parts) {
    h ^= static_cast<std::uint64_t>(part);
    h *= 1099511628211ull;
  }
  return h;
}

std::vector<std::uint8_t> keysOf(const std::shared_ptr<const PathNode>& path, int actionFrames) {
  std::vector<int> actions;
  for (const PathNode* node = path.get(); node; node = node->parent.get()) {
    actions.push_back(node->action);
  }
  std::reverse(actions.begin(), actions.end());
  std::vector<std::uint8_t> keys;
  for (int a : actions) {
    for (int f = 0; f < actionFrames; ++f) keys.push_back(actionKeys(kActions[a], f));
  }
  return keys;
}

// A stage's route leads to the gate's floor.
std::optional<Route> routeOf(const Game& game) {
  const Enemy* gate = keyEnemy(game);
  if (!isStage(game.gctl.scene) || !gate) return std::nullopt;
  const TileMap* map = game.gctl.sceneMap(game.gctl.scene);
  const int column = static_cast<int>(gate->x / kCellSize);
  int row = static_cast<int>((gate->y + gate->height) / kCellSize);
  while (row < map->shape().rows && map->cellAt(column, row) == 0) ++row;
  return Route(*map, column, row - 1);
}

double secondsSince(WallClock::time_point start) {
  return std::chrono::duration<double>(WallClock::now() - start).count();
}

// The processor time of the whole process, every search thread's.
double cpuSecondsSince(std::clock_t start) {
  return static_cast<double>(std::clock() - start) / CLOCKS_PER_SEC;
}

}  // namespace

int sceneAfter(int scene) {
  return scene == SCENE_GAME_OVER ? -1 : sceneInfo(scene).next;
}

const char* legName(int scene) {
  return sceneInfo(scene).name;
}

LegResult playKeys(LogicGame& game, const std::vector<std::uint8_t>& keys) {
  const auto start = WallClock::now();
  const std::clock_t cpuStart = std::clock();
  const Leg leg{game.game->gctl.scene, sceneAfter(game.game->gctl.scene)};
  LegResult result;
  for (std::uint8_t k : keys) {
    const Outcome outcome = check(game, leg);
    if (outcome != Outcome::Playing) break;
    result.hpLeft = game.game->player.hp;
    game.step(k);
    result.keys.push_back(k);
  }
  result.found = finishLeg(game, leg, result.keys, result.hpLeft);
  result.framesSearched = static_cast<long long>(result.keys.size());
  result.seconds = secondsSince(start);
  result.cpuSeconds = cpuSecondsSince(cpuStart);
  if (!result.found) result.why = "the keys do not beat the leg alive";
  return result;
}

namespace {

// What one choice from one state of the beam came to.
struct Expansion {
  int stepped = 0;
  Outcome outcome = Outcome::Playing;
  bool goal = false;
  bool kept = false;  // alive, with enough hit points, and not the goal
  std::uint64_t look = 0;
  Candidate child;
};

Expansion expand(LogicGame& game, const Leg& leg, const Scorer& score, const Candidate& parent,
                 int action, int depth, const SearchOptions& options) {
  Expansion e;
  game.restore(parent.state);
  while (e.stepped < options.actionFrames) {
    game.step(actionKeys(kActions[action], e.stepped++));
    e.outcome = check(game, leg);
    e.goal =
        e.outcome == Outcome::Beaten || (e.outcome == Outcome::Playing && goalRequested(game, leg));
    if (e.outcome != Outcome::Playing || e.goal) break;
  }
  if (e.outcome == Outcome::Dead || game.game->player.hp < options.minHp || e.goal) return e;
  e.kept = true;
  e.look = lookOf(game, depth);
  e.child = {game.save(), nullptr, score(game)};
  return e;
}

// Every choice from every state of the beam, shared out over the games: game i takes the
// i-th of each run of as many. The games are in the same scene, so any of them can take up
// any state of the beam, and the answer does not depend on which game played which choice.
std::vector<Expansion> expandBeam(const std::vector<LogicGame*>& games, const Leg& leg,
                                  const Scorer& score, const std::vector<Candidate>& beam,
                                  int depth, const SearchOptions& options) {
  std::vector<Expansion> expansions(beam.size() * kActionCount);
  auto work = [&](std::size_t worker) {
    for (std::size_t i = worker; i < expansions.size(); i += games.size()) {
      expansions[i] = expand(*games[worker], leg, score, beam[i / kActionCount],
                             static_cast<int>(i % kActionCount), depth, options);
    }
  };
  std::vector<std::thread> threads;
  for (std::size_t worker = 1; worker < games.size(); ++worker) threads.emplace_back(work, worker);
  work(0);
  for (std::thread& thread : threads) thread.join();
  return expansions;
}

}  // namespace

LegResult searchLeg(LogicGame& game, const SearchOptions& options, std::ostream& progress,
                    const std::vector<LogicGame*>& helpers) {
  const auto start = WallClock::now();
  const std::clock_t cpuStart = std::clock();
  const Leg leg{game.game->gctl.scene, sceneAfter(game.game->gctl.scene)};
  const std::optional<Route> route = routeOf(*game.game);
  const Scorer score{route ? &*route : nullptr, game.game->player.hp};
  std::vector<LogicGame*> games{&game};
  games.insert(games.end(), helpers.begin(), helpers.end());

  LegResult result;
  std::vector<Candidate> beam;
  beam.push_back({game.save(), nullptr, score(game)});
  std::unordered_set<std::uint64_t> seen;
  auto lastReport = start;
  for (int depth = 1; !beam.empty(); ++depth) {
    std::vector<Expansion> expansions = expandBeam(games, leg, score, beam, depth, options);
    std::vector<Candidate> children;
    for (std::size_t i = 0; i < expansions.size(); ++i) {
      Expansion& e = expansions[i];
      const Candidate& parent = beam[i / kActionCount];
      const int a = static_cast<int>(i % kActionCount);
      result.framesSearched += e.stepped;
      if (e.goal && e.outcome != Outcome::Dead) {
        // The main game plays the winning choice again and on into the next scene.
        game.restore(parent.state);
        for (int f = 0; f < e.stepped; ++f) game.step(actionKeys(kActions[a], f));
        if (game.game->player.hp < options.minHp) continue;
        std::vector<std::uint8_t> keys = keysOf(parent.path, options.actionFrames);
        for (int f = 0; f < e.stepped; ++f) keys.push_back(actionKeys(kActions[a], f));
        if (!finishLeg(game, leg, keys, result.hpLeft)) continue;
        result.found = true;
        result.keys = keys;
        result.seconds = secondsSince(start);
        result.cpuSeconds = cpuSecondsSince(cpuStart);
        return result;
      }
      if (!e.kept || !seen.insert(e.look).second) continue;
      e.child.path = std::make_shared<const PathNode>(PathNode{parent.path, a});
      children.push_back(std::move(e.child));
    }
    std::stable_sort(children.begin(), children.end(), [](const Candidate& a, const Candidate& b) {
      return a.rating.score < b.rating.score;
    });
    // At most a few states on any one cell, so that one crowded spot cannot fill the beam.
    const int perCell = std::max(2, options.beamWidth / 8);
    std::map<std::pair<int, int>, int> onCell;
    beam.clear();
    for (Candidate& child : children) {
      if (static_cast<int>(beam.size()) >= options.beamWidth) break;
      const PlayerState& p = child.state.player;
      int& here = onCell[{static_cast<int>(p.x) / kCellSize, static_cast<int>(p.y) / kCellSize}];
      if (here >= perCell) continue;
      ++here;
      beam.push_back(std::move(child));
    }
    if (beam.empty()) break;
    const double elapsed = secondsSince(start);
    if (secondsSince(lastReport) >= 2 || depth == 1) {
      lastReport = WallClock::now();
      progress << legName(leg.scene) << ": " << result.framesSearched << " frames searched, "
               << depth * options.actionFrames << " frames deep, "
               << describe(beam.front(), route.has_value()) << ", " << std::fixed
               << std::setprecision(1) << elapsed << " s (" << cpuSecondsSince(cpuStart)
               << " s of CPU)" << std::defaultfloat << std::endl;
    }
    if (result.framesSearched > options.frameBudget) {
      result.why = "not found within " + std::to_string(options.frameBudget) +
                   " searched frames (" + describe(beam.front(), route.has_value()) + ")";
      result.seconds = elapsed;
      result.cpuSeconds = cpuSecondsSince(cpuStart);
      return result;
    }
  }
  result.why = "every branch died or came back to a place already searched";
  result.seconds = secondsSince(start);
  result.cpuSeconds = cpuSecondsSince(cpuStart);
  return result;
}
