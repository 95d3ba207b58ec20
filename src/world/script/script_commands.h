#pragma once
// The motion-script commands, one function each, and what they share. A command reads its
// operands from the record it was given and acts on the running object (or the object a
// selector names); only the interpreter loop calls these.
#include "world/my_canvas.h"
#include "world/script/motion_record.h"

namespace world::script {

// The reaction fields, by field number (SwitchObjPtn's k).
inline constexpr int kReactShield = 24;
inline constexpr int kReactOffScreen = 26;
inline constexpr int kReactWall = 27;
inline constexpr int kReactEdge = 29;
inline constexpr int kReactLanded = 30;
inline constexpr int kReactCeiling = 31;

// One command about to run: the running object, its motion, and the record.
struct Step {
  MyCanvas& canvas;
  int index;
  ObjectRecord& self;
  int motion;
  const ScriptRecord& record;
};

// What the interpreter does after a command.
enum class Flow {
  Next,  // go on with the next record this frame
  Stop,  // the object moved or ended: its frame is over
};

// Selector s: 0 the running object, k > 0 object k - 1.
ObjectRecord& selected(const Step& s, int selector);
// Sends `object` to record `step` of `motion` and marks the record as having jumped.
void jumpTo(const Step& s, ObjectRecord& object, int motion, int step);

// Command 1, in script_move.cpp.
Flow move(const Step& s);

// Commands that set up the object, in script_commands.cpp.
void hitBox(const Step& s);
void colour(const Step& s);
void speed(const Step& s);
void spawn(const Step& s);
void reactions(const Step& s);
void flagsAndClass(const Step& s);
void fieldToVariable(const Step& s);
void variableToField(const Step& s);
void sound(const Step& s);

// Commands that branch, in script_branches.cpp.
void variable(const Step& s);
void randomBranch(const Step& s);
void jump(const Step& s);
void findTarget(const Step& s);
void aim(const Step& s);
void compareField(const Step& s);
void distance(const Step& s);
void keyBranch(const Step& s);
Flow repeat(const Step& s);

}  // namespace world::script
