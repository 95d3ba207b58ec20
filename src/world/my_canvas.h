#pragma once
// The game canvas: the whole game state (the record), the engine and device members it
// owns, and the state machine advanced once a frame. Its methods are spread over the world
// and screens folders by topic.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "app/canvas.h"
#include "handset/font.h"
#include "handset/graphics_brew.h"
#include "handset/graphics_ex.h"
#include "handset/image.h"
#include "handset/lib_2d_sprite.h"
#include "handset/lib_graphics.h"
#include "handset/palette.h"
#include "handset/sprite.h"
#include "handset/string.h"
#include "input/key_input.h"
#include "input/pad_handover.h"
#include "input/virtual_pad.h"
#include "platform/engine/kept_file.h"
#include "sound/sound_player.h"
#include "world/canvas_frame.h"
#include "world/play/play_numbers.h"
#include "world/record/game_record.h"

namespace world {
struct ShotSpec;
}

class MyCanvas : public Canvas, public world::GameRecord, private world::FrameSteps {
 public:
  MyCanvas();
  ~MyCanvas() override;

  // ---- frame and dispatch ----
  void run() override;
  // Runs the handler of the current state. Most handlers are the screens', so the screens
  // register the dispatch (screens::createGameCanvas) and the world calls it without
  // linking them; with none registered a frame runs no state.
  void Repaint();
  using StateDispatch = void (*)(MyCanvas&);
  static void setStateDispatch(StateDispatch dispatch);
  void setFpsMode(bool playing);
  void setFps(int fps);

  // ---- state handlers ----
  void Loop_Logo();
  void Loop_Title();
  void Loop_Init();
  void Loop_StageSel();
  void Loop_BossView();
  void Loop_Game();
  void Loop_CW();
  void Loop_Continue();
  void Loop_ChangeMap();
  void Loop_BossRound();
  void Loop_Ending();
  void Loop_TOP5();
  void Loop_KeyCfg();

  // ---- tables and loading ----
  void global_array_initializer();
  void MAPExpansion();
  void Load_Map(int m);
  void readGrp(int n);
  void readGrp(int slot, int n);
  // Draws the current map into the three map layers.
  void MakeMap();

  // ---- objects and their motion scripts ----
  void RunScript(int index);
  // Draws the live objects and the player.
  void DrawScript();
  // The player's own frame (or the beam it arrives in), drawn by DrawScript between objects
  // 127 and 128.
  void drawPlayer();
  // The interpreter's state for the object being run.
  std::int32_t scriptGo = 0;
  std::int32_t scriptJumped = 0;
  std::int32_t scriptCount = 0;
  // The object being run, whose step MotionData reads.
  std::int32_t scriptObject = 0;
  // Motions that ran the per-frame record bound out (reported once).
  std::int32_t scriptBoundHits = 0;
  // The select key's one-shot latch of the once-per-press menu motions.
  std::int32_t selectLatch = 0;
  // y at the previous move of a settling drop (motion 1063).
  std::int32_t settleY = 0;
  // Set when a weapon 8 shot is fired: its first move reads the down key once.
  std::int32_t orbShotDecide = 0;
  std::int32_t orbShotDown = 0;

  // ---- map and scrolling ----
  void ScrollMap();
  // The tile to draw for `tile` in animation layer `layer` (0..2).
  int GetAnimParts(int layer, int tile);
  void ShutterClose();
  // The spike test: true when the point is safe.
  bool ChkToge(int x, int y);
  // Draws world column `worldColumn` (map column + 1) into its ring place in the three map
  // layers, from the top screen row down `rows` rows, with the tiles of image `slot`.
  void DrawMapColumn(int slot, int worldColumn, int rows);
  // Moves the tile animation on by one play frame.
  void AdvanceAnimPhase();
  // The map layer (0..2) the animation shows this frame.
  int ShownMapLayer() const;
  // Draws map layer `layer` on g at the scroll position: twice, so the ring's seam is covered.
  void DrawMapLayer(GraphicsBrew& g, int layer, int y);

  // ---- motion scripts and object movement ----
  int MotionData(int m, int n);
  int MotionDataB(int m, int n);
  void ObjMove2(int i);

  // ---- collision and damage ----
  bool ChkHit(int a, int b);
  void Hit(int i);

