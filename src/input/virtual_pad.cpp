/*
 * Builds the pad's pictures and touch circles in the constructor, then turns touches, desktop keys
 * and the back key into the bits of padHeld, padPressed and padReleased. update picks the menu or
 * game routine by padMode; there ask says whether a button is held and applyRule records it. set
 * changes the mode, hides all eleven buttons and clears the pad bits, so back_disp has to follow
 * it where a menu wants its back button. padButtons is indexed by Button, and selectSprites by
 * layout number with the title at 0.
 */
#include "input/virtual_pad.h"

#include <cstdio>
#include <string>

#include "app/game_manager.h"
#include "app/global_data_manager.h"
#include "app/lib_display.h"
#include "input/desktop_input.h"
#include "input/lib_multi_input.h"
#include "platform/anim/anim_player.h"
#include "platform/engine/label.h"

using input::PadRole;
using kelp_lib::Lib_MultiInput;
using kelp_lib::Lib_SpriteStudio;

namespace {

constexpr const char* kFile = "pad/vantor_ui";
constexpr int kPadZ = 1020;
constexpr int kAchievementZ = 2020;
constexpr int kChooserZ = 1000;
constexpr int kCaptionZ = 1001;

// Each row holds the jump button's x and y, then the shot button's x and y.
constexpr std::int32_t kLayoutTable[VirtualPad::kLayouts][4] = {
    {1174, 100, 1088, 253}, {1088, 100, 1174, 253}, {1174, 100, 1174, 255},
    {1174, 255, 1174, 100}, {1174, 100, 1014, 100}, {1014, 100, 1174, 100},
};

struct ButtonPlace {
  const char* pack;
  const char* animation;
  int animX, animY;
  int touchX, touchY, radius;
  bool deadZone;
};

// In the order of Button. Ok and back have 0 because their bits come from selectCode and backCode;
// the option button reports the Back bit.
const std::uint32_t kButtonBits[VirtualPad::kButtons] = {
    pad_bits::Down, pad_bits::Left,   pad_bits::Right, pad_bits::Up,  0, 0, pad_bits::Jump,
    pad_bits::Shot, pad_bits::Weapon, pad_bits::Menu,  pad_bits::Back};

void reportBadLayout(const char* what, int value) {
  // Both callers share this flag, so one message at most is printed per run, even if a bad value
  // comes in every frame.
  static bool reported = false;
  if (reported) return;
  reported = true;
  std::fprintf(stderr, "vantor: %s %d is outside the pad layouts; the pad keeps its layout\n", what,
               value);
}

GlobalDataManager& pad() { return *GlobalDataManager::getInstance(); }

}  // namespace

