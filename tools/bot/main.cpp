// zelvo_bot: finds an input script that beats the next leg of the course (the title's sign,
// a stage's gate, an arena's boss, the ending's button) by a beam search over the game run
// in-process, logic only. See docs/replays-and-bot.md.
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <memory>
#include <sstream>
#include <string>
#include <thread>

#include "app/input_script.h"
#include "search.h"
#include "world/logic_game.h"

namespace {

constexpr const char* kUsage =
    "zelvo_bot [options]: finds keys that beat the next leg of the course\n"
    "  --data DIR         data folder (default: build/data)\n"
    "  --prefix FILE      input script played from the title first; its first line may be\n"
    "                     '# epoch N'; the leg searched is the scene it ends in\n"
    "  --append           add the leg found to the end of the prefix file (made if missing)\n"
    "  --out FILE         write the legs found to FILE (default: standard output)\n"
    "  --epoch SECONDS    the virtual clock's calendar time (default: the prefix's, else\n"
    "                     1700000000)\n"
    "  --legs N           find N legs one after the other (default 1); 9 from the title is\n"
    "                     the whole course\n"
    "  --seed FILE        try this script on the first leg; search only when it does not beat it\n"
    "  --beam N           states kept at each depth (default 64)\n"
    "  --step N           frames each choice of keys is held (default 8)\n"
    "  --budget N         give up after N searched frames (default 40000000)\n"
    "  --min-hp N         cut branches with fewer hit points (default 2)\n"
    "  --threads N        games searched at once (default: one a core); the answer is the same\n";

// epoch -1 means unset; main fills it from the prefix's epoch line, else the default.
// hardware_concurrency may return 0, so threads is at least 1.
struct Options {
  std::string dataDir = "build/data";
  std::string prefix;
  std::string out;
  std::string seed;
  bool append = false;
  int legs = 1;
  long long epoch = -1;
  int threads = std::max(1, static_cast<int>(std::thread::hardware_concurrency()));
  SearchOptions search;
};

bool readText(const std::string& file, std::string& text) {
  std::ifstream in(file);
  if (!in) return false;
  std::ostringstream all;
  all << in.rdbuf();
  text = all.str();
  return true;
}

// Returns false only when the file cannot be read. A parse error prints a message and ends the
// process with status 1. Each run is expanded to one key byte per frame.
bool readScript(const std::string& file, std::vector<std::uint8_t>& keys, std::string& text) {
  if (!readText(file, text)) return false;
  std::string error;
  const auto runs = parseInputScript(text, error);
  if (!runs) {
    std::fprintf(stderr, "zelvo_bot: %s: %s\n", file.c_str(), error.c_str());
    std::exit(1);
  }
  for (const InputRun& run : *runs) keys.insert(keys.end(), run.frames, run.keys);
  return true;
}

// Matches only at the very start of the text. Returns -1 when there is no such line, which main
// treats as unset.
long long epochOf(const std::string& scriptText) {
  long long epoch = 0;
  if (std::sscanf(scriptText.c_str(), "# epoch %lld", &epoch) == 1) return epoch;
  return -1;
}

// A flag given without its value, or a number that is empty, has trailing characters or is
// negative, ends the process with status 2. --beam, --step and --threads are raised to at least 1.
// --legs 0 is accepted and searches nothing.
bool parse(int argc, char** argv, Options& o) {
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    auto value = [&]() -> std::string {
      if (i + 1 >= argc) {
        std::fprintf(stderr, "zelvo_bot: %s needs a value\n", arg.c_str());
        std::exit(2);
      }
      return argv[++i];
    };
    auto number = [&]() -> long long {
      const std::string text = value();
      char* end = nullptr;
      const long long n = std::strtoll(text.c_str(), &end, 10);
      if (text.empty() || *end != '\0' || n < 0) {
        std::fprintf(stderr, "zelvo_bot: %s needs a whole number\n", arg.c_str());
        std::exit(2);
      }
      return n;
    };
    if (arg == "--data") {
      o.dataDir = value();
    } else if (arg == "--prefix") {
      o.prefix = value();
    } else if (arg == "--append") {
      o.append = true;
    } else if (arg == "--out") {
      o.out = value();
    } else if (arg == "--legs") {
      o.legs = static_cast<int>(number());
    } else if (arg == "--seed") {
      o.seed = value();
    } else if (arg == "--epoch") {
      o.epoch = number();
    } else if (arg == "--beam") {
      o.search.beamWidth = static_cast<int>(std::max(1LL, number()));
    } else if (arg == "--step") {
      o.search.actionFrames = static_cast<int>(std::max(1LL, number()));
    } else if (arg == "--budget") {
      o.search.frameBudget = number();
    } else if (arg == "--min-hp") {
      o.search.minHp = static_cast<int>(number());
    } else if (arg == "--threads") {
      o.threads = static_cast<int>(std::max(1LL, number()));
    } else if (arg == "--help") {
      std::printf("%s", kUsage);
      std::exit(0);
    } else {
      std::fprintf(stderr, "zelvo_bot: unknown option %s\n%s", arg.c_str(), kUsage);
      return false;
    }
  }
  // --append writes into the prefix file, so it has no target without one.
  if (o.append && o.prefix.empty()) {
    std::fprintf(stderr, "zelvo_bot: --append needs --prefix\n");
    return false;
  }
  return true;
}

