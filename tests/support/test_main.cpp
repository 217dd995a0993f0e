#include <gtest/gtest.h>

#include "test_folder.h"

// Every test program starts here, in a home of its own.
int main(int argc, char** argv) {
  testing::InitGoogleTest(&argc, argv);
  useOwnHome();
  const int status = RUN_ALL_TESTS();
  finishRunFolder(status == 0);
  return status;
}
