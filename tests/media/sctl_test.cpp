/*
 * Drives SCtl against the TestGame fakes, starting each test from four valid WAVs named after the
 * effect slots, in a folder made current. After init, tests compare the events, effect formats,
 * dialogs and close counts the fake audio records. A file that cannot be opened raises one dialog,
 * a refused format stays silent, and a slot that failed plays nothing.
 */
#include "media/sctl.h"

#include <gtest/gtest.h>

#include "fakes.h"
#include "temp_folder.h"
#include "wave_builder.h"

namespace {

const char* const kFiles[] = {"damage.wav", "deth.wav", "shoot.wav", "swing.wav"};

struct EffectSlots : ::testing::Test {
  EffectSlots() {
    for (const char* file : kFiles) folder.write(file, WaveBuilder{}.bytes());
  }
  std::vector<std::string>& events() { return tg.audio.events; }
  SCtl& sctl() { return tg.game->sctl; }

  TempFolder folder{"effects"};
  TestGame tg;
};

TEST_F(EffectSlots, LoadsTheFourFilesInSlotOrder) {
  WaveBuilder stereo8;
  stereo8.channels = 2;
  stereo8.bitsPerSample = 8;
  folder.write("shoot.wav", stereo8.bytes());
  ASSERT_TRUE(sctl().init());
  ASSERT_EQ(tg.audio.effectFormats.size(), 4u);
  EXPECT_EQ(tg.audio.effectFormats[EFFECT_SHOOT].channels, 2);
  EXPECT_EQ(tg.audio.effectFormats[EFFECT_SHOOT].bitsPerSample, 8);
  EXPECT_TRUE(tg.dialogs.messages.empty());

  sctl().play(EFFECT_DAMAGE);
  sctl().play(EFFECT_SWING);
  sctl().play(EFFECT_SWING);
  sctl().play(4);
  sctl().play(-1);
  // Slots 4 and -1 lie outside the four and add no event.
  EXPECT_EQ(events(), (std::vector<std::string>{"effect 1", "effect 4", "effect 4"}));
}

TEST_F(EffectSlots, AMissingFileIsReportedAndOnlyItsSlotIsSilent) {
  std::filesystem::remove(folder.path / "swing.wav");
  WaveBuilder notPcm;
  notPcm.formatTag = 2;
  folder.write("deth.wav", notPcm.bytes());
  ASSERT_TRUE(sctl().init());
  EXPECT_EQ(tg.dialogs.messages, std::vector<std::string>{"ファイルオープンに失敗しました"});
  // Only damage and shoot load; deth is not PCM and swing is missing, yet only the missing file
  // raises the dialog.
  EXPECT_EQ(tg.audio.effectFormats.size(), 2u);

  for (int slot = EFFECT_DAMAGE; slot <= EFFECT_SWING; ++slot) sctl().play(slot);
  // Event numbers are effect ids in creation order, so shoot, created second, sounds as effect 2.
  EXPECT_EQ(events(), (std::vector<std::string>{"effect 1", "effect 2"}));
}

// A folder reads like a file that will not open; a format the mixer cannot convert is refused
// without a box, like any file that is not plain PCM.
TEST_F(EffectSlots, AFolderCannotBeOpenedAndAnOddFormatIsSilent) {
  std::filesystem::remove(folder.path / "deth.wav");
  std::filesystem::create_directory(folder.path / "deth.wav");
  WaveBuilder oneHertz;
  oneHertz.samplesPerSecond = 1;
  folder.write("shoot.wav", oneHertz.bytes());
  ASSERT_TRUE(sctl().init());
  EXPECT_EQ(tg.dialogs.messages, std::vector<std::string>{"ファイルオープンに失敗しました"});
  EXPECT_EQ(tg.audio.effectFormats.size(), 2u);
}

TEST_F(EffectSlots, LoopsStopsAndReleases) {
  ASSERT_TRUE(sctl().init());
  sctl().playLoop(EFFECT_DETH);
  sctl().stop(EFFECT_DETH);
  sctl().stopAll();
  // stopAll stops every loaded effect, ids 1 to 4 in order, whether or not it is playing.
  EXPECT_EQ(events(),
            (std::vector<std::string>{"loop 2", "stop 2", "stop 1", "stop 2", "stop 3", "stop 4"}));
  sctl().release();
  sctl().release();
  // A second release must not close again, and a play after release adds no event.
  EXPECT_EQ(tg.audio.closes, 1);
  sctl().play(EFFECT_DAMAGE);
  EXPECT_EQ(events().size(), 6u);
}

TEST_F(EffectSlots, NoAudioDeviceFailsStartUp) {
  tg.audio.deviceWorks = false;
  EXPECT_FALSE(sctl().init());
  EXPECT_TRUE(tg.audio.effectFormats.empty());
  sctl().release();
  // init failed before any effect was made, so release has nothing to close.
  EXPECT_EQ(tg.audio.closes, 0);
}

}  // namespace
