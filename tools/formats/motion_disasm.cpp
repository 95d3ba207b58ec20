/*
 * Turns a motion pack back into source text, one motion at a time. disassembleMotions refuses a
 * pack whose index is out of order, then walks each motion twice: labelsOf first gathers the steps
 * its own records branch to, and formatRecord then writes the records with those labels at hand.
 * The command table decides which bytes become named operands.
 */
#include "formats/motion_commands.h"
#include "formats/motion_source.h"

namespace formats {

namespace {

// Branch targets inside the motion being written get labels, so the source reads as a
// script rather than as record numbers. Targets elsewhere stay MOTION:STEP.
struct Labels {
  int motion = -1;
  std::vector<int> steps;  // steps of `motion` that some record of it branches to

  bool has(int step) const {
    for (int s : steps)
      if (s == step) return true;
    return false;
  }
  static std::string name(int step) { return "r" + std::to_string(step); }
};

std::string formatOperand(const MotionRecord& record, const OperandForm& op, const Labels& labels) {
  std::string out = op.name;
  int first = readComponent(record, op.parts[0]);
  switch (op.kind) {
    case OperandKind::Flag:
      return first == 1 ? out : out + "=" + std::to_string(first);
    case OperandKind::Enum:
      for (const EnumName& e : op.names)
        if (e.value == first) return out + "=" + e.name;
      return out + "=" + std::to_string(first);
    case OperandKind::Target: {
      int step = readComponent(record, op.parts[1]);
      // Both tests are needed, since the labels hold only steps: in motion 12 with a label at step
      // 4, target 12:4 becomes =:r4, while 7:4 stays in numbers.
      if (first == labels.motion && labels.has(step)) return out + "=:" + Labels::name(step);
      return out + "=" + std::to_string(first) + ":" + std::to_string(step);
    }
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

std::string formatRecord(const MotionRecord& record, const Labels& labels) {
  const CommandForm* form = commandByCode(record[kCommandByte]);
  std::string line;
  if (form) {
    line = form->mnemonic;
    for (const OperandForm& op : form->operands) {
      // An operand is left out only when the stored bytes of all its parts are zero. The bias
      // plays no part: with bias 5, a value of 0 is stored as 5 and is still written.
      bool zero = true;
      for (const Component& c : op.parts) zero = zero && componentIsZero(record, c);
      if (!zero) line += " " + formatOperand(record, op, labels);
    }
  } else {
    line = "raw";
    if (record[kCommandByte]) line += " cmd=" + std::to_string(record[kCommandByte]);
  }
  // Nonzero bytes that no operand covers follow by number, such as b7=9, so they are not lost from
  // the source.
  std::array<bool, kMotionRecordSize> covered = coveredBytes(form);
  for (size_t b = 0; b < kMotionRecordSize; ++b)
    if (!covered[b] && record[b])
      line += " b" + std::to_string(b) + "=" + std::to_string(record[b]);
  return line;
}

Labels labelsOf(const MotionPack& pack, int m) {
  Labels labels;
  labels.motion = m;
  for (uint32_t r = pack.first(m); r < pack.end(m); ++r) {
    const CommandForm* form = commandByCode(pack.records[r][kCommandByte]);
    if (!form) continue;
    for (const OperandForm& op : form->operands) {
      // Zero motion bytes are passed over, or in motion 0 an omitted operand could read as a
      // branch to step 0 and create a needless label.
      if (op.kind != OperandKind::Target || componentIsZero(pack.records[r], op.parts[0]) ||
          readComponent(pack.records[r], op.parts[0]) != m)
        continue;
      int step = readComponent(pack.records[r], op.parts[1]);
      // A step past the end has no line to carry its label: in a motion of 5 records, a branch to
      // step 5 stays in numbers.
      if (step < pack.length(m) && !labels.has(step)) labels.steps.push_back(step);
    }
  }
  return labels;
}

}  // namespace

std::string disassembleRecord(const MotionRecord& record) { return formatRecord(record, {}); }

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
    Labels labels = labelsOf(pack, m);
    for (uint32_t r = pack.first(m); r < pack.end(m); ++r) {
      int step = int(r - pack.first(m));
      if (labels.has(step)) text += Labels::name(step) + ":\n";
      text += "  " + formatRecord(pack.records[r], labels) + "\n";
    }
  }
  return true;
}

}  // namespace formats