  // ---- player movement ----
  // One 2-pixel step along x (axis 0) or y (axis 1) in the direction of inputX or inputY,
  // unless the map blocks it.
  void Move(int axis);
  // The landing test of a falling or standing player: 1 on something, 0 in the air.
  int DownHit();
  // Chooses playerFrame.
  void PO();
  // The key latches at the start of a play frame: jump, then fire.
  void PlayerLatches();
  // The player's turn in a play frame once it is controllable: the steps below, in order.
  void PlayerFrame();
  // The steps of PlayerFrame. PlayerReadsKeys pushes a hurt player back and answers whether
  // the keys are read this frame.
  bool PlayerReadsKeys();
  void PlayerJumpKey();
  void PlayerWalkKeys();
  void FloorEffects();
  void WaterCheck();
  void PlayerRiseFall();
  void PlayerLadders();
  void PlayerMoveSteps();
  void SpikeCheck();
  void ExitsAndPits();
  void FollowChargeObj();
  void PlayerLoss();
  void SlideEnd();
  void PlayerFrameEnd();
  // Whether either up key or either down key is held.
  bool upHeld() const;
  bool downHeld() const;
  bool keyHeld(int code) const { return GetKey(code) == 0; }

  // ---- player weapons ----
  // Colours 1 and 2 of the player's palette for weapon w.
  void VantorRead(int w);
  // The current weapon's description line, scrolled by weaponTextPos.
  void WeponW(GraphicsBrew& g);
  // Whether the fire key may fire now: any shot, and a press, which the shot limit holds too.
  bool MayShoot();
  bool MayFire();
  // The fire key's turn in the player's frame: shots, the charge, the support object.
  void PlayerShoot();
  // One press of the fire key with the weapon in hand at charge level 0..2.
  void FireWeapon(int level);
  // The ridden and carried vehicles' keys.
  void VehicleKeys();
  // The wire's bite and reel; whether it holds the player up (reeling in or hanging).
  void WireStep();
  bool WireHolds() const;
  // The weapon button's switch to the next owned weapon.
  void WeaponSwitch();
  // One step of an energy or weapon-energy refill.
  void EnergyRefillStep();
  void WeaponRefillStep();
  // The weapon box of the bottom panel: the charge bar or the weapon's energy ticks.
  void DrawWeaponBar(GraphicsBrew& g);
  // Parts of the player's and the weapons' steps.
  bool HeadFree(int row);
  void StartJump();
  bool OnSpikes();
  bool BossWaitsForEnergy();
  bool LandOnPlatform(int dy);
  void GrabLadder(int x);
  void ClimbUp();
  void ClimbDown();
  bool TakeExit(int direction);
  int MakeShot(const world::ShotSpec& spec);
  void MakeOrb();
  void DropOrb();
  void ChargeUp(int orbAt);
  bool FiresBuster(int w);
  int FreeBalloon();
  bool WeaponReady(int w);
  void KeepShot(int w, int level, int balloon, int slot);
  void RideJet();
  void SteerBoat();

  // ---- stage play loop ----
  // The steps of Loop_Game, in the order it runs them.
  void PlayEnter();
  void PlayObjectPass();
  void BossRoomCleared();
  void BossDoorStep();
  void BossRoomEntry();
  void MapWaterStep();
  void DrawPlayScreen();
  void BossRoomWaitReset();
  void DrawBottomPanel(GraphicsBrew& g);
  void DrawCaptions(GraphicsBrew& g);
  void PlayKeys();
  void DrawScoreDigits(GraphicsBrew& g);
  void SpecialMaps();
  void FlashFreeze();
  void VehicleEnergy();
  void AdvanceCycles();
  // States 140 and 190: the beam-out's timer (false when the map is left at once), the room
  // it leaves, drawn with the player hidden, and the beam over the panel.
  void BeamOutFrame();
  bool BeamOutTimer();
  void DrawBeamOutRoom();
  void LeaveMap();
  // Draws the beam the player arrives and leaves in, at its x and screen height y.
  void drawBeam(int y);
  // Deletes the player's shots (class 1 objects in slots 1..255) and the support object.
  void DeletePlayerShots();
  // Raises map event `event` (the beam-out that resolves it follows).
  void RaiseEvent(int event);
  // Beams in on map `map` the way the map events do; `eventItem` for events 1 and 2.
  void WarpToMap(int map, bool eventItem);
  void StageCleared();
  // Writes the progress of the current game file into the save and the file.
  void SaveProgress();
  // Starts stage `stage` on `map` (its first map when -1) in state 70, as `from` does;
  // false when the stage has no first map.
  bool StartStageAt(int stage, int map,
                    world::play::StageStart from = world::play::StageStart::Warp);
  // A random order of the eight refight bosses, into bossRushOrder.
  void setBossRushStageListMake();
  // The boss rush from its first round, on a fresh order.
  void StartBossRush();
  // Beams the player into the room of the rush's next boss, bossRushOrder[rushBeaten].
  void NextRushBoss();
  world::Checked<std::int32_t, 8> bossRushOrder;