VirtualPad::VirtualPad() {
  for (int i = 0; i < kLayouts; ++i) {
    for (int j = 0; j < 4; ++j) layoutTable[std::size_t(i)][std::size_t(j)] = kLayoutTable[i][j];
  }
  engine::Node* layer = kelp_lib::Lib_GameManager::game_layer;
  const engine::Size visible = kelp_lib::Lib_Display::getInstance()->visibleSize;
  const float W = visible.width;
  const float H = visible.height;

  auto bg = std::make_unique<Lib_SpriteStudio>();
  bg->LoadFromFile(layer, kFile, kPadZ);
  bg->setAnimation("pad_bg", "virtual_bg", false, 0, 0, 1.0f);
  bg->setPos(141, 178);
  bg->setVisible(false);
  padSprites.push_back(std::move(bg));

  // y grows upwards (the down arrow sits at 68, the up arrow at 288), so these hang from the top
  // edge: a visible height of 720 gives 669 and 672.
  const int menuY = int(H - 51.0f);
  const int optionY = int(H - 48.0f);
  // The rows must follow the order of Button, since the enum indexes padButtons. The four arrows
  // share one picture position, while their touch circles lie around it.
  const ButtonPlace places[kButtons] = {
      {"pad_down", "btn_down", 141, 178, 141, 68, 70, true},
      {"pad_left", "btn_left", 141, 178, 55, 178, 100, true},
      {"pad_right", "btn_right", 141, 178, 227, 178, 100, true},
      {"pad_up", "btn_up", 141, 178, 141, 288, 70, true},
      {"btn_ok", "btn_ok", 1174, 100, 1174, 100, 100, false},
      {"btn_back", "btn_back", 1088, 253, 1088, 253, 100, false},
      {"btn_jump", "btn_jump", layoutTable[0][0], layoutTable[0][1], layoutTable[0][0],
       layoutTable[0][1], 100, false},
      {"btn_shot", "btn_shot", layoutTable[0][2], layoutTable[0][3], layoutTable[0][2],
       layoutTable[0][3], 100, false},
      {"btn_weapon", "btn_weapon", 1173, 409, 1173, 409, 100, false},
      {"btn_menu", "btn_menu", 1214, menuY, 1214, menuY, 100, false},
      {"btn_option", "btn_option", 69, optionY, 69, optionY, 100, false},
  };
  for (const ButtonPlace& s : places) {
    auto b = std::make_unique<Lib_TouchButton>();
    // With no release names, idle frame 0 and press frame -1, a press plays the whole animation
    // and a release runs it backwards.
    b->setTouchAnimation(layer, kFile, kPadZ, s.pack, s.animation, "", "", -1, 0, -1);
    b->sprite->setPos(s.animX, s.animY);
    b->setTouchCircle(s.touchX, s.touchY, s.radius);
    // The left and right circles both cover the middle of the cross: each centre is 86 away from
    // it and the radius is 100. Without the dead zone a thumb resting there would press both on
    // the game pad.
    if (s.deadZone) b->setNonTouchCircle(141, 178, 50);
    b->setDisp(false);
    padButtons.push_back(std::move(b));
  }

  const int achievementY = int(H - 52.0f);
  achievementButton = std::make_unique<Lib_TouchButton>();
  achievementButton->setTouchAnimation(layer, kFile, kAchievementZ, "btn_achievement", "btn_option",
                                       "", "", -1, 0, -1);
  achievementButton->sprite->setPos(55, achievementY);
  achievementButton->setTouchCircle(55, achievementY, 100);
  achievementButton->setDisp(false);

  auto title = std::make_unique<Lib_SpriteStudio>();
  title->LoadFromFile(layer, kFile, kChooserZ);
  title->setAnimation("menu", "menu", false, 0, 0, 1.0f);
  title->setPos(642.0f, H * 0.5f - 368.0f + 380.0f);
  title->setVisible(false);
  selectSprites.push_back(std::move(title));
  const float cellX[3] = {439.0f, 641.0f, 843.0f};
  const float cellY[2] = {H * 0.5f + 80.0f, H * 0.5f - 120.0f};
  // Cell i stands for layout i + 1 and lands at that index, after the title. Cell 4 goes to column
  // 1, row 1, which is the middle of the lower row.
  for (int i = 0; i < kLayouts; ++i) {
    auto cell = std::make_unique<Lib_SpriteStudio>();
    cell->LoadFromFile(layer, kFile, kChooserZ);
    const bool first = i == 0;
    cell->setAnimation("v-pad_0" + std::to_string(i + 1), "off", first, first ? 1 : 0, 0, 1.0f);
    cell->setPos(cellX[i % 3], cellY[i / 3]);
    cell->setVisible(false);
    selectSprites.push_back(std::move(cell));
  }

  engine::Label* caption = engine::Label::createWithSystemFont("VIRTUAL PAD", "arial", 40.0f);
  if (caption != nullptr) {
    // padLabels holds a plain pointer, so the label is retained here and released in the
    // destructor.
    caption->retain();
    caption->setTextColor({255, 255, 255});
    caption->setAnchorPoint({0.5f, 0.5f});
    caption->setPosition(W * 0.5f, H * 0.5f + 220.0f);
    caption->setVisible(false);
    if (layer != nullptr) layer->addChild(caption, kCaptionZ);
    padLabels.push_back(caption);
  }
}

