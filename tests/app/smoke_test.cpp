/*
 * Checks that degToRad turns 180 degrees into 3.14, so half a turn is taken as 3.14 radians.
 */
#include <gtest/gtest.h>

#include "core/angles.h"

TEST(Angles, PiIsTakenAs314) {
  EXPECT_DOUBLE_EQ(degToRad(180), 3.14);
}
