/*
 * Writes a file through a hidden temporary beside its target, buffering up to 64 KiB between
 * writes. On commit it flushes, fsyncs, closes and renames the temporary over the target. A device
 * or FIFO target is opened and written in place instead. Any failure keeps its reason when none is
 * held yet, closes the descriptor and removes the temporary, so later writes fail and the target
 * stays as before.
 */
#include "core/output_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstdio>
#include <cstring>

namespace {

constexpr std::size_t kBufferBytes = 1 << 16;

// Unique within the folder while this process runs; hidden, and named after the target.
std::string temporaryBeside(const std::string& target) {
  // Atomic, so outputs opened at once on different threads never get the same name.
  static std::atomic<unsigned> counter{0};
  const std::size_t slash = target.rfind('/');
  const std::string folder = slash == std::string::npos ? "" : target.substr(0, slash + 1);
  const std::string name = slash == std::string::npos ? target : target.substr(slash + 1);
  return folder + "." + name + "." + std::to_string(::getpid()) + "-" + std::to_string(counter++) +
         ".tmp";
}

}  // namespace

OutputFile::~OutputFile() {
  discard();
}

bool OutputFile::open(const std::string& target) {
  discard();
  target_ = target;
  fault_.clear();
  buffer_.clear();
  struct stat status {};
  const bool exists = ::stat(target.c_str(), &status) == 0;
  if (exists && S_ISDIR(status.st_mode)) return fail("a folder, not a file");
  if (exists && !S_ISREG(status.st_mode)) {
    written_ = target;
    fd_ = ::open(target.c_str(), O_WRONLY | O_CLOEXEC | O_NOCTTY);
  } else {
    written_ = temporaryBeside(target);
    // O_EXCL refuses an existing file of that name instead of writing through it.
    fd_ = ::open(written_.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
  }
  if (fd_ < 0) {
    const std::string reason = std::strerror(errno);
    written_.clear();
    return fail(reason);
  }
  return true;
}

bool OutputFile::write(std::string_view bytes) {
  if (fd_ < 0) return false;
  buffer_.append(bytes);
  // Example: writes stay buffered until the buffer holds 65536 bytes or more, then all of it is
  // written out.
  return buffer_.size() < kBufferBytes || flush();
}

bool OutputFile::flush() {
  std::size_t done = 0;
  while (done < buffer_.size()) {
    const ssize_t wrote = ::write(fd_, buffer_.data() + done, buffer_.size() - done);
    if (wrote < 0 && errno == EINTR) continue;
    if (wrote < 0) return fail(std::strerror(errno));
    done += static_cast<std::size_t>(wrote);
  }
  buffer_.clear();
  return true;
}

bool OutputFile::commit() {
  if (fd_ < 0) return false;
  if (!flush()) return false;
  const bool inPlace = written_ == target_;
  // A device or FIFO written in place is neither synced here nor renamed below.
  if (!inPlace && ::fsync(fd_) != 0) return fail(std::strerror(errno));
  const int fd = fd_;
  // fd_ is cleared before close, so a failing close that goes through fail and discard does not
  // close it a second time.
  fd_ = -1;
  if (::close(fd) != 0) return fail(std::strerror(errno));
  if (!inPlace && ::rename(written_.c_str(), target_.c_str()) != 0) {
    return fail(std::strerror(errno));
  }
  written_.clear();
  return true;
}

bool OutputFile::fail(const std::string& reason) {
  // A later failure leaves the first reason in place.
  if (fault_.empty()) fault_ = reason;
  discard();
  return false;
}

void OutputFile::discard() {
  if (fd_ >= 0) ::close(fd_);
  fd_ = -1;
  if (!written_.empty() && written_ != target_) ::unlink(written_.c_str());
  written_.clear();
  buffer_.clear();
}

bool writeWholeFile(const std::string& target, std::string_view bytes, std::string& reason) {
  OutputFile out;
  const bool ok = out.open(target) && out.write(bytes) && out.commit();
  reason = out.fault();
  return ok;
}
