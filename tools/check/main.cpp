// vantor-check: validates a whole data folder, the default pack or a player's own.
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "formats/validate.h"

int main(int argc, char** argv) {
  if (argc == 2 && (std::strcmp(argv[1], "--help") == 0 || std::strcmp(argv[1], "-h") == 0)) {
    std::printf(
        "usage: vantor-check DATA_DIR\n"
        "  Checks that every file the game reads is present and decodes, that every picture,\n"
        "  text line, map, motion and sound the game can ask for exists, and that every\n"
        "  reference inside the pack resolves. Prints one line per problem; exits 1 if any.\n");
    return 0;
  }
  if (argc != 2 || argv[1][0] == '-') {
    std::fprintf(stderr, "usage: vantor-check DATA_DIR\n");
    return 2;
  }
  std::vector<std::string> problems;
  if (formats::validatePack(argv[1], problems)) return 0;
  for (const std::string& p : problems) std::printf("%s\n", p.c_str());
  std::fprintf(stderr, "vantor-check: %zu problem%s in %s\n", problems.size(),
               problems.size() == 1 ? "" : "s", argv[1]);
  return 1;
}
