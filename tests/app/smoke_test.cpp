#include <gtest/gtest.h>

#include "app/angles.h"

TEST(Angles, PiIsTakenAs314) {
  EXPECT_DOUBLE_EQ(degToRad(180), 3.14);
}
