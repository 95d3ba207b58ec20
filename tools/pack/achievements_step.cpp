// The achievements step: the twenty identifiers and display names, checked and copied.
#include <fstream>
#include <iterator>

#include "pack/pack_step.h"
#include "platform/host/achievement_list.h"

namespace {

// Reads the achievement text as raw bytes, has host::parseAchievementList judge it, and writes the
// text out under host::kAchievementListFile. The parsed list is thrown away: parsing serves as the
// check, and a failure records an error and writes nothing.
void buildAchievements(pack::Context& ctx) {
  const std::filesystem::path source = ctx.content / "config" / "achievements.txt";
  std::ifstream in(source, std::ios::binary);
  if (!in) {
    ctx.error("cannot read " + source.string());
    return;
  }
  std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  std::vector<host::Achievement> list;
  std::string error;
  if (!host::parseAchievementList(text, list, error)) {
    ctx.error("config/achievements.txt: " + error);
    return;
  }
  ctx.writeText(host::kAchievementListFile, text);
}

}  // namespace

VANTOR_PACK_STEP("achievements", 50, buildAchievements);
