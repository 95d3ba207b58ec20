/*
 * Holds the fixed tables that other code looks up by number: motion steps with their row lengths,
 * map animation entries, shot limits, map sections and the weapon descriptions. Nearly all of it
 * is plain constant data whose meaning depends on position, so inserting or reordering entries
 * changes what existing numbers select. The map sections are the exception: they are written as
 * short runs and spread into one entry a map when mapSectionTable is first called.
 */
#include "world/constants.h"

namespace world {

// Rows shorter than kJumpRowLength are filled up with zeros by the language. A zero does not mark
// the end, though: row 22 has a real one between 2 and -2. Some rows are equal, such as 0 and 36,
// but dropping one would renumber those after it.
const std::int32_t VT_TMP_jmp[kJumpRows][kJumpRowLength] = {
    {14, 12, 10, 7, 5, 3, 2, 1},
    {14, 14, 12, 12, 10, 10, 7, 7, 5, 5, 3, 3, 2, 2, 1, 1},
    {14, 10, 5, 2},
    {23, 19, 15, 11, 7, 4, 2, 1, -1, -2, -4, -7, -11, -15, -19, -23},
    {21, 18, 15, 12, 9, 6, 3, -3, -6, -9, -12, -15, -18, -21},
    {12, 12, 11, 9, 7, 5, 3, 1, -1, -3, -5, -7, -9, -11, -12, -12},
    {8, 6, 4, 3, 1, -1, -3, -4, -6, -8, -10, -14},
    {10, 7, 5, 4, 3, 1, -1, -3, -4, -5, -7, -10, -14},
    {4, 4, 4, 4, -4, -4, -4, -4, -4, -4, -4, -4, 4, 4, 4, 4},
    {12, 10, 8, 6, 4, 3, 2, 1, -1, -2, -3, -4, -6, -8, -10, -12, -14},
    {4, 3, 2, 1, -1, -2, -3, -4, -6, -8, -10, -12, -14},
    {6, 4, 3, 2, 1, -1, -2, -3, -4, -6, -8, -10, -12, -14},
    {10, 8, 6, 4, 3, 2, 1, -1, -2, -3, -4, -6, -8, -10, -12, -14},
    {14, 12, 10, 8, 6, 4, 3, 2, 1, -1, -2, -3, -4, -6, -8, -10, -12, -14},
    {12, 12, 9, 6, 2, -2, -6, -9, -12, -12},
    {-10, -7, -5, -3, -2, -1, 1, 2, 3, 5, 7, 10, 10},
    {14, 14, 12, 10, 7, 5, 3, 2, 1, -1, -2, -3, -5, -7, -10, -12, -14, -14},
    {14, 10, 7, 3, -3, -7, -10, -14},
    {14, 14, 11, 7, 4, -4, -7, -11, -14, -14},
    {6, 3, 1, -1, -3, -6, -9, -11, -14},
    {19, 16, 13, 10, 7, 4, 2, 1},
    {9, 6, 3, -3, -6, -9, -11, -14},
    {14, 14, 11, 7, 4, 2, 0, -2, -4, -7, -11, -14, -14},
    {21, 18, 15, 12, 9, 6, 4, 2, 1, -1, -2, -4, -6, -9, -12, -15, -18, -21},
    {23, 19, 15, 11, 7, 4, 2, 1, -1, -2, -4, -7, -11, -15, -19, -23},
    {17, 14, 10, 6, 3, 0, -3, -6, -10, -14, -17},
    {13, 9, 5, 2, 1, 0, -1, -2, -5, -9, -13},
    {14, 11, 7, 3, -3, -7, -11, -14},
    {14, 14, 12, 9, 5, 2, -2, -5, -9, -12, -14, -14, -14, -14},
    {30, 26, 22, 18, 14, 10, 6, 3, 1, -1, -3, -6, -10, -14, -18, -22, -26, -30},
    {21, 18, 15, 11, 7, 3, -3, -7, -11, -15, -18, -21},
    {26, 22, 18, 14, 10, 6, 3, 1, -1, -3, -6, -10, -14, -18, -22, -26},
    {15, 12, 9, 6, 3, 1, -1, -3, -6, -9, -12, -15},
    {-4},
    {-8},
    {-12},
    {14, 12, 10, 7, 5, 3, 2, 1},
    {-1, -2, -3, -5, -7, -10, -12, -14},
    {8},
    {3, 1, -1, -3, -6, -10, -14, -18, -22, -26},
    {-6, -4, -3, -2, -1},
    {6, 4, 3, 2, 1, -1, -2, -3, -4, -6},
};

// The count of real values in each row above, in the same order; row 2 holds 14, 10, 5, 2 and so
// has 4 here. A row that changes length needs its entry changed too, or its end is cut off or
// padding zeros are read as steps.
const std::int32_t VT_TMP_jmp_length[kJumpRows] = {
    8, 16, 4,  16, 14, 16, 12, 13, 16, 17, 13, 14, 16, 18, 10, 13, 18, 8, 10, 9, 8,
    8, 13, 18, 16, 11, 11, 8,  14, 18, 12, 16, 12, 1,  1,  1,  8,  8,  1, 10, 5, 10,
};

// One flat array in groups of four, numbered at the right: group n starts at entry 4 * n, so group
// 3 is entries 12 to 15.
const std::int32_t VT_TMP_MapAnim[kMapAnimEntries] = {
    0, 1, 2, 1,  // 0
    0, 0, 1, 1,  // 1
    0, 0, 0, 0,  // 2
    0, 1, 2, 9,  // 3
    0, 1, 2, 1,  // 4
    0, 1, 2, 9,  // 5
    0, 0, 0, 0,  // 6
    0, 1, 2, 9,  // 7
    0, 1, 2, 9,  // 8
    0, 1, 2, 9,  // 9
    0, 1, 2, 1,  // 10
    0, 0, 0, 0,  // 11
    0, 0, 0, 0,  // 12
    0, 1, 2, 1,  // 13
    0, 1, 2, 1,  // 14
    0, 1, 2, 9,  // 15
    0, 0, 0, 0,  // 16
};

const std::int32_t VT_TMP_MAXwepon[kWeaponShotLimits] = {3, 1, 3, 1, 1, 3, 1, 3, 1, 3, 1, 3, 1, 1};

namespace {

// Sections as runs of map numbers; every map of a run belongs to the run's first map.
struct Run {
  int first;
  // Inclusive, so a section of one map has both ends equal, as 116 does.
  int last;
};
// The runs follow each other without a gap or overlap from map 1 to map 182. Splitting one means
// adjusting both halves so that this stays true: a map left out would read -1, and one listed
// twice would take the later run.
constexpr Run kSections[] = {
    {1, 10},    {11, 14},   {15, 16},   {17, 22},   {23, 32},   {33, 34},   {35, 37},   {38, 41},
    {42, 43},   {44, 48},   {49, 50},   {51, 52},   {53, 56},   {57, 60},   {61, 62},   {63, 67},
    {68, 71},   {72, 73},   {74, 80},   {81, 82},   {83, 84},   {85, 86},   {87, 91},   {92, 93},
    {94, 95},   {96, 100},  {101, 102}, {103, 106}, {107, 111}, {112, 113}, {114, 115}, {116, 116},
    {117, 118}, {119, 128}, {129, 131}, {132, 133}, {134, 138}, {139, 142}, {143, 144}, {145, 150},
    {151, 155}, {156, 157}, {158, 166}, {167, 175}, {176, 177}, {178, 179}, {180, 182},
};

struct SectionTable {
  std::int32_t first[kMapCount];
  SectionTable() {
    // Maps in no run keep this -1, map 0 among them. Map 20 lies in the run 17 to 22 and so gets
    // 17.
    for (std::int32_t& v : first) v = -1;
    for (const Run& run : kSections)
      for (int m = run.first; m <= run.last; ++m) first[m] = run.first;
  }
};

}  // namespace

// The table is built once, on the first call, and lasts until the program ends, so the pointer can
// be kept. It is a bare pointer with no range check: the index must be from 0 to kMapCount - 1.
const std::int32_t* mapSectionTable() {
  static const SectionTable table;
  return table.first;
}

// In weapon number order, with the energy tank last at 14, the cursor's tank row. The spaces at
// the end are part of each string and count in its length.
const char* const kWeaponTexts[kWeaponCount] = {
    "ARM CANNON  Hold fire for rapid shots. Let go and it charges; the next shot hits hard.    ",
    "SEEKER DART  Flies toward the nearest foe.    ",
    "STILL FLASH  Freezes every foe on the screen.    ",
    "RING GUARD  Orbiting plates block and strike.    ",
    "STORM CALL  Drops rain on the whole screen.    ",
    "COIL STEP  Sets a spring to bounce up high.    ",
    "TIME CHARGE  A bomb that bursts after a pause.    ",
    "TIDE RIDER  A craft that skims across water.    ",
    "CORE ORB  Let go of fire and the orb swells; the next shot throws it.    ",
    "SKY BOARD  A platform that carries you aloft.    ",
    "RETURN RING  A blade that flies out and back.    ",
    "GRAPPLE LINE  Fires a wire straight up to hang.    ",
    "SCRAP BURST  Throws a spray of heavy debris.    ",
    "FLOAT POD  Balloons that rise to stand upon.    ",
    "ENERGY TANK  Refills your energy to full.    ",
};

// Indexed by charging weapon, then charge mode off or on, then auto fire off or on. Entry
// [0][0][1] is the arm cannon with auto fire but no charge mode. Where the general description
// already fits, the entry points to the same string in kWeaponTexts, so editing that string
// changes both.
const char* const kChargeTexts[2][2][2] = {
    {{"ARM CANNON  Hold fire to charge, let go for a heavier shot.    ",
      "ARM CANNON  Hold fire for rapid shots. To charge, set ATTACK to MANUAL.    "},
     {"ARM CANNON  One shot a press. Between presses it charges; the next shot hits hard.    ",
      kWeaponTexts[0]}},
    {{"CORE ORB  Hold fire to swell the orb, let go to throw it.    ",
      "CORE ORB  Hold fire for rapid shots. To swell the orb, set ATTACK to MANUAL.    "},
     {kWeaponTexts[8], kWeaponTexts[8]}},
};

}  // namespace world
