/*
 * Keeps every message shown and echoes it to stderr unless echo is off.
 */
#include "core/dialogs.h"

#include <cstdio>

void LoggedDialogs::show(const std::string& text) {
  messages.push_back(text);
  if (echo) std::fprintf(stderr, "%s\n", text.c_str());
}
