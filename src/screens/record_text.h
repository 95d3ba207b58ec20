#pragma once
// How the records screen writes one place: "--" for an empty place, at most 999.
#include <string>

namespace screens {

std::string recordText(int value);

}  // namespace screens
