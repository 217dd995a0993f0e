#pragma once
#include <string>

#include "core/output_file.h"

class Game;

// One tab-separated line of game state per frame, after a header row. The trace is put in
// place by `finish`; a run that never finishes it leaves the target as it was.
class TraceWriter {
 public:
  bool open(const std::string& file);
  // False once a write has failed; fault() says why.
  bool writeRow(int frame, Game& game);
  bool finish();
  const std::string& fault() const { return out_.fault(); }

 private:
  OutputFile out_;
};

std::string traceHeader();
std::string traceRow(int frame, Game& game);