  // ---- save ----
  void scratchPad_Write();
  // The caption of a save that failed, over the finished frame while it lasts.
  void DrawSaveNotice();

  // ---- keys: 0 while held, -1 while not ----
  int GetKey(int code) const;
  int isPushAnyKey() const;

  // ---- pattern and text drawing ----
  void GP(GraphicsBrew& g, int slot, int w, int h, int x, int y, int n);
  void GrPtn2(GraphicsBrew& g, int slot, int w, int h, int x, int y, int n);
  void GrPtn3(GraphicsBrew& g, int slot, int x, int y, int sx, int sy, int w, int h);
  void XCString(GraphicsBrew& g, int x, int y, const vantor::String& text);
  void XCString(GraphicsBrew& g, int y, const vantor::String& text);
  void XCString2(GraphicsBrew& g, int x, int y, const vantor::String& text);
  void XCString2(GraphicsBrew& g, int y, const vantor::String& text);
  const vantor::Image* patternSource(int slot, int w, int h, int x, int y, int n, int& sx, int& sy);
  void drawTextPatterns(GraphicsBrew& g, const vantor::String& text, int x, int y, bool bothSets,
                        bool onLayer);
  void Waku(GraphicsBrew& g, int x, int y, int highlight);
  void Waku2(GraphicsBrew& g, int x, int y, int highlight);

  // Whole data file by name, within its format's bound; empty when it is missing or cannot
  // be used (which is said once).
  static std::vector<std::uint8_t> loadDataFile(const std::string& name);
  // bin/all.mhd, read by the first Load_Map and kept: every map change needs it. A reload
  // of the data clears the flag, and the next Load_Map reads it again.
  std::vector<std::uint8_t> tileAttributeFile;
  bool tileAttributeFileRead = false;

  // ---- engine and device members ----
  // The save file: whether it may still be written, and for how many more frames a save
  // that failed is shown on the screen.
  engine::KeptFile saveFile{"the game plays without saving, and the file is left as it is",
                            "the game goes on and tries again at the next save"};
  int saveNoticeFrames = 0;
  kelp_lib::Lib_2DSprite padBackground;
  VirtualPad virtualPad;
  std::uint8_t vibratorAvailable = 0;
  GraphicsBrew screenGraphics{nullptr};
  GraphicsEx* layerGraphics[5] = {};
  // The off-screen images behind layerGraphics, held here as well so that a picture loaded
  // over one of their slots cannot free a context still in use.
  vantor::Image layerImages[5];
  world::Checked<vantor::Image, world::kImageSlots> images;
  world::Checked<vantor::Palette, world::kPalettes> palettes;
  SoundPlayer soundPlayer;
  vantor::Sprite sprite;
  KeyInput keyInput;
  input::MenuShot menuShot;
  std::uint8_t vibrateAllowed = 0;
  vantor::Font font;
  std::int32_t canvasFrameRate = 0;
  // The player's comfort setting: full-screen white and red flashes become a dim tint over
  // the picture. Drawing only; play and the replay hashes are the same either way.
  bool reduceFlashes = false;

  // ---- logo and title pictures ----
  std::unique_ptr<kelp_lib::Lib_2DSprite> titleSprite;
  std::unique_ptr<kelp_lib::Lib_Graphics> logoFadeRect;
  std::uint8_t achievementSyncStarted = 0;

  // The width in screen pixels of `text` drawn by drawString at `size`.
  static int measureSystemText(const char* text, int size);

 private:
  // The frame's steps, in the order runCanvasFrame calls them.
  void clearPools() override;
  void updateSound() override;
  void updatePad() override;
  void handOverPad() override;
  void dispatch() override { Repaint(); }
  void flushPools() override;

  void loadSaveFile();
  void makeLayerImages();
  void setVolumeFromLevel();
};
