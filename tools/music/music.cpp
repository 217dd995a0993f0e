#include <cstdio>
#include <fstream>

#include "datagen/datagen.h"

bool writeMusic(const std::filesystem::path&, const std::filesystem::path& dataDir) {
  // One held note per piece until the pieces are written.
  const unsigned char midi[] = {'M', 'T', 'h', 'd', 0, 0, 0, 6, 0, 0, 0, 1, 0, 96,
                                'M', 'T', 'r', 'k', 0, 0, 0, 12, 0, 0x90, 60, 80,
                                0x83, 0x00, 0x80, 60, 0, 0, 0xFF, 0x2F, 0x00};
  for (const char* name : {"stage1.mid", "stage2.mid", "stage3.mid", "boss1.mid", "boss2.mid",
                           "boss3.mid", "title.mid", "end.mid"}) {
    std::ofstream out(dataDir / name, std::ios::binary);
    out.write(reinterpret_cast<const char*>(midi), sizeof midi);
    if (!out) {
      std::fprintf(stderr, "zelvo_datagen: cannot write %s\n", name);
      return false;
    }
  }
  return true;
}
