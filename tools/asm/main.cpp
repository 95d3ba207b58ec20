// vantor-asm: assembles motion-script sources into the game's motion pack.
#include <cstdio>
#include <string>
#include <vector>

#include "flags/flags.h"
#include "formats/motion_source.h"
#include "formats/source_files.h"

// Loads all sources, assembles them into one pack in memory and opens the output last, so a run
// that fails while gathering or assembling leaves an earlier pack as it was.
int main(int argc, char** argv) {
  std::string out = "bin/allscript.d";
  // The --out handler captures `out` by reference, so `out` has to be declared first and outlive
  // the parse. Its comma expression stores the path and then yields true.
  const flags::Command command{
      "vantor-asm",
      "SOURCE...",
      "  Assembles motion-script sources (files, or folders of .vms files) into a\n"
      "  motion pack, by default bin/allscript.d in the current folder.\n",
      {{"--out", "-o", "PACK", "where to write the pack",
        [&](const std::string& v) { return out = v, true; }}},
      1};
  std::vector<std::string> inputs;
  // A status from the parser ends the run at once with that exit code; otherwise `inputs` holds
  // the operands.
  if (auto status = flags::parse(command, argc, argv, inputs)) return *status;
  std::vector<formats::SourceFile> files;
  std::string error;
  if (!formats::gatherSources(inputs, ".vms", files, error)) {
    std::fprintf(stderr, "vantor-asm: %s\n", error.c_str());
    return 1;
  }
  formats::MotionPack pack;
  std::vector<std::string> errors;
  // Assembly fills a list rather than a single message, so one run can report several mistakes.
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
