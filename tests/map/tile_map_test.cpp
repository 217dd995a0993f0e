/*
 * Checks how TileMap reads screen blocks of cell codes from text files into its grid, refuses
 * unreadable or oversized files with a message on stderr, bounds its view position, and draws
 * through the fake video recorder. Reader tests load fixture files, or scratch files named by
 * process id, and then read the grid back through cellAt and the raw cells vector. View tests call
 * setPosition and then update on the scene maps. Draw tests share MapDrawTest, which starts the
 * fake renderer before any picture is loaded or drawn.
 */
#include "map/tile_map.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "core/file_limits.h"
#include "fakes.h"
#include "map/scene_maps.h"
#include "map_test_support.h"

namespace fs = std::filesystem;

namespace {

const std::string kFixtures = std::string(ZELVO_FIXTURES) + "/maps/";

TEST(TileMapReader, ReadsSignedHexAndOctalCellsRowByRow) {
  // Blocks are 20 by 15 cells, so in this 40 by 30 grid block (1,1) covers columns 20–39 and rows
  // 15–29. Its first number goes to (20,15), and its 21st number goes to (20,16).
  TileMap map(MapShape{.columns = 40, .rows = 30});
  ASSERT_TRUE(map.loadScreen(kFixtures + "prefixes.txt", 1, 1));
  EXPECT_EQ(map.cellAt(20, 15), 31);
  EXPECT_EQ(map.cellAt(21, 15), -2);
  EXPECT_EQ(map.cellAt(22, 15), 8);
  EXPECT_EQ(map.cellAt(23, 15), 7);
  EXPECT_EQ(map.cellAt(39, 15), 16);
  EXPECT_EQ(map.cellAt(20, 16), 1) << "the 21st number starts the second row";
  EXPECT_EQ(map.cellAt(39, 29), 1);
  EXPECT_EQ(map.cellAt(38, 29), 0);
  // Storage is column-major, at column * rows + row. Cell (20,16) is therefore 20 * 30 + 16 = 616.
  EXPECT_EQ(map.cells[20 * 30 + 16], 1) << "cells are stored column by column";
  EXPECT_EQ(map.cellAt(19, 15), 0) << "neighbouring blocks are left alone";
}

// Once a file runs out, its last number fills the rest of the block. Index maps to column index %
// 20 and row index / 20. In words.txt the third number, at index 2, is the last one read.
TEST(TileMapReader, ShortFilesRepeatTheirLastNumber) {
  struct Case {
    const char* file;
    int lastCode;
    int lastIndex;  // index of the last number in the file
  } cases[] = {{"short.txt", 3, 29}, {"words.txt", 5, 2}};
  for (const Case& c : cases) {
    TileMap map(MapShape{});
    // Pre-filling the block's last cell with 42 shows that the repeat really overwrites cells,
    // since otherwise that cell would keep its old value rather than 0.
    setCell(map, 19, 14, 42);
    ASSERT_TRUE(map.loadScreen(kFixtures + c.file, 0, 0)) << c.file;
    for (int index = c.lastIndex; index < 300; ++index) {
      ASSERT_EQ(map.cellAt(index % 20, index / 20), c.lastCode) << c.file << " " << index;
    }
  }
}

// Editors save text with a UTF-8 mark, or as UTF-16: the first reads as the plain file, the
// second is refused by name rather than read as a block of nothing.
TEST(TileMapReader, SkipsAUtf8MarkAndRefusesUtf16) {
  // Naming the file by process id keeps concurrent test runs from sharing it.
  const fs::path file = fs::temp_directory_path() / ("zelvo_map_" + std::to_string(getpid()));
  struct Case {
    const char* name;
    std::string text;
    bool loads;
  } cases[] = {
      {"UTF-8 with its mark",
       "\xEF\xBB\xBF"
       "7 8",
       true},
      {"UTF-16, little-endian",
       std::string("\xFF\xFE"
                   "7\0 \0"
                   "8\0",
                   8),
       false},
      {"UTF-16, big-endian",
       std::string("\xFE\xFF\0"
                   "7\0 \0"
                   "8",
                   8),
       false},
      {"UTF-16 without a mark",
       std::string("7\0 \0"
                   "8\0",
                   6),
       false},
  };
  for (const Case& c : cases) {
    // Binary mode writes the embedded zero bytes of the UTF-16 cases as they are. Those strings
    // are built with explicit lengths so the zeros are kept.
    std::ofstream(file, std::ios::binary) << c.text;
    TileMap map(MapShape{});
    ::testing::internal::CaptureStderr();
    EXPECT_EQ(map.loadScreen(file.string(), 0, 0), c.loads) << c.name;
    const std::string said = ::testing::internal::GetCapturedStderr();
    if (c.loads) {
      EXPECT_EQ(map.cellAt(0, 0), 7) << c.name;
      EXPECT_EQ(map.cellAt(1, 0), 8) << c.name;
    } else {
      EXPECT_NE(said.find(file.string() + ": saved as UTF-16"), std::string::npos) << said;
    }
  }
  fs::remove(file);
}

// However its numbers are spaced, a map file of the largest size is read and a larger one
// refused with its reason.
TEST(TileMapReader, FilesUpToTheLimitAreRead) {
  const fs::path file = fs::temp_directory_path() / ("zelvo_map_" + std::to_string(getpid()));
  for (const bool oneMore : {false, true}) {
    // The text is exactly kLargestMapFile bytes: "7", then kLargestMapFile - 2 spaces, then "8".
    // The added newline makes it one byte too many.
    std::string text = "7" + std::string(kLargestMapFile - 2, ' ') + "8";
    if (oneMore) text += "\n";
    std::ofstream(file, std::ios::binary) << text;
    TileMap map(MapShape{});
    ::testing::internal::CaptureStderr();
    EXPECT_EQ(map.loadScreen(file.string(), 0, 0), !oneMore);
    const std::string said = ::testing::internal::GetCapturedStderr();
    if (oneMore) {
      EXPECT_NE(said.find("larger than " + std::to_string(kLargestMapFile)), std::string::npos)
          << said;
    } else {
      // The second number lands in column 1 of row 0, however far it sits from the first.
      EXPECT_EQ(map.cellAt(1, 0), 8);
    }
  }
  fs::remove(file);
}

// MapShape{} gives a grid one block wide. Blocks 1 and -1 lie outside it, so those loads succeed
// but store nothing.
TEST(TileMapReader, MissingFileFailsAndBlocksOutsideTheGridAreNotStored) {
  TileMap map(MapShape{});
  EXPECT_FALSE(map.loadScreen(kFixtures + "no-such-block.txt", 0, 0));
  EXPECT_FALSE(map.loadScreen(kFixtures, 0, 0)) << "a folder is not a map file";
  EXPECT_TRUE(map.loadScreen(kFixtures + "prefixes.txt", 1, 0));
  EXPECT_TRUE(map.loadScreen(kFixtures + "prefixes.txt", -1, 0));
  for (int code : map.cells) ASSERT_EQ(code, 0);
}

// Each block file that cannot be read is named on stderr with the reason, once however
// often a failed scene change tries it again.
TEST(TileMapReader, AFileThatCannotBeReadIsNamedOnceWithTheReason) {
  namespace fs = std::filesystem;
  const fs::path dir = fs::temp_directory_path() / ("zelvo_map_" + std::to_string(getpid()));
  fs::remove_all(dir);
  // The directory holds a folder named like a map file, a symlink that points to itself, and a
  // file whose permissions are all removed.
  fs::create_directories(dir / "folder.txt");
  fs::create_symlink("loop.txt", dir / "loop.txt");
  std::ofstream(dir / "locked.txt") << "1 2 3";
  fs::permissions(dir / "locked.txt", fs::perms::none);
  struct Case {
    const char* file;
    const char* reason;
  };
  std::vector<Case> cases = {{"missing.txt", "no such file"},
                             {"folder.txt", "a folder, not a file"},
                             {"loop.txt", "Too many levels of symbolic links"}};
  // Whoever may read anything (root) cannot be shown a refusal.
  if (!std::ifstream(dir / "locked.txt")) cases.push_back({"locked.txt", "Permission denied"});
  for (const Case& c : cases) {
    SCOPED_TRACE(c.file);
    TileMap map(MapShape{});
    const std::string file = (dir / c.file).string();
    testing::internal::CaptureStderr();
    // Three failed loads of the same file on one map must still print a single line, in the form
    // "zelvo: <path>: <reason>".
    for (int attempt = 0; attempt < 3; ++attempt) EXPECT_FALSE(map.loadScreen(file, 0, 0));
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "zelvo: " + file + ": " + c.reason + "\n");
  }
  fs::remove_all(dir);
}

