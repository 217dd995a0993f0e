/*
 * Holds each stage's enemy placements and the text files its map is built from. Each BlockFile
 * names a file and the block column and row it fills. The tables are constant arrays handed out as
 * spans, and stage 2's list names every block of its 7 x 5 grid once. Stage 3's list is instead
 * generated from a grid in a set order and kept in a static vector.
 */
#include "map/stage_layouts.h"

#include <vector>

namespace {

constexpr EnemyPlacement kStage1Enemies[] = {
    {106, 24, 8}, {22, 26, 3},  {24, 24, 4},  {28, 18, 12}, {35, 17, 6},  {40, 26, 11},
    {55, 25, 9},  {55, 24, 9},  {65, 25, 12}, {70, 17, 5},  {84, 21, 10}, {96, 21, 10},
    {84, 22, 4},  {96, 22, 4},  {100, 23, 5}, {84, 26, 10}, {86, 26, 9},  {87, 26, 9},
    {110, 21, 5}, {110, 22, 8}, {109, 22, 5}, {106, 24, 9}, {110, 24, 9}, {116, 26, 10},
    {14, 26, 7},  {126, 26, 7}, {137, 25, 7},
};

constexpr EnemyPlacement kStage2Enemies[] = {
    {10, 26, 7},   {19, 11, 5},   {18, 11, 5},   {17, 11, 5}, {27, 34, 7},   {17, 13, 3},
    {30, 28, 8},   {30, 31, 8},   {30, 34, 8},   {30, 37, 8}, {30, 40, 8},   {30, 43, 8},
    {31, 49, 9},   {32, 50, 9},   {33, 51, 9},   {34, 52, 9}, {35, 53, 9},   {36, 54, 9},
    {30, 61, 10},  {28, 61, 3},   {29, 61, 11},  {56, 69, 4}, {57, 69, 4},   {61, 62, 6},
    {96, 77, 9},   {95, 61, 9},   {97, 64, 9},   {65, 50, 5}, {64, 53, 5},   {70, 60, 5},
    {54, 55, 5},   {53, 60, 5},   {86, 43, 10},  {87, 43, 3}, {106, 42, 10}, {110, 42, 10},
    {109, 42, 10}, {108, 17, 11}, {108, 15, 11},
};

constexpr EnemyPlacement kStage3Enemies[] = {
    {6, 157, 10},
    {8, 157, 3},
    {9, 157, 9},
    {32, 158, 4},
    {34, 158, 4},
    {36, 158, 4},
    {38, 158, 4},
    {71, 162, 4},
    {73, 163, 4},
    {75, 164, 4},
    {77, 163, 4},
    {79, 162, 4},
    {83, 157, 9},
    {82, 152, 9},
    {89, 150, 9},
    {116, 142, 9},
    {116, 145, 9},
    {145, 161, 10},
    {150, 160, 10},
    {156, 159, 10},
    {167, 148, 10},
    {166, 146, 8},
    {165, 144, 9},
    {164, 142, 9},
    {163, 140, 9},
    {162, 138, 4},
    {182, 127, 5},
    {195, 111, 5},
    {188, 115, 5},
    {184, 113, 5},
    {189, 105, 5},
    {195, 103, 5},
    {193, 97, 5},
    {190, 95, 5},
    {185, 93, 5},
    // The tower: a guard on the left of each second row, a mixed crew on the right.
    {204, 70, 10},
    {208, 70, 8},
    {204, 68, 10},
    {208, 68, 9},
    {204, 66, 10},
    {208, 66, 11},
    {204, 64, 10},
    {208, 64, 8},
    {204, 62, 10},
    {208, 62, 9},
    {204, 60, 10},
    {208, 60, 11},
    {204, 58, 10},
    {208, 58, 12},
    {204, 56, 10},
    {208, 56, 9},
    {204, 54, 10},
    {208, 54, 12},
    {204, 52, 10},
    {208, 52, 9},
    {204, 50, 10},
    {208, 50, 8},
    {204, 48, 10},
    {208, 48, 10},
    {212, 42, 5},
    {224, 68, 9},
    {230, 68, 9},
    {236, 68, 9},
    {224, 57, 4},
    {230, 57, 4},
    {236, 57, 4},
    {224, 45, 4},
    {227, 44, 9},
    {233, 44, 9},
    {236, 45, 4},
    {245, 25, 10},
    {250, 25, 11},
    {255, 25, 10},
    {257, 26, 4},
    {260, 25, 10},
    {265, 25, 12},
    {270, 26, 4},
    {247, 22, 5},
    {265, 23, 5},
    {270, 21, 5},
    {187, 114, 5},
    {193, 114, 5},
    {188, 117, 5},
    {195, 105, 5},
    {187, 99, 5},
    {188, 99, 5},
    {195, 93, 5},
    {227, 91, 5},
    {229, 64, 5},
    {236, 56, 5},
    {222, 49, 5},
};

constexpr BlockFile kTitleFiles[] = {{"s1.txt", 0, 0}};

// Each of the 8 x 2 blocks appears once: the numbered files fill row 1 left to right, and one
// shared file repeats across all of row 0.
constexpr BlockFile kStage1Files[] = {
    {"1-1.txt", 0, 1},  {"1-2.txt", 1, 1},  {"1-3.txt", 2, 1},  {"1-4.txt", 3, 1},
    {"1-5.txt", 4, 1},  {"1-6.txt", 5, 1},  {"1-7.txt", 6, 1},  {"1-8.txt", 7, 1},
    {"sora.txt", 0, 0}, {"sora.txt", 1, 0}, {"sora.txt", 2, 0}, {"sora.txt", 3, 0},
    {"sora.txt", 4, 0}, {"sora.txt", 5, 0}, {"sora.txt", 6, 0}, {"sora.txt", 7, 0},
};

// "2-18.txt" lies beyond the grid's seven blocks: it is read, and none of it is kept.
constexpr BlockFile kStage2Files[] = {
    {"2-01.txt", 0, 0},  {"2-02.txt", 1, 0},  {"2-03.txt", 1, 1},  {"2-04.txt", 1, 2},
    {"2-05.txt", 1, 3},  {"2-06.txt", 1, 4},  {"2-07.txt", 2, 4},  {"2-08.txt", 3, 4},
    {"2-09.txt", 4, 4},  {"2-10.txt", 4, 3},  {"2-11.txt", 3, 3},  {"2-12.txt", 3, 2},
    {"2-13.txt", 4, 2},  {"2-14.txt", 5, 2},  {"2-15.txt", 5, 1},  {"2-16.txt", 5, 0},
    {"2-17.txt", 6, 0},  {"2-18.txt", 7, 0},  {"jimen.txt", 0, 1}, {"jimen.txt", 0, 2},
    {"jimen.txt", 0, 3}, {"jimen.txt", 0, 4}, {"jimen.txt", 2, 0}, {"jimen.txt", 2, 1},
    {"jimen.txt", 2, 2}, {"jimen.txt", 2, 3}, {"jimen.txt", 3, 0}, {"jimen.txt", 3, 1},
    {"jimen.txt", 4, 0}, {"jimen.txt", 4, 1}, {"jimen.txt", 5, 3}, {"jimen.txt", 5, 4},
    {"jimen.txt", 6, 1}, {"jimen.txt", 6, 2}, {"jimen.txt", 6, 3}, {"jimen.txt", 6, 4},
};

// One-letter names keep the grid rows short: J fills every block off the numbered path, and T
// every block of column 0 above the bottom row.
constexpr const char* J = "jimen.txt";
constexpr const char* T = "3.txt";
// 15 x 11 blocks; with the 300 x 165 cells of Ma3's shape, that makes 20 x 15 cells a block.
constexpr int kStage3BlocksWide = 15;
constexpr int kStage3BlocksHigh = 11;

// Stage 3's blocks, by block row: the numbered path climbs from the bottom left.
constexpr const char* kStage3Grid[kStage3BlocksHigh][kStage3BlocksWide] = {
    {T, J, J, J, J, J, J, J, J, J, J, J, J, J, J},
    {T, J, J, J, J, J, J, J, J, J, J, "3-24.txt", "3-25.txt", "3-26.txt", "3-27.txt"},
    {T, J, J, J, J, J, J, J, J, J, J, "3-23.txt", J, J, J},
    {T, J, J, J, J, J, J, J, J, J, "3-20.txt", "3-22.txt", J, J, J},
    {T, J, J, J, J, J, J, J, J, J, "3-19.txt", "3-21.txt", J, J, J},
    {T, J, J, J, J, J, J, J, J, "3-17.txt", "3-18.txt", J, J, J, J},
    {T, J, J, J, J, J, J, J, J, "3-16.txt", J, J, J, J, J},
    {T, J, J, J, J, J, J, J, J, "3-15.txt", J, J, J, J, J},
    {T, J, J, J, J, J, J, J, "3-13.txt", "3-14.txt", J, J, J, J, J},
    {T, J, J, J, "3-06.txt", "3-07.txt", J, J, "3-12.txt", J, J, J, J, J, J},
    {"3-01.txt", "3-02.txt", "3-03.txt", "3-04.txt", "3-05.txt", "3-08.txt", "3-09.txt", "3-10.txt",
     "3-11.txt", J, J, J, J, J, J},
};

// The loading order: the top row from its second block, then its first; every middle row
// from the left; the bottom row with blocks 6 and 5 last.
std::vector<BlockFile> stage3LoadOrder() {
  std::vector<BlockFile> order;
  // The grid is indexed [by][bx], row first, while each BlockFile is written file, column, row.
  auto add = [&order](int bx, int by) { order.push_back({kStage3Grid[by][bx], bx, by}); };
  // Row 0 goes from column 1 on, then its column 0 entry. With the loops below, this names each of
  // the 165 blocks exactly once.
  for (int bx = 1; bx < kStage3BlocksWide; ++bx) add(bx, 0);
  add(0, 0);
  for (int by = 1; by <= 9; ++by) {
    for (int bx = 0; bx < kStage3BlocksWide; ++bx) add(bx, by);
  }
  // The bottom row leaves columns 5 and 6 for last, 6 before 5, so 3-09.txt and then 3-08.txt are
  // the last files in the order.
  for (int bx : {0, 1, 2, 3, 4, 7, 8, 9, 10, 11, 12, 13, 14, 6, 5}) add(bx, 10);
  return order;
}

}  // namespace

// Each span covers its whole constant array, so its size is the table's entry count.
std::span<const EnemyPlacement> stage1Enemies() {
  return kStage1Enemies;
}
std::span<const EnemyPlacement> stage2Enemies() {
  return kStage2Enemies;
}
std::span<const EnemyPlacement> stage3Enemies() {
  return kStage3Enemies;
}

// Ma0 loads this single block, while the arenas build their single block in place instead.
std::span<const BlockFile> titleFiles() {
  return kTitleFiles;
}
std::span<const BlockFile> stage1Files() {
  return kStage1Files;
}
std::span<const BlockFile> stage2Files() {
  return kStage2Files;
}

std::span<const BlockFile> stage3Files() {
  // Built on the first call only, as a function-local static; the returned span refers to that
  // vector for the rest of the program.
  static const std::vector<BlockFile> order = stage3LoadOrder();
  return order;
}
