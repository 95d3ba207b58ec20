// vantor-disasm: turns a motion pack back into motion-script source.
#include <cstdio>
#include <string>

#include "flags/flags.h"
#include "formats/motion_source.h"

// Reads the pack, decodes it and builds the whole source text in memory before any output starts,
// so a pack that fails to decode yields an error message and no partial source.
int main(int argc, char** argv) {
  std::string out;
  const flags::Command command{
      "vantor-disasm",
      "PACK",
      "  Prints the motion pack PACK (bin/allscript.d) as source that vantor-asm\n"
      "  assembles back into the same bytes.\n",
      {{"--out", "-o", "SOURCE", "write to a file instead of the standard output",
        [&](const std::string& v) { return out = v, true; }}},
      1,
      1};
  std::vector<std::string> operands;
  if (auto status = flags::parse(command, argc, argv, operands)) return *status;
  const std::string& input = operands[0];
  formats::Bytes bytes;
  if (!formats::readFile(input, bytes)) {
    std::fprintf(stderr, "vantor-disasm: %s: cannot be read\n", input.c_str());
    return 1;
  }
  formats::MotionPack pack;
  std::string error, text;
  // The two steps share `error`, and the || skips disassembly when decoding fails, so the message
  // printed is from the step that failed first.
  if (!formats::readMotionPack(bytes, pack, error) ||
      !formats::disassembleMotions(pack, text, error)) {
    std::fprintf(stderr, "vantor-disasm: %s: %s\n", input.c_str(), error.c_str());
    return 1;
  }
  // An empty `out` means no file was named, so the text goes to standard output, written by length
  // with nothing added.
  if (out.empty()) {
    std::fwrite(text.data(), 1, text.size(), stdout);
    return 0;
  }
  if (!formats::writeFile(out, formats::Bytes(text.begin(), text.end()))) {
    std::fprintf(stderr, "vantor-disasm: cannot write %s\n", out.c_str());
    return 1;
  }
  return 0;
}
