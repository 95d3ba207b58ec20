/*
 * Draws the pooled entries into the target. update() leaves the pool filled, so without clear()
 * the next update() draws them again.
 */
#include "handset/render2_manager.h"

namespace kelp_lib {

bool Lib_Render2_Manager::update() {
  if (target == nullptr || pool.empty()) return false;
  target->begin();
  for (const _RENDER_OBJECT& entry : pool) drawScreenEntry(entry);
  target->end();
  return true;
}

void Lib_Render2_Manager::clear() {
  for (const _RENDER_OBJECT& entry : pool) releaseEntry(entry);
  pool.clear();
}

}  // namespace kelp_lib
