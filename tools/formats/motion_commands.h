#pragma once
// The motion-record commands and their operands: one table drives the assembler, the
// disassembler and the validator, so the three can never disagree on a byte.
#include <string>
#include <vector>

#include "formats/motion_pack.h"

namespace formats {

constexpr int kCommandByte = 3;

enum class FieldType { U8, S8, U16, S16, S24 };

// One stored number inside a record: value = stored - bias.
struct Component {
  FieldType type;
  int offset;
  int bias = 0;
};

enum class OperandKind {
  Value,   // name=N or name=N,N,...
  Flag,    // a bare name stores 1; name=N stores N
  Enum,    // name=WORD from the table, or a number
  Target,  // name=MOTION:STEP (two components)
};

// What a value names, for the validator's reference checks.
enum class RefKind { None, Motion, Image, Sound, DamageClass, Variable, Field };

struct EnumName {
  int value;
  const char* name;
};

struct OperandForm {
  const char* name;
  OperandKind kind;
  std::vector<Component> parts;
  RefKind ref = RefKind::None;
  std::vector<EnumName> names = {};
};

struct CommandForm {
  int code;
  const char* mnemonic;
  std::vector<OperandForm> operands;
};

// Every command the interpreter knows. A record of any other code is written "raw cmd=N".
const std::vector<CommandForm>& motionCommands();
const CommandForm* commandByCode(int code);
const CommandForm* commandByName(const std::string& mnemonic);

int componentSize(FieldType type);
// The values a component accepts, after its bias.
int componentMin(const Component& c);
int componentMax(const Component& c);
int readComponent(const MotionRecord& record, const Component& c);
void writeComponent(MotionRecord& record, const Component& c, int value);
// Whether every byte of the component is zero (an operand left out of the source).
bool componentIsZero(const MotionRecord& record, const Component& c);

// Which bytes of a record of this command its operands cover (byte 3 is always covered).
std::array<bool, kMotionRecordSize> coveredBytes(const CommandForm* form);

}  // namespace formats
