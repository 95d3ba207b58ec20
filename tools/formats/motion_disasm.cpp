#include "formats/motion_commands.h"
#include "formats/motion_source.h"

namespace formats {

namespace {

std::string formatOperand(const MotionRecord& record, const OperandSpec& op) {
  std::string out = op.name;
  int first = readComponent(record, op.parts[0]);
  switch (op.kind) {
    case OperandKind::Flag:
      return first == 1 ? out : out + "=" + std::to_string(first);
    case OperandKind::Enum:
      for (const EnumName& e : op.names)
        if (e.value == first) return out + "=" + e.name;
      return out + "=" + std::to_string(first);
    case OperandKind::Target:
      return out + "=" + std::to_string(first) + ":" +
             std::to_string(readComponent(record, op.parts[1]));
    case OperandKind::Value:
      break;
  }
  out += "=";
  for (size_t i = 0; i < op.parts.size(); ++i) {
    if (i) out += ",";
    out += std::to_string(readComponent(record, op.parts[i]));
  }
  return out;
}

}  // namespace

std::string disassembleRecord(const MotionRecord& record) {
  const CommandSpec* spec = commandByCode(record[kCommandByte]);
  std::string line;
  if (spec) {
    line = spec->mnemonic;
    for (const OperandSpec& op : spec->operands) {
      bool zero = true;
      for (const Component& c : op.parts) zero = zero && componentIsZero(record, c);
      if (!zero) line += " " + formatOperand(record, op);
    }
  } else {
    line = "raw";
    if (record[kCommandByte]) line += " cmd=" + std::to_string(record[kCommandByte]);
  }
  std::array<bool, kMotionRecordSize> covered = coveredBytes(spec);
  for (size_t b = 0; b < kMotionRecordSize; ++b)
    if (!covered[b] && record[b])
      line += " b" + std::to_string(b) + "=" + std::to_string(record[b]);
  return line;
}

bool disassembleMotions(const MotionPack& pack, std::string& text, std::string& error) {
  std::string why;
  if (!motionPackIsOrdered(pack, why)) {
    error = "cannot be written as source: " + why;
    return false;
  }
  text = "# Motion scripts: " + std::to_string(pack.records.size()) + " records.\n";
  for (int m = 0; m < kMotionCount; ++m) {
    if (!pack.has(m)) continue;
    text += "\nmotion " + std::to_string(m) + "\n";
    for (uint32_t r = pack.first(m); r < pack.end(m); ++r)
      text += "  " + disassembleRecord(pack.records[r]) + "\n";
  }
  return true;
}

}  // namespace formats
