#pragma once
// The on-screen pad that stands in for the handset's keypad: eleven touch buttons, the
// achievement button, the pad background and the layout chooser. Once a frame it writes the
// held buttons as pad bits into GlobalDataManager.
#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "input/lib_sprite_studio.h"
#include "input/lib_touch_button.h"
#include "input/pad_role.h"

namespace engine {
class Label;
}

namespace pad_bits {
inline constexpr std::uint32_t Down = 0x8000;
inline constexpr std::uint32_t Left = 0x1000;
inline constexpr std::uint32_t Right = 0x2000;
inline constexpr std::uint32_t Up = 0x4000;
inline constexpr std::uint32_t Ok = 0x10000;
inline constexpr std::uint32_t Jump = 0x800;
inline constexpr std::uint32_t Shot = 0x200;
inline constexpr std::uint32_t Weapon = 0x40;
inline constexpr std::uint32_t Menu = 0x100000;
inline constexpr std::uint32_t Back = 0x80000;
inline constexpr std::uint32_t Directions = 0xF000;
}  // namespace pad_bits

class VirtualPad {
 public:
  enum Button {
    BtnDown,
    BtnLeft,
    BtnRight,
    BtnUp,
    BtnOk,
    BtnBack,
    BtnJump,
    BtnShot,
    BtnWeapon,
    BtnMenu,
    BtnOption,
    kButtons
  };
  static constexpr int kLayouts = 6;

  VirtualPad();
  VirtualPad(const VirtualPad&) = delete;
  VirtualPad& operator=(const VirtualPad&) = delete;
  virtual ~VirtualPad();

  void update();
  void set(int mode);
  void back_disp(bool shown, unsigned code);
  void enableAchiveButton(bool shown);
  void updateGamePad(int layout);
  void setPadSelect();
  void updatePadSelect(int cell);
  void releasePadSelect();

  std::array<std::array<std::int32_t, 4>, kLayouts> layoutTable{};
  std::vector<std::unique_ptr<kelp_lib::Lib_SpriteStudio>> padSprites;
  std::vector<std::unique_ptr<Lib_TouchButton>> padButtons;
  std::vector<std::unique_ptr<kelp_lib::Lib_SpriteStudio>> selectSprites;
  std::vector<engine::Label*> padLabels;
  std::unique_ptr<Lib_TouchButton> achievementButton;
  std::uint32_t selectCode = 0;
  std::uint32_t backCode = 0;
  std::int32_t padMode = 0;
  std::int32_t padLayout = 1;
  std::int32_t shownLayout = 1;

  // Opens the host's achievements screen (wired by the device layer).
  std::function<void()> onShowAchievements;
  // A picture behind the pad (the canvas's pad background) that shows and hides with the
  // pad's own pictures; not owned.
  engine::Node* backdrop = nullptr;

 private:
  void updateMenuPad();
  void updateGameButtons();
  void directions(bool multi);
  bool ask(Button b, bool multi, input::PadRole role);
  void applyRule(bool held, std::uint32_t bits);
  void applyPictureVisibility();
  bool backButtonShown() const;
  kelp_lib::Lib_SpriteStudio& background() { return *padSprites[0]; }

  bool backgroundShown_ = false;
  std::array<bool, kButtons> heldByDesktop_{};  // showing the pressed look for a key
};
