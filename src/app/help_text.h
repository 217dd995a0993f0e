#pragma once
#include <span>
#include <string>
#include <string_view>

// The one text behind `zelvo --help` and the manual page, so the two always agree.

// A term and what it means: an option with its argument, a key, a file, a variable.
struct HelpItem {
  std::string_view term;
  std::string_view text;
};

struct HelpSection {
  std::string_view title;
  std::span<const HelpItem> items;
};

// One sentence on what the game is.
extern const std::string_view kHelpSummary;

// Options first, then controls, files and environment.
std::span<const HelpSection> helpSections();

// What `zelvo --help` prints.
std::string usageText();