// The seed script when it beats the leg, else a search.
LegResult findLeg(LogicGame& game, const std::vector<LogicGame*>& helpers, const Options& o,
                  const std::string& seed) {
  if (!seed.empty()) {
    std::vector<std::uint8_t> seedKeys;
    std::string seedText;
    if (!readScript(seed, seedKeys, seedText)) {
      std::fprintf(stderr, "zelvo_bot: cannot read %s\n", seed.c_str());
      std::exit(1);
    }
    // playKeys steps the game forward, so the leg's start is restored before a failed seed falls
    // back to the search. The helper games are not touched here.
    const GameState before = game.save();
    const LegResult seeded = playKeys(game, seedKeys);
    std::fprintf(stderr, "zelvo_bot: the seed script %s\n",
                 seeded.found ? "beats the leg" : "does not beat the leg; searching");
    if (seeded.found) return seeded;
    game.restore(before);
  }
  return searchLeg(game, o.search, std::cerr, helpers);
}

// The leg as an input script under a comment line of what it took.
std::string legText(const char* name, const LegResult& leg) {
  std::vector<InputRun> runs;
  for (std::uint8_t k : leg.keys) appendFrame(runs, k);
  // Names longer than the buffer allows are cut off by snprintf rather than overflowing it.
  char header[256];
  std::snprintf(header, sizeof header,
                "# %s: %zu frames, %d hit points left; found by zelvo_bot in %.1f s (%.1f s of "
                "CPU, %lld frames searched)\n",
                name, leg.keys.size(), leg.hpLeft, leg.seconds, leg.cpuSeconds, leg.framesSearched);
  return header + formatInputScript(runs);
}

std::string absolute(const std::string& file) {
  return file.empty() ? file : std::filesystem::absolute(file).string();
}

}  // namespace

