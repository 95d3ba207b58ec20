/*
 * Holds text of one-byte and two-byte characters in a shared, reference-counted block. The
 * constructor measures the text once; copies share the block, and the last holder frees it.
 * Characters differ in width, so charAt() and indexOf() walk from the start, using charBytes() to
 * step and decode() to get the value.
 */
#include "handset/string.h"

#include <cstdlib>
#include <cstring>

#include "handset/double_byte.h"

namespace vantor {

namespace {

// The width in bytes of the character starting at `p`. A lead byte right before the
// terminator is one character of its own: stepping two would walk past the text.
int charBytes(const char* p) {
  if (isLeadByte(static_cast<std::uint8_t>(p[0])) && p[1] != 0) return 2;
  return 1;
}

int decode(const char* p, int bytes) {
  const auto lead = static_cast<std::uint8_t>(p[0]);
  if (isLeadByte(lead)) {
    const int trail = bytes == 2 ? static_cast<std::uint8_t>(p[1]) : 0;
    // The pair 0x81 0x40, if 0x81 is a lead byte, gives 33088. A lead byte with nothing after it
    // counts as having trail 0.
    return lead * 256 + trail;
  }
  // Single bytes are signed: 0xE9, when it is not a lead byte, gives -23, so a value passed to
  // indexOf() must be signed too.
  return static_cast<std::int8_t>(lead);
}

}  // namespace

String::String(const char* source) {
  if (source == nullptr) return;
  const std::size_t bytes = std::strlen(source);
  // One block holds the header, the text right behind it and the terminator, so a single free()
  // releases everything.
  void* block = std::malloc(sizeof(Buffer) + bytes + 1);
  if (block == nullptr) return;
  buffer_ = static_cast<Buffer*>(block);
  std::memcpy(text(), source, bytes + 1);
  buffer_->capacity = static_cast<std::int32_t>(bytes + 1);
  buffer_->refs = 1;
  int count = 0;
  // `length` counts characters and `capacity` bytes with the terminator: one single, one double
  // and one single make length 3, capacity 5.
  for (const char* p = text(); *p != 0; p += charBytes(p)) ++count;
  buffer_->length = count;
}

String::String(const String& other) : buffer_(other.buffer_) {
  if (buffer_ != nullptr) ++buffer_->refs;
}

String& String::operator=(const String& other) {
  // This covers self-assignment and two handles on one block, where drop() could otherwise free
  // what is about to be shared.
  if (buffer_ == other.buffer_) return *this;
  drop();
  buffer_ = other.buffer_;
  if (buffer_ != nullptr) ++buffer_->refs;
  return *this;
}

String::~String() { drop(); }

void String::drop() {
  if (buffer_ != nullptr && --buffer_->refs == 0) std::free(buffer_);
  buffer_ = nullptr;
}

char* String::text() const { return reinterpret_cast<char*>(buffer_ + 1); }

int String::length() const { return buffer_ ? buffer_->length : 0; }

int String::byteLength() const { return buffer_ ? buffer_->capacity - 1 : 0; }

const char* String::c_str() const { return buffer_ ? text() : ""; }

int String::refCount() const { return buffer_ ? buffer_->refs : 0; }

int String::charAt(int index) const {
  if (buffer_ == nullptr || index < 0 || index >= buffer_->length) return 0;
  const char* p = text();
  for (int i = 0; i < index; ++i) p += charBytes(p);
  return decode(p, charBytes(p));
}

int String::indexOf(int ch, int from) const {
  if (buffer_ == nullptr) return -1;
  const char* p = text();
  for (int i = 0; *p != 0; ++i) {
    const int bytes = charBytes(p);
    // A negative `from` acts as 0. Searching for 0 gives -1, as the walk stops at the terminator.
    if (i >= from && decode(p, bytes) == ch) return i;
    p += bytes;
  }
  return -1;
}

}  // namespace vantor
