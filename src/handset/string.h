#pragma once
// The handset library's shared text: one buffer, reference counted, that knows its length
// in characters, where a double-byte character counts once.
#include <cstdint>

namespace vantor {

class String {
 public:
  String() = default;
  // A null `text` gives an empty handle.
  String(const char* text);  // NOLINT(google-explicit-constructor): the game passes literals
  String(const String& other);
  String& operator=(const String& other);
  ~String();

  bool empty() const { return buffer_ == nullptr; }
  // Characters, a double-byte character counting once.
  int length() const;
  int byteLength() const;
  // The text bytes; "" for an empty handle.
  const char* c_str() const;
  // A one-byte character sign-extended, a double-byte one as lead * 256 + trail; 0 past
  // the end.
  int charAt(int index) const;
  // The first index at or after `from` whose character equals `ch`, or -1.
  int indexOf(int ch, int from) const;
  int refCount() const;

 private:
  struct Buffer {
    std::int32_t length;
    std::int32_t capacity;  // text bytes + 1
    std::int32_t refs;
  };
  char* text() const;
  void drop();

  Buffer* buffer_ = nullptr;
};

}  // namespace vantor
