// vantor-check: validates a whole data folder, the default pack or a player's own.
#include <cstdio>
#include <string>
#include <vector>

#include "flags/flags.h"
#include "formats/validate.h"

// Hands the folder to validatePack and turns its verdict into output and an exit status.
int main(int argc, char** argv) {
  const flags::Command command{
      "vantor-check",
      "DATA_DIR",
      "  Checks that every file the game reads is present and decodes, that every picture,\n"
      "  text line, map, motion and sound the game can ask for exists, and that every\n"
      "  reference inside the pack resolves. Prints one line per problem and exits 1 if\n"
      "  there is any; otherwise one line with the number of files checked.\n",
      {},
      1,
      1};
  std::vector<std::string> operands;
  if (auto status = flags::parse(command, argc, argv, operands)) return *status;
  // `dir` points into the string held by `operands`, so the vector must not change while `dir` is
  // in use. Taking element 0 relies on the parser refusing a run without an operand.
  const char* dir = operands[0].c_str();
  std::vector<std::string> problems;
  std::size_t checked = 0;
  if (formats::validatePack(dir, problems, &checked)) {
    std::printf("%s: %zu files checked, no problems\n", dir, checked);
    return 0;
  }
  // The problems go to standard output and the total to standard error, so redirected output holds
  // just the list.
  for (const std::string& p : problems) std::printf("%s\n", p.c_str());
  std::fprintf(stderr, "vantor-check: %zu problem%s in %s\n", problems.size(),
               problems.size() == 1 ? "" : "s", dir);
  return 1;
}
