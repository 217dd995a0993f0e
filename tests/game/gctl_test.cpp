/*
 * Runs whole games on TestGame's recording video, audio, input, dialogs and virtual clock to test
 * GCtl's scene flow. The tests cover scene entry with its map, time limit, music and key enemy,
 * and the eye-catch that switches scenes on its 25th frame. They also cover the time limit and
 * head-up display, the ending and game-over buttons, cut-ins, and map failures. Flow enters a
 * scene by setting nextScene before start. It adds helpers that press a button for one frame,
 * filter the audio log down to music events, and render the HUD draws of the last frame as "file x
 * y colour" strings for comparison.
 */
#include "game/gctl.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>

#include "fakes.h"

namespace {

// Runs a whole game on the recording seams, entered in a chosen scene as `--scene` does.
struct Flow : TestGame {
  Game& g() { return *game; }
  GCtl& gctl() { return game->gctl; }

  bool startIn(int scene) {
    gctl().nextScene = scene;
    return start();
  }
  // One frame with a button held; the next frame releases it.
  void press(int slot) {
    // Held for one frame only and then released, so each press is a separate event.
    input.held[slot] = true;
    frames(1);
    input.held[slot] = false;
  }
  std::vector<std::string> musicEvents() const {
    std::vector<std::string> out;
    for (const std::string& e : audio.events) {
      // rfind with position 0 tests for a prefix.
      if (e.rfind("music ", 0) == 0 || e == "stop music") out.push_back(e);
    }
    return out;
  }
  std::string lastMusic() const {
    for (auto e = audio.events.rbegin(); e != audio.events.rend(); ++e) {
      // Drops the "music " prefix of six characters to leave the file name.
      if (e->rfind("music ", 0) == 0) return e->substr(6);
    }
    return "";
  }
  // The head-up display's draws of the last frame, one "file x y colour" each.
  std::vector<std::string> hudDraws() const {
    std::vector<std::string> out;
    for (const SpriteDraw& draw : video.draws) {
      const std::string file = video.fileOf(draw.texture);
      const bool hud = file.rfind("time", 0) == 0 || file.rfind("count", 0) == 0 ||
                       file.rfind("end", 0) == 0 || file.rfind("gameover", 0) == 0 ||
                       file.rfind("score", 0) == 0;
      if (!hud) continue;
      char line[96];
      // The position is printed with %g and the colour as eight hex digits, as the expected
      // strings are written.
      std::snprintf(line, sizeof line, "%s %g %g %08X", file.c_str(), draw.x, draw.y, draw.colour);
      out.push_back(line);
    }
    return out;
  }
};

struct SceneEntry {
  int scene;
  int tilesWide;
  int tilesHigh;
  int timeLimit;
  const char* music;  // "" for silence
  int keyKind;        // 0: none
};

TEST(GameFlow, EachSceneIsEnteredWithItsMapSizeLimitMusicAndKeyEnemy) {
  // Scenes 4 and 9 have no map, so their size reads as 0 × 0, and scene 9 plays no music.
  const SceneEntry entries[] = {
      {0, 20, 15, 300, "title.mid", 13},  {1, 160, 30, 300, "stage1.mid", 1},
      {2, 140, 75, 350, "stage2.mid", 1}, {3, 300, 165, 400, "stage3.mid", 1},
      {4, 0, 0, 300, "end.mid", 0},       {5, 20, 15, 300, "boss1.mid", 18},
      {6, 20, 15, 300, "boss2.mid", 21},  {7, 20, 15, 300, "boss3.mid", 19},
      {8, 20, 15, 300, "stage1.mid", 22}, {9, 0, 0, 300, "", 0},
  };
  for (const SceneEntry& e : entries) {
    SCOPED_TRACE(testing::Message() << "scene " << e.scene);
    Flow t;
    ASSERT_TRUE(t.startIn(e.scene));
    EXPECT_EQ(t.gctl().scene, e.scene);
    EXPECT_EQ(t.gctl().mapWidthTiles(), e.tilesWide);
    EXPECT_EQ(t.gctl().mapHeightTiles(), e.tilesHigh);
    EXPECT_EQ(t.gctl().timeLimit, e.timeLimit);
    EXPECT_EQ(t.lastMusic(), e.music);
    if (e.keyKind != 0) {
      EXPECT_EQ(t.g().ectl.countEnemies(e.keyKind), 1);
    }
    // With the key enemy still in place, a couple of frames start no transition.
    t.frames(2);
    EXPECT_FALSE(t.gctl().eyeCatchActive()) << "the key enemy is still there";
  }
}

// Removing each scene's key enemy leads through the whole course, the change coming in
// the 25th frame counted from the removal.
TEST(GameFlow, RemovingTheKeyEnemiesLeadsThroughTheCourse) {
  struct Step {
    int to;
    const char* music;
  };
  const Step course[] = {{1, "stage1.mid"}, {5, "boss1.mid"}, {2, "stage2.mid"}, {6, "boss2.mid"},
                         {3, "stage3.mid"}, {7, "boss3.mid"}, {8, "stage1.mid"}, {4, "end.mid"}};
  Flow t;
  ASSERT_TRUE(t.startIn(0));
  t.frames(5);
  t.g().score = 1234;
  int from = 0;
  for (const Step& step : course) {
    SCOPED_TRACE(testing::Message() << from << " -> " << step.to);
    // Clearing the enemies removes the key enemy. The next frame arms the eye-catch with the next
    // scene of the course.
    t.g().ectl.clearEnemies();
    t.frames(1);
    EXPECT_TRUE(t.gctl().eyeCatchActive());
    EXPECT_EQ(t.gctl().nextScene, step.to);
    // The 2nd to 24th frames stay in the old scene. The 25th switches, stopping the old music and
    // starting the new.
    t.frames(23);
    EXPECT_EQ(t.gctl().scene, from);
    t.audio.events.clear();
    t.frames(1);
    EXPECT_EQ(t.gctl().scene, step.to);
    EXPECT_EQ(t.musicEvents(),
              (std::vector<std::string>{"stop music", std::string("music ") + step.music}));
    EXPECT_EQ(t.g().score, 1234) << "only the title resets the score";
    // Twenty-five more frames end the fifty-frame eye-catch.
    t.frames(25);
    EXPECT_FALSE(t.gctl().eyeCatchActive());
    from = step.to;
  }
}

TEST(GameFlow, TheEndingWaitsForAButtonOnItsLastPicture) {
  Flow t;
  ASSERT_TRUE(t.startIn(4));
  t.g().score = 777;
  t.frames(1);
  EXPECT_EQ(t.video.drawsOf("end1.png").size(), 1u);
  t.press(SLOT_B1);  // frame 2: far too early
  // Pages last 20 frames and then 21 each, so the ninth picture ends at frame 20 + 8 × 21 = 188.
  t.frames(186);     // up to frame 188, the last of the ninth picture
  EXPECT_EQ(t.video.drawsOf("end9.png").size(), 1u);
  EXPECT_FALSE(t.gctl().eyeCatchActive());

  // Held over the change to the tenth picture, the press was read by the player alone.
  t.press(SLOT_B2);
  EXPECT_EQ(t.video.drawsOf("end10.png").size(), 1u);
  EXPECT_EQ(t.gctl().endingPage, 9);
  EXPECT_FALSE(t.gctl().eyeCatchActive());

  t.frames(300);
  EXPECT_EQ(t.video.drawsOf("end10.png").size(), 1u) << "the tenth picture stays";
  EXPECT_FALSE(t.gctl().eyeCatchActive());
  t.audio.events.clear();
  // Once the last picture shows, a button press starts the transition back to the title.
  t.press(SLOT_B3);
  EXPECT_TRUE(t.gctl().eyeCatchActive());
  EXPECT_EQ(t.gctl().nextScene, 0);
  // The press frame plus 24 more makes the 25th frame, which enters the title and resets the
  // score.
  t.frames(24);
  EXPECT_EQ(t.gctl().scene, 0);
  EXPECT_EQ(t.g().score, 0);
  // Leaving a scene without a world stops nothing.
  EXPECT_EQ(t.musicEvents(), std::vector<std::string>{"music title.mid"});
}

TEST(GameFlow, TheGameOverReturnsToTheTitleOnAnyButtonButNotTwice) {
  for (int slot : {SLOT_B1, SLOT_B2, SLOT_B3, SLOT_B4}) {
    SCOPED_TRACE(slot);
    Flow t;
    ASSERT_TRUE(t.startIn(9));
    EXPECT_EQ(t.lastMusic(), "");
    // A direction press does not leave the game over.
    t.press(SLOT_LEFT);
    t.frames(1);
    EXPECT_FALSE(t.gctl().eyeCatchActive());

    t.press(slot);
    EXPECT_TRUE(t.gctl().eyeCatchActive());
    t.frames(5);
    t.press(slot);  // during the transition: does not restart it
    // The first press frame, 5 frames, the second press frame and 17 frames make 24, so the scene
    // is still 9.
    t.frames(17);
    EXPECT_EQ(t.gctl().scene, 9);
    t.frames(1);  // the 25th frame counted from the first press
    EXPECT_EQ(t.gctl().scene, 0);
    EXPECT_EQ(t.lastMusic(), "title.mid");
  }
}

TEST(GameFlow, ARequestDuringATransitionIsIgnored) {
  Flow t;
  ASSERT_TRUE(t.startIn(0));
  t.g().ectl.clearEnemies();
  t.frames(10);
  // Enemies were cleared 10 frames ago, so the transition to scene 1 is running and this request
  // is dropped.
  t.gctl().requestScene(9);
  EXPECT_EQ(t.gctl().nextScene, 1);
  // Ten plus fifteen frames reach the 25th, and the scene becomes 1, not 9.
  t.frames(15);
  EXPECT_EQ(t.gctl().scene, 1);
}

TEST(GameFlow, TimeRunsAgainstTheClockAndKillsThePlayerAtZero) {
  struct Case {
    std::uint32_t elapsedMs;
    int timeLeft;
    bool red;
    bool killed;
  };
  const Case cases[] = {
      {1999, 299, false, false}, {240999, 60, false, false}, {241000, 59, true, false},
      {299999, 1, true, false},  {300000, 0, true, true},    {1000000, 0, true, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.elapsedMs);
    Flow t;
    ASSERT_TRUE(t.startIn(1));
    t.frames(3);
    t.g().player.hp = 5;
    // The tick count wraps here: entry lies "before" tick 0.
    t.gctl().startTick = t.clock.ticks() - c.elapsedMs;
    t.frames(1);
    EXPECT_EQ(t.gctl().timeLeft, c.timeLeft);
    EXPECT_EQ(t.gctl().lowTime, c.red);
    EXPECT_EQ(t.g().player.hp == 0, c.killed);
    const char* colour = c.red ? "FFFF0000" : "FFFFFFFF";
    // The three digits are hundreds, tens and units, drawn after time.png at 272, 304 and 336.
    const std::string digits[] = {std::to_string(c.timeLeft / 100),
                                  std::to_string(c.timeLeft / 10 % 10),
                                  std::to_string(c.timeLeft % 10)};
    const std::vector<std::string> hud = t.hudDraws();
    ASSERT_GE(hud.size(), 4u);
    EXPECT_EQ(std::vector<std::string>(hud.begin() + 1, hud.begin() + 4),
              (std::vector<std::string>{"count" + digits[0] + ".png 272 32 " + colour,
                                        "count" + digits[1] + ".png 304 32 " + colour,
                                        "count" + digits[2] + ".png 336 32 " + colour}));
  }
}

// Audio whose pieces take half a second of real time to load, as the synthesiser's do.
class SlowMusicAudio : public RecordingAudio {
 public:
  explicit SlowMusicAudio(VirtualClock& clock) : clock_(clock) {}
  MusicId loadMusic(const std::string& file) override {
    // Each load moves the virtual clock on by thirty frames, half a second.
    for (int frame = 0; frame < 30; ++frame) clock_.advanceFrame();
    return RecordingAudio::loadMusic(file);
  }

