/*
 * Tests HitBoxSet: add stores boxes with offsets, follow places them against an owner's motion
 * record, test returns the first overlapping box that has damage, and remove drops boxes by shape,
 * kind and damage.
 */
#include "entity/hit_box.h"

#include <gtest/gtest.h>

namespace {

MotionRecord owner(double x, double y, int width, bool mirrored) {
  MotionRecord m;
  m.x = x;
  m.y = y;
  m.width = width;
  m.mirrored = mirrored;
  return m;
}

TEST(HitBoxSet, FollowMirrorsStrikesButNeverTheBody) {
  HitBoxSet set;
  set.add(HitBox::make(10, 0, 32, 32, HIT_BODY, 1));
  set.add(HitBox::make(9, -18, 47, 34, HIT_ATTACK, 20));
  for (bool mirrored : {false, true}) {
    set.follow(owner(100, 50, 48, mirrored));
    // The body box lands on the owner's x of 100 in both facings; its offset of 10 does not show
    // in x.
    EXPECT_EQ(set.boxes()[0].x, 100);
    // Unmirrored the strike sits at 100 + 9. Mirrored it sits at 100 + 48 − 9 − 34 = 105. Either
    // way its y is 50 − 18 = 32.
    EXPECT_EQ(set.boxes()[1].x, mirrored ? 105 : 109);
    EXPECT_EQ(set.boxes()[1].y, 32);
  }
}

TEST(HitBoxSet, FirstOverlappingBoxWithDamageWins) {
  HitBoxSet set;
  set.add(HitBox::make(0, 0, 10, 10, HIT_BODY, 0));
  set.add(HitBox::make(0, 0, 10, 10, HIT_ATTACK, 20));
  set.add(HitBox::make(0, 0, 10, 10, HIT_BODY, 1));
  set.follow(owner(0, 0, 10, false));

  HitBox other = HitBox::make(0, 0, 10, 10, HIT_BODY, 0);
  other.x = 5;
  other.y = 5;
  HitResult r = set.test(other);
  // The body box with damage 0 is passed over, and the strike comes before the later body box.
  EXPECT_EQ(r.kind, HIT_ATTACK);
  EXPECT_EQ(r.damage, 20);

  // x 10 only touches the far edge of 0 to 10, so strict overlap finds nothing.
  other.x = 10;  // touching edges
  EXPECT_EQ(set.test(other).kind, HIT_NONE);
  EXPECT_EQ(HitBoxSet{}.test(other).kind, HIT_NONE);
}

TEST(HitBoxSet, RemoveMatchesShapeKindAndDamageNotOffsets) {
  HitBoxSet set;
  set.add(HitBox::make(1, 2, 47, 34, HIT_ATTACK, 20));
  set.add(HitBox::make(3, 4, 47, 34, HIT_ATTACK, 20));
  set.add(HitBox::make(0, 0, 47, 34, HIT_ATTACK, 19));
  // Both boxes of shape 47 × 34 with kind attack and damage 20 go, whatever their offsets; the box
  // with damage 19 stays.
  set.remove(HitBox::make(9, -18, 47, 34, HIT_ATTACK, 20));
  ASSERT_EQ(set.boxes().size(), 1u);
  EXPECT_EQ(set.boxes()[0].damage, 19);
  HitBoxSet empty;
  empty.remove(set.boxes()[0]);
  EXPECT_TRUE(empty.boxes().empty());
}

}  // namespace
