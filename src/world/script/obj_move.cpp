// One frame of movement for a scripted object: speeds, gravity and jump curves, the map
// collision of its hit box, and the reactions the map starts (wall, edge, landing, ceiling,
// stuck).
#include <algorithm>

#include "world/map/tile_attributes.h"
#include "world/script/script_commands.h"

namespace world::script {

namespace {

constexpr int kGravityStep = 12;
// Steps back out of a wall before the object counts as stuck and takes its shield reaction.
constexpr int kStuckSteps = 31;
// A landing faster than a tile a frame is slowed to just under one.
constexpr int kFastFall = 16;
constexpr int kLandingSpeed = 15;
constexpr int kDeepestDrop = 16;
// A drop that vanishes once it stops falling.
constexpr int kSettlingMotion = 1063;
constexpr int kOrbShotSpeed = 9;
// Cells are looked up from world positions; anything this far out lies outside every map,
// and clamping keeps the cell arithmetic inside 32 bits for wild positions.
constexpr long long kFarCell = 5000;

int clampCell(long long v) { return static_cast<int>(std::clamp(v, -kFarCell, kFarCell)); }

long long columnOf(long long x) { return x / tile::kSize + 1; }
long long rowOf(long long y) { return y / tile::kSize + tile::kTopRow; }

struct Mover {
  MyCanvas& c;
  int index;
  ObjectRecord& o;
  long long boxX, boxY, boxW, boxH;

  long long right() const { return boxX + boxW; }
  long long bottom() const { return boxY + boxH; }
  int attr(long long row, long long column) const {
    return attrAt(c, clampCell(row), clampCell(column));
  }
  bool solidCell(long long row, long long column) const {
    return blocksObjects(c, attr(row, column));
  }
  bool solidAt(long long x, long long y) const { return solidCell(rowOf(y), columnOf(x)); }
  bool cornerSolid(long long x, long long y) const {
    const long long left = columnOf(x + boxX);
    const long long rightColumn = columnOf(x + right() - 1);
    const long long top = rowOf(y + boxY);
    const long long foot = rowOf(y + bottom() - 1);
    return solidCell(top, left) || solidCell(top, rightColumn) || solidCell(foot, left) ||
           solidCell(foot, rightColumn);
  }
  void react(int k) { c.SwitchObjPtn(index, k); }
};

bool isOrbShotRight(int motion) { return motion == 36 || motion == 44 || motion == 40; }
bool isOrbShotLeft(int motion) { return motion == 37 || motion == 45 || motion == 41; }

// Weapon 8's shots go diagonally down when the down key was held as the shot left.
void aimOrbShot(MyCanvas& c, ObjectRecord& o) {
  const bool right = isOrbShotRight(o.motion());
  if (!right && !isOrbShotLeft(o.motion())) return;
  if (c.orbShotDecide != 0) {
    c.orbShotDown = c.GetKey(c.keyDown) == 0 ? 1 : 0;
    c.orbShotDecide = 0;
  }
  if (c.orbShotDown == 0) return;
  o.vx() = right ? kOrbShotSpeed : -kOrbShotSpeed;
  o.vy() = kOrbShotSpeed;
}

// Backs the box out of solid cells by halves of the step; a fall that needed more than one
// step back is set on the tile edge.
void backOut(Mover& m, long long vx, long long dy, bool jumpRow, long long& nx, long long& ny) {
  int steps = 0;
  while (m.cornerSolid(nx, ny)) {
    if (vx != 0) nx -= vx / 2;
    if (dy != 0) ny -= dy / 2;
    ++steps;
    if (steps == kStuckSteps) {
      m.react(kReactShield);
      return;
    }
    if (dy < 0) {
      m.react(kReactCeiling);
    } else if (dy > 0 && !jumpRow && steps >= 2) {
      ny = (ny + dy) / tile::kSize * tile::kSize;
      m.o.y() = wrap32(ny);
      m.react(kReactLanded);
    }
  }
}

// A jump curve with collision: the curve's step, then the box set against the tile it ran
// into. The snap can fail to free a box caught sideways in a wall, so it stops when it no
// longer changes anything and after a map's height of tiles.
void followCurve(Mover& m, long long nx, long long& ny, long long& dy) {
  ObjectRecord& o = m.o;
  const int row = o.jumpRow();
  const long long u = m.c.jumpTable[row][o.jumpStep()];
  o.jumpStep() = std::min(o.jumpStep() + 1, m.c.jumpLength[row] - 1);
  ny -= u;
  dy = -u;
  bool snapped = false;
  for (int tries = 0; tries < kStuckSteps && m.cornerSolid(nx, ny); ++tries) {
    const long long before = ny;
    if (dy > 0) ny = (ny + m.bottom()) / tile::kSize * tile::kSize - m.bottom();
    if (dy < 0) ny = (ny / tile::kSize + 1) * tile::kSize;
    snapped = true;
    if (ny == before) break;
  }
  if (snapped) m.react(dy > 0 ? kReactLanded : kReactCeiling);
}

// One more step of speed from the new position: the floor below a fall, the wall ahead,
// the ceiling above a rise.
void lookAhead(Mover& m, long long vx, long long& nx, long long& ny, long long& dy) {
  ObjectRecord& o = m.o;
  if (dy > 0) {
    const long long floorRow = rowOf(ny + m.bottom() + dy);
    const long long width = nx % tile::kSize != 0 ? m.boxW + tile::kSize : m.boxW;
    // A box wider than any map needs no more columns than a map has.
    const long long columns = std::min<long long>(width / tile::kSize, kFarCell);
    for (long long k = 0; k < columns; ++k) {
      if (!m.solidCell(floorRow, columnOf(nx + m.boxX + tile::kSize * k))) continue;
      if (dy > kFastFall) dy = kLandingSpeed;
      ny = (ny + m.bottom() + dy) / tile::kSize * tile::kSize - m.bottom();
      o.y() = wrap32(ny);
      m.react(kReactLanded);
      break;
    }
  }
  bool blocked = false;
  const long long firstRow = rowOf(ny + m.boxY);
  const long long rows = std::min<long long>(m.boxH / tile::kSize, kFarCell);
  if (vx < 0) {
    const long long column = columnOf(nx + m.boxX + vx);
    for (long long r = 0; r < rows && !blocked; ++r)
      blocked = blocksObjectsLeft(m.c, m.attr(firstRow + r, column));
    const long long spikeRow = rowOf(ny + m.boxY + dy);
    blocked = blocked || isSpikes(m.attr(spikeRow, columnOf(nx + m.boxX)));
  } else if (vx > 0) {
    const long long column = columnOf(nx + m.right() + vx);
    for (long long r = 0; r < rows && !blocked; ++r) blocked = m.solidCell(firstRow + r, column);
  }
  if (blocked) {
    if (o.energy() > 0) m.react(kReactWall);
  } else {
    nx = static_cast<long long>(o.x()) + vx;
  }
  if (dy < 0 && m.solidAt(nx + m.boxX, ny + m.boxY + dy)) m.react(kReactCeiling);
}

// With an edge reaction, a walker whose leading foot has no floor turns back, and learns
// how deep the drop is.
void edgeTest(Mover& m, long long vx, long long cornerY) {
  ObjectRecord& o = m.o;
  if (o.react(kReactEdge - 24) == 0) return;
  const long long nx = o.x();
  if (vx == 0) {
    if (m.solidAt(nx + m.boxX, cornerY + m.boxY)) return;
    m.react(kReactEdge);
    o.counter() = kDeepestDrop;
    return;
  }
  const long long row = rowOf(static_cast<long long>(o.y()) + m.bottom());
  const long long column = columnOf(vx < 0 ? nx + m.boxX : nx + m.right());
  if (m.solidCell(row, column)) return;
  m.react(kReactEdge);
  if (vx < 0) o.x() = wrap32(static_cast<long long>(o.x()) / tile::kSize * tile::kSize - m.boxX);
  int drop = 1;
  while (drop < kDeepestDrop && !m.solidCell(row + 1 + drop, column)) ++drop;
  o.counter() = drop;
}

}  // namespace

}  // namespace world::script

