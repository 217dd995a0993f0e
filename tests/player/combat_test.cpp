/*
 * Tests the machine's swing, gun, damage and special attack by driving a PlayerWorld frame by
 * frame and reading its hit boxes, shots, charge, pictures and recorded sounds. Each test lands
 * the machine on the default flat floor first, so its top stands at kStandingY. Keys set with
 * keys() take effect from the next frame's control step, so a press and its release are each a
 * frame of their own.
 */
#include <gtest/gtest.h>

#include "player_world.h"
#include "shot/shot_arrays.h"

namespace {

// The floor's top is row 14 × 32 = 448, and the 32-pixel-tall box stands on it at y 416.
constexpr double kStandingY = 14 * 32 - 32;

// A 1 x 1 box that can be struck, at a world point.
HitBox probeAt(double x, double y) {
  // The box is made at the local origin and then moved to the world point.
  HitBox box = HitBox::make(0, 0, 1, 1, HIT_BODY, 1);
  box.x = x;
  box.y = y;
  return box;
}

TEST(PlayerSwing, StrikesFromTheSecondFrameToTheSeventeenthOnTheFacingSide) {
  struct Case {
    bool facingLeft;
    double boxLeft;  // relative to the machine's x
  };
  // Facing right, the 34-wide swing box spans 9..43 from x. Mirrored over the machine's 20-pixel
  // width it spans 20−43 = −23 up to 20−9 = 11, which gives the second case.
  for (const Case c : {Case{false, 9}, Case{true, 20 - 34 - 9}}) {
    PlayerWorld world;
    world.land();
    Player& player = world.player();
    player.x = 400;
    player.mirrored = c.facingLeft;
    world.frames(1);
    const size_t soundsBefore = world.test.audio.events.size();

    world.keys({SLOT_B2});
    world.frames(1);
    world.keys({});
    // The probe sits on the swing box's last column (boxLeft + 33) and 46 pixels below its top.
    // Facing right that is (442, 444).
    const HitBox probe = probeAt(400 + c.boxLeft + 33, kStandingY - 18 + 46);
    for (int frame = 1; frame <= 18; ++frame) {
      world.frames(1);
      const char* picture = frame <= 5    ? "meca_a1.png"
                            : frame <= 11 ? "meca_a2.png"
                            : frame <= 17 ? "meca_a3.png"
                                          : "meca_s.png";
      EXPECT_EQ(world.pictureFile(), picture) << frame;
      // The box joins in the first frame but is only placed, and can only strike, from the
      // next one; the eighteenth frame withdraws it.
      const bool striking = frame >= 2 && frame <= 17;
      // The body box is always there; the swing box is the second while it strikes.
      ASSERT_EQ(player.hitBoxes.boxes().size(), striking ? 2u : 1u) << frame;
      // The charge is cleared each frame, so the check below sees only this frame's landed strike.
      world.game().charge = 0;
      EXPECT_EQ(player.testBoxes(probe).kind, striking ? HIT_ATTACK : HIT_NONE) << frame;
      EXPECT_EQ(world.game().charge, striking ? 2 : 0) << "a landed strike charges";
      if (striking) {
        const HitBox& swing = player.hitBoxes.boxes()[1];
        EXPECT_EQ(swing.x, 400 + c.boxLeft);
        EXPECT_EQ(swing.y, kStandingY - 18);
        // One pixel past the box's last column, so the box is exactly 34 wide.
        EXPECT_EQ(player.testBoxes(probeAt(swing.x + 34, swing.y)).kind, HIT_NONE);
      }
    }
    EXPECT_EQ(player.attackMode, ATTACK_NONE);
    EXPECT_EQ(world.test.audio.events.size(), soundsBefore + 1) << "one swing sound";
  }
}

// Button 4 switches to the gun. Each shot takes 2 held frames and then 6 released ones.
TEST(PlayerGun, FiresForwardAndAtMostFiveShotsFly) {
  PlayerWorld world;
  world.land();
  Game& game = world.game();
  world.keys({SLOT_B4});
  world.frames(1);
  ASSERT_FALSE(world.player().meleeSelected);

  for (int shot = 1; shot <= 5; ++shot) {
    world.keys({SLOT_B2});
    world.frames(2);
    EXPECT_EQ(world.pictureFile(), "meca_ad.png");
    world.keys({});
    world.frames(6);
    EXPECT_EQ(game.bctl.countOwned(4, 0), shot);
  }
  // Fired at the box's right edge and a third of the way down, moving right.
  const auto& shots = game.bctl.shots().of<4>();
  EXPECT_EQ(shots[0].y, kStandingY + 8);
  EXPECT_EQ(shots[0].vx, 5);
  // The fifth shot started at the box's right edge, 160 + 20, and has moved seven steps of 5
  // pixels.
  EXPECT_EQ(shots[4].x, 160 + 20 + 7 * 5);
  const std::vector<std::string> sounds = world.test.audio.events;
  // The last sound is the shot's, and it was heard once per shot.
  EXPECT_EQ(std::count(sounds.begin(), sounds.end(), sounds.back()), 5);

  // A sixth press with five shots flying gives no shot, no firing picture and no sound.
  world.keys({SLOT_B2});
  for (int frame = 0; frame < 6; ++frame) {
    world.frames(1);
    EXPECT_NE(world.pictureFile(), "meca_ad.png");
  }
  EXPECT_EQ(game.bctl.countOwned(4, 0), 5);
  EXPECT_EQ(world.test.audio.events, sounds) << "no sound either";
  EXPECT_EQ(world.player().attackMode, ATTACK_NONE) << "the press is used up";
}

TEST(PlayerGun, FacingLeftFiresFromJustLeftOfTheBox) {
  PlayerWorld world;
  world.land();
  world.player().x = 400;
  world.player().mirrored = true;
  world.keys({SLOT_B4});
  world.frames(1);
  world.keys({SLOT_B2});
  world.frames(2);
  const auto& shots = world.game().bctl.shots().of<4>();
  ASSERT_EQ(shots.size(), 1u);
  EXPECT_LT(shots[0].vx, -4.99);
  // Spawned 16 pixels left of x and already moved one step, so x = 400 − 16 + vx.
  EXPECT_NEAR(shots[0].x, 400 - 16 + shots[0].vx, 1e-9);
}

// Two bullets that do not move, over the standing machine and wide enough to keep touching it
// while it is knocked back.
void standInTwoBullets(Game& game) {
  // Two identical bullets at (130, 400) with no speed, so they stay over the machine and test that
  // a frame counts only one hit.
  for (int i = 0; i < 2; ++i) game.bctl.fire(7, 1, 130, 400, 0, 0);
}

TEST(PlayerDamage, AHitStunsBlinksAndProtectsForSixtySixFrames) {
  PlayerWorld world;
  world.land();
  Player& player = world.player();
  standInTwoBullets(world.game());
  world.frames(1);
  ASSERT_EQ(player.hp, 4) << "of two bullets touching, only the first counts";
  EXPECT_EQ(world.game().charge, 2);
  for (int frame = 1; frame <= 67; ++frame) {
    world.frames(1);
    EXPECT_EQ(player.stunned, frame <= 23) << frame;
    if (frame <= 23) {
      EXPECT_EQ(world.pictureFile(), "meca_damage.png") << frame;
    }
    // After the hit the machine blinks until frame 54. The still-present bullets hit again at
    // frame 67, which makes hp 3 and starts blinking again.
    EXPECT_EQ(player.blink.blinking, frame < 54 || frame == 67)
        << "blinking again after the next hit";
    EXPECT_EQ(player.hp, frame < 67 ? 4 : 3) << frame;
  }
  EXPECT_EQ(player.x, 160 - 23) << "knocked back a pixel for every stunned frame";
}

TEST(PlayerDamage, AHitStopsARunningSwing) {
  PlayerWorld world;
  world.land();
  Player& player = world.player();
  world.keys({SLOT_B2});
  world.frames(3);
  ASSERT_EQ(player.hitBoxes.boxes().size(), 2u);
  standInTwoBullets(world.game());
  world.frames(1);
  EXPECT_EQ(player.hp, 4);
  EXPECT_EQ(player.hitBoxes.boxes().size(), 1u);
  // The hit drops the swing box while the attack mode stays at ATTACK_SWING.
  EXPECT_EQ(player.attackMode, ATTACK_SWING) << "the swing goes on after the stun, boxless";
}

TEST(PlayerSpecial, FiresWhenButtonsThreeAndFourAreBothHeldWithAFullCharge) {
  // 15 is a full charge; 14 is one short.
  for (int charge : {14, 15}) {
    PlayerWorld world;
    world.land();
    Game& game = world.game();
    game.charge = charge;
    world.keys({SLOT_B4});
    world.frames(1);
    world.keys({SLOT_B4, SLOT_B3});
    world.frames(1);
    // Button 3's press dashes that frame, and the special follows a frame later.
    EXPECT_EQ(world.player().moveMode, MODE_DASHING) << "the press of button 3 dashes";
    EXPECT_EQ(game.bctl.count(5), 0);
    world.frames(1);
    const bool fired = charge == 15;
    EXPECT_EQ(game.bctl.count(5), fired ? 1 : 0) << charge;
    EXPECT_EQ(game.bctl.count(6), fired ? 1 : 0) << charge;
    // Firing spends the whole charge; a short charge is left untouched.
    EXPECT_EQ(game.charge, fired ? 0 : charge);
  }
}

}  // namespace
