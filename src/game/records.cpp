/*
 * Keeps the player's best results in a small text file of 'name = value' lines. One pair of
 * member-pointer tables drives both parseRecords and formatRecords, so every name written is one
 * read back. The tables cross the field names with the set prefixes, giving best_score for plain
 * runs and assisted_best_score for assisted ones. loadRecords reads and parses the file and sets a
 * damaged one aside. The game updates a RecordSet through noteSceneReached and noteRunEnded, then
 * writes everything with saveRecords.
 */
#include "game/records.h"

#include <cstdio>
#include <filesystem>
#include <sstream>
#include <vector>

#include "core/file_reader.h"
#include "core/system.h"
#include "core/user_folders.h"
#include "game/name_value_lines.h"

namespace {

constexpr std::size_t kLargestRecordsFile = 64 << 10;
const char* const kHeader = "# Zelvo records";
constexpr int kFramesPerSecond = 60;

struct RecordField {
  const char* name;
  int RecordSet::*field;
};

const RecordField kFields[] = {
    {.name = "best_score", .field = &RecordSet::bestScore},
    {.name = "fastest_run_frames", .field = &RecordSet::fastestRunFrames},
    {.name = "endings_seen", .field = &RecordSet::endingsSeen},
};
const char* const kScenesName = "scenes_reached";

struct SetPrefix {
  const char* prefix;
  RecordSet Records::*set;
};

const SetPrefix kSets[] = {
    {.prefix = "", .set = &Records::plain},
    {.prefix = "assisted_", .set = &Records::assisted},
};

bool readCount(const std::string& text, int& out) {
  return readWholeNumber(text, out) && out >= 0;
}

bool readScenes(const std::string& text, std::uint32_t& scenes) {
  std::istringstream words(text);
  std::string word;
  // Bit 0, the title, is always set and each word adds its own bit, so '2 5' gives 1 | 4 | 32 =
  // 37; a repeated number changes nothing and an empty value leaves just 1.
  scenes = 1;
  while (words >> word) {
    int scene = 0;
    if (!readCount(word, scene) || scene >= kSceneCount) return false;
    scenes |= 1u << scene;
  }
  return true;
}

// Finds the one set and field the name stands for and reads the value into it. A name matching
// none answers false, which fails the whole file, and a name given twice keeps its last value.
bool applyLine(Records& records, const std::string& name, const std::string& value) {
  for (const SetPrefix& set : kSets) {
    RecordSet& target = records.*set.set;
    for (const RecordField& field : kFields) {
      if (name == std::string(set.prefix) + field.name)
        return readCount(value, target.*field.field);
    }
    if (name == std::string(set.prefix) + kScenesName)
      return readScenes(value, target.scenesReached);
  }
  return false;
}

}  // namespace

bool parseRecords(const std::string& text, Records& records) {
  records = Records{};
  std::istringstream lines(text);
  std::string line;
  // The header line is not trimmed, so it must start in the very first column; rfind at position 0
  // only tests for that prefix, which lets formatRecords add words after it.
  if (!std::getline(lines, line) || line.rfind(kHeader, 0) != 0) return false;
  while (std::getline(lines, line)) {
    line = trimmed(line);
    if (isBlankOrComment(line)) continue;
    std::string name, value;
    if (!splitNameValue(line, name, value) || !applyLine(records, name, value)) return false;
  }
  return true;
}

std::string formatRecords(const Records& records) {
  std::ostringstream out;
  out << kHeader << ", kept by the game; assisted runs apart from the others.\n";
  for (const SetPrefix& set : kSets) {
    const RecordSet& source = records.*set.set;
    for (const RecordField& field : kFields) {
      out << set.prefix << field.name << " = " << source.*field.field << "\n";
    }
    out << set.prefix << kScenesName << " =";
    // Lists set bits lowest first: scenesReached 37 becomes 'scenes_reached = 0 2 5', which
    // readScenes turns back into 37.
    for (int scene = 0; scene < kSceneCount; ++scene) {
      if ((source.scenesReached >> scene) & 1) out << " " << scene;
    }
    out << "\n";
  }
  return out.str();
}

std::string formatRunTime(int frames) {
  // Whole seconds only, with leftover frames dropped: 43500 frames are 725 seconds, shown as
  // '12:05'; minutes are not held to two digits.
  const int seconds = frames / kFramesPerSecond;
  char text[32];
  std::snprintf(text, sizeof text, "%d:%02d", seconds / 60, seconds % 60);
  return text;
}

std::string recordsFile() {
  const std::string folder = dataHomeFolder();
  return folder.empty() ? "" : utf8Name(utf8Path(folder) / "records");
}

Records loadRecords(const std::string& file) {
  Records records;
  std::error_code ec;
  if (file.empty() || !std::filesystem::exists(utf8Path(file), ec)) return records;
  std::vector<std::uint8_t> bytes;
  std::string reason;
  const FileRead read = readFileBytes(file, kLargestRecordsFile, bytes, reason);
  // A path that cannot be opened and is not a regular file, such as a folder, is only reported and
  // left in place while fresh records are used.
  if (read == FileRead::CannotOpen && !std::filesystem::is_regular_file(utf8Path(file), ec)) {
    std::fprintf(stderr, "zelvo: %s: %s; records are not kept\n", file.c_str(), reason.c_str());
    return records;
  }
  if (read == FileRead::Read && parseRecords(std::string(bytes.begin(), bytes.end()), records)) {
    return records;
  }
  // Any other failure, a read that fails or a text parseRecords refuses, renames the file to
  // name.bad beside itself and starts fresh records.
  const std::string aside = file + ".bad";
  std::filesystem::rename(utf8Path(file), utf8Path(aside), ec);
  std::fprintf(stderr, "zelvo: %s is damaged (%s); %s, and fresh records start\n", file.c_str(),
               read == FileRead::Read ? "not a records file" : reason.c_str(),
               ec ? ("it could not be set aside: " + ec.message()).c_str()
                  : ("it was kept as " + aside).c_str());
  return Records{};
}

bool saveRecords(const std::string& file, const Records& records, std::string& reason) {
  if (file.empty()) {
    reason = kNoDataFolder;
    return false;
  }
  return writeFileAtomically(file, formatRecords(records), reason);
}

void noteSceneReached(RecordSet& set, int scene) {
  if (scene >= 0 && scene < kSceneCount) set.scenesReached |= 1u << scene;
}

NewRecords noteRunEnded(RecordSet& set, int score, bool endingSeen, int wholeRunFrames) {
  NewRecords news;
  if (score > set.bestScore) {
    set.bestScore = score;
    news.score = true;
  }
  if (endingSeen) ++set.endingsSeen;
  // 0 frames means the run was not a whole one and is ignored, while a stored 0 means no time yet.
  // With a stored 0, a run of 43500 is kept, and a later 44000 then changes nothing.
  if (wholeRunFrames > 0 && (set.fastestRunFrames == 0 || wholeRunFrames < set.fastestRunFrames)) {
    set.fastestRunFrames = wholeRunFrames;
    news.time = true;
  }
  return news;
}