 private:
  VirtualClock& clock_;
};

struct SlowMusicFlow : Flow {
  SlowMusicFlow() {
    // The game is rebuilt on the slow audio in place of the one TestGame made.
    game = std::make_unique<Game>(Platform{video, slowAudio, input, clock, dialogs});
  }
  // Reset here, while slowAudio still exists: base-class members such as game are destroyed only
  // after the derived class's own members.
  ~SlowMusicFlow() { game.reset(); }
  SlowMusicAudio slowAudio{clock};
};

// The limit is counted from the moment the scene's music is ready, so loading it costs the
// player nothing: the full count shows for a whole second on entry and after a change.
TEST(GameFlow, LoadingTheMusicTakesNothingFromTheTimeLimit) {
  SlowMusicFlow t;
  ASSERT_TRUE(t.startIn(1));
  // Sixty frames after the slow load still show 300, and the 61st shows 299.
  t.frames(60);
  EXPECT_EQ(t.gctl().timeLeft, 300);
  t.frames(1);
  EXPECT_EQ(t.gctl().timeLeft, 299);

  t.g().ectl.clearEnemies();
  t.frames(25);
  // Clearing the enemies leads from stage 1 to arena 5 in 25 frames, with the slow load running
  // inside the switching frame.
  ASSERT_EQ(t.gctl().scene, 5);
  t.frames(59);  // the change came in the middle of a frame
  EXPECT_EQ(t.gctl().timeLeft, 300);
  t.frames(1);
  EXPECT_EQ(t.gctl().timeLeft, 299);
}

TEST(GameFlow, TheTitleKeepsNoTime) {
  Flow t;
  ASSERT_TRUE(t.startIn(0));
  // The clock is set a thousand seconds past entry, which would kill the player in a timed scene.
  t.gctl().startTick = t.clock.ticks() - 1000000;
  t.g().player.hp = 5;
  t.frames(1);
  EXPECT_EQ(t.g().player.hp, 5);
  EXPECT_TRUE(t.hudDraws().empty());
}

TEST(HeadUpDisplay, StagesShowTimeAndScoreWithLeadingZeros) {
  Flow t;
  ASSERT_TRUE(t.startIn(1));
  t.g().score = 1200;
  t.frames(1);
  // time.png sits at 288 with three digits below it. score.png sits at 576 with five digits from
  // 480 in steps of 32, so 1200 shows as 01200.
  EXPECT_EQ(t.hudDraws(), (std::vector<std::string>{
                              "time.png 288 0 FFFFFFFF",
                              "count3.png 272 32 FFFFFFFF",
                              "count0.png 304 32 FFFFFFFF",
                              "count0.png 336 32 FFFFFFFF",
                              "score.png 576 0 FFFFFFFF",
                              "count0.png 480 32 FFFFFFFF",
                              "count1.png 512 32 FFFFFFFF",
                              "count2.png 544 32 FFFFFFFF",
                              "count0.png 576 32 FFFFFFFF",
                              "count0.png 608 32 FFFFFFFF",
                          }));

  t.g().score = 123456;
  t.frames(1);
  // The score is held at 99999, and each of the five digits shows 9.
  EXPECT_EQ(t.g().score, 99999);
  const std::vector<std::string> hud = t.hudDraws();
  for (int i = 5; i < 10; ++i) EXPECT_EQ(hud[i].substr(0, 11), "count9.png ");
}

// The result screens show the score reached in the scene before, whatever it is now.
TEST(HeadUpDisplay, ResultScreensShowTheLastScoreInYellow) {
  struct Case {
    int scene;
    std::vector<std::string> expected;
  };
  const Case cases[] = {
      {9,
       {"gameover.png 0 0 FFFFFFFF", "score2.png 192 300 FFFF0000", "score.png 288 0 FFFFFF00",
        "count0.png 240 32 FFFFFF00", "count1.png 272 32 FFFFFF00", "count2.png 304 32 FFFFFF00",
        "count0.png 336 32 FFFFFF00", "count0.png 368 32 FFFFFF00"}},
      {4,
       {"end1.png 0 0 FFFFFFFF", "score2.png 192 352 FFFF0000", "score.png 288 0 FFFFFF00",
        "count0.png 240 32 FFFFFF00", "count1.png 272 32 FFFFFF00", "count2.png 304 32 FFFFFF00",
        "count0.png 336 32 FFFFFF00", "count0.png 368 32 FFFFFF00"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.scene);
    Flow t;
    ASSERT_TRUE(t.startIn(1));
    t.g().score = 1200;
    t.frames(1);
    // The score of 1200 was reached before the request. The 5000 set after the switch is not what
    // the result screen shows.
    t.gctl().requestScene(c.scene);
    t.frames(25);
    ASSERT_EQ(t.gctl().scene, c.scene);
    t.g().score = 5000;
    t.frames(1);
    EXPECT_EQ(t.hudDraws(), c.expected);
    const SpriteDraw picture = t.video.draws.front();
    EXPECT_FLOAT_EQ(picture.scaleX, 0.625f);
    EXPECT_FLOAT_EQ(picture.scaleY, 0.9380863f);
  }
}

}  // namespace

TEST(GameFlow, LeavingASceneClearsItsEnemiesShotsAndMapButNotACutIn) {
  Flow t;
  ASSERT_TRUE(t.startIn(1));
  t.frames(2);
  ASSERT_GT(t.g().ectl.totalEnemies(), 1);
  t.gctl().requestScene(5);
  t.frames(24);
  // Of these two shots, only the special kind 5 outlives the switch on the next frame.
  t.g().bctl.fire(0, 0, 300, 200, 1, 0);
  t.g().bctl.fireSpecial(5, t.gctl().scrollX, t.gctl().scrollY);
  t.frames(1);
  ASSERT_EQ(t.gctl().scene, 5);
  // Only the new scene's key enemy, kind 18, is left.
  EXPECT_EQ(t.g().ectl.totalEnemies(), t.g().ectl.countEnemies(18));
  EXPECT_EQ(t.g().bctl.totalProjectiles(), 1);
  EXPECT_EQ(t.g().bctl.count(5), 1);
  std::vector<std::string> live;
  for (const auto& [id, file] : t.video.live) live.push_back(file);
  // The old scene's background is unloaded, and the arena's background and wall are each loaded
  // once.
  EXPECT_EQ(std::count(live.begin(), live.end(), "haikei1.png"), 0);
  EXPECT_EQ(std::count(live.begin(), live.end(), "haikei3.png"), 1);
  EXPECT_EQ(std::count(live.begin(), live.end(), "Wall1.png"), 1);
}

// A cut-in holds the world still: no time passes on the display, nothing ends the scene,
// but the keys are still read.
TEST(GameFlow, ACutInFreezesTheWorldButNotTheControls) {
  Flow t;
  ASSERT_TRUE(t.startIn(1));
  t.frames(2);
  const int shownTime = t.gctl().timeLeft;
  // A kind 5 special holds the world still. The cleared enemies and the expired clock therefore
  // change nothing on the next frame.
  t.g().bctl.fireSpecial(5, t.gctl().scrollX, t.gctl().scrollY);
  t.g().ectl.clearEnemies();
  t.gctl().startTick = t.clock.ticks() - 400000;
  t.g().player.hp = 5;
  t.input.held[SLOT_LEFT] = true;
  t.frames(1);
  EXPECT_EQ(t.gctl().input.keys[SLOT_LEFT], KEY_PRESSED);
  EXPECT_EQ(t.gctl().timeLeft, shownTime);
  EXPECT_EQ(t.g().player.hp, 5);
  EXPECT_FALSE(t.gctl().eyeCatchActive());

  // Once the special has gone, the next frame applies the expired time: the count drops to 0, the
  // player dies and a transition starts.
  for (int i = 0; i < 600 && t.g().bctl.count(5) > 0; ++i) t.frames(1);
  ASSERT_EQ(t.g().bctl.count(5), 0);
  t.frames(1);
  EXPECT_TRUE(t.gctl().eyeCatchActive());
  EXPECT_EQ(t.gctl().timeLeft, 0);
  EXPECT_EQ(t.g().player.hp, 0);
}

TEST(GameFlow, TheFrameIsDrawnMapFirstAndEyeCatchLast) {
  Flow t;
  ASSERT_TRUE(t.startIn(1));
  // The frame right after the request already draws the four eye-catch panels last.
  t.gctl().requestScene(5);
  t.frames(1);
  std::vector<std::string> files;
  for (const SpriteDraw& draw : t.video.draws) files.push_back(t.video.fileOf(draw.texture));
  ASSERT_GE(files.size(), 6u);
  EXPECT_EQ(files.front(), "haikei1.png");
  EXPECT_EQ(std::vector<std::string>(files.end() - 4, files.end()),
            (std::vector<std::string>{"change1.png", "change2.png", "change3.png", "change4.png"}));
  const auto time = std::find(files.begin(), files.end(), "time.png");
  const auto score = std::find(files.begin(), files.end(), "score.png");
  EXPECT_LT(time, score);
  EXPECT_LT(score, files.end() - 4);
}

// A map that cannot be loaded leaves the game in the old scene, without that scene's map
// pictures, and the course tries again once the eye-catch has opened.
TEST(GameFlow, AMapFailingOnEntryKeepsTheOldSceneRunning) {
  Flow t;
  ASSERT_TRUE(t.startIn(1));
  t.frames(2);
  t.video.missing = {"Wall1.png"};
  t.dialogs.messages.clear();
  t.g().ectl.clearEnemies();
  // The switching frame fails to load the arena's map, so the game reports through two dialogs and
  // stays in scene 1.
  t.frames(25);
  EXPECT_EQ(t.dialogs.messages, (std::vector<std::string>{"MaB1.initClass", "Stage Change"}));
  EXPECT_EQ(t.gctl().scene, 1);
  for (const auto& [id, file] : t.video.live) {
    EXPECT_NE(file, "haikei1.png");
    EXPECT_NE(file, "haikei3.png") << "the failed arena's background was left loaded";
  }

  const int presents = t.video.presents;
  // The old scene runs on and presents every frame. It draws the HUD with no draw on texture 0,
  // though its own map pictures were unloaded.
  t.frames(25);
  EXPECT_EQ(t.video.presents, presents + 25);
  EXPECT_FALSE(t.gctl().eyeCatchActive());
  EXPECT_EQ(t.video.drawsOf("time.png").size(), 1u);
  for (const SpriteDraw& draw : t.video.draws) EXPECT_NE(draw.texture, 0u);

  t.video.missing.clear();
  // With the wall picture loadable again and the enemies still gone, the course starts the
  // transition again and reaches scene 5 on its 25th frame.
  t.frames(1);
  EXPECT_TRUE(t.gctl().eyeCatchActive());
  t.frames(24);
  EXPECT_EQ(t.gctl().scene, 5);
}

TEST(GameFlow, ScenesWithoutAMapAnswerNoCollision) {
  Flow t;
  ASSERT_TRUE(t.startIn(9));
  const CollisionAnswer answer =
      t.gctl().collide({.x = 100, .y = 100, .width = 20, .height = 32, .vy = 5});
  EXPECT_EQ(answer.hitCell, 0);
  EXPECT_EQ(answer.groundCell, 0);
  EXPECT_EQ(answer.side, SIDE_NONE);
}

// Running out of time kills the player; its death leads to the game over, except in the
// last arena, where it leads to the ending.
TEST(GameFlow, DeathLeadsToTheGameOverOrInTheLastArenaToTheEnding) {
  // Stage 1 and arena 5 lead to the game over (9); the last arena, 8, leads to the ending (4).
  const std::pair<int, int> cases[] = {{1, 9}, {5, 9}, {8, 4}};
  for (const auto& [from, to] : cases) {
    SCOPED_TRACE(from);
    Flow t;
    ASSERT_TRUE(t.startIn(from));
    t.frames(2);
    ASSERT_FALSE(t.gctl().eyeCatchActive());
    // Setting the clock 300 seconds past entry runs the time out, which kills the player and
    // starts the transition.
    t.gctl().startTick = t.clock.ticks() - 300000;
    for (int i = 0; i < 300 && !t.gctl().eyeCatchActive(); ++i) t.frames(1);
    EXPECT_EQ(t.gctl().nextScene, to);
    t.frames(24);
    EXPECT_EQ(t.gctl().scene, to);
  }
}
