#pragma once
#include <array>

// The player's picture slots, loaded in this order.
enum PlayerPicture {
  PIC_STAND = 0,
  PIC_WALK = 1,  // two pictures: walking, first and second
  PIC_DASH = 3,
  PIC_SWING = 4,  // three pictures: the steps of a swing
  PIC_SHOOT = 7,
  PIC_DAMAGE = 8,
  PIC_HP_GAUGE = 9,       // six pictures: hit points 0 to 5
  PIC_CHARGE_GAUGE = 15,  // six pictures: charge levels 0 to 5
  PIC_DYING_FIRST = 21,
  PIC_DYING_EVEN = 22,
  PIC_DYING_ODD = 23,
  PIC_WEAPON_MELEE = 24,
  PIC_WEAPON_GUN = 25,
  kPlayerPictureCount = 26,
};

inline constexpr int kWalkPictures = 2;

inline constexpr std::array<const char*, kPlayerPictureCount> kPlayerPictureFiles = {
    "meca_s.png",  "meca_w1.png",    "meca_w2.png",    "meca_d1.png",     "meca_a1.png",
    "meca_a2.png", "meca_a3.png",    "meca_ad.png",    "meca_damage.png", "milk0.png",
    "milk1.png",   "milk2.png",      "milk3.png",      "milk4.png",       "milk5.png",
    "milk0.png",   "kofe1.png",      "kofe2.png",      "kofe3.png",       "kofe4.png",
    "kofe5.png",   "meca_deth1.png", "meca_deth2.png", "meca_deth3.png",  "weapon1.png",
    "weapon2.png",
};
