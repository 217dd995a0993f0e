#include "app/frame_times.h"

#include <ctime>

std::int64_t mainThreadMicroseconds() {
  timespec now{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
  return static_cast<std::int64_t>(now.tv_sec) * 1'000'000 + now.tv_nsec / 1000;
}

bool FrameTimesWriter::open(const std::string& file) {
  out_.open(file, std::ios::binary | std::ios::trunc);
  if (out_) out_ << "frame\tcpu_us\n";
  return static_cast<bool>(out_);
}

void FrameTimesWriter::write(int frame, std::int64_t microseconds) {
  if (out_.is_open()) out_ << frame << '\t' << microseconds << '\n';
}

bool FrameTimesWriter::close() {
  if (!out_.is_open()) return true;
  out_.close();
  return static_cast<bool>(out_);
}
