/*
 * Helpers for 'name = value' text lines: a line is trimmed, skipped when blank or a comment, split
 * at its first '=', and its value read as a whole number.
 */
#include "game/name_value_lines.h"

#include <charconv>

std::string trimmed(const std::string& text) {
  const size_t first = text.find_first_not_of(" \t\r");
  if (first == std::string::npos) return "";
  const size_t last = text.find_last_not_of(" \t\r");
  // When first exists, last exists too and is at or after it, so the length is at least 1.
  return text.substr(first, last - first + 1);
}

bool isBlankOrComment(const std::string& line) {
  return line.empty() || line[0] == '#';
}

bool splitNameValue(const std::string& line, std::string& name, std::string& value) {
  const size_t equals = line.find('=');
  if (equals == std::string::npos) return false;
  name = trimmed(line.substr(0, equals));
  value = trimmed(line.substr(equals + 1));
  return true;
}

bool readWholeNumber(const std::string& text, int& out) {
  const char* end = text.data() + text.size();
  auto [ptr, ec] = std::from_chars(text.data(), end, out);
  // Both checks are needed: "12x" parses 12 but leaves ptr short of end and is refused, and an
  // empty text fails with an error.
  return ec == std::errc() && ptr == end;
}
