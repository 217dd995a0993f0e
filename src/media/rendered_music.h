#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

// A piece of music rendered once, when the data folder is made, through the same mixer,
// synthesiser and soundfont the game plays it with: an Ogg Vorbis loop beside the MIDI file
// ("stage1.ogg" beside "stage1.mid"). Playing the rendering costs a fraction of synthesising
// the piece live and needs no synthesiser in memory. A rendering names the MIDI file's
// contents it was made from, so one left beside a changed or damaged piece is never played.

// The comment a rendering carries, naming its source.
inline constexpr const char* kRenderedFromTag = "ZELVO_RENDERED_FROM=";

std::string contentsName(const std::vector<std::uint8_t>& bytes);
std::string renderingFileOf(const std::string& midiFile);

// The bytes of the rendering of this MIDI file, when there is one made from these contents.
std::optional<std::vector<std::uint8_t>> renderingOf(const std::string& midiFile,
                                                     const std::vector<std::uint8_t>& midiBytes);
