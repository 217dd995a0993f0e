#include "media/rendered_music.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>

#include "core/file_reader.h"

namespace {

// Larger than any piece's rendering at the quality the data generator uses.
constexpr std::size_t kLargestRendering = 32 << 20;
// Vorbis keeps its comments in the second page, within the first few kilobytes.
constexpr std::size_t kCommentsWithin = 8192;

}  // namespace

// FNV-1a over the bytes: a name for the contents, not a defence against anyone.
std::string contentsName(const std::vector<std::uint8_t>& bytes) {
  std::uint64_t hash = 0xcbf29ce484222325ull;
  for (std::uint8_t byte : bytes) hash = (hash ^ byte) * 0x100000001b3ull;
  char text[17];
  std::snprintf(text, sizeof text, "%016llx", static_cast<unsigned long long>(hash));
  return text;
}

std::string renderingFileOf(const std::string& midiFile) {
  return std::filesystem::path(midiFile).replace_extension(".ogg").string();
}

std::optional<std::vector<std::uint8_t>> renderingOf(const std::string& midiFile,
                                                     const std::vector<std::uint8_t>& midiBytes) {
  const std::string file = renderingFileOf(midiFile);
  std::error_code ec;
  if (!std::filesystem::exists(file, ec)) return std::nullopt;
  std::vector<std::uint8_t> bytes;
  std::string reason;
  if (readFileBytes(file, kLargestRendering, bytes, reason) != FileRead::Read) {
    std::fprintf(stderr, "zelvo: %s: %s; synthesising %s instead\n", file.c_str(), reason.c_str(),
                 midiFile.c_str());
    return std::nullopt;
  }
  const std::string tag = kRenderedFromTag + contentsName(midiBytes);
  const auto end = bytes.begin() + static_cast<long>(std::min(bytes.size(), kCommentsWithin));
  if (std::search(bytes.begin(), end, tag.begin(), tag.end()) == end) return std::nullopt;
  return bytes;
}
