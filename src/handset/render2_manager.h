#pragma once
// The pool of one off-screen graphics context: what was drawn this frame, added to its
// render texture at the end of the frame on top of what it already holds.
#include <vector>

#include "handset/render_object.h"
#include "platform/engine/render_texture.h"

namespace kelp_lib {

class Lib_Render2_Manager {
 public:
  explicit Lib_Render2_Manager(engine::RenderTexture* renderTarget) : target(renderTarget) {}
  Lib_Render2_Manager(const Lib_Render2_Manager&) = delete;
  Lib_Render2_Manager& operator=(const Lib_Render2_Manager&) = delete;
  ~Lib_Render2_Manager() { clear(); }

  void setObject(void* object, int kind) { pool.push_back({object, kind}); }
  // False when there is no target or nothing to draw; the target is never cleared here.
  bool update();
  void clear();

  std::vector<_RENDER_OBJECT> pool;
  engine::RenderTexture* target;  // not owned
};

}  // namespace kelp_lib