// A coordinate is taken only when it is above zero, so -1 and 0 leave the old value. Cells are 32
// pixels: 100.7 gives cell 3 with fine offset 4, and 65 gives cell 2 with offset 1.
TEST(TileMapView, SetPositionKeepsAxesAtZeroOrBelow) {
  struct Case {
    double x, y, wantX, wantY;
  } cases[] = {{-1, 300, 50, 300}, {0, 0, 50, 70}, {100.7, -5, 100.7, 70}};
  for (const Case& c : cases) {
    Ma1 map;
    map.x = 50;
    map.y = 70;
    map.setPosition(c.x, c.y);
    EXPECT_EQ(map.getX(), c.wantX);
    EXPECT_EQ(map.getY(), c.wantY);
  }
  Ma1 map;
  map.setPosition(100.7, 65);
  EXPECT_EQ(map.cellX, 3);
  EXPECT_EQ(map.fineX, 4);
  EXPECT_EQ(map.cellY, 2);
  EXPECT_EQ(map.fineY, 1);
}

// update clamps Ma1 to 4480 by 480, and cellX follows as 4480 / 32 = 140. The arenas clamp x to 0,
// and only MaB2 allows y up to 160.
TEST(TileMapView, UpdateKeepsTheViewInsideTheMap) {
  Ma1 stage1;
  stage1.setPosition(10000, 5000);
  stage1.update();
  EXPECT_EQ(stage1.getX(), 4480);
  EXPECT_EQ(stage1.getY(), 480);
  EXPECT_EQ(stage1.cellX, 140);

  struct Case {
    TileMap map;
    double maxY;
  } arenas[] = {{Ma0(), 0}, {MaB1(), 0}, {MaB2(), 160}, {MaB4(), 0}};
  for (Case& c : arenas) {
    c.map.setPosition(300, 300);
    c.map.update();
    EXPECT_EQ(c.map.getX(), 0);
    EXPECT_EQ(c.map.getY(), c.maxY);
  }
}

