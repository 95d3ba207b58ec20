#pragma once
// One entry of a render pool: what a drawing call made, and how to draw and free it.
namespace kelp_lib {

struct _RENDER_OBJECT {
  enum Kind {
    Sprite = 0,    // a Lib_2DSprite, drawn into the screen target
    FillRect = 1,  // an engine draw node, drawn into the screen target
    Text = 2,      // an engine label, drawn into the overlay
    ClipText = 3,  // an engine render texture of clipped text, drawn into the overlay
  };
  void* object;
  int kind;
};

// Draws an entry of kind 0 or 1 into the current target; other kinds are skipped.
void drawScreenEntry(const _RENDER_OBJECT& entry);
// Draws a text label into the current target through a parent of its own, as the overlay
// draws every label.
void drawLabel(void* label);
// Releases the entry's object as its kind requires.
void releaseEntry(const _RENDER_OBJECT& entry);

}  // namespace kelp_lib
