#include <cctype>
#include <cstdio>
#include <fstream>
#include <string>
#include <string_view>

#include "app/help_text.h"

// Writes the manual page zelvo.6 from the help text, so `man zelvo` and `zelvo --help`
// always say the same.

namespace {

// Text safe for roff: backslashes and hyphens escaped, no line starting as a request.
std::string roff(std::string_view text) {
  std::string out;
  for (char c : text) {
    if (c == '\\') {
      out += "\\e";
    } else if (c == '-') {
      out += "\\-";
    } else {
      out += c;
    }
  }
  if (!out.empty() && (out[0] == '.' || out[0] == '\'')) out.insert(0, "\\&");
  return out;
}

std::string upper(std::string_view text) {
  std::string out(text);
  for (char& c : out) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return out;
}

// An option's name in bold and its argument in italics; other terms all in bold.
std::string term(std::string_view text, bool isOption) {
  const size_t space = text.find(' ');
  if (!isOption || space == std::string_view::npos) return "\\fB" + roff(text) + "\\fR";
  return "\\fB" + roff(text.substr(0, space)) + "\\fR \\fI" + roff(text.substr(space + 1)) + "\\fR";
}

std::string manualPage(std::string_view version) {
  std::string out = ".TH ZELVO 6 \"\" \"Zelvo " + roff(version) + "\" \"Games\"\n";
  out += ".SH NAME\nzelvo \\- side\\-view 2D action game\n";
  out += ".SH SYNOPSIS\n.B zelvo\n[\\fIoptions\\fR]\n";
  out += ".SH DESCRIPTION\n" + roff(kHelpSummary) + "\n";
  for (const HelpSection& section : helpSections()) {
    const bool isOptions = section.title == "Options";
    out += ".SH " + upper(section.title) + "\n";
    for (const HelpItem& item : section.items) {
      out += ".TP\n" + term(item.term, isOptions) + "\n" + roff(item.text) + "\n";
    }
  }
  return out;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: zelvo_manpage VERSION FILE\n");
    return 2;
  }
  std::ofstream out(argv[2]);
  out << manualPage(argv[1]);
  out.close();
  if (!out) {
    std::fprintf(stderr, "zelvo_manpage: cannot write %s\n", argv[2]);
    return 1;
  }
  return 0;
}
