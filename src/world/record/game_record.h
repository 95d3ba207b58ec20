#pragma once
// The game record: every piece of game state in fixed members. The motion scripts read and
// write `scriptVars` and the object fields by number, so the named fields that are script
// variables are references into `scriptVars` (the same storage, never a copy).
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "world/checked.h"
#include "world/constants.h"
#include "world/objects/object_record.h"
#include "world/record/save_layout.h"

namespace world {

inline constexpr int kScriptVars = 500;
inline constexpr int kSaveBytes = save::kBytes;
inline constexpr int kPlacements = 860;
inline constexpr int kMapCells = 4000;
inline constexpr int kTextLines = 240;
inline constexpr int kMotionIndexEntries = 3059;
inline constexpr int kImageSlots = 56;
inline constexpr int kPalettes = 51;
inline constexpr int kBalloons = 3;
// Balloon k of the balloon weapon is out while script variable 140 + 2k is non-zero.
inline constexpr int kFirstBalloonVar = 140;

using ScriptVars = Checked<std::int32_t, kScriptVars>;

// A run of script variables seen as a small array of its own (gates, captions).
template <int First, int Count>
class VarRange {
 public:
  explicit VarRange(ScriptVars& vars) : vars_(vars) {}
  std::int32_t& operator[](long long i) { return vars_[i >= 0 && i < Count ? First + i : -1]; }
  std::int32_t operator[](long long i) const { return vars_[i >= 0 && i < Count ? First + i : -1]; }
  static constexpr int size() { return Count; }

 private:
  ScriptVars& vars_;
};

struct Placement {
  std::int16_t map = 0;
  std::int16_t x = 0;
  std::int16_t y = 0;
  std::int16_t type = 0;
  std::int16_t flags = 0;
  std::int16_t firstSlot = 0;
};

class GameRecord {
 public:
  GameRecord();
  GameRecord(const GameRecord&) = delete;
  GameRecord& operator=(const GameRecord&) = delete;
  virtual ~GameRecord() = default;

  // Save area: big-endian 32-bit words at byte offsets.
  void set(int offset, std::int32_t value);
  std::int32_t get(int offset) const;

  // Fills the owned tables from the constants and puts the input and key fields to their
  // defaults. `keyCodes` gives the canvas key fields the bindings default to.
  struct DefaultKeys {
    int up, down, left, right, num6, num9, pound;
  };
  void fillTables(const DefaultKeys& keys);
  // Resets the per-stage player and stage state.
  void FlagInit();
  // Moves to state `code` as every change does: the state it leaves goes to prevState, and
  // keyLatch is set so that a key still held does nothing on the new screen.
  void changeState(std::int32_t code);

  // The records tables (table 1: entries 1..5, table 2: entries 7..11).
  void hiscore(int value);
  void hiscore2(int value);
  // A fresh save block: zeroes, then the defaults of every option.
  void saveDefaults();
  // Takes a save file read at start-up: a block of exactly 150 bytes is kept, anything else
  // is replaced by the defaults (volume 3, vibration on, empty records). True when the file
  // was kept; false means the caller must write the new block.
  bool acceptSave(const std::vector<std::uint8_t>& file);
  // Enters the scores left in the save for both records tables and clears them.
  // True when the block changed and must be written.
  bool takePendingScores();
  // Records table 1 from the save.
  void loadRecordsTable();

  // Object slots: the first free slot from `start` (0 means 1) below objectLimit, zeroed;
  // -1 when none is free or the start lies at or past the limit.
  int SeekObj(int start);
  // Clears the previous map's objects and spawns the placements of the current map.
  void Load_Game();
  // A new object of `motion` at (x, y), both kept to 16 bits, in the first free slot from
  // `start`: its slot, or -1 with nothing made when no slot is free.
  int NewObjPut(int x, int y, int motion, int step, int start, int counter);
  // Frees slot i (never the player's slot 0), keeping its placement number, and drops the
  // links of the player's support, charge, wire and balloon objects to it.
  void DelObj(int i);
  // Marks balloon k out in `slot` (its script variable and its slot), or, with slot 0, gone.
  void MarkBalloon(int k, int slot);
  // Starts object i's reaction held in field k (24..31) when it has one.
  void SwitchObjPtn(int i, int k);
  // Spawns the current map's placements standing exactly at x = edgeX.
  void Load_Enemy(int edgeX);
  // The game's one random source: 0..n-1 from a fixed sequence of the seed.
  int Rand(int n);

