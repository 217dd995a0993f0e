#include "core/user_folders.h"

#include <filesystem>

#include "core/output_file.h"
#include "core/system.h"

namespace fs = std::filesystem;

bool writeFileAtomically(const std::string& file, const std::string& text, std::string& reason) {
  const fs::path target = utf8Path(file);
  std::error_code ec;
  if (target.has_parent_path()) fs::create_directories(target.parent_path(), ec);
  if (ec) {
    reason = "cannot make the folder " + utf8Name(target.parent_path()) + ": " + ec.message();
    return false;
  }
  return writeWholeFile(file, text, reason);
}
