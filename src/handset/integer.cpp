#include "handset/integer.h"

namespace vantor {

String Integer::toString(long n) {
  char text[24];
  char* end = text + sizeof(text);
  char* p = end;
  *--p = 0;
  // The magnitude taken unsigned, so the most negative value keeps all its digits.
  unsigned long magnitude = n < 0 ? 0UL - static_cast<unsigned long>(n) : n;
  do {
    *--p = static_cast<char>('0' + magnitude % 10);
    magnitude /= 10;
  } while (magnitude != 0);
  if (n < 0) *--p = '-';
  return String(p);
}

}  // namespace vantor
