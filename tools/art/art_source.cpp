/*
 * Parses pixel-art text sources into named canvases kept in the library's map. readFolder gathers
 * a folder's .txt files, sorts them and passes each whole file to readText. readText walks the
 * text line by line, collecting one block's rows until a blank line, the next header or the end of
 * text calls finish, which builds the canvas. Any fault stops reading at once with a message that
 * starts with file and line, and blocks finished before it stay in the map. grid looks names up
 * afterwards and records any it cannot find in missing_.
 */
#include "art/art_source.h"

#include <algorithm>
#include <fstream>
#include <sstream>
#include <vector>

#include "art/palette.h"

namespace {

// Prefix for error messages: where("a.txt", 7) gives "a.txt:7: ".
std::string where(const std::string& source, int line) {
  return source + ":" + std::to_string(line) + ": ";
}

}  // namespace

bool ArtLibrary::readFolder(const std::filesystem::path& folder, std::string& error) {
  std::error_code ec;
  std::vector<std::filesystem::path> files;
  // The error_code overload reports a folder that cannot be opened through ec instead of throwing,
  // which leaves the loop with nothing to visit.
  for (const auto& entry : std::filesystem::directory_iterator(folder, ec)) {
    if (entry.path().extension() == ".txt") files.push_back(entry.path());
  }
  if (ec) {
    error = "cannot read the art folder " + folder.string();
    return false;
  }
  // Directory order is unspecified, so sorting keeps the read order, and with it which file
  // reports a repeated block, the same from run to run.
  std::sort(files.begin(), files.end());
  for (const auto& file : files) {
    std::ifstream in(file);
    std::stringstream text;
    text << in.rdbuf();
    // A file that failed to open leaves the stream in a failed state, which is caught here.
    if (!in) {
      error = "cannot read " + file.string();
      return false;
    }
    // Messages name only the file, not its folder.
    if (!readText(text.str(), file.filename().string(), error)) return false;
  }
  return true;
}

bool ArtLibrary::readText(const std::string& text, const std::string& sourceName,
                          std::string& error) {
  std::istringstream in(text);
  std::string line;
  std::string name;
  int nameLine = 0;
  std::vector<std::string> rows;
  int lineNumber = 0;

  // Closes the open block. It does nothing when no block is open and fails when a header had no
  // rows; otherwise it builds a canvas as wide as the first row, since every row was checked to
  // match. The dereference rests on each character having been checked against the palette when
  // its row was read. Clearing name and rows lets the next header start afresh.
  auto finish = [&]() -> bool {
    if (name.empty()) return true;
    if (rows.empty()) {
      error = where(sourceName, nameLine) + "block [" + name + "] has no rows";
      return false;
    }
    Canvas grid(static_cast<int>(rows[0].size()), static_cast<int>(rows.size()));
    for (size_t y = 0; y < rows.size(); ++y) {
      for (size_t x = 0; x < rows[y].size(); ++x) {
        grid.set(static_cast<int>(x), static_cast<int>(y), *pal::colourOfKey(rows[y][x]));
      }
    }
    grids_[name] = grid;
    name.clear();
    rows.clear();
    return true;
  };

  while (std::getline(in, line)) {
    ++lineNumber;
    // Drops a trailing carriage return so that files with CRLF line ends parse the same.
    if (!line.empty() && line.back() == '\r') line.pop_back();
    // A comment line neither ends a block nor adds a row, so comments may sit between rows.
    if (!line.empty() && line[0] == '#') continue;
    if (line.empty()) {
      if (!finish()) return false;
      continue;
    }
    if (line[0] == '[') {
      if (!finish()) return false;
      const size_t close = line.find(']');
      // Rejects a header with no closing bracket, and the empty name "[]", whose bracket is at
      // index 1.
      if (close == std::string::npos || close == 1) {
        error = where(sourceName, lineNumber) + "a block name must be written [name]";
        return false;
      }
      name = line.substr(1, close - 1);
      nameLine = lineNumber;
      // grids_ holds the blocks of every file read so far, so a name repeated in another file is a
      // fault too.
      if (grids_.count(name)) {
        error = where(sourceName, lineNumber) + "block [" + name + "] is defined twice";
        return false;
      }
      continue;
    }
    if (name.empty()) {
      error = where(sourceName, lineNumber) + "grid row outside a [name] block";
      return false;
    }
    for (char c : line) {
      if (!pal::colourOfKey(c)) {
        error =
            where(sourceName, lineNumber) + "'" + std::string(1, c) + "' is not a palette colour";
        return false;
      }
    }
    // The first row sets the width: after "..kk.." any row that is not six characters long fails.
    if (!rows.empty() && line.size() != rows[0].size()) {
      error = where(sourceName, lineNumber) + "row of " + std::to_string(line.size()) +
              " characters in block [" + name + "] of width " + std::to_string(rows[0].size());
      return false;
    }
    rows.push_back(line);
  }
  // The last block may end with the text rather than a blank line, so it is closed here.
  return finish();
}

const Canvas& ArtLibrary::grid(const std::string& name) const {
  static const Canvas kEmpty;
  auto it = grids_.find(name);
  if (it != grids_.end()) return it->second;
  if (missing_.find("[" + name + "]") == std::string::npos) missing_ += " [" + name + "]";
  return kEmpty;
}
