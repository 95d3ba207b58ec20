// The damage table: content/damage/damage.tbl -> bin/damage.bin.
#include "formats/damage.h"
#include "formats/source_files.h"
#include "pack/pack_step.h"

namespace {

// Compiles the one damage source into rows and writes them as a binary table. Each stage returns
// on failure after recording its errors, so a faulty source leaves an earlier bin/damage.bin as it
// was.
void buildDamage(pack::Context& context) {
  std::vector<formats::SourceFile> files;
  std::string error;
  if (!formats::gatherSources({(context.content / "damage" / "damage.tbl").string()}, ".tbl", files,
                              error)) {
    context.error(error);
    return;
  }
  std::vector<formats::DamageRow> rows;
  std::vector<std::string> errors;
  if (!formats::compileDamage(files[0], rows, errors)) {
    for (const std::string& e : errors) context.error(e);
    return;
  }
  context.writeFile("bin/damage.bin", formats::writeDamageTable(rows));
}

}  // namespace

VANTOR_PACK_STEP("damage", 20, buildDamage);
