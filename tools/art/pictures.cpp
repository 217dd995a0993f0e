/*
 * Paints every picture recipe and saves each as a PNG in the data folder, then checks the set as a
 * whole. writePictures reads the pixel-art grids, builds one Studio shared by every painter, and
 * runs the recipes in allPictures order; the first recipe that uses absent art or cannot be saved
 * stops the run with false. Afterwards it prints the legibility faults and any picture the game
 * loads that no recipe paints, and can also write a contact sheet.
 */
#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "art/game_pictures.h"
#include "art/legibility.h"
#include "art/painters.h"
#include "art/palette.h"
#include "datagen/datagen.h"

namespace {

// Copies row by row because a surface row may be padded past width times four bytes, while the
// canvas stores its rows packed; ARGB8888 matches the palette's ARGB values, so pixels copy
// unchanged.
bool savePng(const Canvas& canvas, const std::filesystem::path& file) {
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, canvas.width(), canvas.height(), 32,
                                                        SDL_PIXELFORMAT_ARGB8888);
  if (!surface) return false;
  for (int y = 0; y < canvas.height(); ++y) {
    auto* row = reinterpret_cast<std::uint32_t*>(static_cast<std::uint8_t*>(surface->pixels) +
                                                 y * surface->pitch);
    std::memcpy(row, canvas.pixels().data() + static_cast<size_t>(y) * canvas.width(),
                sizeof(std::uint32_t) * canvas.width());
  }
  const bool ok = IMG_SavePNG(surface, file.c_str()) == 0;
  SDL_FreeSurface(surface);
  return ok;
}

struct Painted {
  std::string file;
  Canvas picture;
};

// Every picture on one sheet, each over a checkerboard (so transparency shows) and labelled
// with its file name; large pictures are shown halved.
Canvas contactSheet(const std::vector<Painted>& pictures, const PixelFont& font) {
  constexpr int kSheetWidth = 1400;
  constexpr int kGap = 8;
  constexpr int kLabel = PixelFont::kHeight + 4;
  struct Place {
    int x, y, shrink;
  };
  std::vector<Place> places;
  int x = kGap, y = kGap, rowHeight = 0;
  for (const Painted& p : pictures) {
    // Pictures wider than 320 pixels are sampled at every second pixel, so a 640 x 480 page takes
    // 320 x 240 on the sheet.
    const int shrink = p.picture.width() > 320 ? 2 : 1;
    // A cell is as wide as its picture or its label plus two, whichever is larger, so long names
    // under small sprites keep clear of the next cell.
    const int w = std::max(p.picture.width() / shrink, font.width(p.file) + 2);
    const int h = p.picture.height() / shrink + kLabel;
    // Wraps when this cell would cross the right margin; the new row starts below the tallest cell
    // of the row just ended.
    if (x + w > kSheetWidth - kGap) {
      x = kGap;
      y += rowHeight + kGap;
      rowHeight = 0;
    }
    places.push_back({x, y, shrink});
    x += w + kGap;
    rowHeight = std::max(rowHeight, h);
  }
  Canvas sheet(kSheetWidth, y + rowHeight + kGap, pal::shadow);
  for (size_t i = 0; i < pictures.size(); ++i) {
    const Canvas& picture = pictures[i].picture;
    const Place& at = places[i];
    const int w = picture.width() / at.shrink, h = picture.height() / at.shrink;
    for (int j = 0; j < h; ++j) {
      for (int k = 0; k < w; ++k) {
        // Squares of 8 by 8 pixels; set lays the checker down and put then draws the picture pixel
        // over it, so see-through parts leave the checker visible.
        const bool light = ((k / 8) + (j / 8)) % 2 == 0;
        sheet.set(at.x + k, at.y + j, light ? pal::grey : pal::slate);
        sheet.put(at.x + k, at.y + j, picture.at(k * at.shrink, j * at.shrink));
      }
    }
    font.draw(sheet, pictures[i].file, at.x, at.y + h + 2, pal::white);
  }
  return sheet;
}

}  // namespace

PictureBook allPictures() {
  PictureBook book;
  addDisplayPictures(book);
  addPlayerPictures(book);
  addShotPictures(book);
  addEnemyPictures(book);
  addBossPictures(book);
  addScenePictures(book);
  addStoryPictures(book);
  addIconPictures(book);
  addMenuFontPictures(book);
  return book;
}

bool writePictures(const std::filesystem::path& assetsDir, const std::filesystem::path& dataDir) {
  ArtLibrary art;
  std::string error;
  if (!art.readFolder(assetsDir / "art", error)) {
    std::fprintf(stderr, "zelvo_datagen: %s\n", error.c_str());
    return false;
  }
  const Studio studio{art, PixelFont(art)};
  std::vector<Painted> painted;
  for (const PictureRecipe& recipe : allPictures()) {
    Canvas canvas(recipe.width, recipe.height);
    recipe.paint(canvas, studio);
    if (!art.missing().empty()) {
      std::fprintf(stderr, "zelvo_datagen: %s needs art that assets/art lacks:%s\n",
                   recipe.file.c_str(), art.missing().c_str());
      return false;
    }
    if (!savePng(canvas, dataDir / recipe.file)) {
      std::fprintf(stderr, "zelvo_datagen: cannot write %s: %s\n", recipe.file.c_str(),
                   SDL_GetError());
      return false;
    }
    painted.push_back({recipe.file, std::move(canvas)});
  }
  PicturesByFile byFile;
  // These pointers stay valid because painted is not changed again after this point.
  for (const Painted& p : painted) byFile[p.file] = &p.picture;
  std::vector<std::string> faults = legibilityFaults(byFile);
  for (const std::string& file : picturesTheGameLoads()) {
    if (!byFile.count(file)) faults.push_back("the game loads " + file + ", which nothing paints");
  }
  for (const std::string& fault : faults)
    std::fprintf(stderr, "zelvo_datagen: %s\n", fault.c_str());
  // Set ZELVO_CONTACT_SHEET to a file name to get every picture on one labelled sheet.
  if (const char* sheetFile = std::getenv("ZELVO_CONTACT_SHEET"); sheetFile && *sheetFile) {
    if (!savePng(contactSheet(painted, studio.font), sheetFile)) {
      std::fprintf(stderr, "zelvo_datagen: cannot write the contact sheet %s\n", sheetFile);
      return false;
    }
  }
  // Faults do not stop any PNG from being written, but any fault makes the whole run report
  // failure.
  return faults.empty();
}
