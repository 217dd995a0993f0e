#include "core/file_reader.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace {

// Closes the descriptor whichever way the read ends.
struct Descriptor {
  int fd;
  ~Descriptor() {
    if (fd >= 0) ::close(fd);
  }
};

std::string openFault(int error) {
  return error == ENOENT || error == ENOTDIR ? kNoSuchFile : std::strerror(error);
}

// Opens a regular file for reading; -1, with the reason, for anything else.
int openRegularFile(const std::string& file, struct stat& status, std::string& reason) {
  // Without O_NONBLOCK a FIFO would wait for a writer; opened this way it is found and refused
  // by its type below, which is read from the opened file itself, not from its name.
  const int fd = ::open(file.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
  if (fd < 0) {
    reason = openFault(errno);
    return -1;
  }
  if (::fstat(fd, &status) != 0) {
    reason = std::strerror(errno);
  } else if (!S_ISREG(status.st_mode)) {
    reason = S_ISDIR(status.st_mode) ? "a folder, not a file" : "not a regular file";
  } else {
    return fd;
  }
  ::close(fd);
  return -1;
}

}  // namespace

std::string regularFileFault(const std::string& file) {
  struct stat status {};
  std::string reason;
  const Descriptor in{openRegularFile(file, status, reason)};
  return reason;
}

FileRead readFileBytes(const std::string& file, std::size_t maxBytes,
                       std::vector<std::uint8_t>& bytes, std::string& reason) {
  bytes.clear();
  struct stat status {};
  const Descriptor in{openRegularFile(file, status, reason)};
  if (in.fd < 0) return FileRead::CannotOpen;
  const std::string tooLarge = "larger than " + std::to_string(maxBytes) + " bytes";
  if (static_cast<std::uint64_t>(status.st_size) > maxBytes) {
    reason = tooLarge;
    return FileRead::TooLarge;
  }
  bytes.reserve(static_cast<std::size_t>(status.st_size));
  std::uint8_t block[65536];
  for (;;) {
    const ssize_t got = ::read(in.fd, block, sizeof block);
    if (got < 0 && errno == EINTR) continue;
    if (got < 0) {
      reason = std::strerror(errno);
      bytes.clear();
      return FileRead::CannotOpen;
    }
    if (got == 0) return FileRead::Read;
    // The file may grow while it is read.
    if (static_cast<std::size_t>(got) > maxBytes - bytes.size()) {
      reason = tooLarge;
      bytes.clear();
      return FileRead::TooLarge;
    }
    bytes.insert(bytes.end(), block, block + got);
  }
}

FileRead readFileText(const std::string& file, std::size_t maxBytes, std::string& text,
                      std::string& reason) {
  std::vector<std::uint8_t> bytes;
  const FileRead read = readFileBytes(file, maxBytes, bytes, reason);
  text.assign(bytes.begin(), bytes.end());
  return read;
}
