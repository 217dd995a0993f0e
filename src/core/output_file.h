#pragma once
#include <string>
#include <string_view>

// A file the program writes, made whole beside its target and renamed into place only when
// complete: a run that fails leaves whatever was there before. A target that is a device or a
// FIFO is written in place. Every write is checked; the first failure is kept with its reason.
class OutputFile {
 public:
  OutputFile() = default;
  OutputFile(const OutputFile&) = delete;
  OutputFile& operator=(const OutputFile&) = delete;
  ~OutputFile();  // an output never committed is removed, its target left alone

  bool open(const std::string& target);
  bool write(std::string_view bytes);
  // Writes out what is held, closes and puts the file in place.
  bool commit();
  bool isOpen() const { return fd_ >= 0; }
  const std::string& fault() const { return fault_; }  // empty while all is well

 private:
  bool flush();
  bool fail(const std::string& reason);
  void discard();

  std::string target_;
  std::string written_;  // the temporary file, or the target itself when written in place
  int fd_ = -1;
  std::string buffer_;
  std::string fault_;
};

// Writes all of `bytes` as `target` the same way; false with the reason when it failed.
bool writeWholeFile(const std::string& target, std::string_view bytes, std::string& reason);
