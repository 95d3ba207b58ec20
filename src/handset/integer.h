#pragma once
// Whole numbers as the handset library's text.
#include "handset/string.h"

namespace vantor {

struct Integer {
  // Decimal; a minus sign before the digits of a negative value.
  static String toString(long n);
};

}  // namespace vantor
