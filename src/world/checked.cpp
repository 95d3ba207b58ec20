/*
 * Counts out-of-range accesses for the whole process and keeps the text of the first, marked with
 * the motion and record last given to setWhere().
 */
#include "world/checked.h"

#include <cstdio>

namespace world::checked {

namespace {
ScriptWhere current;
long long seen = 0;
std::string first;
}  // namespace

void setWhere(int motion, int record) { current = {motion, record}; }
ScriptWhere where() { return current; }

void outOfRange(const char* table, long long index, std::size_t size) {
  ++seen;
  // Later events are only counted, so a bad index met every frame cannot flood stderr.
  if (seen != 1) return;
  char line[256];
  std::snprintf(line, sizeof line,
                "vantor: index %lld outside %s (size %zu) at motion %d record %d; reading 0, "
                "write dropped (reported once)",
                index, table, size, current.motion, current.record);
  first = line;
  std::fprintf(stderr, "%s\n", line);
}

long long count() { return seen; }
const std::string& firstReport() { return first; }
void resetForTest() {
  seen = 0;
  first.clear();
  current = {};
}

}  // namespace world::checked
