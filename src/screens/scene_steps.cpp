#include "screens/scene_steps.h"

#include <algorithm>

#include "world/my_canvas.h"

namespace screens {

void buildMap(MyCanvas& c, int map) {
  c.mapNo = map;
  c.Load_Map(map);
  c.MakeMap();
}

void clearSceneObjects(MyCanvas& c) {
  // The object count comes from the placement file; the table has room for no more.
  const int limit = std::min<int>(c.objectLimit, world::kObjectSlots);
  for (int i = 1; i < limit; ++i) c.objects[i].clear();
}

}  // namespace screens
