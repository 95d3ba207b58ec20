#pragma once
// Reads a number out of a state dump by its key, for end-to-end tests.
#include <string>

namespace testing_support {

// The first `"key":N` in the dump's text; -12345 when there is none, a value no field holds.
int dumpInt(const std::string& json, const std::string& key);
// Item `index` of the number array `"key":[...]`; -12345 when there is none.
int dumpItem(const std::string& json, const std::string& key, int index);
// How many objects of the dump have `field` equal to `value` ("damageClass", "motion", ...).
int objectsWith(const std::string& json, const std::string& field, int value);

}  // namespace testing_support

#include <vector>

#include "support/run_program.h"

namespace testing_support {

// Replays `script` with --verify in a fresh save folder under `dir`, dumping the state at
// each of `frames`; the run's result, and the dumps' texts in the order of `frames`.
struct VerifiedReplay {
  RunResult run;
  std::vector<std::string> dumps;
};
// `extra` goes on the command line after them (a screen shot, say).
VerifiedReplay verifyWithDumps(const std::string& script, const std::vector<int>& frames,
                               const std::string& dir, const std::vector<std::string>& extra = {});
// The same in a temporary folder of its own: the dumps, or none, with the failure reported,
// when the replay did not verify.
std::vector<std::string> verifiedDumps(const std::string& script, const std::vector<int>& frames);
// The `#setting save ...` line of a committed replay, to start another run from the same
// save; empty when the replay has none.
std::string replaySaveLine(const std::string& script);

}  // namespace testing_support