VirtualPad::~VirtualPad() {
  for (engine::Label* label : padLabels) {
    label->removeFromParent();
    label->release();
  }
}

// padPressed is set on each held frame, not just the first. A release is recorded only if all the
// bits were held: letting go of Left takes 0x1000 out of padHeld and adds it to padReleased, and
// the next idle frame records nothing more. With bits of 0 neither branch changes anything.
void VirtualPad::applyRule(bool held, std::uint32_t bits) {
  GlobalDataManager& g = pad();
  if (held) {
    g.padHeld |= bits;
    g.padPressed |= bits;
  } else if ((g.padHeld & bits) == bits) {
    g.padHeld &= ~bits;
    g.padReleased |= bits;
  }
}

bool VirtualPad::ask(Button b, bool multi, PadRole role) {
  Lib_TouchButton& button = *padButtons[std::size_t(b)];
  Lib_MultiInput* in = Lib_MultiInput::getInstance();
  const bool desktop = input::DesktopInput::instance().held(role);
  // While a key holds the button its pressed look stays; the finger test must not restore
  // the resting one.
  const bool react = !desktop;
  const bool touched = multi ? button.isTouchMulitMove(in, react) : button.isTouchMove(in, react);
  // The key's look gives way to a finger's. showHeld is called only when this value changes, so a
  // key held for many frames starts the animation once.
  const bool look = desktop && !touched;
  if (look != heldByDesktop_[std::size_t(b)]) {
    button.showHeld(look);
    heldByDesktop_[std::size_t(b)] = look;
  }
  return touched || desktop;
}

void VirtualPad::directions(bool multi) {
  // The menu pad asks up first; the game pad asks left first.
  static constexpr std::pair<VirtualPad::Button, PadRole> kMenuOrder[] = {
      {BtnUp, PadRole::Up},
      {BtnDown, PadRole::Down},
      {BtnLeft, PadRole::Left},
      {BtnRight, PadRole::Right}};
  static constexpr std::pair<VirtualPad::Button, PadRole> kGameOrder[] = {
      {BtnLeft, PadRole::Left},
      {BtnRight, PadRole::Right},
      {BtnUp, PadRole::Up},
      {BtnDown, PadRole::Down}};
  // Order matters where circles overlap. A single touch at (100, 250) lies in both the up and left
  // circles: the menu pad gives it to up, which asks first, while the game pad's multi-finger test
  // lets both have it, making a diagonal.
  for (const auto& [button, role] : multi ? kGameOrder : kMenuOrder) {
    const bool held = ask(button, multi, role);
    if (held) background().play(1);
    applyRule(held, kButtonBits[button]);
  }
  // Tested on the recorded bits after all four arrows are done, so the background rests only once
  // no direction is held.
  if ((pad().padHeld & pad_bits::Directions) == 0) {
    background().setAnimation("pad_bg", "virtual_bg", false, 0, 0, 1.0f);
  }
}

void VirtualPad::updateMenuPad() {
  Lib_MultiInput* in = Lib_MultiInput::getInstance();
  directions(false);
  applyRule(ask(BtnOk, false, PadRole::Ok), selectCode);
  if (padButtons[BtnBack]->disp) {
    // ask stands first so that the button's touch state and picture are updated even when the back
    // key is pressed.
    const bool held = ask(BtnBack, false, PadRole::Back) || in->backKeyPressed != 0;
    if (held) {
      // The key press is used up here, so it holds the button for one frame and the next update
      // releases it.
      in->backKeyPressed = 0;
      pad().padBackHeld = 1;
    } else if ((pad().padHeld & backCode) == backCode) {
      pad().padBackHeld = 0;
    }
    applyRule(held, backCode);
  }
  if (achievementButton->disp) {
    const bool held = achievementButton->isTouchMove(in, true);
    if (!held) {
      // The latch lets one touch open the achievements once, however long it lasts; lifting the
      // finger arms it again.
      in->achievementLatch = 0;
    } else if (in->achievementLatch == 0) {
      in->achievementLatch = 1;
      if (onShowAchievements) onShowAchievements();
    }
  }
}

