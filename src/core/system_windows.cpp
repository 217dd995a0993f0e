#include "core/system.h"

#include <fcntl.h>
#include <io.h>
#include <sys/stat.h>
#include <windows.h>

#include <cerrno>
#include <cstdlib>

namespace fs = std::filesystem;

namespace {

std::wstring wide(const std::string& utf8) {
  return utf8Path(utf8).wstring();
}

}  // namespace

fs::path programPath(const char*) {
  std::wstring name(MAX_PATH, L'\0');
  for (;;) {
    const DWORD length = GetModuleFileNameW(nullptr, name.data(), static_cast<DWORD>(name.size()));
    if (length == 0) return {};
    if (length < name.size()) {
      name.resize(length);
      return fs::path(name);
    }
    name.resize(name.size() * 2);
  }
}

std::FILE* openFile(const std::string& utf8Name, const char* mode) {
  return _wfopen(wide(utf8Name).c_str(), wide(mode).c_str());
}

// Windows has no FIFOs to wait on, nor controlling terminals to acquire. A folder cannot be
// opened at all; it is told apart from a refusal as POSIX tells it, with EISDIR.
int openDescriptor(const std::string& utf8Name, OpenFor purpose) {
  constexpr int kFlags[] = {
      _O_RDONLY | _O_BINARY | _O_NOINHERIT,
      _O_WRONLY | _O_CREAT | _O_EXCL | _O_BINARY | _O_NOINHERIT,
      _O_WRONLY | _O_BINARY | _O_NOINHERIT,
  };
  const std::wstring name = wide(utf8Name);
  const int fd = _wopen(name.c_str(), kFlags[static_cast<int>(purpose)], _S_IREAD | _S_IWRITE);
  const int error = errno;
  std::error_code ec;
  if (fd < 0 && error == EACCES && fs::is_directory(fs::path(name), ec)) {
    errno = EISDIR;
  } else {
    errno = error;
  }
  return fd;
}

bool syncDescriptor(int fd) {
  return _commit(fd) == 0;
}

void setEnvironment(const char* name, const char* value) {
  _wputenv_s(wide(name).c_str(), value ? wide(value).c_str() : L"");
}