// The fixture registers a size for title.png and runs dx2d.init and bigen before each test uses
// the renderer.
struct MapDrawTest : ::testing::Test {
  MapDrawTest() {
    t.video.textureSize["title.png"] = {1024, 512};
    t.game->dx2d.init();
    t.game->dx2d.bigen();
  }
  TestGame t;
};

// Only code 1 draws Wall1.png, so cell (11,5), which holds code 2, adds no draw. Cell 30 sits at
// 960 - 300 = 660 pixels, past the view. That leaves exactly two draws.
TEST_F(MapDrawTest, BackgroundStaysStillAndWallsScrollWithTheView) {
  Ma1 map;
  ASSERT_TRUE(map.loadPictures(*t.game, "haikei1.png"));
  setCell(map, 10, 5, 1);
  setCell(map, 11, 5, 2);
  setCell(map, 30, 5, 1);  // off to the right of the view
  map.setPosition(300, 150);
  map.draw(*t.game);

  ASSERT_EQ(t.video.draws.size(), 2u);
  EXPECT_EQ(t.video.fileOf(t.video.draws[0].texture), "haikei1.png");
  EXPECT_EQ(t.video.draws[0].x, 0);
  EXPECT_EQ(t.video.draws[0].scaleX, kFullScreenScaleX);
  EXPECT_EQ(t.video.draws[0].scaleY, kFullScreenScaleY);
  const auto walls = t.video.drawsOf("Wall1.png");
  ASSERT_EQ(walls.size(), 1u);
  EXPECT_EQ(walls[0].x, 10 * 32 - 300);
  EXPECT_EQ(walls[0].y, 5 * 32 - 150);
  EXPECT_EQ(walls[0].scaleX, 1);
}

// At the largest view position the walls cover columns 140–159 and rows 15–29, which is 300 cells.
// No draw falls past the grid.
TEST_F(MapDrawTest, ViewAtTheFarCornerDrawsNothingPastTheGrid) {
  Ma1 map;
  ASSERT_TRUE(map.loadPictures(*t.game, "haikei1.png"));
  for (int& code : map.cells) code = 1;
  map.setPosition(4480, 480);
  map.draw(*t.game);
  EXPECT_EQ(t.video.drawsOf("Wall1.png").size(), 20u * 15u);
}

// Releasing twice is allowed. When the background fails to load, loadPictures stops before it asks
// for the wall picture.
TEST_F(MapDrawTest, ReleaseEmptiesBothSlotsAndPicturesFailInOrder) {
  Ma0 map;
  ASSERT_TRUE(map.loadPictures(*t.game, "title.png"));
  map.release(*t.game);
  EXPECT_TRUE(map.backgroundTexture.empty());
  EXPECT_TRUE(map.wallTexture.empty());
  EXPECT_TRUE(t.video.live.size() == 1u) << "only the renderer's own marker stays loaded";
  map.release(*t.game);

  t.video.missing = {"title.png"};
  t.video.loaded.clear();
  EXPECT_FALSE(map.loadPictures(*t.game, "title.png"));
  EXPECT_TRUE(t.video.loaded.empty()) << "the wall picture is not tried";
}

}  // namespace
