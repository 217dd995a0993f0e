#pragma once
#include <filesystem>
#include <map>
#include <string>

#include "art/canvas.h"

// Pixel-art grids read from the text sources in assets/art. A source file holds blocks:
//
//   # a comment
//   [name]
//   ..kk..
//   .kwwk.
//
// one character per palette colour ('.' transparent), all rows of a block equally long; a
// blank line or the next "[name]" ends the block.
class ArtLibrary {
 public:
  // Reads every .txt file of the folder; false with a message naming file and line on the
  // first fault (unknown colour, ragged rows, empty or repeated block).
  bool readFolder(const std::filesystem::path& folder, std::string& error);
  bool readText(const std::string& text, const std::string& sourceName, std::string& error);

  // The grid of that name; an empty canvas when there is none (see missing()).
  const Canvas& grid(const std::string& name) const;
  // Names asked for with grid() that no source defines, for one report at the end.
  const std::string& missing() const { return missing_; }

 private:
  std::map<std::string, Canvas> grids_;
  mutable std::string missing_;
};
