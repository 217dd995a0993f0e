/*
 * Measures the calling thread's CPU time and writes tab-separated lines under a header; writes
 * while the file is not open are dropped, and close succeeds when nothing was opened.
 */
#include "app/frame_times.h"

#include <ctime>
#include <string>

std::int64_t mainThreadMicroseconds() {
  timespec now{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
  return static_cast<std::int64_t>(now.tv_sec) * 1'000'000 + now.tv_nsec / 1000;
}

bool FrameTimesWriter::open(const std::string& file) {
  return out_.open(file) && out_.write("frame\tcpu_us\n");
}

void FrameTimesWriter::write(int frame, std::int64_t microseconds) {
  if (out_.isOpen()) out_.write(std::to_string(frame) + '\t' + std::to_string(microseconds) + '\n');
}

bool FrameTimesWriter::close() {
  return !out_.isOpen() || out_.commit();
}
