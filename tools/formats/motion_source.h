#pragma once
// The motion-script source language (described in docs/formats.md) and its two directions:
// assembling source files into a motion pack, and turning a pack back into source.
#include <string>
#include <vector>

#include "formats/motion_pack.h"

namespace formats {

struct SourceFile {
  std::string name;  // used in messages
  std::string text;
};

// Assembles every file into one pack. Each problem is one entry "file:line: what is wrong";
// the pack is complete only when `errors` stays empty.
bool assembleMotions(const std::vector<SourceFile>& files, MotionPack& pack,
                     std::vector<std::string>& errors);

// Writes a pack as source that assembles back to the same bytes. Fails (with the reason)
// for a pack whose index does not run in motion order.
bool disassembleMotions(const MotionPack& pack, std::string& text, std::string& error);

// One record as a source line (without indentation).
std::string disassembleRecord(const MotionRecord& record);

}  // namespace formats
