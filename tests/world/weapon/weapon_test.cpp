// The player's weapons: what a press fires, when it may, the two charge modes, the switch
// order and the refills.
#include <gtest/gtest.h>

#include <string>

#include "world/player/player_fixture.h"
#include "world/weapon/weapon_switch.h"

namespace world_test {

// Starts from a flat room with the player at (100, 160) and 112 energy in every weapon, which is a
// full bar. The expected positions below are worked out from that place.
class Weapons : public PlayerTest {
 protected:
  void SetUp() override {
    PlayerTest::SetUp();
    flatRoom();
    for (int w = 0; w < 15; ++w) c->weaponEnergy[w] = 112;
    stand(100, 160);
  }
  // Presses the fire key for one frame and lets it go for the next.
  void tap() {
    // The second frame, with the key up, matters: it frees the fire latch, without which the next
    // press would be refused.
    hold(c->bindShot);
    step();
    letGo(c->bindShot);
    step();
  }
  // The motions in slots 100 to 199, where the weapons' objects are put, in slot order with a
  // space between them. An empty string means that nothing is out.
  std::string liveMotions() {
    std::string out;
    for (int i = 100; i < 200; ++i) {
      if (c->objects[i].motion() == 0) continue;
      if (!out.empty()) out += ' ';
      out += std::to_string(c->objects[i].motion());
    }
    return out;
  }
  void clearObjects() {
    // Slot 0, the player, is kept. The numbers below refer to slots that have just been wiped, so
    // they must be reset along with them, or a weapon would still count as being out.
    for (int i = 1; i < 900; ++i) c->objects[i].clear();
    c->chargeObj = 0;
    c->supportObj = 0;
    c->shotCount = 0;
    for (int k = 0; k < world::kBalloons; ++k) c->MarkBalloon(k, 0);
    c->wireObj = 0;
    c->wireActive = 0;
    c->wireState = 0;
  }
};

TEST_F(Weapons, EachWeaponsShot) {
  struct Case {
    int weapon, facing;
    int motion, x, y;  // motion 0: no object
    int energyAfter;
  };
  // Facing 1 is right and 0 is left; the buster leaves at x 126 or 100 and 9 above the player's y.
  // Weapon 2 makes no object yet costs 12. Weapons 5, 7 and 9 call in motion 160 at the top, y 0,
  // and the call itself costs nothing.
  const Case cases[] = {
      {0, 1, 20, 126, 151, 112},    {0, 0, 21, 100, 151, 112},    {1, 1, 78, 126, 148, 104},
      {1, 0, 79, 100, 148, 104},    {2, 1, 0, 0, 0, 100},         {3, 1, 96, 116, 148, 104},
      {3, 0, 97, 100, 148, 104},    {4, 1, 28, 108, 136, 100},    {4, 0, 28, 108, 136, 100},
      {5, 1, 160, 132, 0, 112},     {5, 0, 160, 84, 0, 112},      {6, 1, 32, 126, 148, 104},
      {6, 0, 33, 100, 148, 104},    {7, 1, 160, 132, 0, 112},     {7, 0, 160, 76, 0, 112},
      {8, 1, 36, 116, 148, 108},    {8, 0, 37, 100, 148, 108},    {9, 1, 160, 136, 0, 112},
      {9, 0, 160, 76, 0, 112},      {10, 1, 51, 126, 148, 108},   {10, 0, 52, 100, 148, 108},
      {11, 1, 1255, 102, 144, 104}, {11, 0, 1255, 114, 144, 104}, {12, 1, 71, 126, 148, 108},
      {12, 0, 72, 100, 148, 108},   {13, 1, 1204, 132, 151, 104}, {13, 0, 1204, 86, 151, 104},
  };
  for (const Case& k : cases) {
    // Timers, latch and shots out from the case before could hold back the next shot, so each case
    // starts from rest.
    clearObjects();
    c->weapon = k.weapon;
    c->facing = k.facing;
    c->weaponEnergy[k.weapon] = 112;
    c->flashTimer = 0;
    c->autoFireTimer = 0;
    c->balloonCooldown = 0;
    c->fireLatch = 0;
    c->shootPose = 0;
    c->shotCount = 0;
    c->FireWeapon(0);
    const std::string what =
        "weapon " + std::to_string(k.weapon) + " facing " + (k.facing == 1 ? "right" : "left");
    // With the slots just cleared, the shot must take the first weapon slot.
    world::ObjectRecord& shot = c->objects[100];
    EXPECT_EQ(shot.motion(), k.motion) << what;
    if (k.motion != 0) {
      EXPECT_EQ(shot.x(), k.x) << what;
      EXPECT_EQ(shot.y(), k.y) << what;
      EXPECT_EQ(c->shootPose, 5) << what;
    }
    EXPECT_EQ(c->weaponEnergy[k.weapon], k.energyAfter) << what;
    EXPECT_EQ(c->fireLatch, 1) << what;
  }
}

TEST_F(Weapons, WeaponNotes) {
  // Weapon 2 flashes, and while the flash runs or below 12 it fires the buster for free.
  c->weapon = 2;
  // Called directly, without MayFire, so the latch set by the first call does not stop the second.
  c->FireWeapon(0);
  EXPECT_EQ(c->flashTimer, 60);
  c->FireWeapon(0);
  EXPECT_EQ(liveMotions(), "20");
  EXPECT_EQ(c->weaponEnergy[2], 100);
  clearObjects();
  c->flashTimer = 0;
  // One below the 12 that a flash costs.
  c->weaponEnergy[2] = 11;
  c->FireWeapon(0);
  EXPECT_EQ(c->flashTimer, 0);
  EXPECT_EQ(liveMotions(), "20");
  EXPECT_EQ(c->weaponEnergy[2], 11);

  // Weapon 3's barrier follows the player.
  clearObjects();
  c->weapon = 3;
  c->FireWeapon(0);
  EXPECT_EQ(c->chargeObj, 100);
  // The barrier was made at x 116. After the player moves to 60 it must stand at 60 + 8, at the
  // player's own height.
  player().x() = 60;
  c->FollowChargeObj();
  EXPECT_EQ(c->objects[100].x(), 68);
  EXPECT_EQ(c->objects[100].y(), 160);

  // Weapon 4 waits for the auto-fire timer.
  clearObjects();
  c->weapon = 4;
  c->autoFireTimer = 1;
  c->FireWeapon(0);
  EXPECT_EQ(liveMotions(), "");

  // With its support object out, weapon 7 fires the buster from its own place.
  clearObjects();
  player().x() = 100;
  c->weapon = 7;
  c->facing = 0;
  c->FireWeapon(0);
  EXPECT_EQ(c->supportObj, 100);
  // A shot already out would stop a new call for support, but not this buster shot. It leaves from
  // (84, 158), where the player's plain shot to the left would leave from (100, 151).
  c->shotCount = 1;
  c->FireWeapon(0);
  EXPECT_EQ(c->objects[101].motion(), 21);
  EXPECT_EQ(c->objects[101].x(), 84);
  EXPECT_EQ(c->objects[101].y(), 158);

  // A support weapon needs no shot out, and energy.
  clearObjects();
  c->weapon = 9;
  c->shotCount = 1;
  c->FireWeapon(0);
  EXPECT_EQ(liveMotions(), "");
  c->shotCount = 0;
  c->weaponEnergy[9] = 0;
  c->FireWeapon(0);
  EXPECT_EQ(liveMotions(), "");

  // Weapon 11 only from the ground.
  clearObjects();
  c->weapon = 11;
  c->jumpState = 2;
  c->FireWeapon(0);
  EXPECT_EQ(liveMotions(), "");
  c->jumpState = 0;
  c->FireWeapon(0);
  EXPECT_EQ(c->wireActive, 1);
}

// The wire lets go once its object is gone, however it went; another object's removal
// leaves it out.
TEST_F(Weapons, TheWireIsLetGoWhenItsObjectIsGone) {
  c->weapon = 11;
  c->FireWeapon(0);
  ASSERT_EQ(c->wireActive, 1);
  ASSERT_EQ(c->objects[100].motion(), 1255);
  // An object in the next slot that has nothing to do with the wire, to show that DelObj compares
  // the slot and does not let go at any removal.
  c->objects[101].motion() = 20;
  c->DelObj(101);
  EXPECT_EQ(c->wireActive, 1) << "another object went";
  c->objects[100].y() = -20;  // off the top, as a rising wire leaves
  c->DelObj(100);
  EXPECT_EQ(c->wireActive, 0);
  // The weapon button answers again: from 11 the next owned weapon is the buster.
  const std::int32_t colours[4] = {0, 0x111111, 0x222222, 0x333333};
  // The switch recolours entries of this palette, so it needs to exist first.
  c->palettes[2].create(colours, 4);
  // Weapon 11 is the only one owned, so the next one after it is 0.
  c->progressBits = 1u << 11;
  c->shotCount = 0;
  c->fireLatch = 0;
  c->keyLatch = 0;
  hold(c->keyNum6);
  c->WeaponSwitch();
  EXPECT_EQ(c->weapon, 0);
}

TEST_F(Weapons, ThreeBalloonsAtMostAndAPauseBetweenThem) {
  c->weapon = 13;
  c->FireWeapon(0);
  EXPECT_EQ(c->balloonSlot[0], 100);
  EXPECT_EQ(c->balloonCooldown, 8);
  c->FireWeapon(0);
  EXPECT_EQ(liveMotions(), "1204") << "the cooldown runs";
  // No frames are stepped here, so the cooldown does not run down by itself and is zeroed by hand.
  c->balloonCooldown = 0;
  c->scriptVars[140] = 1;  // the first balloon's script says it is out
  c->FireWeapon(0);
  EXPECT_EQ(c->objects[101].motion(), 1212);
  EXPECT_EQ(c->balloonSlot[1], 101);
  c->balloonCooldown = 0;
  c->scriptVars[142] = 1;
  c->FireWeapon(0);
  EXPECT_EQ(c->objects[102].motion(), 1219);
  c->balloonCooldown = 0;
  c->scriptVars[144] = 1;
  c->FireWeapon(0);
  EXPECT_EQ(c->objects[103].motion(), 0) << "a fourth is not placed while three exist";
}

// The balloons mark themselves out, so the limit of three holds without any script's help,
// and a balloon that goes, however it goes, makes room for the next.
TEST_F(Weapons, TheBalloonsKeepTheirOwnCount) {
  c->weapon = 13;
  // Each balloon has its own motion, its own place in balloonSlot and its own script variable:
  // 140, 142 and 144.
  const int motions[3] = {1204, 1212, 1219};
  for (int k = 0; k < 3; ++k) {
    c->balloonCooldown = 0;
    c->FireWeapon(0);
    EXPECT_EQ(c->objects[100 + k].motion(), motions[k]) << "balloon " << k;
    EXPECT_EQ(c->balloonSlot[k], 100 + k) << "balloon " << k;
    EXPECT_NE(c->scriptVars[140 + 2 * k], 0) << "balloon " << k;
  }
  c->balloonCooldown = 0;
  c->FireWeapon(0);
  EXPECT_EQ(c->objects[103].motion(), 0) << "a fourth is not placed while three are out";
  EXPECT_EQ(c->weaponEnergy[13], 112 - 3 * 8) << "and costs nothing";

  // The middle balloon goes, to show that the free place is looked up and not counted. Two are
  // left, and a plain count would make the next one the third, motion 1219; it has to be 1212.
  c->DelObj(101);
  EXPECT_EQ(c->balloonSlot[1], 0);
  EXPECT_EQ(c->scriptVars[142], 0);
  EXPECT_NE(c->scriptVars[140], 0) << "the others stay out";
  c->balloonCooldown = 0;
  c->FireWeapon(0);
  EXPECT_EQ(c->objects[101].motion(), 1212) << "the second balloon again, in the freed slot";

  // Loading the map clears its objects, so the marks must go too, or the player could place no
  // balloon on the new map.
  c->Load_Game();
  for (int k = 0; k < 3; ++k) {
    EXPECT_EQ(c->balloonSlot[k], 0) << "balloon " << k << " went with the map's objects";
    EXPECT_EQ(c->scriptVars[140 + 2 * k], 0) << "balloon " << k;
  }
}

// Each case spoils one condition of a state that is otherwise ready. Several come in pairs around
// a limit: hurt timer 14 and 15, pose 13 and 14, two and three buster shots. Weapon 1 is already
// held back by a single shot.
TEST_F(Weapons, MayFire) {
  struct Case {
    const char* what;
    void (*set)(MyCanvas&);
    bool fires;
  };
  const Case cases[] = {
      {"ready", [](MyCanvas&) {}, true},
      {"knocked back", [](MyCanvas& m) { m.objects[0].hurtTimer() = 15; }, false},
      {"hurt but not knocked back", [](MyCanvas& m) { m.objects[0].hurtTimer() = 14; }, true},
      {"boss room entry", [](MyCanvas& m) { m.gameState = world::state::kBossEntry; }, false},
      {"beaming out", [](MyCanvas& m) { m.gameState = world::state::kBeamOut; }, false},
      {"boss battle", [](MyCanvas& m) { m.gameState = world::state::kBossBattle; }, true},
      {"no energy", [](MyCanvas& m) { m.objects[0].energy() = 0; }, false},
      {"input locked", [](MyCanvas& m) { m.inputLock = 1; }, false},
      {"latched", [](MyCanvas& m) { m.fireLatch = 1; }, false},
      {"pose 13", [](MyCanvas& m) { m.shootPose = 13; }, true},
      {"pose 14", [](MyCanvas& m) { m.shootPose = 14; }, false},
      {"two buster shots out", [](MyCanvas& m) { m.shotCount = 2; }, true},
      {"three buster shots out", [](MyCanvas& m) { m.shotCount = 3; }, false},
      {"one shot of weapon 1 out",
       [](MyCanvas& m) {
         m.weapon = 1;
         m.shotCount = 1;
       },
       false},
      {"sliding", [](MyCanvas& m) { m.sliding = 2; }, false},
      {"leaving", [](MyCanvas& m) { m.stateTimer = 1; }, false},
  };
  for (const Case& k : cases) {
    // Everything a case may have changed is put back before the next one, so that one refusal
    // cannot hide behind another.
    c->gameState = world::state::kPlay;
    player().hurtTimer() = 0;
    player().energy() = 28;
    c->inputLock = 0;
    c->fireLatch = 0;
    c->shootPose = 0;
    c->shotCount = 0;
    c->weapon = 0;
    c->sliding = 0;
    c->stateTimer = 0;
    k.set(*c);
    EXPECT_EQ(c->MayFire(), k.fires) << k.what;
  }
}

TEST_F(Weapons, HoldToChargeTapsReleasesAndFullCharge) {
  c->chargeMode = 0;
  tap();
  EXPECT_EQ(liveMotions(), "20") << "a tap fires one shot";
  EXPECT_EQ(c->chargeTimer, 0);

  struct Case {
    int heldFrames;
    const char* released;
  };
  // The press fires and sets the timer to 2; each further frame held adds one.
  const Case cases[] = {{8, ""}, {9, "22"}, {27, "22"}, {28, "24"}};
  for (const Case& k : cases) {
    clearObjects();
    hold(c->bindShot);
    for (int i = 0; i < k.heldFrames; ++i) step();
    // Takes away the shot that the press itself fired, so that what is seen below came from the
    // release.
    clearObjects();
    letGo(c->bindShot);
    step();
    EXPECT_EQ(liveMotions(), k.released) << k.heldFrames << " frames held";
    EXPECT_EQ(c->chargeTimer, 0);
    step();  // the key up for a frame frees the latch the released shot set
  }
}

// The shot limit holds a press; the charge let go leaves while the tap shot still flies.
TEST_F(Weapons, HoldToChargeLetsTheChargeGoWithTheTapShotStillOut) {
  c->chargeMode = 0;
  struct Case {
    int weapon;
    int shotsOut;  // the limit, reached by the tap shot and its fellows
    const char* released;
  };
  // The first motion is the tap shot and the second the charged one. Twelve more frames after the
  // press bring the timer to 14, inside the middle range.
  const Case cases[] = {{0, 3, "20 22"}, {8, 1, "36 40"}};
  for (const Case& k : cases) {
    clearObjects();
    c->weapon = k.weapon;
    c->fireLatch = 0;
    c->chargeTimer = 0;
    hold(c->bindShot);
    step();
    for (int i = 0; i < 12; ++i) {
      // Set again before every step, so the limit is reached in each frame of the hold, whatever
      // the step does to the count.
      c->shotCount = k.shotsOut;
      step();
    }
    c->shotCount = k.shotsOut;
    EXPECT_FALSE(c->MayFire()) << "a press would be refused, weapon " << k.weapon;
    letGo(c->bindShot);
    step();
    EXPECT_EQ(liveMotions(), k.released) << "weapon " << k.weapon;
    EXPECT_EQ(c->chargeTimer, 0);
  }
}

TEST_F(Weapons, ChargeWhileUpFiresTheChargeOnThePress) {
  c->chargeMode = 1;
  struct Case {
    int upFrames;
    const char* fired;
  };
  // Here the timer counts frames with the key up, and the press spends it. Nine frames are too few
  // and give the plain shot, 10 give motion 22 and 28 give motion 24. The timer stops at 29, so 40
  // frames fire the same shot as 28.
  const Case cases[] = {{9, "20"}, {10, "22"}, {27, "22"}, {28, "24"}, {40, "24"}};
  for (const Case& k : cases) {
    clearObjects();
    c->chargeTimer = 0;
    c->fireLatch = 0;
    letGo(c->bindShot);
    // PlayerShoot alone is called, not a whole frame, so the number of calls is exactly the number
    // of frames counted.
    for (int i = 0; i < k.upFrames; ++i) c->PlayerShoot();
    EXPECT_EQ(c->chargeTimer, std::min(k.upFrames, 29));
    hold(c->bindShot);
    c->PlayerShoot();
    EXPECT_EQ(liveMotions(), k.fired) << k.upFrames << " frames up";
    EXPECT_EQ(c->chargeTimer, 0);
  }
}

TEST_F(Weapons, TheChargingOrbFloatsOverThePlayerUntilTheChargedShotLeaves) {
  c->chargeMode = 1;
  c->weapon = 8;
  step();
  EXPECT_EQ(c->chargeObj, 100);
  EXPECT_EQ(c->objects[100].motion(), 48);
  player().x() = 80;
  // More than enough frames for a full charge. The orb must then be 8 to the right of the player's
  // new x and 40 above: (88, 120).
  for (int i = 0; i < 30; ++i) step();
  EXPECT_EQ(c->objects[100].x(), 88);
  EXPECT_EQ(c->objects[100].y(), 120);
  hold(c->bindShot);
  step();
  EXPECT_EQ(c->chargeObj, 0);
  // The orb is no longer listed: the shot took its place. The charged shot costs 12, where a plain
  // one of weapon 8 costs 4.
  EXPECT_EQ(liveMotions(), "44");
  EXPECT_EQ(c->weaponEnergy[8], 100);
}

TEST_F(Weapons, SwitchOrderOverOwnedWeapons) {
  struct Case {
    const char* what;
    std::uint32_t bits;
    const char* cycle;  // from 0 back to 0
  };
  // Bit n of the mask stands for weapon n. The order is the even numbers upward, then the odd
  // ones, then 0, so weapons 3 and 8 give 0 8 3 0. In 0x4021 bits 0, 5 and 14 are set, and only 5
  // adds a weapon.
  const Case cases[] = {
      {"none", 0, "0 0"},
      {"a new game's spring", 0x4021, "0 5 0"},
      {"all", 0x3FFE, "0 2 4 6 8 10 12 1 3 5 7 9 11 13 0"},
      {"3 and 8", 1u << 3 | 1u << 8, "0 8 3 0"},
      {"12 and 13", 1u << 12 | 1u << 13, "0 12 13 0"},
      {"only odd", 1u << 1 | 1u << 11, "0 1 11 0"},
      {"bits 14 and 15 are no weapons", 1u << 14 | 1u << 15 | 1u << 4, "0 4 0"},
  };
  for (const Case& k : cases) {
    std::string cycle = "0";
    int w = 0;
    // The full cycle takes 14 steps. The bound ends the loop should the order ever fail to come
    // back to 0.
    for (int n = 0; n < 16; ++n) {
      w = world::nextWeapon(w, k.bits);
      cycle += ' ' + std::to_string(w);
      if (w == 0) break;
    }
    EXPECT_EQ(cycle, k.cycle) << k.what;
  }
  EXPECT_EQ(world::nextWeapon(13, 0x3FFE), 0) << "from 13 always back to the buster";
}

TEST_F(Weapons, TheWeaponButtonSwitchesAndClearsTheWeaponObjects) {
  c->progressBits = 1u << 4;
  const std::int32_t colours[4] = {0, 0x111111, 0x222222, 0x333333};
  c->palettes[2].create(colours, 4);
  c->objects[120].motion() = 20;
  c->shotCount = 1;
  hold(c->keyNum6);
  c->WeaponSwitch();
  EXPECT_EQ(c->weapon, 0) << "refused while a weapon object is alive";
  // The object in slot 120 is still there at the second try. It is the shot count that refuses the
  // switch, and the switch itself then clears the slot.
  c->shotCount = 0;
  c->objects[130].motion() = 160;
  c->supportObj = 130;
  c->carriedObj = 140;
  c->objects[140].motion() = 179;
  // The key has been down all along; clearing the latch makes it count as a new press.
  c->keyLatch = 0;
  c->WeaponSwitch();
  EXPECT_EQ(c->weapon, 4);
  EXPECT_EQ(c->carriedObj, 0) << "the vehicle is let go";
  EXPECT_EQ(c->objects[140].motion(), 179) << "and left where it is";
  EXPECT_EQ(c->pickCursor, 4);
  EXPECT_EQ(c->keyLatch, 1);
  EXPECT_EQ(c->objects[120].motion(), 0);
  EXPECT_EQ(c->objects[130].motion(), 0);
  EXPECT_EQ(c->palettes[2].getEntry(1), 0x83D313);
  EXPECT_EQ(c->palettes[2].getEntry(2), 0xFFFFFF);
  // The key is still held and latched. If this call switched, the weapon would go back to 0, as 4
  // is the only one owned.
  c->WeaponSwitch();
  EXPECT_EQ(c->weapon, 4) << "one switch per press";
}

TEST_F(Weapons, RefillsGoOneStepAFrameAndStopAtFull) {
  player().energy() = 24;
  c->energyRefill = 10;
  int frames = 0;
  // From 24 to 28 takes four steps of 1. The fifth finds the bar full and drops the 6 still
  // waiting, which ends the loop; the limit of 20 is for a refill that does not end.
  while (c->energyRefill > 0 && frames < 20) {
    c->EnergyRefillStep();
    ++frames;
  }
  EXPECT_EQ(player().energy(), 28);
  EXPECT_EQ(frames, 5) << "four steps, then the full bar ends it";

  c->weapon = 6;
  c->weaponEnergy[6] = 100;
  c->weaponRefill = 10;
  // A weapon step adds more than 1: ten steps of 1 would leave the energy at 110.
  for (int i = 0; i < 10; ++i) c->WeaponRefillStep();
  EXPECT_EQ(c->weaponEnergy[6], 112);
  EXPECT_EQ(c->weaponRefill, 0);
}

}  // namespace world_test

