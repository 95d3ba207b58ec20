// vantor-asm: assembles motion-script sources into the game's motion pack.
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "formats/motion_source.h"
#include "formats/source_files.h"

static int usage(FILE* to) {
  std::fprintf(to,
               "usage: vantor-asm [-o PACK] SOURCE...\n"
               "  Assembles motion-script sources (files, or folders of .vms files) into a\n"
               "  motion pack, by default bin/allscript.d in the current folder.\n"
               "  -o PACK   where to write the pack\n");
  return to == stderr ? 2 : 0;
}

int main(int argc, char** argv) {
  std::string out = "bin/allscript.d";
  std::vector<std::string> inputs;
  for (int i = 1; i < argc; ++i) {
    if (std::strcmp(argv[i], "--help") == 0 || std::strcmp(argv[i], "-h") == 0)
      return usage(stdout);
    if (std::strcmp(argv[i], "-o") == 0) {
      if (i + 1 >= argc) return usage(stderr);
      out = argv[++i];
    } else if (argv[i][0] == '-') {
      std::fprintf(stderr, "vantor-asm: unknown option '%s'\n", argv[i]);
      return usage(stderr);
    } else {
      inputs.push_back(argv[i]);
    }
  }
  if (inputs.empty()) return usage(stderr);
  std::vector<formats::SourceFile> files;
  std::string error;
  if (!formats::gatherSources(inputs, ".vms", files, error)) {
    std::fprintf(stderr, "vantor-asm: %s\n", error.c_str());
    return 1;
  }
  formats::MotionPack pack;
  std::vector<std::string> errors;
  if (!formats::assembleMotions(files, pack, errors)) {
    for (const std::string& e : errors) std::fprintf(stderr, "%s\n", e.c_str());
    std::fprintf(stderr, "vantor-asm: %zu error%s; nothing written\n", errors.size(),
                 errors.size() == 1 ? "" : "s");
    return 1;
  }
  if (!formats::writeFile(out, formats::writeMotionPack(pack))) {
    std::fprintf(stderr, "vantor-asm: cannot write %s\n", out.c_str());
    return 1;
  }
  return 0;
}
