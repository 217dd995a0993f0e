/*
 * Checks that readIntegers reads at most max integers, with signs and octal 0 or hex 0x prefixes,
 * stopping at the first token that is not an integer.
 */
#include "core/integer_reader.h"

#include <gtest/gtest.h>

#include <sstream>

TEST(IntegerReader, ReadsSignsAndBasePrefixesUntilTheFirstNonInteger) {
  struct Case {
    const char* text;
    size_t max;
    std::vector<int> expected;
  };
  const Case cases[] = {
      {"3 1\n2", 4, {3, 1, 2}},
      {"010 0x0A -5 +7", 4, {8, 10, -5, 7}},
      {"1 2 x 3", 4, {1, 2}},
      {"1 2 3 4 5", 4, {1, 2, 3, 4}},
      {"", 4, {}},
  };
  for (const Case& c : cases) {
    std::istringstream in(c.text);
    EXPECT_EQ(readIntegers(in, c.max), c.expected) << c.text;
  }
}
