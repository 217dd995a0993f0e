/*
 * Runs the Windows build under Wine and compares it with this build in three ways. The first is a
 * replayed course, which must give byte-identical trace and recording files and screenshots with
 * the same pixels. The second is the generated data folder: PNGs are compared by pixels, WAVs by
 * format and samples, and every other file byte for byte. The third unpacks the zip into a fresh
 * prefix and checks that the title's main colours show in an X screen dump and that the sound
 * output is not all zero. Every test skips with a reason when Wine or the build is missing.
 */
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "core/file_reader.h"
#include "media/wave_file.h"
#include "test_folder.h"

// The Windows build (scripts/windows.sh) checked under Wine against this Linux build: the same
// game frame for frame, the same data, and a window that shows the title.

namespace fs = std::filesystem;

namespace {

const fs::path kWindows = ZELVO_WINDOWS_BUILD;

// Why these checks cannot run here, or empty when they can.
std::string missingForWine() {
  // command -v exits non-zero when the program cannot be found.
  if (std::system("command -v wine >/dev/null 2>&1") != 0)
    return "no Wine (scripts/windows.sh installs it)";
  if (!fs::exists(kWindows / "zelvo-console.exe"))
    return "no Windows build in " + kWindows.string() + " (scripts/windows.sh builds it)";
  return "";
}

// The reason is declared in the if's initialiser, so each test skips with its own message.
#define SKIP_WITHOUT_WINE() \
  if (const std::string why = missingForWine(); !why.empty()) GTEST_SKIP() << why

std::string wine() {
  // The trailing space lets the command to run be appended directly.
  return std::string(ZELVO_SOURCE_DIR) + "/scripts/wine.sh ";
}

std::vector<std::uint8_t> bytesOf(const fs::path& file) {
  std::vector<std::uint8_t> bytes;
  std::string reason;
  // Reads at most 1 << 28 bytes (256 MiB); the reason is never looked at, so a failed read shows
  // only in the bytes compared.
  readFileBytes(file.string(), 1 << 28, bytes, reason);
  return bytes;
}

struct Scratch {
  explicit Scratch(const std::string& name) : dir(freshFolder("windows-" + name)) {}
  fs::path dir;
};

using Surface = std::unique_ptr<SDL_Surface, void (*)(SDL_Surface*)>;

// A picture as 32-bit RGBA pixels, or null.
Surface rgba(const fs::path& file) {
  Surface loaded(IMG_Load(file.string().c_str()), SDL_FreeSurface);
  if (!loaded) return Surface(nullptr, SDL_FreeSurface);
  // SDL_PIXELFORMAT_RGBA32 stores bytes in R, G, B, A order in memory on any host, which
  // mainColours relies on.
  return Surface(SDL_ConvertSurfaceFormat(loaded.get(), SDL_PIXELFORMAT_RGBA32, 0),
                 SDL_FreeSurface);
}

bool samePixels(const fs::path& a, const fs::path& b) {
  const Surface x = rgba(a);
  const Surface y = rgba(b);
  // A failed load or a size mismatch counts as different.
  if (!x || !y || x->w != y->w || x->h != y->h) return false;
  for (int row = 0; row < x->h; ++row) {
    // Rows are compared one at a time over w * 4 bytes, because pitch may include padding that
    // differs between the two surfaces.
    if (std::memcmp(static_cast<const char*>(x->pixels) + row * x->pitch,
                    static_cast<const char*>(y->pixels) + row * y->pitch, x->w * 4) != 0)
      return false;
  }
  return true;
}

// The same format and samples; the files' other chunks may differ.
bool sameSamples(const fs::path& a, const fs::path& b) {
  const auto x = decodeWave(bytesOf(a));
  const auto y = decodeWave(bytesOf(b));
  // A file that fails to decode on either side counts as different.
  return x && y && x->format.channels == y->format.channels &&
         x->format.samplesPerSecond == y->format.samplesPerSecond &&
         x->format.bitsPerSample == y->format.bitsPerSample && x->pcm == y->pcm;
}

int run(const std::string& command) {
  return std::system(command.c_str());
}

}  // namespace

