#pragma once
#include <functional>
#include <string>
#include <vector>

#include "art/art_source.h"
#include "art/canvas.h"
#include "art/font.h"

// What every painter may use: the pixel-art grids and the lettering.
struct Studio {
  const ArtLibrary& art;
  PixelFont font;
};

// Paints one picture on a transparent canvas of the picture's size.
using Painter = std::function<void(Canvas&, const Studio&)>;

struct PictureRecipe {
  std::string file;
  int width;
  int height;
  Painter paint;
};

// The pictures of the game, family by family. Sizes are powers of two chosen so that the
// artwork lands where the game draws it: sprites on their collision boxes, full-screen
// pictures (640 x 480) over the whole screen after the loader's stretch.
using PictureBook = std::vector<PictureRecipe>;
void addPlayerPictures(PictureBook& book);
void addEnemyPictures(PictureBook& book);
void addBossPictures(PictureBook& book);
void addShotPictures(PictureBook& book);
void addDisplayPictures(PictureBook& book);
void addScenePictures(PictureBook& book);
void addStoryPictures(PictureBook& book);
void addIconPictures(PictureBook& book);
void addMenuFontPictures(PictureBook& book);

PictureBook allPictures();
