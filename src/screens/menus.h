#pragma once
// The two screens opened over play (and the options from the title): the weapon menu
// (state 80) and the options screen (state 180), which share Loop_CW, their keys and the
// way back to the play map.
class MyCanvas;

namespace screens {

inline constexpr int kMenuMoveSound = 27;
inline constexpr int kMenuConfirmSound = 28;

// What the menus read: OK is select or the shot key, the moves are the movement bindings.
struct MenuKeys {
  bool ok = false;
  bool back = false;  // the option/back button
  bool weapon = false;
  bool menu = false;
  bool jump = false;  // the jump key, unless it is bound to up
  bool up = false;
  bool down = false;
  bool left = false;
  bool right = false;
  bool any() const { return ok || back || weapon || menu || jump || up || down || left || right; }
};
MenuKeys readMenuKeys(const MyCanvas& c);

void runWeaponMenu(MyCanvas& c);
void runOptions(MyCanvas& c);
// Draws the weapon menu's bars on layer 4.
void loop_cw_helper(MyCanvas& c);

// The play map (kept on entering) built again and shown at its scroll, with the pad and
// frame rate of play.
void rebuildPlayMap(MyCanvas& c);
void showPlayScreen(MyCanvas& c);

}  // namespace screens
