#pragma once
#include <istream>
#include <vector>

// Reads up to `max` white-space separated integers, each with an optional sign and its base
// taken from its prefix (0x hexadecimal, a leading 0 octal, else decimal); stops at the first
// text that is not an integer.
std::vector<int> readIntegers(std::istream& in, size_t max);
