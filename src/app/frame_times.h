#pragma once
#include <cstdint>
#include <string>

#include "core/output_file.h"

// The main thread's CPU time, in microseconds: what a frame's work costs, whatever else the
// machine is doing.
std::int64_t mainThreadMicroseconds();

// `--frame-times FILE`: one line a frame, the frame's number and the microseconds of the main
// thread's CPU its work took (reading the keys, the frame step, presenting; not the wait for
// the next frame), for finding the frames that miss their 16.7 ms.
class FrameTimesWriter {
 public:
  bool open(const std::string& file);
  void write(int frame, std::int64_t microseconds);
  // Puts the file in place; false when a line could not be written.
  bool close();
  const std::string& fault() const { return out_.fault(); }

 private:
  OutputFile out_;
};
