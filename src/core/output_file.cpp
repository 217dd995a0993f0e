#include "core/output_file.h"

#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>

#include "core/system.h"

namespace {

constexpr std::size_t kBufferBytes = 1 << 16;

// Unique within the folder while this process runs; hidden, and named after the target.
std::string temporaryBeside(const std::string& target) {
  static std::atomic<unsigned> counter{0};
  const std::filesystem::path path = utf8Path(target);
  const std::string name = "." + utf8Name(path.filename()) + "." + std::to_string(::getpid()) +
                           "-" + std::to_string(counter++) + ".tmp";
  return utf8Name(path.parent_path() / utf8Path(name));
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
  std::error_code ec;
  const auto status = std::filesystem::status(utf8Path(target), ec);
  if (std::filesystem::is_directory(status)) return fail("a folder, not a file");
  if (std::filesystem::exists(status) && !std::filesystem::is_regular_file(status)) {
    written_ = target;
    fd_ = openDescriptor(target, OpenFor::Overwriting);
  } else {
    written_ = temporaryBeside(target);
    fd_ = openDescriptor(written_, OpenFor::CreatingNew);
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
  if (!inPlace && !syncDescriptor(fd_)) return fail(std::strerror(errno));
  const int fd = fd_;
  fd_ = -1;
  if (::close(fd) != 0) return fail(std::strerror(errno));
  // Over an existing target too, on every system (Windows' own rename refuses to).
  std::error_code ec;
  if (!inPlace) std::filesystem::rename(utf8Path(written_), utf8Path(target_), ec);
  if (ec) return fail(ec.message());
  written_.clear();
  return true;
}

bool OutputFile::fail(const std::string& reason) {
  if (fault_.empty()) fault_ = reason;
  discard();
  return false;
}

void OutputFile::discard() {
  if (fd_ >= 0) ::close(fd_);
  fd_ = -1;
  std::error_code ignored;
  if (!written_.empty() && written_ != target_)
    std::filesystem::remove(utf8Path(written_), ignored);
  written_.clear();
  buffer_.clear();
}

bool writeWholeFile(const std::string& target, std::string_view bytes, std::string& reason) {
  OutputFile out;
  const bool ok = out.open(target) && out.write(bytes) && out.commit();
  reason = out.fault();
  return ok;
}
