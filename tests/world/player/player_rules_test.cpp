// The player's rules one at a time: the frame choice, the walking tests at the map's edge
// and under a scripted scroll, platforms, ceilings, exits, pits and the loss of the player.
#include <gtest/gtest.h>

#include <string>

#include "world/player/player_fixture.h"

namespace world_test {

// The tests share the canvas fixture, but each gets a fresh one. Many call a single rule directly,
// so they must set the fields it reads themselves; the others go through step.
class Rules : public PlayerTest {};

// Each row sets the whole state, then checks the frame and the animation counter together. The
// rows also fix which state wins: riding beats being in the air, a ladder beats a slide, and the
// wire counts only with weapon 11.
TEST_F(Rules, FrameChoice) {
  struct Case {
    const char* what;
    int ride, hurt, slide, ladder, weapon, wire, jump, pose, counter, previous, input;
    int frame;
    int counterAfter;
  };
  // The walk changes frame at counters 3, 6, 9 and 12 and holds it in between. Counter 14 goes to
  // 3 rather than 15, so the first-step frame 15 is not repeated. After a landing the counter
  // starts again: with input 4 it goes from 6 to 0 and then to 1.
  const Case cases[] = {
      {"standing", 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0},
      {"standing, shooting", 0, 0, 0, 0, 0, 0, 0, 3, 0, 0, 0, 4, 0},
      {"first step", 0, 0, 0, 0, 0, 0, 0, 0, 1, 0, 4, 15, 2},
      {"first step, shooting", 0, 0, 0, 0, 0, 0, 0, 3, 1, 0, 4, 4, 2},
      {"walk 3", 0, 0, 0, 0, 0, 0, 0, 0, 3, 15, 4, 1, 4},
      {"walk 9", 0, 0, 0, 0, 0, 0, 0, 3, 9, 15, 4, 5, 10},
      {"walk 6", 0, 0, 0, 0, 0, 0, 0, 0, 6, 1, 4, 2, 7},
      {"walk 6, shooting", 0, 0, 0, 0, 0, 0, 0, 1, 6, 1, 4, 8, 7},
      {"walk 12", 0, 0, 0, 0, 0, 0, 0, 0, 12, 2, 4, 3, 13},
      {"walk 12, shooting", 0, 0, 0, 0, 0, 0, 0, 1, 12, 2, 4, 7, 13},
      {"between steps keeps the frame", 0, 0, 0, 0, 0, 0, 0, 0, 7, 2, 4, 2, 8},
      {"the walk cycle wraps after 14", 0, 0, 0, 0, 0, 0, 0, 0, 14, 3, 4, 3, 3},
      {"throwing on foot", 0, 0, 0, 0, 8, 0, 0, 2, 6, 2, 4, 16, 7},
      {"landing clears the counter", 0, 0, 0, 0, 0, 0, 0, 0, 6, 9, 0, 0, 0},
      {"landing from a shot in the air", 0, 0, 0, 0, 0, 0, 0, 0, 6, 10, 4, 0, 1},
      {"in the air", 0, 0, 0, 0, 0, 0, 2, 0, 5, 0, 4, 9, 1},
      {"in the air, shooting", 0, 0, 0, 0, 0, 0, 1, 2, 5, 0, 0, 10, 0},
      {"in the air, throwing", 0, 0, 0, 0, 13, 0, 2, 2, 0, 0, 0, 17, 0},
      {"sliding", 0, 0, 3, 0, 0, 0, 0, 0, 0, 0, 8, 6, 0},
      {"ladder, counter 1", 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 11, 1},
      {"ladder, counter 3", 0, 0, 0, 1, 0, 0, 0, 0, 3, 0, 0, 57, 3},
      {"ladder, counter 4", 0, 0, 0, 1, 0, 0, 0, 0, 4, 0, 0, 57, 4},
      {"ladder, counter 5", 0, 0, 0, 1, 0, 0, 0, 0, 5, 0, 0, 11, 5},
      {"sliding on a ladder", 0, 0, 2, 1, 0, 0, 0, 0, 5, 0, 0, 11, 5},
      {"ladder, shooting", 0, 0, 0, 1, 0, 0, 0, 2, 5, 0, 0, 12, 5},
      {"ladder, throwing", 0, 0, 0, 1, 4, 0, 0, 2, 5, 0, 0, 18, 5},
      {"riding", 5, 0, 0, 0, 0, 0, 2, 0, 0, 9, 0, 0, 0},
      {"riding, shooting", 5, 0, 0, 0, 0, 0, 0, 1, 0, 9, 0, 4, 0},
      {"riding object 1 keeps the frame", 1, 0, 0, 0, 0, 0, 0, 0, 0, 9, 0, 9, 0},
      {"hurt keeps the frame", 0, 16, 0, 0, 0, 0, 0, 0, 0, 13, 4, 13, 0},
      {"hurt 15 is chosen", 0, 15, 0, 0, 0, 0, 0, 0, 0, 13, 0, 0, 0},
      {"wire going up", 0, 0, 0, 0, 11, 1, 2, 0, 0, 0, 0, 23, 0},
      {"wire hanging", 0, 0, 0, 0, 11, 2, 2, 0, 0, 0, 0, 19, 0},
      {"wire hanging, shooting", 0, 0, 0, 0, 11, 3, 2, 1, 0, 0, 0, 20, 0},
      {"wire state with another weapon", 0, 0, 0, 0, 10, 1, 2, 0, 0, 0, 0, 9, 0},
  };
  for (const Case& k : cases) {
    c->rideObj = k.ride;
    player().hurtTimer() = k.hurt;
    c->sliding = k.slide;
    c->onLadder = k.ladder;
    c->weapon = k.weapon;
    c->wireState = k.wire;
    c->wireSubState = 0;
    c->jumpState = k.jump;
    c->shootPose = k.pose;
    c->animCounter = k.counter;
    // The previous frame is an input too: 9 or 10, the air frames, mark a landing, and rows that
    // keep the frame expect this value back.
    c->playerFrame = std::int16_t(k.previous);
    c->inputX = k.input;
    c->PO();
    EXPECT_EQ(c->playerFrame, k.frame) << k.what;
    EXPECT_EQ(c->animCounter, k.counterAfter) << k.what;
  }
}

TEST_F(Rules, LandingEndsASpringJump) {
  c->forcedJump = 2;
  // Frame 9 is the air frame, so the call sees a landing and drops the forced jump.
  c->playerFrame = 9;
  c->PO();
  EXPECT_EQ(c->forcedJump, 0);
}

// Rows 1, 2 and 4 put opposite tiles in the two columns, so reading the wrong column would reverse
// the result. In the free cases one Move changes x by 2 although inputX is -4.
TEST_F(Rules, WalkingLeftTestsTheBorderColumnLeftOfXFour) {
  struct Case {
    const char* what;
    int x;
    bool wallInColumn0;
    bool wallInColumn1;
    int after;
  };
  const Case cases[] = {
      {"x 2 reads column 0: wall", 2, true, false, 2},
      {"x 2 reads column 0: free", 2, false, true, 0},
      {"x 4 reads column 1: wall", 4, true, true, 4},
      {"x 4 reads column 1: free", 4, true, false, 2},
  };
  for (const Case& k : cases) {
    flatRoom();
    // Rows 12 and 13 are the two body rows of a player standing at y = 160.
    for (int row = 12; row <= 13; ++row) {
      c->mapCells[row * c->mapWidth + 0] = k.wallInColumn0 ? 1 : 0;
      c->mapCells[row * c->mapWidth + 1] = k.wallInColumn1 ? 1 : 0;
    }
    player().x() = k.x;
    player().y() = 160;
    c->inputX = -4;
    c->Move(0);
    EXPECT_EQ(player().x(), k.after) << k.what;
  }
}

// With the scroll at 100, lock 1 allows a step left only up to x = 108 and a step right only from
// x = 324. Each limit is tested on both sides. With lock 2 the step left at 150 is allowed.
TEST_F(Rules, ScrollLockKeepsThePlayerWalkingOnlyAtTheScreenEdges) {
  struct Case {
    const char* what;
    int lock, x, input, after;
  };
  const Case cases[] = {
      {"left within 8 of the scroll", 1, 108, -2, 106},
      {"left 9 from the scroll", 1, 109, -2, 109},
      {"left with lock 2", 2, 150, -2, 148},
      {"right at scroll + 223", 1, 323, 2, 323},
      {"right at scroll + 224", 1, 324, 2, 326},
      {"right unlocked", 0, 200, 2, 202},
  };
  for (const Case& k : cases) {
    flatRoom('#', 30);
    c->scrollX = 100;
    c->scrollLock = k.lock;
    player().x() = k.x;
    player().y() = 160;
    c->inputX = k.input;
    c->Move(0);
    EXPECT_EQ(player().x(), k.after) << k.what;
  }
}

TEST_F(Rules, AWallOnTheRightAlignsXToFour) {
  flatRoom();
  // Only the lower body row gets a wall, which is enough to stop the step. The blocked x is then
  // rounded down to a multiple of 4, from 63 to 60.
  c->mapCells[13 * c->mapWidth + 5] = 1;
  player().x() = 63;
  player().y() = 160;
  c->inputX = 2;
  c->Move(0);
  EXPECT_EQ(player().x(), 60);
}

// A platform's speed comes from the motion pack: a wild one moves the player at most a
// screen's width in a frame, and a wall ends the walk where it stands.
TEST_F(Rules, AWildPushIsCutToAScreenAndStopsAtAWall) {
  struct Case {
    const char* what;
    int wallColumn;  // 0: none
    int inputX;
    int after;
  };
  // The cut is 240 pixels: 100 + 240 = 340 to the right and 100 - 240 = -140 to the left, where
  // nothing stops the walk at x = 0. Column 12 begins at player x = 176, so the 16 pixel wide body
  // stops at 160.
  const Case cases[] = {
      {"a screen's width of steps is kept", 0, 240, 340},
      {"one step more is cut", 0, 242, 340},
      {"a wild push is cut", 0, 30000, 340},
      {"a wild push the other way", 0, -30000, -140},
      {"a wall stops it", 12, 30000, 160},
  };
  for (const Case& k : cases) {
    // The room is 40 columns wide so that x = 340 is still on the map.
    flatRoom('#', 40);
    if (k.wallColumn != 0) c->mapCells[13 * c->mapWidth + k.wallColumn] = 1;
    stand(100, 160);
    // Set after stand, because the frame that stand runs resets inputX.
    c->inputX = k.inputX;
    c->PlayerMoveSteps();
    EXPECT_EQ(player().x(), k.after) << k.what;
  }
}

// The body is 16 wide and has to overlap the platform by at least 4 pixels: at x = 72 it reaches
// 88, 4 past the left edge at 84, and at x = 112 it starts 4 before 116. Motion 1208 widens this
// by 10 on each side, to 62..122.
TEST_F(Rules, PlatformLandingMargins) {
  struct Case {
    const char* what;
    int motion, playerX, playerY, top;
    bool lands;
  };
  // A platform centred at x = 100, 32 wide: it spans 84..116 before the margins.
  const Case cases[] = {
      {"left edge just inside", 50, 72, 96, 100, true},
      {"left edge just outside", 50, 71, 96, 100, false},
      {"right edge just inside", 50, 112, 96, 100, true},
      {"right edge just outside", 50, 113, 96, 100, false},
      {"wide platform left, inside", 1208, 62, 96, 100, true},
      {"wide platform left, outside", 1208, 61, 96, 100, false},
      {"wide platform right, inside", 1208, 122, 96, 100, true},
      {"wide platform right, outside", 1208, 123, 96, 100, false},
      {"top within this frame's fall", 50, 100, 95, 100, true},
      {"top past this frame's fall", 50, 100, 94, 100, false},
      {"top 16 above the feet", 50, 100, 116, 100, true},
      {"top 17 above the feet", 50, 100, 117, 100, false},
      {"feet too high on the screen", 50, 100, 8, 10, false},
  };
  for (const Case& k : cases) {
    flatRoom();
    // Clearing every record also wipes the player in slot 0, so the position and energy have to be
    // written again for each case.
    for (auto& o : c->objects) o.clear();
    world::ObjectRecord& p = c->objects[150];
    p.motion() = k.motion;
    p.flags() = 0x40;
    p.x() = 100;
    p.y() = k.top;
    p.frameW() = 32;
    player().x() = k.playerX;
    player().y() = k.playerY;
    player().energy() = 28;
    c->jumpState = 2;
    // With a fall of 5, feet at 95 reach a top of 100 and feet at 94 do not. Feet already below
    // the top still land up to 16 pixels down, at 116.
    c->playerJumpStep = 4;  // a fall of 5 this frame
    const int stands = c->DownHit();
    // Both the result and the y are checked, because a landing has to put the feet exactly on the
    // platform's top.
    EXPECT_EQ(stands == 1 && player().y() == k.top, k.lands) << k.what;
  }
}

TEST_F(Rules, ARidingPlatformCarriesThePlayerAndASpringForcesAJump) {
  flatRoom();
  world::ObjectRecord& lift = c->objects[150];
  lift.motion() = 50;
  lift.flags() = 0x40;
  lift.x() = 100;
  lift.y() = 120;
  lift.frameW() = 32;
  lift.vx() = 2;
  // The player's middle is x + 8, so 92 is centred on the lift at 100.
  player().x() = 92;
  player().y() = 118;
  c->jumpState = 2;
  EXPECT_EQ(c->DownHit(), 1);
  EXPECT_EQ(c->inputX, 2) << "the lift's speed is added to the step";
  EXPECT_EQ(c->onJetFlag, 0);

  // The same object becomes a spring by its motion alone. The player is put back above its top so
  // that the second call finds a landing again, which costs 112 - 104 = 8 of weapon energy 5.
  lift.motion() = 167;
  c->weaponEnergy[5] = 112;
  player().y() = 118;
  c->DownHit();
  EXPECT_EQ(c->springObj, 150);
  EXPECT_EQ(c->forcedJump, 1);
  EXPECT_EQ(c->weaponEnergy[5], 104);
  EXPECT_EQ(c->jumpRowPlayer, 1);
}

// The second frame rises only 4 pixels, from 146 to 142, where a free jump would rise 12. The
// falls are then 12 and 6, the last one cut by the floor at 160.
TEST_F(Rules, AHeadOnTheCeilingStopsTheRise) {
  flatRoom();
  setRow(11, "...######...........");  // bottom at y = 128
  stand(64, 160);
  hold(c->bindJump);
  std::string ys;
  for (int i = 0; i < 4; ++i) {
    step();
    ys += std::to_string(player().y()) + ' ';
  }
  EXPECT_EQ(ys, "146 142 154 160 ")
      << "one rise of 14, the head meets the tiles and is put under them, then the fall";
}

TEST_F(Rules, AJumpNeedsAFreeHeadAndAlignsXToFour) {
  flatRoom();
  // The block covers player x = 48..63. From 67 the jump first rounds x down to 64, just clear of
  // the block, while at 50 the head is under it.
  setRow(12, "....#...............");  // a block over the head at column 4
  stand(67, 160);
  hold(c->bindJump);
  step();
  EXPECT_EQ(c->jumpState, 1);
  EXPECT_EQ(player().x(), 64);

  stand(50, 160);
  // The jump key is still down from the first half. Releasing it for a frame makes the next press
  // a new one, so a missing jump can only be the block's doing.
  letGoAll();
  step();
  hold(c->bindJump);
  step();
  EXPECT_EQ(c->jumpState, 0) << "the second head column is under the block";
}

// Both held keys would act on a free player: right would give 104 and jump would start a rise.
// Instead x goes back 4 to 96, and with the facing turned it goes forward 4 to 100.
TEST_F(Rules, KnockBackPushesAgainstTheFacingAndIgnoresTheKeys) {
  flatRoom();
  stand(100, 160);
  player().hurtTimer() = 20;
  hold(c->bindRight);
  hold(c->bindJump);
  step();
  EXPECT_EQ(player().x(), 96);
  EXPECT_EQ(c->jumpState, 0);
  c->facing = 0;
  step();
  EXPECT_EQ(player().x(), 100);
  player().hurtTimer() = 14;
  letGo(c->bindJump);
  step();
  EXPECT_EQ(player().x(), 104) << "at 14 the keys are back";
}

// A script that writes the control lock (variable 17) holds the player for that many
// frames, counting the frame it was written in, then lets go.
TEST_F(Rules, TheControlLockCountsDownAFrameAtATime) {
  struct Case {
    int lock;
    const char* steps;  // the x change of each frame, right held
  };
  // The first frame counts against the lock, so a lock of n holds the player for n - 1 of these
  // frames: 3 gives two frames of 0 and then a walk of 4. Locks 0 and 1 both leave the player free
  // at once.
  const Case cases[] = {{0, "4 4 4 "}, {1, "4 4 4 "}, {2, "0 4 4 "}, {3, "0 0 4 "}};
  for (const Case& k : cases) {
    flatRoom();
    stand(100, 160);
    hold(c->bindRight);
    // Written after stand, whose own frame would otherwise use up one count.
    c->controlLock = k.lock;
    std::string steps;
    for (int f = 0; f < 3; ++f) {
      const int x = player().x();
      step();
      steps += std::to_string(player().x() - x) + " ";
    }
    EXPECT_EQ(steps, k.steps) << "lock " << k.lock;
    EXPECT_EQ(c->controlLock, 0);
    // Released so that the next case's stand does not walk away from x = 100.
    letGo(c->bindRight);
  }
}

TEST_F(Rules, LadderGrabbedFromEitherColumn) {
  struct Case {
    const char* what;
    int x;
    bool grabs;
    int grabX;
  };
  // The ladder is in column 6, which is player x = 80. A grab works from 76, 4 pixels to its left,
  // and still at 91 but not at 96; wherever it starts, the body is put at 80.
  const Case cases[] = {
      {"body on the ladder's column", 80, true, 80},
      {"right part over it", 91, true, 80},
      {"four pixels short of the next", 76, true, 80},
      {"too far left", 75, false, 75},
      {"too far right", 96, false, 96},
  };
  for (const Case& k : cases) {
    drawMap({
        "....................",
        "....................",
        "....................",
        "....................",
        "......T.............",
        "......H.............",
        "......H.............",
        "......H.............",
        "......H.............",
        "......H.............",
        "####################",
    });
    // stand does not take the player off a ladder, so a grab from the previous case has to be
    // undone here.
    c->onLadder = 0;
    stand(k.x, 160);
    hold(c->bindUp);
    step();
    letGoAll();
    EXPECT_EQ(c->onLadder == 1, k.grabs) << k.what;
    EXPECT_EQ(player().x(), k.grabX) << k.what;
  }
}

TEST_F(Rules, ExitsAndPits) {
  struct Case {
    const char* what;
    int x, y, ladder, scroll, exitByte;
    int direction;  // 0: none taken
    bool lost;
  };
  // Each limit is tested on both sides: y 256 against 255, x -16 against -15, and scroll + 232
  // against scroll + 231. Going up needs a ladder as well. With the map scrolled by 100, up and
  // down use exits 5 and 6 in place of 1 and 2.
  const Case cases[] = {
      {"up a ladder", 64, 0, 1, 0, 1, 1, false},
      {"up a ladder, scrolled", 164, 0, 1, 100, 5, 5, false},
      {"up without a ladder", 64, 0, 0, 0, 1, 0, false},
      {"up with no exit there", 64, 0, 1, 0, 0, 0, false},
      {"down", 64, 256, 0, 0, 2, 2, false},
      {"down, scrolled", 164, 256, 0, 100, 6, 6, false},
      {"a pit", 64, 256, 0, 0, 0, 0, true},
      {"at y 255 still on the map", 64, 255, 0, 0, 0, 0, false},
      {"left", -16, 160, 0, 0, 3, 3, false},
      {"left at -15 stays", -15, 160, 0, 0, 3, 0, false},
      {"right", 332, 160, 0, 100, 4, 4, false},
      {"right at scroll + 231 stays", 331, 160, 0, 100, 4, 0, false},
  };
  for (const Case& k : cases) {
    flatRoom();
    c->gameState = world::state::kPlay;
    c->mapTrailer.fill(0);
    // Exit n is open when trailer byte n - 1 is not zero, so exitByte 5 sets index 4. For exitByte
    // 0 the expression writes 0 at index 0 and every exit stays closed, which turns the fall at y
    // = 256 into a pit.
    c->mapTrailer[k.exitByte - 1 >= 0 ? k.exitByte - 1 : 0] = k.exitByte != 0 ? 9 : 0;
    c->exitDirection = 0;
    c->onLadder = k.ladder;
    c->scrollX = k.scroll;
    player().x() = k.x;
    player().y() = k.y;
    player().energy() = 28;
    c->ExitsAndPits();
    EXPECT_EQ(c->exitDirection, k.direction) << k.what;
    EXPECT_EQ(c->gameState, k.direction != 0 ? world::state::kChangeMap : world::state::kPlay)
        << k.what;
    // A lost player has no energy but is still in the play state; only a taken exit changes the
    // state.
    EXPECT_EQ(player().energy() == 0, k.lost) << k.what;
  }
}

// The spikes carry the player like any floor, so y ends at 160 in all three cases and only the
// energy differs.
TEST_F(Rules, SpikesUnderTheFeetTakeAllEnergyUnlessHurtOrBeforeTheBoss) {
  struct Case {
    const char* what;
    int hurt;
    bool bossRoom;
    bool lost;
  };
  const Case cases[] = {
      {"spikes", 0, false, true},
      {"hurt above y 241", 5, false, false},
      {"boss room before its energy", 0, true, false},
  };
  for (const Case& k : cases) {
    flatRoom('^');
    // Written after flatRoom, which clears all cells. With the boss's energy at 0, this room
    // counts as one whose fight has not begun, and the spikes leave the energy alone.
    if (k.bossRoom) c->mapCells[0] = 0xF0;
    c->bossEnergy = 0;
    player().energy() = 28;
    player().hurtTimer() = k.hurt;
    player().x() = 64;
    player().y() = 150;
    c->jumpState = 2;
    // Three frames are enough for the 10 pixels from 150 to the floor.
    for (int i = 0; i < 3; ++i) step();
    EXPECT_EQ(player().y(), 160) << k.what;
    EXPECT_EQ(player().energy() == 0, k.lost) << k.what;
  }
}

TEST_F(Rules, TheLostPlayerRestartsAfterThirtyFrames) {
  struct Case {
    const char* what;
    int file, lives, y;
    int livesAfter;
    bool explosion;
  };
  // Only file 1 pays a life, and the count stops at -1: 0 goes to -1, and -1 stays there. The last
  // row is lost at y = 250 and gets no explosion.
  const Case cases[] = {
      {"file A keeps its lives", 0, 2, 100, 2, true},
      {"file B loses one", 1, 2, 100, 1, true},
      {"file B at 0 goes below", 1, 0, 100, -1, true},
      {"file B already below", 1, -1, 100, -1, true},
      {"fallen off the screen", 0, 2, 250, 2, false},
  };
  for (const Case& k : cases) {
    flatRoom();
    // Without this, the explosion of an earlier case would still be in slot 160 and fail the last
    // row. It clears the player too, so the fields are set again below.
    for (auto& o : c->objects) o.clear();
    c->gameState = world::state::kPlay;
    c->gameFile = k.file;
    c->lives = k.lives;
    // The count of 30 frames starts from here, so a value left by the previous case would shorten
    // the wait.
    c->lossCounter = 0;
    // The restart map is this byte less one: 12 gives map 11.
    c->mapTrailer[2] = 12;
    player().x() = 64;
    player().y() = k.y;
    player().energy() = 0;
    int frames = 0;
    // The loop ends when PlayerLoss leaves the play state; the bound of 40 lets a player who never
    // restarts fail the count below instead of hanging.
    while (c->gameState == world::state::kPlay && frames < 40) {
      c->PlayerLoss();
      ++frames;
    }
    EXPECT_EQ(frames, 30) << k.what;
    EXPECT_EQ(c->gameState, world::state::kContinue) << k.what;
    EXPECT_EQ(c->mapNo, 11) << k.what << ": the restart map";
    EXPECT_EQ(c->lives, k.livesAfter) << k.what;
    EXPECT_EQ(c->lossFlag, 0) << k.what;
    EXPECT_EQ(c->objects[160].motion() == 2, k.explosion) << k.what;
  }
}

}  // namespace world_test

namespace world_test {

TEST_F(Rules, TheJumpKeyLetsGoOfALadderOnlyWithNoClimbKeyHeld) {
  flatRoom();
  // Column 4 is player x = 48, so the body placed there is on the ladder.
  setRow(10, "....H...............");
  struct Case {
    const char* what;
    bool up;
    bool leaves;
  };
  const Case cases[] = {{"jump alone", false, true}, {"jump with up", true, false}};
  for (const Case& k : cases) {
    c->onLadder = 1;
    c->jumpState = 0;
    // With the latch clear, the held jump key counts as a new press in both cases, so only the up
    // key can make the difference.
    c->jumpLatch = 0;
    player().x() = 48;
    player().y() = 120;
    letGoAll();
    hold(c->bindJump);
    if (k.up) hold(c->bindUp);
    c->PlayerJumpKey();
    EXPECT_EQ(c->onLadder == 0, k.leaves) << k.what;
    // Letting go goes straight to the falling state 2, with no rise through state 1.
    EXPECT_EQ(c->jumpState, k.leaves ? 2 : 0) << k.what;
    if (k.leaves) {
      EXPECT_EQ(c->playerJumpStep, 5) << k.what << ": the fall starts at step 5";
    }
  }
}

}  // namespace world_test
