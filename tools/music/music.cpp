/*
 * Compiles each listed piece's notation from the assets music folder into a MIDI file of the same
 * name in the data folder, one piece at a time. The first piece that can't be read, compiled or
 * written stops the run with a message on standard error, and the pieces already written stay.
 */
#include <cstdio>
#include <fstream>
#include <sstream>

#include "datagen/datagen.h"
#include "music/midi_file.h"
#include "music/mml.h"

namespace {

// This list sets which pieces are built and in what order; each name needs a matching .mml source.
const char* const kPieces[] = {"title", "stage1", "stage2", "stage3",
                               "boss1", "boss2",  "boss3",  "end"};

}  // namespace

// Compiles each piece's notation in assets/music into its MIDI file.
bool writeMusic(const std::filesystem::path& assetsDir, const std::filesystem::path& dataDir) {
  for (const char* piece : kPieces) {
    const std::string sourceName = std::string(piece) + ".mml";
    std::ifstream in(assetsDir / "music" / sourceName);
    if (!in) {
      std::fprintf(stderr, "zelvo_datagen: cannot read music/%s\n", sourceName.c_str());
      return false;
    }
    std::stringstream text;
    text << in.rdbuf();
    const MmlResult result = compileMml(text.str(), sourceName);
    if (!result.ok) {
      std::fprintf(stderr, "zelvo_datagen: %s\n", result.error.c_str());
      return false;
    }
    const std::string fileName = std::string(piece) + ".mid";
    if (!writeMidiFile(dataDir / fileName, result.song)) {
      std::fprintf(stderr, "zelvo_datagen: cannot write %s\n", fileName.c_str());
      return false;
    }
  }
  return true;
}