int main(int argc, char** argv) {
  Options o;
  if (!parse(argc, argv, o)) return 2;
  // The paths are made absolute before the working directory changes to the data folder, so
  // relative paths still mean the folder the tool was started from.
  o.prefix = absolute(o.prefix);
  o.out = absolute(o.out);
  o.seed = absolute(o.seed);

  std::vector<std::uint8_t> prefixKeys;
  std::string prefixText;
  // An unreadable prefix is allowed only with --append: the file is then created, and play starts
  // from the title.
  const bool hasPrefix = !o.prefix.empty() && readScript(o.prefix, prefixKeys, prefixText);
  if (!o.prefix.empty() && !hasPrefix && !o.append) {
    std::fprintf(stderr, "zelvo_bot: cannot read %s\n", o.prefix.c_str());
    return 1;
  }
  // Order of precedence: the --epoch option, then the prefix's epoch line, then 1700000000.
  if (o.epoch < 0) o.epoch = epochOf(prefixText);
  if (o.epoch < 0) o.epoch = 1700000000;

  std::error_code ec;
  // The whole process works from the data folder from here on; the game starts only after this.
  std::filesystem::current_path(o.dataDir, ec);
  if (ec) {
    std::fprintf(stderr, "zelvo_bot: no data folder %s\n", o.dataDir.c_str());
    return 1;
  }
  LogicGame game(o.epoch);
  if (!game.start()) {
    // Shows the last dialog message, or "?" when there is none.
    std::fprintf(stderr, "zelvo_bot: the game did not start (%s)\n",
                 game.dialogs.messages.empty() ? "?" : game.dialogs.messages.back().c_str());
    return 1;
  }
  // Replaying the prefix brings the game to the start of the leg to search.
  for (std::uint8_t k : prefixKeys) game.step(k);
  // Games for the other threads, kept in step with the main one.
  std::vector<std::unique_ptr<LogicGame>> helperGames;
  std::vector<LogicGame*> helpers;
  // One helper fewer than the thread count, since the main game is the first worker. A helper that
  // fails to start ends the run with status 1 and no message.
  for (int n = 1; n < o.threads; ++n) {
    helperGames.push_back(std::make_unique<LogicGame>(o.epoch));
    LogicGame& helper = *helperGames.back();
    if (!helper.start()) return 1;
    for (std::uint8_t k : prefixKeys) helper.step(k);
    helpers.push_back(&helper);
  }
  // The epoch line goes only into a prefix file that was not read, and only before its first leg.
  bool needsEpochLine = o.append && !hasPrefix;
  // --out is emptied once; each leg is then appended, so several legs build up in one file.
  if (!o.out.empty()) std::ofstream(o.out, std::ios::trunc);
  for (int n = 0; n < o.legs; ++n) {
    const int scene = game.game->gctl.scene;
    // sceneAfter gives -1 only for the game-over scene.
    if (sceneAfter(scene) < 0) {
      std::fprintf(stderr, "zelvo_bot: the game is over: no leg to search\n");
      return 1;
    }
    std::fprintf(stderr, "zelvo_bot: %s from frame %lld (epoch %lld)\n", legName(scene),
                 static_cast<long long>(game.frame()), o.epoch);
    const GameState legStart = game.save();
    // The seed applies to the first leg only; later legs always search.
    const LegResult leg = findLeg(game, helpers, o, n == 0 ? o.seed : std::string());
    if (!leg.found) {
      std::fprintf(stderr, "zelvo_bot: %s not found: %s, after %.1f s (%.1f s of CPU)\n",
                   legName(scene), leg.why.c_str(), leg.seconds, leg.cpuSeconds);
      return 1;
    }
    // findLeg leaves the main game at the start of the next scene. Each helper is rewound to this
    // leg's start and replays the winning keys, so all games stand in the same state for the next
    // leg.
    for (LogicGame* helper : helpers) {
      helper->restore(legStart);
      for (std::uint8_t k : leg.keys) helper->step(k);
    }
    const std::string text = legText(legName(scene), leg);
    // Starting at offset 2 skips "# ". A length of find('\n') - 1 ends at the newline itself, so
    // the header line is printed with its newline.
    std::fprintf(stderr, "zelvo_bot: %s", text.substr(2, text.find('\n') - 1).c_str());
    // With --append the leg is added to the prefix file, so a later run starts after it.
    const std::string file = o.append ? o.prefix : o.out;
    if (file.empty()) {
      std::printf("%s", text.c_str());
      continue;
    }
    // Reopened in append mode for each leg.
    std::ofstream out(file, std::ios::app);
    if (needsEpochLine) out << "# epoch " << o.epoch << "\n";
    needsEpochLine = false;
    out << text;
    if (!out) {
      std::fprintf(stderr, "zelvo_bot: cannot write %s\n", file.c_str());
      return 1;
    }
  }
  return 0;
}