void VirtualPad::updateGameButtons() {
  Lib_MultiInput* in = Lib_MultiInput::getInstance();
  directions(true);
  applyRule(ask(BtnJump, true, PadRole::Jump), pad_bits::Jump);
  applyRule(ask(BtnShot, true, PadRole::Shot), pad_bits::Shot);
  applyRule(ask(BtnWeapon, true, PadRole::Weapon), pad_bits::Weapon);
  // Menu and option use the single-finger test, so they look only while some finger is not claimed
  // by another button.
  applyRule(ask(BtnMenu, false, PadRole::Menu), pad_bits::Menu);
  const bool option = ask(BtnOption, false, PadRole::Option) || in->backKeyPressed != 0;
  if (option) in->backKeyPressed = 0;
  applyRule(option, pad_bits::Back);
}

void VirtualPad::update() {
  Lib_MultiInput* in = Lib_MultiInput::getInstance();
  input::DesktopInput& desktop = input::DesktopInput::instance();
  // Ageing and beginFrame come before the buttons are asked, so all of them see the same frame's
  // input.
  in->ageEndedFingers();
  desktop.beginFrame();
  applyPictureVisibility();
  // The back key (Backspace) presses the pad's back button where the pad shows one; where
  // it shows none a desktop player still expects it to back out, so there it is the
  // device's back key, as Escape always is.
  if (desktop.keyWentDown(PadRole::Back) && !backButtonShown()) in->backKeyPressed = 1;
  // A nonzero padHeld keeps the pad working after the last finger has gone. Without it, a jump
  // held until the previous frame would never reach applyRule to be released, and its bit would
  // stay set.
  const bool work = in->hasFreeFinger() || pad().padHeld != 0 || in->backKeyPressed != 0 ||
                    pad().padBackHeld == 1 || desktop.anyHeld();
  if (!work) return;
  if (padMode == 1) {
    updateMenuPad();
  } else if (padMode == 2) {
    updateGameButtons();
  }
}

void VirtualPad::set(int mode) {
  // Setting the current mode again changes nothing, so held buttons survive a repeated call.
  if (mode == padMode) return;
  backgroundShown_ = false;
  for (std::size_t i = 0; i < padButtons.size(); ++i) {
    // The key's pressed look is undone before its record is cleared; otherwise ask would see no
    // change later and leave the button looking pressed.
    if (heldByDesktop_[i]) padButtons[i]->showHeld(false);
    heldByDesktop_[i] = false;
    padButtons[i]->setDisp(false);
    padButtons[i]->clean();
  }
  padMode = mode;
  // A back key press still waiting from the old mode must not act in the new one.
  Lib_MultiInput::getInstance()->backKeyPressed = 0;
  if (mode == 1) {
    backgroundShown_ = true;
    for (Button b : {BtnDown, BtnLeft, BtnRight, BtnUp, BtnOk}) padButtons[b]->setDisp(true);
    selectCode = pad_bits::Ok;
  } else if (mode == 2) {
    backgroundShown_ = true;
    for (Button b :
         {BtnDown, BtnLeft, BtnRight, BtnUp, BtnJump, BtnShot, BtnWeapon, BtnMenu, BtnOption}) {
      padButtons[b]->setDisp(true);
    }
  }
  GlobalDataManager& g = pad();
  g.padHeld = 0;
  g.padPressed = 0;
  g.padReleased = 0;
  g.padBackHeld = 0;
  input::DesktopInput::instance().blockHeld();
  // Comes last because setDisp shows the sprites directly, even when the desktop side wants the
  // pictures hidden.
  applyPictureVisibility();
}

void VirtualPad::back_disp(bool shown, unsigned code) {
  Lib_TouchButton& back = *padButtons[BtnBack];
  back.setDisp(shown);
  if (!shown) {
    GlobalDataManager& g = pad();
    // The release uses the old backCode, so it has to happen before the new code is stored; after
    // that the held bit would no longer match.
    if ((g.padHeld & backCode) == backCode) {
      g.padHeld &= ~backCode;
      g.padReleased |= backCode;
      g.padBackHeld = 0;
    }
    back.clean();
  }
  backCode = code;
  Lib_MultiInput::getInstance()->backKeyPressed = 0;
  applyPictureVisibility();
}

