#pragma once
// The steps of the contact pass `MyCanvas::Hit`, one file per group: the shots against
// their targets (hit.cpp), a boss's fall (hit_boss.cpp), the player's touch (hit_items.cpp).
class MyCanvas;

namespace world::hit {

// Whether the contact pass goes on for the object after a step.
enum class Next { Go, EndHit };

// Shot `shot` touches target `target`, whose flags were `targetFlags` when the pair was
// formed.
Next shotMeetsTarget(MyCanvas& c, int shot, int target, int targetFlags);

// Target `boss` of a boss class was hit: the bar follows its energy, and at 0 the fight ends.
void bossHit(MyCanvas& c, int boss);

// The player touches object i, which had motion `motion` when the pass began.
void playerTouches(MyCanvas& c, int i, int motion);

// Contact damage taken from a row's byte d > 0 in a game file and boss-rush round.
int contactDamage(int d, int gameFile, int rushRound);

// A drop or effect made in the first free slot from `start`; it runs its script at once
// when `runNow` is set. Nothing is made when no slot is free.
void makeObject(MyCanvas& c, int x, int y, int motion, int start, int counter, bool runNow);

// Leaves the play state for `code`, keeping the old one.
void enterState(MyCanvas& c, int code);

void effect(MyCanvas& c, int number);

}  // namespace world::hit
