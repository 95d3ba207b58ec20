#pragma once
// Reads a number out of a state dump by its key, for end-to-end tests.
#include <string>

namespace testing_support {

// The first `"key":N` in the dump's text; -12345 when there is none, a value no field holds.
int dumpInt(const std::string& json, const std::string& key);

}  // namespace testing_support