void VirtualPad::enableAchiveButton(bool shown) {
  Lib_MultiInput::getInstance()->achievementLatch = 0;
  achievementButton->setDisp(shown);
  applyPictureVisibility();
}

void VirtualPad::updateGamePad(int layout) {
  // The layout comes from the save file: a value no layout has is refused, not looked up.
  if (layout < 1 || layout > kLayouts) return reportBadLayout("layout", layout);
  padLayout = layout;
  shownLayout = layout;
  // Layouts count from 1 and rows from 0: layout 5 reads row 4, putting jump at (1174, 100) and
  // shot at (1014, 100). Picture and touch circle are moved together so that they stay matched.
  const std::array<std::int32_t, 4>& row = layoutTable[std::size_t(layout - 1)];
  Lib_TouchButton& jump = *padButtons[BtnJump];
  jump.sprite->setPos(row[0], row[1]);
  jump.setTouchCircle(row[0], row[1], 100);
  Lib_TouchButton& shot = *padButtons[BtnShot];
  shot.sprite->setPos(row[2], row[3]);
  shot.setTouchCircle(row[2], row[3], 100);
}

void VirtualPad::setPadSelect() {
  for (engine::Label* label : padLabels) label->setVisible(true);
  selectSprites[0]->setVisible(true);
  for (int i = 1; i <= kLayouts; ++i) {
    selectSprites[std::size_t(i)]->setVisible(true);
    selectSprites[std::size_t(i)]->setMotion("off", false, 0);
  }
  // padLayout is used directly as the index; updateGamePad and updatePadSelect refuse values that
  // would take it outside 1 to 6.
  selectSprites[std::size_t(padLayout)]->setMotion("on", true, 1);
}

// Cells count from 0, so cell 2 selects layout 3. This only records and highlights the choice; the
// jump and shot buttons move when updateGamePad is called.
void VirtualPad::updatePadSelect(int cell) {
  if (cell < 0 || cell >= kLayouts) return reportBadLayout("chooser cell", cell);
  padLayout = cell + 1;
  if (padLayout != shownLayout) {
    selectSprites[std::size_t(shownLayout)]->setMotion("off", false, 0);
    selectSprites[std::size_t(padLayout)]->setMotion("on", true, 1);
    shownLayout = padLayout;
  }
  Lib_SpriteStudio& chosen = *selectSprites[std::size_t(padLayout)];
  // Starts the highlight again once it has run out, so it keeps moving while this is called each
  // frame.
  if (chosen.player != nullptr && !chosen.player->isPlaying()) chosen.play(1);
}

void VirtualPad::releasePadSelect() {
  for (engine::Label* label : padLabels) label->setVisible(false);
  selectSprites[0]->setVisible(false);
  for (int i = 1; i <= kLayouts; ++i) {
    selectSprites[std::size_t(i)]->setVisible(false);
    selectSprites[std::size_t(i)]->setMotion("off", false, 0);
  }
}

bool VirtualPad::backButtonShown() const {
  if (padMode == 1) return padButtons[BtnBack]->disp;
  // On the game pad the option button does the work of back.
  if (padMode == 2) return padButtons[BtnOption]->disp;
  return false;
}

// The wish to show a button stays in disp and is only combined with the desktop setting here.
// Hiding the pictures therefore leaves disp alone, and they come back when the setting does.
void VirtualPad::applyPictureVisibility() {
  const bool shown = input::DesktopInput::instance().picturesShown();
  if (backdrop != nullptr) backdrop->setVisible(shown);
  background().setVisible(backgroundShown_ && shown);
  for (auto& b : padButtons) b->sprite->setVisible(b->disp && shown);
  achievementButton->sprite->setVisible(achievementButton->disp && shown);
}
