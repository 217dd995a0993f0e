#pragma once
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <fstream>
#include <string>

// The readers that open a file by name get the input through one file per fuzzing process.
inline std::string writeScratchFile(const std::uint8_t* data, std::size_t size) {
  static const std::string file = "/tmp/zelvo_fuzz_" + std::to_string(getpid());
  std::ofstream(file, std::ios::binary | std::ios::trunc)
      .write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
  return file;
}