namespace world_test {

namespace {

// Keeps the rectangles drawn, each with the colour it was drawn in.
class RectRecorder : public GraphicsBrew {
 public:
  // Needs no drawing target, since fillRect is replaced and only writes text.
  RectRecorder() : GraphicsBrew(nullptr) {}
  // Rectangles are added in the order drawn, so a comparison checks the order as well as the
  // colours and sizes. The colour is written in decimal.
  void fillRect(int x, int y, int w, int h) override {
    rects += std::to_string(colour) + ':' + std::to_string(x) + ',' + std::to_string(y) + ',' +
             std::to_string(w) + ',' + std::to_string(h) + ' ';
  }
  std::string rects;
};

// The box that every bar begins with: a white rectangle, then a black one a pixel smaller on each
// side, which leaves a white frame.
constexpr const char* kBox = "16777215:16,228,59,10 0:17,229,57,8 ";

}  // namespace

TEST_F(Weapons, TheChargeBarGrowsAndBlinksWhenFull) {
  struct Case {
    int charge, phase;
    const char* bar;  // after the box
  };
  // The width is 4 plus 2 for each step of charge, up to 55: a charge of 25 gives 54, and 26 would
  // give 56 but stops at 55. The bar blinks at 29 only: in phase 1 it is left out there, while at
  // 28 it is still drawn.
  const Case cases[] = {
      {0, 0, "16770981:18,230,4,6 "},   {10, 1, "16770981:18,230,24,6 "},
      {25, 0, "16770981:18,230,54,6 "}, {26, 0, "16770981:18,230,55,6 "},
      {29, 0, "16770981:18,230,55,6 "}, {29, 1, ""},
      {28, 1, "16770981:18,230,55,6 "},
  };
  c->weapon = 0;
  for (const Case& k : cases) {
    RectRecorder g;
    c->chargeTimer = k.charge;
    c->animPhase = k.phase;
    c->DrawWeaponBar(g);
    EXPECT_EQ(g.rects, std::string(kBox) + k.bar) << "charge " << k.charge;
  }
}

TEST_F(Weapons, EnergyTicksInTheWeaponsColour) {
  struct Case {
    int weapon, energy;
    int ticks;
    unsigned colour;
  };
  // The ticks follow (energy + 1) / 4, rounded down: 3 gives 1 tick, 2 gives none, 7 and 8 both
  // give 2, and a full 112 gives 28. Ticks are 1 wide and 2 apart, so the last of 28 is at x 72,
  // inside the box.
  const Case cases[] = {{6, 112, 28, 0xBCBCBC}, {6, 3, 1, 0xBCBCBC}, {9, 2, 0, 0xDB2B00},
                        {9, 7, 2, 0xDB2B00},    {2, 0, 0, 0},        {10, 8, 2, 0x8B7300}};
  for (const Case& k : cases) {
    RectRecorder g;
    c->weapon = k.weapon;
    c->weaponEnergy[k.weapon] = k.energy;
    c->DrawWeaponBar(g);
    std::string ticks;
    for (int t = 0; t < k.ticks; ++t)
      ticks += std::to_string(k.colour) + ':' + std::to_string(18 + 2 * t) + ",230,1,6 ";
    EXPECT_EQ(g.rects, std::string(kBox) + ticks) << "weapon " << k.weapon << " " << k.energy;
  }
}

}  // namespace world_test
