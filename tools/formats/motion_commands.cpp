/*
 * Holds the table of motion commands, with each command's code, mnemonic and the record bytes its
 * operands occupy, and the routines that move single values in and out of a record. The table is
 * built on first use and then shared by the lookups by code and by name. A component is a type, a
 * byte offset and a bias; reading, writing and range checks all go through it, so a layout is
 * stated once. Writing does no range check, so callers compare with componentMin and componentMax
 * first.
 */
#include "formats/motion_commands.h"

namespace formats {

namespace {

using K = OperandKind;
using T = FieldType;
using R = RefKind;

// The bias is added on writing and taken off on reading, so operand texts hold the unbiased
// number.
OperandForm value(const char* name, T type, int offset, R ref = R::None, int bias = 0) {
  return {name, K::Value, {{type, offset, bias}}, ref};
}

// The offsets follow the order in which the values are written, not their order in the record:
// pair("at", T::S16, 6, 4) puts the first value at byte 6 and the second at byte 4.
OperandForm pair(const char* name, T type, int first, int second) {
  return {name, K::Value, {{type, first}, {type, second}}};
}

OperandForm flag(const char* name, T type, int offset) { return {name, K::Flag, {{type, offset}}}; }

// The motion part must come first and the step second, since the assembler takes parts[0] and
// parts[1] in that order.
OperandForm target(const char* name, int motion, int step) {
  return {name, K::Target, {{T::U16, motion}, {T::U16, step}}, R::Motion};
}

// A motion stored plus one, 0 meaning none.
OperandForm motionPlusOne(const char* name, int offset) {
  // Motion 0 is stored as 1, and the accepted range becomes -1..65534, where -1 stores the same 0
  // as leaving the operand out.
  return value(name, T::U16, offset, R::Motion, 1);
}

// Offsets count from the start of the record and must not overlap within a command, or one operand
// would overwrite another. They must also keep clear of kCommandByte, where the code goes.
std::vector<CommandForm> buildCommands() {
  std::vector<CommandForm> all;
  all.push_back({1,
                 "move",
                 {value("img", T::U8, 0, R::Image), value("frames", T::S8, 1),
                  pair("src", T::U8, 7, 6), pair("size", T::U16, 10, 8), pair("off", T::S8, 5, 4),
                  flag("fliph", T::U8, 15), flag("flipv", T::U8, 14)}});
  all.push_back({2, "box", {pair("at", T::S16, 6, 4), pair("size", T::U16, 10, 8)}});
  // With bias 1, entry 0 is stored as 1, which keeps it apart from an operand left out. The three
  // rgb values go to descending bytes: "rgb=1,2,3" puts 1 at byte 11, 2 at 10 and 3 at 9.
  all.push_back({3,
                 "colour",
                 {value("entry", T::U8, 5, R::None, 1),
                  {"rgb", K::Value, {{T::U8, 11}, {T::U8, 10}, {T::U8, 9}}},
                  value("entry2", T::U8, 13, R::None, 1),
                  {"rgb2", K::Value, {{T::U8, 17}, {T::U8, 16}, {T::U8, 15}}}}});
  all.push_back({4,
                 "speed",
                 {value("vx", T::S16, 6), value("vy", T::S16, 4), flag("add", T::S8, 10),
                  flag("collide", T::S8, 8), flag("gravity", T::S8, 9), value("row", T::S8, 0)}});
  // An S24 at byte 8 takes bytes 8 to 10. The goto target has its step at 12 and its motion at 14,
  // the higher of the two.
  all.push_back(
      {5,
       "var",
       {value("v", T::U16, 1, R::Variable),
        {"op",
         K::Enum,
         {{T::U8, 0}},
         R::None,
         {{0x10, "set"},
          {0x20, "add"},
          {0x30, "sub"},
          {0x11, "setvar"},
          {0x21, "addvar"},
          {0x31, "subvar"}}},
        value("n", T::S16, 6),
        {"if", K::Enum, {{T::S8, 4}}, R::None, {{1, "eq"}, {2, "ge"}, {3, "le"}, {4, "ne"}}},
        value("cmp", T::S24, 8),
        flag("cmpvar", T::S8, 16),
        target("goto", 14, 12)}});
  all.push_back(
      {7, "random", {value("max", T::U16, 6), value("min", T::U16, 4), target("goto", 10, 8)}});
  all.push_back({8,
                 "spawn",
                 {target("motion", 10, 8),
                  pair("at", T::S16, 6, 4),
                  value("from", T::U8, 12),
                  {"search", K::Enum, {{T::S8, 13}}, R::None, {{1, "self"}, {2, "from"}}},
                  flag("child", T::S8, 16),
                  flag("screen", T::S8, 17)}});
  {
    static const char* names[8] = {"24", "25", "26", "27", "28", "29", "30", "31"};
    CommandForm react{10, "react", {}};
    // Eight two-byte slots from byte 4: "24" sits at bytes 4 and 5, "31" at 18 and 19.
    for (int k = 0; k < 8; ++k) react.operands.push_back(motionPlusOne(names[k], 4 + 2 * k));
    all.push_back(react);
  }
  all.push_back({15, "goto", {target("to", 0, 6)}});
  all.push_back({20, "target", {value("var", T::U16, 0, R::Variable)}});
  {
    static const char* names[16] = {"d0", "d1", "d2",  "d3",  "d4",  "d5",  "d6",  "d7",
                                    "d8", "d9", "d10", "d11", "d12", "d13", "d14", "d15"};
    CommandForm aim{21, "aim", {value("var", T::U8, 0, R::Variable)}};
    // One byte per value, d0 at byte 4 up to d15 at byte 19. Bias 128 maps -128..127 onto 0..255,
    // so a written 0 is stored as 128, while a value left out stays 0 and reads back as -128.
    for (int d = 0; d < 16; ++d)
      aim.operands.push_back(value(names[d], T::U8, 4 + d, R::None, 128));
    all.push_back(aim);
  }
  all.push_back({25,
                 "cmpfield",
                 {value("field", T::U8, 2, R::Field), motionPlusOne("less", 0),
                  motionPlusOne("equal", 6), motionPlusOne("greater", 4)}});
  // The axis has a single named value; others are written as numbers.
  all.push_back({26,
                 "distance",
                 {{"axis", K::Enum, {{T::U8, 2}}, R::None, {{1, "y"}}},
                  value("within", T::U8, 8),
                  motionPlusOne("near", 0),
                  motionPlusOne("far", 4)}});
  {
    CommandForm flags{30, "flags", {value("class", T::U8, 0, R::DamageClass, 1)}};
    static const char* names[4] = {"f0", "f1", "f2", "f3"};
    // Each group takes four bytes and its first value sits above its second: "f0=2,500" stores 3
    // at byte 6 because of the bias, and 500 at bytes 4 and 5.
    for (int g = 0; g < 4; ++g)
      flags.operands.push_back(
          {names[g], K::Value, {{T::U8, 6 + 4 * g, 1}, {T::U16, 4 + 4 * g}}, R::None});
    all.push_back(flags);
  }
  all.push_back({35,
                 "getfield",
                 {value("obj", T::S8, 0), value("var", T::U16, 4, R::Variable),
                  value("field", T::U16, 6, R::Field)}});
  all.push_back({36,
                 "setfield",
                 {value("obj", T::U8, 0), value("value", T::U16, 4), flag("fromvar", T::U8, 2),
                  value("field", T::U16, 6, R::Field)}});
  all.push_back({40,
                 "key",
                 {{"key",
                   K::Enum,
                   {{T::S8, 0}},
                   R::None,
                   {{9, "shot"},
                    {10, "jump"},
                    {11, "star"},
                    {12, "left"},
                    {13, "up"},
                    {14, "right"},
                    {15, "down"},
                    {16, "select"},
                    {17, "back"},
                    {18, "menu"}}},
                  value("obj", T::S8, 7),
                  target("goto", 10, 8)}});
  all.push_back({50, "sound", {value("id", T::U8, 0, R::Sound), flag("loop", T::U8, 1)}});
  all.push_back({250, "repeat", {}});
  return all;
}

}  // namespace

// The static is built once, on the first call, and never changed after that, so the pointers
// handed out by the two lookups stay good until the program ends.
const std::vector<CommandForm>& motionCommands() {
  static const std::vector<CommandForm> all = buildCommands();
  return all;
}

// Returns null for a code the table doesn't hold, so callers must test the result.
const CommandForm* commandByCode(int code) {
  for (const CommandForm& c : motionCommands())
    if (c.code == code) return &c;
  return nullptr;
}

// The match is exact, including case. A null result is how the assembler tells that a word is free
// to be a constant.
const CommandForm* commandByName(const std::string& mnemonic) {
  for (const CommandForm& c : motionCommands())
    if (mnemonic == c.mnemonic) return &c;
  return nullptr;
}

int componentSize(FieldType type) {
  switch (type) {
    case FieldType::U8:
    case FieldType::S8:
      return 1;
    case FieldType::U16:
    case FieldType::S16:
      return 2;
    case FieldType::S24:
      return 3;
  }
  return 1;
}

// Limits of the stored number, before the bias; the unsigned types share the default of 0.
static int storedMin(FieldType type) {
  switch (type) {
    case FieldType::S8:
      return -128;
    case FieldType::S16:
      return -32768;
    case FieldType::S24:
      return -0x800000;
    default:
      return 0;
  }
}

static int storedMax(FieldType type) {
  switch (type) {
    case FieldType::U8:
      return 255;
    case FieldType::S8:
      return 127;
    case FieldType::U16:
      return 65535;
    case FieldType::S16:
      return 32767;
    case FieldType::S24:
      return 0x7FFFFF;
  }
  return 0;
}

// The limits as written in operands. A U8 with bias 128 gives -128..127, and a U16 with bias 1
// gives -1..65534.
int componentMin(const Component& c) { return storedMin(c.type) - c.bias; }
int componentMax(const Component& c) { return storedMax(c.type) - c.bias; }

// Low byte first: the loop starts at the highest offset so that the lowest byte ends up at the
// bottom of raw.
int readComponent(const MotionRecord& record, const Component& c) {
  int size = componentSize(c.type);
  uint32_t raw = 0;
  for (int i = size - 1; i >= 0; --i) raw = (raw << 8) | record[size_t(c.offset + i)];
  int v = int(raw);
  bool isSigned = c.type == FieldType::S8 || c.type == FieldType::S16 || c.type == FieldType::S24;
  // The top bit marks a negative number, and subtracting the full span restores it: S8 byte 0xFE
  // is 254 - 256 = -2. The shift fits an int because no type is wider than three bytes.
  if (isSigned && (raw >> (8 * size - 1)) & 1) v = int(raw) - (1 << (8 * size));
  return v - c.bias;
}

// Stores low byte first. A negative value becomes two's complement on conversion: -2 as S16 gives
// bytes 0xFE, 0xFF. Higher bits of a value too large for the type are dropped without notice.
void writeComponent(MotionRecord& record, const Component& c, int value) {
  uint32_t raw = uint32_t(value + c.bias);
  for (int i = 0; i < componentSize(c.type); ++i)
    record[size_t(c.offset + i)] = uint8_t(raw >> (8 * i));
}

// Tests the stored bytes, not the value: a motion stored plus one is zero here when it means none,
// though readComponent returns -1 for it.
bool componentIsZero(const MotionRecord& record, const Component& c) {
  for (int i = 0; i < componentSize(c.type); ++i)
    if (record[size_t(c.offset + i)] != 0) return false;
  return true;
}

// Marks the bytes that have a named owner. For "goto" these are 0, 1, 6 and 7 plus the command
// byte; for a null form it is the command byte alone.
std::array<bool, kMotionRecordSize> coveredBytes(const CommandForm* form) {
  std::array<bool, kMotionRecordSize> covered{};
  covered[kCommandByte] = true;
  if (!form) return covered;
  for (const OperandForm& op : form->operands)
    for (const Component& c : op.parts)
      for (int i = 0; i < componentSize(c.type); ++i) covered[size_t(c.offset + i)] = true;
  return covered;
}

}  // namespace formats
