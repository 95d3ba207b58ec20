/*
 * Runs the contact pass for a target and a shot and checks what becomes of both, along with linked
 * parts, score, drops and effects. The weapon in hand and the shot's motion pick a byte of the
 * target's damage row; that damage then decides the target's energy and reaction and whether the
 * shot goes on. Target and shot usually stand in slots 1 and 2, away from the player so that no
 * touch interferes. Tests of drops use slots 10 and 11, which leaves slot 1 free for the dropped
 * item, and effects are looked for from slot 100.
 */
#include <gtest/gtest.h>

#include <limits>
#include <memory>

#include "hit_fixture.h"

namespace {

using hit_test::HitTest;
using hit_test::kEnemy;
namespace damage = world::damage;
namespace state = world::state;

// The damage-table row that the targets here use unless a case names another class.
constexpr int kShotClass = 5;

// A target in slot 1 and a shot in slot 2 at the same place, away from the player.
class ShotTest : public HitTest {
 protected:
  // put() clears the slot first, so calling this again also drops the hurt timer and reactions
  // left by an earlier shot. Further fields have to be set on the returned record, after the call.
  world::ObjectRecord& target(int energy = 20, int damageClass = kShotClass) {
    return put(1, kEnemy, 200, 100, damageClass, energy);
  }
  world::ObjectRecord& shot(int motion) { return put(2, motion, 200, 100); }
  // How much weapon `w`'s plain shot hurts the test class.
  void weaponDamage(int w, int d) { row(kShotClass, damage::kWeaponDamage + w, d); }
};

TEST_F(ShotTest, DamageComesFromTheWeaponOrTheChargedShotsByte) {
  struct Case {
    int weapon, motion, byte;
  };
  // A plain shot reads byte 3 + weapon, so weapon 8 reads 11 and weapon 13 reads 16. Charged shots
  // have bytes of their own, picked by motion: 19 and 20 for weapon 0, 21 and 22 for weapon 8.
  // Motion 49 reads 21 although 44 and 47 read 22, so the motions of one charge level are not a
  // single run.
  const Case cases[] = {
      {0, 20, 3},  {0, 21, 3},  {0, 22, 19},  {0, 23, 19}, {0, 24, 20}, {0, 25, 20},
      {8, 36, 11}, {8, 40, 21}, {8, 43, 21},  {8, 49, 21}, {8, 44, 22}, {8, 47, 22},
      {8, 50, 22}, {6, 32, 9},  {13, 90, 16}, {1, 78, 4},
  };
  // Each byte holds its own index, so the energy lost names the byte that was read: 78 left of 100
  // means byte 22.
  for (int b = 3; b < damage::kRowBytes; ++b) row(kShotClass, b, b);
  for (const Case& k : cases) {
    canvas->weapon = k.weapon;
    target(100);
    shot(k.motion);
    canvas->Hit(1);
    EXPECT_EQ(obj(1).energy(), 100 - k.byte) << "weapon " << k.weapon << " motion " << k.motion;
  }
}

TEST_F(ShotTest, OnlyAShotAndANonShotFormAPair) {
  struct Case {
    const char* what;
    int otherMotion;
    bool hurt;
  };
  // Motions 20 to 99 count as weapon objects. 21 and 99 lie inside that range and 19 and 100 just
  // outside it, so moving either bound by one changes a row.
  const Case cases[] = {
      {"two weapon objects", 21, false}, {"the last weapon object", 99, false},
      {"a support object", 100, true},   {"the last support object", 129, true},
      {"an enemy", kEnemy, true},        {"motion 19", 19, true},
  };
  weaponDamage(0, 2);
  for (const Case& k : cases) {
    put(1, k.otherMotion, 200, 100, kShotClass, 10);
    shot(20);
    canvas->Hit(1);
    EXPECT_EQ(obj(1).energy(), k.hurt ? 8 : 10) << k.what;
  }
}

TEST_F(ShotTest, ExcludedTargetsAndMotion2347OnMap157AreNotHit) {
  struct Case {
    const char* what;
    int motion, flags, map;
    bool hurt;
  };
  // Two runs are tried at both ends, 1191 to 1198 and 1727 to 1729, with neighbours that can still
  // be hit. The flag excludes an ordinary enemy by itself, while motion 2347 is spared on one map
  // and hurt on another.
  const Case cases[] = {
      {"motion 154", 154, 0, 1, false},
      {"motion 158", 158, 0, 1, false},
      {"motion 314", 314, 0, 1, false},
      {"motion 1190", 1190, 0, 1, true},
      {"motion 1191", 1191, 0, 1, false},
      {"motion 1198", 1198, 0, 1, false},
      {"motion 1199", 1199, 0, 1, true},
      {"motion 1726", 1726, 0, 1, true},
      {"motion 1727", 1727, 0, 1, false},
      {"motion 1729", 1729, 0, 1, false},
      {"flag 0x200", kEnemy, 0x200, 1, false},
      {"motion 2347 on map 157", 2347, 0, 157, false},
      {"motion 2347 elsewhere", 2347, 0, 156, true},
  };
  weaponDamage(0, 2);
  for (const Case& k : cases) {
    canvas->mapNo = k.map;
    // The flags are written after put(), which clears the record, so a flag from the previous case
    // does not linger.
    put(1, k.motion, 200, 100, kShotClass, 10).flags() = k.flags;
    shot(20);
    canvas->Hit(1);
    EXPECT_EQ(obj(1).energy(), k.hurt ? 8 : 10) << k.what;
  }
}

TEST_F(ShotTest, NoShotCountsWhileThePlayerHasNoEnergy) {
  weaponDamage(0, 2);
  // The row would take 2 from the target, so the 10 left below shows that the shot was ignored.
  player().energy() = 0;
  target(10);
  shot(20);
  canvas->Hit(1);
  EXPECT_EQ(obj(1).energy(), 10);
}

// The shielded target touches the player with contact damage: the shield ends the pass
// before the player's contact in every case.
TEST_F(ShotTest, Shields) {
  struct Case {
    const char* what;
    int weapon, shotMotion, shotReaction;
    int shotAfter;  // the shot's motion afterwards (0 = deleted)
    int spark;      // the effect left from slot 100, 0 for none
  };
  // react(0) holds reaction 24, as motion plus one: 61 turns the shot into motion 60, and 0
  // deletes it. Weapon 4 keeps its motion and the target loses nothing.
  const Case cases[] = {
      {"weapon 4: nothing at all", 4, 28, 0, 28, 0},
      {"a shot with reaction 24 takes it", 0, 20, 61, 60, 0},
      {"a shot without one disappears", 0, 20, 0, 0, 0},
      {"the weapon 8 orb bursts", 8, 48, 0, 0, 114},
  };
  weaponDamage(0, 2);
  weaponDamage(4, 2);
  weaponDamage(8, 2);
  // Both targets stand on the player, so a pass that went on past the shield would take 4 from the
  // 28 energy checked below.
  row(kShotClass, damage::kContactDamage, 4);
  for (const Case& k : cases) {
    // The effect of an earlier case would otherwise be taken for this one's.
    for (int s = 100; s < 110; ++s) obj(s).clear();
    canvas->weapon = k.weapon;
    world::ObjectRecord& t = put(1, kEnemy, 108, 100, kShotClass, 10);
    t.flags() = 0x80;
    world::ObjectRecord& s = put(2, k.shotMotion, 108, 100);
    s.react(0) = k.shotReaction;
    // Links the orb in slot 2 as the charge object; its burst has to clear the link as well as the
    // slot.
    canvas->chargeObj = k.shotMotion == 48 ? 2 : 0;
    put(3, kEnemy, 108, 100, kShotClass, 10);  // a second target behind the shield
    canvas->Hit(1);
    EXPECT_EQ(obj(1).energy(), 10) << k.what;
    EXPECT_EQ(obj(2).motion(), k.shotAfter) << k.what;
    EXPECT_EQ(obj(100).motion(), k.spark) << k.what;
    if (k.spark != 0) {
      EXPECT_EQ(obj(100).x(), 108) << k.what;
      EXPECT_EQ(canvas->chargeObj, 0) << k.what;
    }
    EXPECT_EQ(player().energy(), 28) << k.what << ": no contact after a shield";
  }
}

TEST_F(ShotTest, TheWeapon8OrbBurstsTowardsTheFacing) {
  weaponDamage(8, 2);
  canvas->weapon = 8;
  // The fixture's facing of 1 gives effect 114; 0 gives 115.
  canvas->facing = 0;
  target(10).flags() = 0x80;
  shot(49);
  canvas->Hit(1);
  EXPECT_EQ(obj(100).motion(), 115);
}

TEST_F(ShotTest, HurtTimersReachTheLinkedParts) {
  struct Case {
    const char* what;
    int state, weapon, shotMotion;
    int timer, earlierPart, laterPart;
  };
  // In play the part in the slot after the target ends with one more than the target, 4 against 3
  // or 7 against 6, while the part before it ends equal. In the boss battle the weapon makes no
  // difference and all three get 12.
  const Case cases[] = {
      {"in play", state::kPlay, 0, 20, 3, 3, 4},
      {"weapon 4 in play", state::kPlay, 4, 28, 6, 6, 7},
      {"in the boss battle", state::kBossBattle, 0, 20, 12, 12, 12},
      {"weapon 4 in the boss battle", state::kBossBattle, 4, 28, 12, 12, 12},
  };
  weaponDamage(0, 2);
  weaponDamage(4, 2);
  for (const Case& k : cases) {
    canvas->gameState = k.state;
    canvas->weapon = k.weapon;
    // The target sits in slot 5 so that one linked object lies below it and one above.
    put(5, kEnemy, 200, 100, kShotClass, 10);
    // The parts stand at (40, 40), out of the shot's reach, so a timer on them can only come
    // through the link. The link is followed in both directions, by parent() and by child().
    put(3, kEnemy, 40, 40).parent() = 5;  // a part spawned by the target
    put(8, kEnemy, 40, 40).child() = 5;   // the object that spawned the target
    put(9, kEnemy, 40, 40);               // not linked
    put(10, k.shotMotion, 200, 100);
    canvas->Hit(5);
    EXPECT_EQ(obj(5).hurtTimer(), k.timer) << k.what;
    EXPECT_EQ(obj(3).hurtTimer(), k.earlierPart) << k.what;
    EXPECT_EQ(obj(8).hurtTimer(), k.laterPart) << k.what;
    EXPECT_EQ(obj(9).hurtTimer(), 0) << k.what;
  }
}

TEST_F(ShotTest, AHurtTargetLetsShotsPass) {
  weaponDamage(0, 2);
  // A timer of 1, the lowest that counts as hurt, is enough to let the shot through.
  target(10).hurtTimer() = 1;
  shot(20);
  canvas->Hit(1);
  EXPECT_EQ(obj(1).energy(), 10);
  EXPECT_EQ(obj(2).motion(), 20) << "the shot goes on";
}

// Only the energy step needs energy in the rules as written, which would destroy a target
// with none again at every shot (score, drops, its end reaction); such a target is left
// alone and the shot passes, as through a hurt one.
TEST_F(ShotTest, ATargetWithoutEnergyLetsShotsPass) {
  weaponDamage(0, 2);
  // A destruction would add 500 to the score, which the last check would show.
  row(kShotClass, 2, 5);  // the score byte
  target(0);
  shot(20);
  canvas->score = 0;
  canvas->Hit(1);
  EXPECT_EQ(obj(1).motion(), kEnemy) << "no end reaction";
  EXPECT_EQ(obj(1).energy(), 0);
  EXPECT_EQ(obj(2).motion(), 20) << "the shot goes on";
  EXPECT_EQ(canvas->score, 0);
}

TEST_F(ShotTest, WhichShotsSurviveAHit) {
  struct Case {
    const char* what;
    int weapon, shotMotion, energy;
    bool survives;
  };
  // Weapons 4 and 10 go on through a target that lives. A full charge and weapon 8's shots go on
  // only when the target is destroyed, and the buster's plain and half-charged shots are used up
  // even then.
  const Case cases[] = {
      {"buster, target left alive", 0, 20, 10, false},
      {"buster, target destroyed", 0, 20, 1, false},
      {"full charge, alive", 0, 24, 10, false},
      {"full charge, destroyed", 0, 25, 1, true},
      {"half charge, destroyed", 0, 22, 1, false},
      {"weapon 8, alive", 8, 36, 10, false},
      {"weapon 8, destroyed", 8, 36, 1, true},
      {"weapon 8 full charge, destroyed", 8, 44, 1, true},
      {"weapon 10, alive", 10, 51, 10, true},
      {"weapon 4, alive", 4, 28, 10, true},
      {"weapon 6, destroyed", 6, 32, 1, false},
  };
  // With 2 in each damage byte, all weapons and charges hurt alike: a target of 10 keeps 8, a
  // target of 1 is destroyed.
  for (int b = 3; b < damage::kRowBytes; ++b) row(kShotClass, b, 2);
  for (const Case& k : cases) {
    canvas->weapon = k.weapon;
    world::ObjectRecord& t = target(k.energy);
    // Destruction takes react(0) and leads to motion 400; a hit that is survived takes react(1)
    // and leads to 500.
    t.react(0) = 401;
    t.react(1) = 501;
    shot(k.shotMotion);
    canvas->Hit(1);
    EXPECT_EQ(obj(2).motion() != 0, k.survives) << k.what;
    EXPECT_EQ(obj(1).motion(), k.energy > 2 ? 500 : 400) << k.what << ": the target's reaction";
  }
}

TEST_F(ShotTest, AShotThatDoesNoDamageIsDeflected) {
  struct Case {
    const char* what;
    int weapon, shotMotion;
    int shotAfter, spark;
  };
  // The target's row stays zero here, so no shot does damage. The buster shot takes its own
  // reaction, 61 giving motion 60. Weapon 4 ignores the same reaction, and the orb both takes it
  // and leaves effect 114.
  const Case cases[] = {
      {"buster", 0, 20, 60, 0},
      {"weapon 4 passes untouched", 4, 28, 28, 0},
      {"the weapon 8 orb", 8, 48, 60, 114},
  };
  for (const Case& k : cases) {
    obj(100).clear();
    canvas->weapon = k.weapon;
    world::ObjectRecord& t = target(10);
    t.react(1) = 501;
    shot(k.shotMotion).react(0) = 61;
    canvas->Hit(1);
    EXPECT_EQ(obj(1).energy(), 10) << k.what;
    EXPECT_EQ(obj(1).motion(), kEnemy) << k.what << ": no reaction 25 without damage";
    EXPECT_EQ(obj(2).motion(), k.shotAfter) << k.what;
    EXPECT_EQ(obj(100).motion(), k.spark) << k.what;
  }
}

TEST_F(ShotTest, ANegativeDamageByteDoesNotHeal) {
  // row() stores -3 as the byte 253. Subtracted as a signed value it would raise the energy to 13,
  // and read as unsigned it would destroy the target; 10 rules out both.
  weaponDamage(0, -3);
  target(10);
  shot(20);
  canvas->Hit(1);
  EXPECT_EQ(obj(1).energy(), 10);
}

TEST_F(ShotTest, Weapon12LeavesDebrisAndWeapon3LosesItsBarrier) {
  weaponDamage(12, 2);
  canvas->weapon = 12;
  target(10);
  shot(71);
  canvas->Hit(1);
  EXPECT_EQ(obj(100).motion(), 73);
  EXPECT_EQ(obj(100).x(), 200);
  EXPECT_EQ(obj(100).y(), 100);

  weaponDamage(3, 2);
  canvas->weapon = 3;
  // The barrier touches neither target nor player, so its removal has to come through chargeObj,
  // which holds its slot number.
  put(150, 96, 0, 0);  // the barrier, far away
  canvas->chargeObj = 150;
  target(10);
  shot(96);
  canvas->Hit(1);
  EXPECT_EQ(obj(150).motion(), 0);
  EXPECT_EQ(canvas->chargeObj, 0);
}

TEST_F(ShotTest, DestructionScoresUpToTheCap) {
  struct Case {
    long long before;
    int hundreds;
    long long after;
  };
  // The byte counts hundreds and is read as unsigned, so 255 adds 25,500. 99,999,899 + 100 lands
  // exactly on the cap, and one point more before the hit would pass it.
  const Case cases[] = {
      {0, 5, 500},
      {99'999'899, 1, 99'999'999},
      {99'999'900, 1, 99'999'999},
      {99'999'950, 1, 99'999'999},
      {99'999'999, 255, 99'999'999},
      {0, 255, 25'500},
  };
  weaponDamage(0, 2);
  for (const Case& k : cases) {
    row(kShotClass, damage::kScoreHundreds, k.hundreds);
    canvas->score = static_cast<std::int32_t>(k.before);
    target(1);
    shot(20);
    canvas->Hit(1);
    EXPECT_EQ(canvas->score, k.after) << k.before << " + " << k.hundreds << "00";
  }
}

TEST_F(ShotTest, DestructionDropsOnTheScreenOnly) {
  struct Case {
    const char* what;
    int x, scrollX, damageClass, firstCell;
    bool drops;
  };
  // The target's x must lie strictly between scrollX + 16 and scrollX + 224: with scrollX 100, 323
  // drops and 324 does not. Classes 36 and 40 never drop but 37 does, so the class is not tested
  // as a range.
  const Case cases[] = {
      {"on the screen", 100, 0, kShotClass, 1, true},
      {"at scrollX + 16", 16, 0, kShotClass, 1, false},
      {"at scrollX + 17", 17, 0, kShotClass, 1, true},
      {"at scrollX + 223", 323, 100, kShotClass, 1, true},
      {"at scrollX + 224", 324, 100, kShotClass, 1, false},
      {"class 36", 100, 0, 36, 1, false},
      {"class 40", 100, 0, 40, 1, false},
      {"class 37", 100, 0, 37, 1, true},
      {"boss room", 100, 0, kShotClass, 0xF0, false},
      {"cell 0xF1", 100, 0, kShotClass, 0xF1, false},
  };
  // Takes chance out of the drop, so a missing item can only be due to the place, the class or the
  // room. Which item appears is still open, hence the range 209 to 212 below.
  canvas->dropAlways = 1;
  for (const Case& k : cases) {
    for (int s = 1; s < 200; ++s) obj(s).clear();
    row(k.damageClass, damage::kWeaponDamage, 2);
    canvas->scrollX = k.scrollX;
    canvas->mapCells[0] = static_cast<std::uint8_t>(k.firstCell);
    put(10, kEnemy, k.x, 100, k.damageClass, 1);
    put(11, 20, k.x, 100);
    canvas->Hit(10);
    const int drop = obj(1).motion();
    EXPECT_EQ(drop != 0, k.drops) << k.what;
    if (k.drops) {
      EXPECT_GE(drop, 209) << k.what;
      EXPECT_LE(drop, 212) << k.what;
      EXPECT_EQ(obj(1).x(), k.x) << k.what;
    }
  }
}

// A copy of the random source, to find seeds that lead to each branch.
unsigned seedWhere(bool (*wanted)(world::GameRecord&)) {
  // The search draws from a record of its own and leaves the canvas's random state alone. The loop
  // has no upper bound, so a condition that no seed meets would keep the test running forever.
  auto twin = std::make_unique<world::GameRecord>();
  for (unsigned seed = 1;; ++seed) {
    twin->randState = seed;
    if (wanted(*twin)) return seed;
  }
}

TEST_F(ShotTest, GameFileBSometimesDropsMotion214) {
  // The draws have to be repeated in the order the drop code makes them: a non-zero Rand(5) rules
  // out the ordinary drop, then a zero from Rand(20) picks motion 214. A draw added before these
  // in the pass would make the seeds found here wrong.
  const unsigned rare =
      seedWhere([](world::GameRecord& r) { return r.Rand(5) != 0 && r.Rand(20) == 0; });
  const unsigned none =
      seedWhere([](world::GameRecord& r) { return r.Rand(5) != 0 && r.Rand(20) != 0; });
  weaponDamage(0, 2);
  for (int file : {0, 1}) {
    for (unsigned seed : {rare, none}) {
      obj(1).clear();
      canvas->gameFile = file;
      canvas->randState = seed;
      put(10, kEnemy, 100, 100, kShotClass, 1);
      put(11, 20, 100, 100);
      canvas->Hit(10);
      EXPECT_EQ(obj(1).motion(), file == 1 && seed == rare ? 214 : 0) << "file " << file;
    }
  }
}

}  // namespace

namespace {

TEST_F(ShotTest, WildNumbersFromAPackStayInsideTheArrays) {
  constexpr int kHuge = std::numeric_limits<int>::max();
  world::checked::resetForTest();
  // Byte 3 + 1000 is past the row but still inside the 100-row table, where another row's zero
  // would also mean no damage. The report counted below is what shows that the row's own length
  // was checked.
  canvas->weapon = 1000;  // a damage byte far past the row
  weaponDamage(0, 2);
  target(10);
  shot(20);
  canvas->Hit(1);
  EXPECT_EQ(obj(1).energy(), 10) << "an unknown byte reads 0: no damage";
  EXPECT_EQ(world::checked::count(), 1);

  world::checked::resetForTest();
  canvas->weapon = 0;
  target(10, kHuge);  // a class with no row
  shot(20);
  canvas->Hit(1);
  EXPECT_EQ(obj(1).energy(), 10);
  EXPECT_GE(world::checked::count(), 1);

  world::ObjectRecord& far = put(3, kEnemy, kHuge, kHuge);
  // x + boxX is twice the int maximum. Wrapped to 32 bits the box would run from -2 to max - 2 and
  // cover both the player and the shot, so the edges need a wider type for ChkHit to say no.
  far.boxX() = far.boxY() = far.boxW() = far.boxH() = kHuge;
  EXPECT_FALSE(canvas->ChkHit(0, 3));
  EXPECT_FALSE(canvas->ChkHit(2, 3));
  EXPECT_FALSE(canvas->ChkHit(3, 2));
}

}  // namespace
