/*
 * Builds the usage text from fixed tables in four sections. Options and Controls are defined here,
 * and Files and Environment come from the system's help_places file. helpSections gathers the
 * spans once, and usageText walks them, printing each item as an indented term with its text
 * wrapped into a column by appendWrapped. Other readers of helpSections, such as the manual page,
 * therefore see the same words.
 */
#include "app/help_text.h"

#include "app/help_places.h"

namespace {

// Terms start two spaces in, texts start at column 26, and a wrapped line stays within 90 columns.
constexpr size_t kTermColumn = 2;
constexpr size_t kTextColumn = 26;
constexpr size_t kLineWidth = 90;

constexpr HelpItem kOptions[] = {
    {"--data DIR",
     "data folder (else $ZELVO_DATA, else data/ beside the program, else ../share/zelvo/ "
     "beside the program)"},
    {"--windowed", "a 640 x 480 window instead of full screen"},
    {"--fullscreen", "full screen (the default)"},
    {"--scale N", "window size N times 640 x 480 (with --windowed)"},
    {"--integer-scale", "scale the picture by whole numbers only"},
    {"--no-dialogs", "messages go to stderr instead of message boxes"},
    {"--headless", "no window, no sound device, virtual clock, no dialogs"},
    {"--virtual-clock",
     "the clock of --headless in a window too, so that a replay plays exactly as headless"},
    {"--frames N", "stop after N frames"},
    {"--replay FILE", "keys come from an input script"},
    {"--record FILE", "write the keys of this run as an input script"},
    {"--screenshot FRAME:FILE", "save frame FRAME (counted from 1) as a PNG; repeatable"},
    {"--trace FILE", "one tab-separated line of game state per frame"},
    {"--frame-times FILE", "the main thread's CPU microseconds of each frame's work"},
    {"--scene N", "start in scene N instead of the title"},
    {"--epoch SECONDS", "calendar time of the virtual clock, 0 to 1000000000000"},
    {"--clear-scene FRAME",
     "at frame FRAME take the scene's key enemy (start sign, gate, boss) out of play, so the "
     "course moves on; repeatable"},
    {"--keep-records",
     "keep and show records in a headless or replayed run too (else only live runs keep them)"},
    {"--help", "this list"},
};

constexpr HelpItem kControls[] = {
    {"arrows", "walk left and right"},
    {"Z", "jump (hold for a higher jump)"},
    {"X", "attack with the selected weapon (melee swing or gun)"},
    {"C", "dash (jump out of a dash to fly further)"},
    {"V", "switch weapon"},
    {"C + V held", "special attack, once the charge gauge is full"},
    {"P, Return", "pause (the pause menu: Continue, Options, Practice, Back to the title, Quit)"},
    {"menus",
     "arrows choose, left and right change, Z or Return confirms, X or Backspace goes "
     "back"},
    {"Escape", "quit, in every scene and menu"},
    {"Alt+Enter", "full screen on and off"},
    {"F1", "show every hit box"},
};

// Appends `text` word by word from `indent`, where the line already stands, breaking lines
// before kLineWidth; continuation lines start at `indent` too.
void appendWrapped(std::string& out, std::string_view text, size_t indent) {
  // column tracks where the output line stands; it starts at indent because the caller has already
  // padded the line that far.
  size_t column = indent;
  size_t start = 0;
  while (start < text.size()) {
    size_t end = text.find(' ', start);
    if (end == std::string_view::npos) end = text.size();
    const std::string_view word = text.substr(start, end - start);
    // A word breaks the line only when something already follows the indent, so a word wider than
    // the line is written anyway instead of wrapping forever. At column 80 a 9-letter word needs
    // 80+1+9=90, which is not over 90, so it stays; a 10-letter word needs 91 and moves to a fresh
    // line at the indent.
    if (column > indent && column + 1 + word.size() > kLineWidth) {
      out += '\n';
      out.append(indent, ' ');
      column = indent;
    } else if (column > indent) {
      out += ' ';
      ++column;
    }
    out += word;
    column += word.size();
    // start steps over the single space; two spaces in a row give an empty word, which still adds
    // one separating space.
    start = end + 1;
  }
  out += '\n';
}

}  // namespace

const std::string_view kHelpSummary =
    "A side-view 2D action game: a small walking machine walks, jumps, dashes, swings a melee "
    "weapon and fires a gun through a title map, three scrolling stages and four boss arenas, "
    "against the clock.";

std::span<const HelpSection> helpSections() {
  // Built on the first call only; later calls answer a span over the same static array.
  static const HelpSection sections[] = {
      {"Options", kOptions},
      {"Controls", kControls},
      {"Files", helpFiles()},
      {"Environment", helpEnvironment()},
  };
  return sections;
}

std::string usageText() {
  std::string out = "Usage: zelvo [options]\n";
  appendWrapped(out, kHelpSummary, 0);
  for (const HelpSection& section : helpSections()) {
    out += '\n';
    out += section.title;
    out += ":\n";
    for (const HelpItem& item : section.items) {
      out.append(kTermColumn, ' ');
      out += item.term;
      size_t column = kTermColumn + item.term.size();
      // A term that reaches column 26 leaves no room for a gap, so its text starts on the next
      // line, padded from column 0. "--screenshot FRAME:FILE" ends at 2+23=25 and keeps one space
      // before its text.
      if (column >= kTextColumn) {
        out += '\n';
        column = 0;
      }
      // Here column is always below kTextColumn, so the count of spaces is at least one and cannot
      // wrap around.
      out.append(kTextColumn - column, ' ');
      appendWrapped(out, item.text, kTextColumn);
    }
  }
  return out;
}
