// The weapon menu drawn from a fixture pack whose pictures are numbered colour blocks, one
// colour a cell, so every icon, digit, bar and mark lands on a place of its own. The 240 x 240
// game screen is compared with tests/screens/expected/weapon_menu.png, on a frame where the
// description (system-font text) is not shown.
//
// To draw the expected picture again after a deliberate change of the menu's drawing, run
//   VANTOR_WRITE_EXPECTED=1 build/bin/test_screens --gtest_filter='WeaponMenuPicture*'
// and look at it before committing it.
#include "handset/render_manager.h"
#include "screens/picture_pack.h"

namespace screens_test {
namespace {

std::vector<std::string> weaponMenuText() {
  std::vector<std::string> lines(240);
  lines[0] = " ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
  const char* names[] = {"RING", "SEEKER", "GUARD", "ORB", "FLASH", "STORM", "TIMER", "SCRAP"};
  for (int i = 0; i < 8; ++i) lines[std::size_t(170 + i)] = names[i];
  const char* second[] = {"ARM", "COIL", "TIDE", "BOARD", "WIRE", "FLOAT"};
  for (int i = 0; i < 6; ++i) lines[std::size_t(192 + i)] = second[i];
  return lines;
}

class WeaponMenuPicture : public PictureTest {
 protected:
  void writePack() { writeCellPack(weaponMenuText()); }
  // The menu as the weapon key opens it over play, with the cursor on `weapon`.
  void openOverPlay(int weapon) {
    canvas->weapon = weapon;
    canvas->mapNo = 30;
    canvas->prevState = world::state::kPlay;
    canvas->gameState = world::state::kWeaponMenu;
    canvas->subState = 0;
    canvas->keyLatch = 0;
  }
};

TEST_F(WeaponMenuPicture, GridBarsTanksLivesCursorAndFigure) {
  writePack();
  bootToTitle();

  // Weapons 0, 1, 2, 5, 6, 9 and 12 and the tank row, with bars of every length rule.
  canvas->progressBits = 0x4000u | 1u | 2u | 4u | 0x20u | 0x40u | 0x200u | 0x1000u;
  const int energies[] = {0, 112, 5, 60, 0, 17, 4, 0, 0, 111, 0, 0, 1};
  for (int w = 0; w < 13; ++w) canvas->weaponEnergy[w] = energies[w];
  canvas->objects[0].energy() = 20;
  canvas->tankCount = 3;
  canvas->gameFile = 1;
  canvas->lives = 7;
  openOverPlay(2);
  canvas->keyInput.reset(0);
  frame();
  press(canvas->bindDown);  // 2 -> 4 not owned -> 6
  frame();
  release(canvas->bindDown);
  frame();
  ASSERT_EQ(canvas->weapon, 6);
  ASSERT_LT(canvas->descDelay, 3) << "the shot must come before the description returns";

  expectScreen("weapon_menu.png");
}

// Each owned weapon alone, its plain icon read back from the panel. The right column's icons
// are not 17 + row like the left's: weapon 12 shares pattern 23 with weapon 1, and weapon 5
// has no icon at all, so a slip in either rule shows here as a wrong colour.
TEST_F(WeaponMenuPicture, EachWeaponsPlainIconComesFromItsOwnPattern) {
  writePack();
  bootToTitle();
  struct Case {
    int weapon;
    int pattern;  // -1: no icon, the panel shows through
  };
  const Case cases[] = {{1, 23}, {2, 18}, {3, 24},  {4, 19},  {5, -1},  {6, 20}, {7, 27},
                        {8, 21}, {9, 28}, {10, 22}, {11, 29}, {12, 23}, {13, 30}};
  for (const Case& c : cases) {
    canvas->progressBits = 1u << c.weapon;
    openOverPlay(0);
    frame();
    engine::Bitmap screen;
    ASSERT_TRUE(kelp_lib::Lib_Render_Manager::getInstance()->readScreen(screen));
    const int x = 32 + (c.weapon % 2) * 112;
    const int y = 48 + 16 * (c.weapon / 2);
    const std::uint32_t got = screen.pixel(x, y);
    if (c.pattern >= 0) {
      EXPECT_EQ(got, cellColour(c.pattern)) << "weapon " << c.weapon;
    } else {
      for (int p = 17; p <= 30; ++p) EXPECT_NE(got, cellColour(p)) << "weapon " << c.weapon;
    }
  }
}

TEST_F(WeaponMenuPicture, TheEndingScoreLeavesOutLeadingZerosButNotTheLast) {
  writePack();
  bootToTitle();
  struct Case {
    int score;
    const char* shown;  // the digit at each of the eight places from x 116, '.' for none
  };
  const Case cases[] = {
      {0, ".......0"}, {7, ".......7"}, {12345678, "12345678"}, {10203, "...10203"}};
  for (const Case& c : cases) {
    canvas->gameState = world::state::kFinalEnding;
    canvas->subState = 0;
    canvas->keyLatch = 1;
    canvas->menuCursor = 1;
    canvas->score = c.score;
    frame();
    canvas->scriptVars[169] = 1;
    frame();
    engine::Bitmap screen;
    ASSERT_TRUE(kelp_lib::Lib_Render_Manager::getInstance()->readScreen(screen));
    for (int i = 0; i < 8; ++i) {
      const std::uint32_t got = screen.pixel(116 + 8 * i + 4, 148);
      const std::uint32_t want =
          c.shown[i] == '.' ? 0x000000FFu : cellColour(27 + c.shown[i] - '0');
      EXPECT_EQ(got, want) << "score " << c.score << ", place " << i;
    }
  }
}

}  // namespace
}  // namespace screens_test
