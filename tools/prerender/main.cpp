// Renders each piece of music of a data folder once through the game's mixer, synthesiser and
// soundfont, into an Ogg Vorbis loop beside it that the game plays instead of synthesising.
//
//   zelvo_prerender DATA_DIR
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "core/file_reader.h"
#include "listen/render.h"
#include "media/midi_check.h"
#include "media/rendered_music.h"
#include "prerender/midi_length.h"
#include "prerender/ogg_vorbis.h"

namespace fs = std::filesystem;

namespace {

// Vorbis quality 0.4 (about 128 kbit/s): no difference a player hears from the synthesiser.
constexpr float kQuality = 0.4f;

bool writeAtomically(const fs::path& file, const std::vector<std::uint8_t>& bytes) {
  const fs::path part = file.string() + ".part";
  {
    std::ofstream out(part, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()),
              static_cast<std::streamsize>(bytes.size()));
    out.close();
    if (!out) return false;
  }
  std::error_code ec;
  fs::rename(part, file, ec);
  return !ec;
}

bool renderPiece(const fs::path& midi) {
  std::vector<std::uint8_t> bytes;
  std::string error;
  if (readFileBytes(midi.string(), kLargestMidiFile, bytes, error) != FileRead::Read) {
    std::fprintf(stderr, "zelvo_prerender: %s: %s\n", midi.c_str(), error.c_str());
    return false;
  }
  // One pass ends where the synthesiser starts the piece again; the notes still sounding
  // past it are not part of the loop.
  const std::optional<double> length = midiSeconds(bytes);
  if (!length) {
    std::fprintf(stderr, "zelvo_prerender: %s: not a standard MIDI file\n", midi.c_str());
    return false;
  }
  RenderRequest onePass;
  onePass.file = midi.string();
  onePass.seconds = *length;
  Rendering rendering;
  if (!renderSound(onePass, rendering, error)) {
    std::fprintf(stderr, "zelvo_prerender: %s: %s\n", midi.c_str(), error.c_str());
    return false;
  }
  std::vector<std::uint8_t> ogg;
  const std::string source = kRenderedFromTag + contentsName(bytes);
  if (!encodeOggVorbis(rendering.samples, rendering.rate, kQuality, {source}, ogg, error)) {
    std::fprintf(stderr, "zelvo_prerender: %s: %s\n", midi.c_str(), error.c_str());
    return false;
  }
  const fs::path out = renderingFileOf(midi.string());
  if (!writeAtomically(out, ogg)) {
    std::fprintf(stderr, "zelvo_prerender: cannot write %s\n", out.c_str());
    return false;
  }
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: zelvo_prerender DATA_DIR\n");
    return 2;
  }
  std::error_code ec;
  bool ok = true;
  for (const auto& entry : fs::directory_iterator(argv[1], ec)) {
    if (entry.path().extension() == ".mid") ok = renderPiece(entry.path()) && ok;
  }
  if (ec) {
    std::fprintf(stderr, "zelvo_prerender: %s: %s\n", argv[1], ec.message().c_str());
    return 1;
  }
  return ok ? 0 : 1;
}
