/*
 * Checks that UnheardMusic passes effects and closing through to the wrapped device, but keeps
 * music to itself. loadMusic only inspects the file: a MIDI header gives a nonzero id, while
 * another format, a 3-byte file or a missing one gives 0. No music call ever reaches the device.
 */
#include "media/unheard_music.h"

#include <gtest/gtest.h>

#include "fakes.h"
#include "temp_folder.h"

TEST(UnheardMusic, PlaysEffectsButOnlyLooksAtMusicFiles) {
  TempFolder folder("unheard_music");
  // One note a beat long, then the end of the track.
  folder.write("piece.mid", std::string("MThd\0\0\0\6\0\0\0\1\0\x60"
                                        "MTrk\0\0\0\x0c\0\x90\x3c\x40\x60\x80\x3c\x40\0\xff\x2f\0",
                                        34));
  // The count is passed because the text holds zero bytes that would otherwise end the string.
  folder.write("sound.mid", std::string("RIFF\0\0\0\0WAVE", 12));
  folder.write("short.mid", std::string("MTh"));
  RecordingAudio device;
  UnheardMusic audio(device);
  ASSERT_TRUE(audio.openDevice());

  const MusicId piece = audio.loadMusic("piece.mid");
  EXPECT_NE(piece, 0u);
  for (const char* file : {"sound.mid", "short.mid", "missing.mid"}) {
    EXPECT_EQ(audio.loadMusic(file), 0u) << file;
  }
  audio.playMusic(piece);
  audio.stopMusic();
  audio.releaseMusic(piece);
  EXPECT_TRUE(device.musicFiles.empty());

  const EffectId effect = audio.createEffect({}, {0, 0});
  audio.playEffect(effect, true);
  audio.stopEffect(effect);
  audio.closeDevice();
  EXPECT_EQ(device.events, (std::vector<std::string>{"loop " + std::to_string(effect),
                                                     "stop " + std::to_string(effect)}));
  EXPECT_EQ(device.closes, 1);
}
