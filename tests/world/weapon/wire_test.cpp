// The wire: it bites what a player could stand on, reels the player up under it and holds
// them there until a jump lets go; one that bites nothing lets the player go when it leaves.
#include <gtest/gtest.h>

#include <string>

#include "world/player/player_fixture.h"
#include "world/player/player_numbers.h"

namespace world_test {

namespace {

constexpr int kWireRise = -8;  // the wire's own speed, which its script gives it

}  // namespace

class Wire : public PlayerTest {
 protected:
  void SetUp() override {
    PlayerTest::SetUp();
    c->weapon = 11;
    c->weaponEnergy[11] = 112;
  }
  // A room 20 wide with `ceiling` along map row 8 (world y 64..79) and the floor at y 160;
  // `lowCell`, when given, puts a solid cell at map row 11 (y 112..127) in that column.
  void room(char ceiling, int lowCell = -1) {
    const std::string e(20, '.');
    const std::string top(20, ceiling);
    std::string low = e;
    if (lowCell >= 0) low[std::size_t(lowCell)] = '#';
    const std::string floor(20, '#');
    drawMap({e.c_str(), e.c_str(), e.c_str(), e.c_str(), top.c_str(), e.c_str(), e.c_str(),
             low.c_str(), e.c_str(), e.c_str(), floor.c_str()});
    stand(100, 160);
  }
  world::ObjectRecord& wire() { return c->objects[c->wireObj]; }
  // Fires the wire and gives it the box and the speed that its script gives it.
  void fire() {
    c->FireWeapon(0);
    ASSERT_NE(c->wireObj, 0);
    wire().boxY() = -16;
    wire().vy() = kWireRise;
  }
  // One play frame: the wire moves as the object pass moves it, then the player's turn.
  void frame() {
    if (c->wireObj != 0) wire().y() += wire().vy();
    step();
  }
  // Frames until the wire stops flying (at most `limit`); how many it took.
  int flyUntilItBites(int limit = 20) {
    int n = 0;
    while (c->wireState == 1 && c->wireObj != 0 && n < limit) {
      frame();
      ++n;
    }
    return n;
  }
  int reelUntilHanging(int limit = 30) {
    int n = 0;
    while (c->wireState == 3 && n < limit) {
      frame();
      ++n;
    }
    return n;
  }
};

TEST_F(Wire, ItBitesWhatAPlayerCouldStandOnAndAJumpFromTheHangLetsGo) {
  struct Case {
    const char* what;
    char ceiling;
    int landsAt;  // the player's y once the jump from the hang has come down
  };
  const Case cases[] = {
      {"a solid ceiling: the jump bumps it and falls back", '#', 160},
      {"a girder that lets a head through: the jump climbs onto it", 'T', 64},
  };
  for (const Case& k : cases) {
    c->weaponEnergy[11] = 112;
    room(k.ceiling);
    fire();
    EXPECT_EQ(c->weaponEnergy[11], 104) << k.what;
    flyUntilItBites();
    EXPECT_EQ(c->wireState, 3) << k.what << ": the wire bit";
    EXPECT_EQ(wire().y() + wire().boxY(), 80) << k.what << ": its tip at the ceiling's underside";
    // The first pull comes in the frame it bites: 48 pixels in six pulls of 8.
    EXPECT_EQ(reelUntilHanging(), 5) << k.what << ": reeled in 8 pixels a frame";
    EXPECT_EQ(c->wireState, 2) << k.what;
    EXPECT_EQ(player().y(), 112) << k.what << ": hanging with the hands at the hook";
    for (int n = 0; n < 10; ++n) frame();
    EXPECT_EQ(player().y(), 112) << k.what << ": the hang holds";
    EXPECT_EQ(c->wireActive, 1) << k.what;

    hold(c->bindJump);
    frame();
    EXPECT_EQ(c->wireObj, 0) << k.what << ": the jump let go of the wire";
    EXPECT_EQ(c->wireActive, 0) << k.what;
    EXPECT_EQ(c->wireState, 0) << k.what;
    for (int n = 0; n < 40; ++n) frame();
    letGo(c->bindJump);
    EXPECT_EQ(player().y(), k.landsAt) << k.what;
    EXPECT_EQ(c->jumpState, 0) << k.what << ": standing";
    c->fireLatch = 0;
  }
}

TEST_F(Wire, TheReelStopsWhereTheHeadMeetsACeilingOverItsOtherColumn) {
  // The player at x 100 covers columns 7 and 8; the wire, at x 102, flies up column 7.
  room('#', 8);
  fire();
  flyUntilItBites();
  reelUntilHanging();
  EXPECT_EQ(c->wireState, 2);
  EXPECT_EQ(player().y(), 152) << "one step of the reel, then the low cell over column 8";
}

TEST_F(Wire, ANewMapsObjectsTakeTheWireWithThem) {
  room('#');
  fire();
  flyUntilItBites();
  reelUntilHanging();
  ASSERT_EQ(c->wireState, 2);
  c->Load_Game();
  EXPECT_EQ(c->wireObj, 0);
  EXPECT_EQ(c->wireActive, 0);
  EXPECT_EQ(c->wireState, 0) << "no longer hanging from a wire the map change cleared";
  frame();
  EXPECT_GT(player().y(), 112) << "falling";
}

// What else ends the hang: a hit, as it throws the player off a ladder, and another weapon
// picked in the weapon menu, which has no hanging pose of its own.
TEST_F(Wire, AHitOrAnotherWeaponLetsGoOfTheHang) {
  struct Case {
    const char* what;
    void (*end)(MyCanvas&);
  };
  const Case cases[] = {
      {"hit", [](MyCanvas& m) { m.objects[1].damageClass() = 7; }},
      {"weapon 0 picked", [](MyCanvas& m) { m.weapon = 0; }},
  };
  for (const Case& k : cases) {
    room('#');
    c->wireObj = 0;
    c->wireState = 0;
    c->wireActive = 0;
    c->weapon = 11;
    c->fireLatch = 0;
    fire();
    flyUntilItBites();
    reelUntilHanging();
    ASSERT_EQ(c->wireState, 2) << k.what;
    c->damageTable.assign(26 * 20, 0);
    c->damageTable[7 * 26 + 1] = 2;
    world::ObjectRecord& enemy = c->objects[1];
    enemy.clear();
    k.end(*c);
    if (enemy.damageClass() != 0) {
      enemy.motion() = 300;
      enemy.x() = player().x();
      enemy.y() = player().y();
      enemy.boxX() = -8;
      enemy.boxY() = -16;
      enemy.boxW() = 16;
      enemy.boxH() = 16;
      c->Hit(1);
      ASSERT_EQ(player().hurtTimer(), 20) << k.what;
      player().hurtTimer() = 0;
    }
    frame();
    EXPECT_EQ(c->wireState, 0) << k.what;
    EXPECT_EQ(c->wireObj, 0) << k.what;
    EXPECT_NE(c->playerFrame, world::player::frame::kHang) << k.what << ": no longer hanging";
    EXPECT_GT(player().y(), 112) << k.what << ": falling";
    enemy.clear();
  }
}

TEST_F(Wire, AWireThatBitesNothingLetsThePlayerGoWhenItLeaves) {
  room('.');
  fire();
  hold(c->bindRight);
  frame();
  EXPECT_EQ(player().x(), 100) << "the wire is fired standing";
  c->fireLatch = 0;
  c->FireWeapon(0);
  EXPECT_EQ(c->objects[101].motion(), 0) << "one wire at a time";
  EXPECT_EQ(c->weaponEnergy[11], 104);
  EXPECT_EQ(flyUntilItBites(), 20) << "nothing to bite up to the rows above the screen";
  c->DelObj(c->wireObj);  // off the top of the screen
  EXPECT_EQ(c->wireState, 0);
  EXPECT_EQ(c->wireActive, 0);
  frame();
  EXPECT_GT(player().x(), 100) << "free to walk again";
}

}  // namespace world_test
