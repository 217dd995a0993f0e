#pragma once

// Whole degrees to radians with pi taken as 3.14: every angle in the game goes through this,
// so shot directions differ slightly from exact trigonometry.
inline double degToRad(int degrees) {
  return degrees * 3.14 / 180.0;
}
