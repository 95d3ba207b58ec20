// Motion scripts: content/motions/*.vms -> bin/allscript.d.
#include "formats/motion_source.h"
#include "formats/source_files.h"
#include "pack/pack_step.h"

namespace {

// Assembles the gathered motion sources into one MotionPack and writes it as a single file.
// Nothing is written unless gathering and assembly both succeed, and each assembly error is
// recorded separately.
void buildMotions(pack::Context& context) {
  std::vector<formats::SourceFile> files;
  std::string error;
  if (!formats::gatherSources({(context.content / "motions").string()}, ".vms", files, error)) {
    context.error(error);
    return;
  }
  formats::MotionPack motions;
  std::vector<std::string> errors;
  if (!formats::assembleMotions(files, motions, errors)) {
    for (const std::string& e : errors) context.error(e);
    return;
  }
  context.writeFile("bin/allscript.d", formats::writeMotionPack(motions));
}

}  // namespace

VANTOR_PACK_STEP("motions", 20, buildMotions);