void MyCanvas::ObjMove2(int index) {
  using namespace world::script;
  using world::tile::kSize;
  if (!objects.contains(index)) return;
  world::ObjectRecord& o = objects.data()[index];
  const bool collide = (o.flags() & world::kFlagMapCollision) != 0;
  const bool gravity = (o.flags() & world::kFlagGravity) != 0;
  if (o.vx() == 0 && o.vy() == 0 && o.jumpRow() == 0 && !gravity) return;
  if (o.motion() == kSettlingMotion) {
    if (o.y() == settleY) {
      DelObj(index);
      return;
    }
    settleY = o.y();
  }
  aimOrbShot(*this, o);

  const int row = o.jumpRow();
  const bool onCurve = row != 0 && o.jumpStep() >= 0 && o.jumpStep() < jumpLength[row];
  const long long vx = o.vx();
  long long dy = o.vy();
  if (row == 0 && gravity) dy += kGravityStep;
  if (row != 0 && !collide && onCurve) {
    dy -= jumpTable[row][o.jumpStep()];
    o.jumpStep() = std::min(o.jumpStep() + 1, jumpLength[row] - 1);
  }
  long long nx = static_cast<long long>(o.x()) + vx;
  long long ny = static_cast<long long>(o.y()) + dy;
  long long cornerY = ny;
  Mover m{*this, index, o, o.boxX(), o.boxY(), o.boxW(), o.boxH()};
  if (collide) {
    backOut(m, vx, dy, row != 0, nx, ny);
    if (row != 0 && onCurve) followCurve(m, nx, ny, dy);
    cornerY = ny;
    lookAhead(m, vx, nx, ny, dy);
  }
  o.x() = world::wrap32(nx);
  o.y() = world::wrap32(ny);
  edgeTest(m, vx, cornerY);
}
