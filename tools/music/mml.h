#pragma once
#include <string>

#include "music/song.h"

// The music notation, one piece a file:
//
//   ; a comment runs to the end of the line
//   title  Hero's theme
//   tempo  132                 beats a minute at the start (t132 changes it anywhere)
//   time   4/4                 the bar, for '|' checks and the loop length
//   track  lead  program 57  volume 100  pan 64  reverb 40  chorus 0  channel 1
//   track  drums channel 10
//   define riff  o3 l8 c c g c   a phrase; "$riff" pastes it
//   lead:  o5 l8 e4 g a | b2 $riff ...   body lines append to their track
//
// Body: c d e f g a b are notes, '+' or '#' raises and '-' lowers; a number after a note
// is its length (4 a quarter, 8 an eighth, 6 an eighth triplet), '.' dots it; r rests;
// K S X H P O C R B F L M U A are drums (kick, snare, side stick, closed, pedal and open
// hat, crash, ride, ride bell, floor, low, mid, high tom, clap); {c e g}2 or {K H}8 sounds
// a chord; o4 sets the octave (o4 c is middle C), '>' goes up one and '<' down; l8 sets the
// length of notes written without one; '&' ties into the next note of the same pitches;
// ^8 lengthens the last note or rest; v100 velocity; q6 lets notes sound 6/8 of their
// length; @33 program (General MIDI numbering, 1 to 128), @v volume, @p pan;
// [ ... ]3 plays three times, a ':' inside leaves on the last pass; '|' asserts a bar line.
struct MmlResult {
  bool ok = false;
  Song song;
  std::string error;  // "name:line:column: message" when not ok
};

MmlResult compileMml(const std::string& text, const std::string& sourceName);