  // ---- script variables and the fields that alias them ----
  ScriptVars scriptVars;
  std::int32_t& viewWidth = scriptVars.data()[2];
  std::int32_t& viewHeight = scriptVars.data()[3];
  std::int32_t& gameState = scriptVars.data()[4];
  std::int32_t& prevState = scriptVars.data()[5];
  std::int32_t& optionsReturnState = scriptVars.data()[6];
  std::int32_t& subState = scriptVars.data()[7];
  std::int32_t& lives = scriptVars.data()[8];
  std::int32_t& stage = scriptVars.data()[9];
  std::int32_t& mapNo = scriptVars.data()[10];
  std::int32_t& shootPose = scriptVars.data()[11];
  std::int32_t& inputLock = scriptVars.data()[12];
  std::int32_t& motionCount = scriptVars.data()[13];
  std::int32_t& objectLimit = scriptVars.data()[15];
  std::int32_t& tankCount = scriptVars.data()[16];
  std::int32_t& controlLock = scriptVars.data()[17];
  std::int32_t& animPhase = scriptVars.data()[19];
  std::int32_t& fireLatch = scriptVars.data()[20];
  std::int32_t& shotCount = scriptVars.data()[21];
  std::int32_t& lossCounter = scriptVars.data()[22];
  std::int32_t& pickCursor = scriptVars.data()[23];
  std::int32_t& weapon = scriptVars.data()[24];
  std::int32_t& inputX = scriptVars.data()[25];
  std::int32_t& inputY = scriptVars.data()[26];
  std::int32_t& facing = scriptVars.data()[27];
  std::int32_t& introTimer = scriptVars.data()[28];
  std::int32_t& stateTimer = scriptVars.data()[29];
  std::int32_t& menuCursor = scriptVars.data()[30];
  std::int32_t& volumeLevel = scriptVars.data()[31];
  std::int32_t& vibrationOff = scriptVars.data()[32];
  std::int32_t& startupFlag = scriptVars.data()[34];
  std::int32_t& flashTimer = scriptVars.data()[35];
  std::int32_t& jumpState = scriptVars.data()[36];
  std::int32_t& stageCursor = scriptVars.data()[37];
  std::int32_t& bossEnergy = scriptVars.data()[38];
  std::int32_t& screenOffsetX = scriptVars.data()[40];
  std::int32_t& screenOffsetY = scriptVars.data()[41];
  std::int32_t& flashMode = scriptVars.data()[43];
  std::uint32_t& progressBits = reinterpret_cast<std::uint32_t&>(scriptVars.data()[46]);
  std::int32_t& cycle24 = scriptVars.data()[48];
  std::int32_t& screenFlash = scriptVars.data()[50];
  std::int32_t& baseFrameRate = scriptVars.data()[52];
  std::int32_t& mapWidth = scriptVars.data()[53];
  std::int32_t& mapHeight = scriptVars.data()[54];
  std::int32_t& scrollX = scriptVars.data()[55];
  std::int32_t& scrollDelta = scriptVars.data()[57];
  std::int32_t& savedMapNo = scriptVars.data()[59];
  std::int32_t& prevMapWidth = scriptVars.data()[60];
  std::int32_t& prevScrollX = scriptVars.data()[61];
  std::int32_t& selectMode = scriptVars.data()[62];
  std::int32_t& sliding = scriptVars.data()[64];
  std::int32_t& shutterStep = scriptVars.data()[66];
  std::int32_t& springObj = scriptVars.data()[67];
  std::int32_t& supportObj = scriptVars.data()[68];
  std::int32_t& readyTimer = scriptVars.data()[69];
  std::int32_t& cursorBlink = scriptVars.data()[70];
  std::int32_t& savedScrollX = scriptVars.data()[74];
  std::int32_t& scrollLock = scriptVars.data()[75];
  std::int32_t& rideObj = scriptVars.data()[77];
  std::int32_t& carriedObj = scriptVars.data()[78];
  std::int32_t& chargeMode = scriptVars.data()[79];
  std::int32_t& autoFire = scriptVars.data()[80];
  std::int32_t& stageEvent = scriptVars.data()[81];
  std::int32_t& waterOffset = scriptVars.data()[82];
  std::int32_t& waterDirection = scriptVars.data()[83];
  std::int32_t& restoreAfterBoss = scriptVars.data()[84];
  std::int32_t& speedMode = scriptVars.data()[85];
  std::int32_t& gameFile = scriptVars.data()[86];
  std::int32_t& bossAlive = scriptVars.data()[104];
  VarRange<129, 4> gateFlags{scriptVars};
  VarRange<150, 9> captionSlots{scriptVars};  // three of {line, x, y}
  std::int32_t& hudHidden = scriptVars.data()[159];
  std::int32_t& autoWalk = scriptVars.data()[162];

  // ---- state machine and counters ----
  std::int32_t keyLatch = 0;
  std::int32_t frameSkip = 0;
  std::int32_t inFrame = 0;
  std::int32_t initDelay = 0;
  std::int32_t loadStep = 0;
  std::int32_t randSeedBase = 0;
  std::uint32_t randState = 0;

  // ---- stage, player and progress ----
  std::int32_t score = 0;
  std::int32_t chargeTimer = 0;
  // Weapon 2 fired in this frame: its freeze runs once, at the frame's end.
  bool flashFired = false;
  Checked<std::int32_t, kWeaponCount> weaponEnergy;
  std::int32_t onLadder = 0;
  std::int32_t wireActive = 0;
  std::int32_t wireObj = 0;  // the wire's slot while it is out: its removal lets go of it
  std::int16_t playerFrame = 0;
  std::int32_t chargeObj = 0;  // the weapon object that follows the player (barrier, orb)

