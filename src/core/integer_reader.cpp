/*
 * Reads integers with setbase(0), so each takes its base from its prefix.
 */
#include "core/integer_reader.h"

#include <iomanip>

std::vector<int> readIntegers(std::istream& in, size_t max) {
  std::vector<int> values;
  int value = 0;
  while (values.size() < max && in >> std::setbase(0) >> value) values.push_back(value);
  return values;
}
