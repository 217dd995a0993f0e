/*
 * Finds the player's XDG settings and records folders, falling back to HOME, and replaces files
 * whole. writeFileAtomically writes a temporary beside the target, flushes it to disk and renames
 * it over the target, and removes the temporary on any failure.
 */
#include "core/user_folders.h"

#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>

namespace fs = std::filesystem;

namespace {

// A relative base folder is not valid; it falls back to the default like an unset one.
std::string xdgFolder(const char* variable, const char* underHome) {
  const char* value = std::getenv(variable);
  fs::path base = value ? value : "";
  // An unset variable gives an empty path, which is not absolute, so it takes the HOME default
  // too; e.g. XDG_DATA_HOME=data with HOME=/home/p gives /home/p/.local/share/zelvo.
  if (!base.is_absolute()) {
    const char* home = std::getenv("HOME");
    if (!home || !*home) return "";
    base = fs::path(home) / underHome;
  }
  return (base / "zelvo").string();
}

}  // namespace

std::string configFolder() {
  return xdgFolder("XDG_CONFIG_HOME", ".config");
}

std::string dataHomeFolder() {
  return xdgFolder("XDG_DATA_HOME", ".local/share");
}

bool writeFileAtomically(const std::string& file, const std::string& text, std::string& reason) {
  const fs::path target(file);
  std::error_code ec;
  if (target.has_parent_path()) fs::create_directories(target.parent_path(), ec);
  if (ec) {
    reason = "cannot make the folder " + target.parent_path().string() + ": " + ec.message();
    return false;
  }
  // The process id keeps two running copies from sharing one temporary, and staying beside the
  // target keeps the rename within one folder.
  const std::string temporary = file + ".new" + std::to_string(::getpid());
  std::FILE* out = std::fopen(temporary.c_str(), "wb");
  if (!out) {
    reason = std::strerror(errno);
    return false;
  }
  const bool written = std::fwrite(text.data(), 1, text.size(), out) == text.size();
  // fsync runs before the rename, so the new contents are on disk before the target's name points
  // at them.
  const bool flushed = std::fflush(out) == 0 && ::fsync(::fileno(out)) == 0;
  const bool closed = std::fclose(out) == 0;
  if (!written || !flushed || !closed) {
    reason = std::strerror(errno);
    std::remove(temporary.c_str());
    return false;
  }
  if (std::rename(temporary.c_str(), file.c_str()) != 0) {
    reason = std::strerror(errno);
    std::remove(temporary.c_str());
    return false;
  }
  return true;
}