  // ---- player movement and weapons ----
  std::int32_t jumpLatch = 0;       // a jump or slide started; cleared once the jump key is up
  std::int32_t forcedJump = 0;      // 1: jump next frame without the key (a spring); 2: used
  std::int32_t playerJumpStep = 0;  // position in the jump curve
  std::int32_t jumpRowPlayer = 0;   // jump curve row: 0 on land, 1 in water
  std::uint8_t onJetFlag = 0;       // the last object the platform test looked at is a jet
  std::int32_t lossFlag = 0;        // the player was lost and the restart is counting
  std::int32_t exitDirection = 0;   // 1..6: the map exit being taken
  std::int32_t wireState = 0;       // weapon 11: 1 shooting up, 2 hanging, 3 pulled in
  std::int32_t wireSubState = 0;
  std::int32_t autoFireTimer = 0;
  Checked<std::int32_t, kBalloons> balloonSlot;
  std::int32_t balloonCooldown = 0;
  std::int32_t weaponTextPos = 0;

  // ---- screens ----
  std::int32_t screenTimer = 0;
  std::int32_t logoFade = 0;
  std::int32_t logoHold = 0;
  std::int32_t titleOverlay = 0;
  std::int32_t pendingScore = 0;   // for records table 1
  std::int32_t pendingScore2 = 0;  // for records table 2
  std::int32_t drawFlip = 0;
  std::int32_t keyCfgColumn = 0;  // the pad layout chooser's cursor
  std::int32_t keyCfgRow = 0;

  // ---- key bindings (key codes) ----
  std::int32_t bindUp = 0, bindDown = 0, bindLeft = 0, bindRight = 0, bindWeapon = 0, bindShot = 0,
               bindJump = 0, bindUpAlt = 0, bindDownAlt = 0;

  // ---- owned tables ----
  Checked<std::int32_t, 18> keyCodeTable;
  std::vector<std::uint8_t> mapPack;
  std::vector<std::uint8_t> motionPack;
  Checked<Checked<std::int32_t, kJumpRowLength>, kJumpRows> jumpTable;
  Checked<std::int32_t, kJumpRows> jumpLength;
  Checked<std::int32_t, kMapAnimEntries> mapAnimTable;
  Checked<std::int32_t, kWeaponShotLimits> weaponShotLimit;

  // ---- world data loaded from files ----
  Checked<Placement, kPlacements> placements;
  Checked<std::uint8_t, kPlacements> placementGone;
  Checked<std::int32_t, 8> bossBeaten;
  Checked<std::int32_t, 3> mapHeader;
  std::int16_t startX = 0;
  std::int16_t startY = 0;
  Checked<std::uint8_t, kMapCells> mapCells;
  Checked<std::uint8_t, 256> tileAttr;
  Checked<std::uint8_t, 6> mapTrailer;
  std::vector<std::uint8_t> damageTable;
  Checked<ObjectRecord, kObjectSlots> objects;
  Checked<std::int32_t, kMotionIndexEntries> motionIndex;
  Checked<std::string, kTextLines> textLines;
  Checked<std::int32_t, kMapCount> mapSection;
  Checked<std::array<char, kWeaponTextBytes>, kWeaponCount> weaponTexts;
  Checked<std::int32_t, kWeaponCount> weaponTextWidth;

  // A byte of the damage table; 0 past its end.
  std::uint8_t damageByte(long long i) const;

  // ---- collision and damage ----
  // Byte `byte` (0..25) of the row of `damageClass`, signed, or unsigned for the score.
  int damageSigned(long long damageClass, int byte) const;
  int damageUnsigned(long long damageClass, int byte) const;
  std::int32_t& dropAlways = scriptVars.data()[51];  // every destroyed enemy leaves a drop
  std::int32_t energyRefill = 0;
  std::int32_t weaponRefill = 0;
  std::int32_t animCounter = 0;
  std::int32_t rushRound = 0;
  std::int32_t rushBeaten = 0;

  // ---- weapon menu and options ----
  // The options screen's row of each of its nine items, -1 for an item not shown.
  Checked<std::int32_t, 9> optionRow;
  std::int32_t optionRowCount = 0;
  std::int32_t descDelay = 0;  // frames since the weapon cursor moved, up to 4
  // ---- stage select, the screens after a stage and the map change ----
  Checked<std::int32_t, 8> digitBuffer;  // a number's decimal digits, most significant first
  std::int32_t mapMusicPending = 1;      // the fortress map starts its music again
  std::int32_t mapChangeDone = 0;        // the map change has switched the map

  // ---- save ----
  Checked<std::int32_t, 12> records;
  std::array<std::uint8_t, kSaveBytes> saveArea{};
};

}  // namespace world
