// vantor-disasm: turns a motion pack back into motion-script source.
#include <cstdio>
#include <cstring>
#include <string>

#include "formats/motion_source.h"

static int usage(FILE* to) {
  std::fprintf(to,
               "usage: vantor-disasm [-o SOURCE] PACK\n"
               "  Prints the motion pack PACK (bin/allscript.d) as source that vantor-asm\n"
               "  assembles back into the same bytes.\n"
               "  -o SOURCE   write to a file instead of the standard output\n");
  return to == stderr ? 2 : 0;
}

int main(int argc, char** argv) {
  std::string out, input;
  for (int i = 1; i < argc; ++i) {
    if (std::strcmp(argv[i], "--help") == 0 || std::strcmp(argv[i], "-h") == 0)
      return usage(stdout);
    if (std::strcmp(argv[i], "-o") == 0) {
      if (i + 1 >= argc) return usage(stderr);
      out = argv[++i];
    } else if (argv[i][0] == '-' || !input.empty()) {
      std::fprintf(stderr, "vantor-disasm: unexpected argument '%s'\n", argv[i]);
      return usage(stderr);
    } else {
      input = argv[i];
    }
  }
  if (input.empty()) return usage(stderr);
  formats::Bytes bytes;
  if (!formats::readFile(input, bytes)) {
    std::fprintf(stderr, "vantor-disasm: %s: cannot be read\n", input.c_str());
    return 1;
  }
  formats::MotionPack pack;
  std::string error, text;
  if (!formats::readMotionPack(bytes, pack, error) ||
      !formats::disassembleMotions(pack, text, error)) {
    std::fprintf(stderr, "vantor-disasm: %s: %s\n", input.c_str(), error.c_str());
    return 1;
  }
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
