#pragma once
// The game record as the harness sees it: a section of the state dump and the hash that
// replays compare every 60 frames.
class MyCanvas;

namespace world {

class GameRecord;

// Points the dump and the hash at `canvas` (registering them with the harness the first
// time); null detaches them.
void registerRecordViews(MyCanvas* canvas);

// A 64-bit FNV-1a hash of everything in the record that play depends on.
unsigned long long hashRecord(const GameRecord& record);

}  // namespace world