TEST(Windows, TheWholeCourseReplaysToTheSameTraceRecordingAndPictures) {
  SKIP_WITHOUT_WINE();
  const Scratch scratch("course");
  const fs::path script = fs::path(ZELVO_FIXTURES) / "playthrough" / "course.txt";
  const std::string shots[] = {"300", "2000", "9000"};
  auto options = [&](const std::string& side) {
    // Both sides get identical options apart from their output names, so any difference comes from
    // the builds themselves.
    std::string line = " --headless --epoch 1700000000 --replay " + script.string() + " --trace " +
                       (scratch.dir / (side + ".tsv")).string() + " --record " +
                       (scratch.dir / (side + ".txt")).string();
    for (const std::string& frame : shots)
      line += " --screenshot " + frame + ":" + (scratch.dir / (side + frame + ".png")).string();
    // Standard output is dropped, and each side's stderr is kept to name in a failure message.
    return line + " >/dev/null 2>" + (scratch.dir / (side + ".err")).string();
  };
  ASSERT_EQ(run(std::string(ZELVO_BINARY) + " --data " + ZELVO_DATA_DIR + options("linux")), 0);
  ASSERT_EQ(run(wine() + (kWindows / "zelvo-console.exe").string() + " --data " +
                (kWindows / "data").string() + options("windows")),
            0)
      << "see " << (scratch.dir / "windows.err");
  const auto linuxTrace = bytesOf(scratch.dir / "linux.tsv");
  // Requiring a large trace stops two empty traces from passing as equal.
  EXPECT_GT(linuxTrace.size(), 100000u);
  EXPECT_TRUE(linuxTrace == bytesOf(scratch.dir / "windows.tsv")) << "the traces differ";
  EXPECT_TRUE(bytesOf(scratch.dir / "linux.txt") == bytesOf(scratch.dir / "windows.txt"))
      << "the recordings differ";
  for (const std::string& frame : shots) {
    EXPECT_TRUE(samePixels(scratch.dir / ("linux" + frame + ".png"),
                           scratch.dir / ("windows" + frame + ".png")))
        << "frame " << frame;
  }
}

TEST(Windows, TheDataGeneratorMakesTheSamePicturesSoundsAndFiles) {
  SKIP_WITHOUT_WINE();
  int compared = 0;
  for (const fs::directory_entry& entry : fs::directory_iterator(ZELVO_DATA_DIR)) {
    const fs::path name = entry.path().filename();
    // Every file but .stamp must have a counterpart in the Windows data folder.
    if (name == ".stamp") continue;
    const fs::path theirs = kWindows / "data" / name;
    const std::string kind = name.extension().string();
    // Compressed PNG bytes may differ for the same picture, so PNGs are compared by their pixels.
    const bool same = kind == ".png"   ? samePixels(entry.path(), theirs)
                      : kind == ".wav" ? sameSamples(entry.path(), theirs)
                                       : bytesOf(entry.path()) == bytesOf(theirs);
    EXPECT_TRUE(same) << name << " differs";
    ++compared;
  }
  // A near-empty data folder fails rather than passing with few comparisons.
  EXPECT_GT(compared, 100);
}

// Colours that cover at least a fiftieth of the title, with their share of it.
std::map<std::uint32_t, double> mainColours(const SDL_Surface& picture) {
  std::map<std::uint32_t, int> counts;
  for (int y = 0; y < picture.h; ++y) {
    const auto* row = reinterpret_cast<const std::uint8_t*>(picture.pixels) + y * picture.pitch;
    for (int x = 0; x < picture.w; ++x)
      ++counts[row[x * 4] << 16 | row[x * 4 + 1] << 8 | row[x * 4 + 2]];
  }
  std::map<std::uint32_t, double> shares;
  const double all = picture.w * picture.h;
  for (const auto& [colour, count] : counts)
    if (count / all >= 0.02) shares[colour] = count / all;
  return shares;
}

