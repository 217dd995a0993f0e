#pragma once
#include <cstdio>
#include <string>

class Game;

// One tab-separated line of game state per frame, after a header row.
class TraceWriter {
 public:
  bool open(const std::string& file);
  void writeRow(int frame, Game& game);
  void close();
  ~TraceWriter() { close(); }

 private:
  std::FILE* file_ = nullptr;
};

std::string traceHeader();
std::string traceRow(int frame, Game& game);
