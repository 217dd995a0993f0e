/*
 * Checks that renderingOf returns the OGG beside a MIDI piece only when its text carries
 * kRenderedFromTag followed by contentsName of the piece's current bytes. Each case works in its
 * own TempFolder, which becomes the current folder, so the bare file names resolve there.
 */
#include "media/rendered_music.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "temp_folder.h"

namespace {

std::vector<std::uint8_t> bytesOf(const std::string& text) {
  return {text.begin(), text.end()};
}

// A stand-in for a rendering: what matters is the comment naming its source.
std::string renderingFrom(const std::string& midi) {
  return std::string("OggS...vorbis...") + kRenderedFromTag + contentsName(bytesOf(midi)) + "...";
}

}  // namespace

TEST(RenderedMusic, OnlyARenderingOfThePiecesOwnContentsIsPlayed) {
  struct Case {
    const char* name;
    std::string rendering;  // empty: none beside the piece
    bool played;
  };
  const std::string piece = "MThd the piece as it is";
  const Case cases[] = {
      {"made from this piece", renderingFrom(piece), true},
      {"made from an older piece", renderingFrom("MThd the piece as it was"), false},
      {"without a source named", "OggS...vorbis...", false},
      {"none", "", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TempFolder folder("rendered_music");
    folder.write("stage1.mid", piece);
    // An empty rendering means no stage1.ogg is written at all.
    if (!c.rendering.empty()) folder.write("stage1.ogg", c.rendering);
    EXPECT_EQ(renderingOf("stage1.mid", bytesOf(piece)).has_value(), c.played);
  }
}

TEST(RenderedMusic, AFolderInPlaceOfTheRenderingIsPassedOver) {
  TempFolder folder("rendered_music_folder");
  std::filesystem::create_directory(folder.path / "stage1.ogg");
  testing::internal::CaptureStderr();
  // A folder bearing the rendering's name must yield nothing and a warning on stderr naming it.
  EXPECT_FALSE(renderingOf("stage1.mid", bytesOf("MThd")).has_value());
  EXPECT_NE(testing::internal::GetCapturedStderr().find("stage1.ogg"), std::string::npos);
}
