#include "music/song.h"

// Sums the time slice by slice through the conductor track's tempo events, starting at 0.5 seconds
// a quarter; a tempo of 600000 microseconds then makes each of the 480 ticks last 1.25 ms.
double songSeconds(const Song& song) {
  double seconds = 0;
  std::uint32_t tick = 0;
  double secondsPerTick = 0.5 / kTicksPerQuarter;
  if (!song.tracks.empty()) {
    for (const MidiEvent& event : song.tracks[0].events) {
      if (event.bytes.size() != 6 || event.bytes[0] != 0xFF || event.bytes[1] != 0x51) continue;
      seconds += (event.tick - tick) * secondsPerTick;
      tick = event.tick;
      const std::uint32_t micros = event.bytes[3] << 16 | event.bytes[4] << 8 | event.bytes[5];
      secondsPerTick = micros / 1e6 / kTicksPerQuarter;
    }
  }
  return seconds + (song.endTick - tick) * secondsPerTick;
}