// Pixel counts by 0xRRGGBB of an XWD screen dump of 24 or 32 bits a pixel.
std::map<std::uint32_t, int> xwdColours(const fs::path& file) {
  const std::vector<std::uint8_t> bytes = bytesOf(file);
  std::map<std::uint32_t, int> counts;
  // Reads 32-bit header word i as big-endian, the byte order of XWD header fields.
  auto card = [&](std::size_t i) {
    return std::uint32_t(bytes[4 * i]) << 24 | bytes[4 * i + 1] << 16 | bytes[4 * i + 2] << 8 |
           bytes[4 * i + 3];
  };
  // Every header word read below lies within the first 25 words, which is 100 bytes.
  if (bytes.size() < 100) return counts;
  const std::uint32_t headerSize = card(0), width = card(4), height = card(5), byteOrder = card(7),
                      bitsPerPixel = card(11), bytesPerLine = card(12), colours = card(19);
  // Pixel data follows the header and a colour map of 12 bytes an entry.
  const std::size_t start = headerSize + colours * 12;
  const std::uint32_t step = bitsPerPixel / 8;
  // Dumps of any other depth, or with too little data for height rows, return no counts.
  if ((step != 3 && step != 4) || start + std::size_t(height) * bytesPerLine > bytes.size())
    return counts;
  for (std::uint32_t y = 0; y < height; ++y) {
    for (std::uint32_t x = 0; x < width; ++x) {
      const std::uint8_t* p = &bytes[start + y * bytesPerLine + x * step];
      // Byte order 0 puts the low byte first; otherwise the last three bytes of the pixel are read
      // most significant first.
      const std::uint32_t pixel = byteOrder == 0
                                      ? p[0] | p[1] << 8 | p[2] << 16
                                      : p[step - 1] | p[step - 2] << 8 | p[step - 3] << 16;
      ++counts[pixel & 0xFFFFFF];
    }
  }
  return counts;
}

TEST(Windows, TheZipUnpackedIntoAFreshWinePrefixShowsTheTitleInAWindow) {
  SKIP_WITHOUT_WINE();
  if (run("command -v Xvfb >/dev/null && command -v xwd >/dev/null") != 0)
    GTEST_SKIP() << "no Xvfb or xwd (scripts/windows.sh installs them)";
  const fs::path zip = kWindows / "zelvo-1.0.0-windows-x86_64.zip";
  ASSERT_TRUE(fs::exists(zip)) << zip;
  const Scratch scratch("window");
  const fs::path title = scratch.dir / "title.png";
  // The reference title comes from this build at frame 120.
  ASSERT_EQ(run(std::string(ZELVO_BINARY) + " --headless --data " + ZELVO_DATA_DIR +
                " --frames 120 --screenshot 120:" + title.string()),
            0);
  const Surface reference = rgba(title);
  ASSERT_TRUE(reference);
  const std::map<std::uint32_t, double> wanted = mainColours(*reference);
  ASSERT_FALSE(wanted.empty());

  const std::string script = ZELVO_WINDOW_SCRIPT;
  const std::string dir = (scratch.dir / "run").string();
  ASSERT_EQ(run(script + " start " + zip.string() + " " + dir), 0);
  // A fresh prefix takes Wine a while to make; the title then shows within seconds.
  std::string missing = "no capture";
  // Captures are taken every two seconds for up to four minutes.
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::minutes(4);
  while (!missing.empty() && std::chrono::steady_clock::now() < deadline) {
    std::this_thread::sleep_for(std::chrono::seconds(2));
    const fs::path capture = scratch.dir / "screen.xwd";
    // A failed capture leaves missing as it was, so the loop keeps waiting.
    if (run(script + " capture " + dir + " " + capture.string()) != 0) continue;
    const std::map<std::uint32_t, int> seen = xwdColours(capture);
    // Rebuilt after each successful capture; the loop ends once every main colour shows at least
    // half its expected pixel count.
    missing.clear();
    for (const auto& [colour, share] : wanted) {
      // The window is 640 x 480, one screen pixel for each of the game's.
      if (seen.count(colour) == 0 || seen.at(colour) < share * 640 * 480 / 2) {
        std::ostringstream text;
        text << std::hex << colour << " ";
        missing += text.str();
      }
    }
  }
  // The game is stopped before its log is read.
  run(script + " stop " + dir);
  std::ifstream log(dir + "/game.log");
  const std::string output((std::istreambuf_iterator<char>(log)), {});
  EXPECT_EQ(missing, "") << "title colours missing from the screen; the game said:\n" << output;
  // The title's music, from its rendering, which the Windows mixer decodes itself: Windows' own
  // synthesiser would not sound through the mixer.
  EXPECT_EQ(output.find("synthesising"), std::string::npos) << output;
  const std::vector<std::uint8_t> sound = bytesOf(scratch.dir / "run" / "sound.raw");
  // A single non-zero byte in sound.raw is enough to pass.
  EXPECT_NE(std::count_if(sound.begin(), sound.end(), [](std::uint8_t b) { return b != 0; }), 0)
      << sound.size() << " bytes of silence; the game said:\n"
      << output;
}
