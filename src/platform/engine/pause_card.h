#pragma once
// The card that says the game is paused: while the window is away (minimised, or without
// the focus) a small "PAUSED" box stands over the middle of the picture, and the window's
// title says so too, so a player coming back knows why nothing moves.
namespace engine {

void showPauseCard(bool paused);
bool pauseCardShown();

}  // namespace engine
