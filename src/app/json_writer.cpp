/*
 * Builds JSON text by appending to one string. Each key, value, object or array passes through
 * separator, which writes the comma and key before the caller adds the value itself. A stack holds
 * one flag per open container, so begin and end calls must pair up: an end pops the stack without
 * checking it.
 */
#include "app/json_writer.h"

#include <cmath>
#include <cstdio>

namespace app {

// After {"a":1 the top flag is false, so key b adds ,"b": to the text. At top level the stack is
// empty and no comma is written.
void JsonWriter::separator(const char* key) {
  if (!first_.empty()) {
    if (!first_.back()) out_ += ',';
    first_.back() = false;
  }
  if (key != nullptr) {
    writeString(key);
    out_ += ':';
  }
}

void JsonWriter::beginObject(const char* key) {
  separator(key);
  out_ += '{';
  first_.push_back(true);
}

void JsonWriter::endObject() {
  out_ += '}';
  first_.pop_back();
}

void JsonWriter::beginArray(const char* key) {
  separator(key);
  out_ += '[';
  first_.push_back(true);
}

void JsonWriter::endArray() {
  out_ += ']';
  first_.pop_back();
}

void JsonWriter::value(const char* key, long long v) {
  separator(key);
  out_ += std::to_string(v);
}

void JsonWriter::value(const char* key, double v) {
  separator(key);
  // JSON has no form for NaN or infinity.
  if (!std::isfinite(v)) {
    out_ += "null";
    return;
  }
  // The longest result, such as -1.23456789e-308, has 16 characters.
  char buf[32];
  std::snprintf(buf, sizeof buf, "%.9g", v);
  out_ += buf;
}

void JsonWriter::value(const char* key, bool v) {
  separator(key);
  out_ += v ? "true" : "false";
}

void JsonWriter::value(const char* key, const std::string& v) {
  separator(key);
  writeString(v);
}

void JsonWriter::writeString(const std::string& v) {
  out_ += '"';
  // Unsigned, because a signed byte of 0x80 or above would be negative and fall under the 0x20
  // test.
  for (unsigned char c : v) {
    switch (c) {
      case '"':
        out_ += "\\\"";
        break;
      case '\\':
        out_ += "\\\\";
        break;
      case '\n':
        out_ += "\\n";
        break;
      case '\r':
        out_ += "\\r";
        break;
      case '\t':
        out_ += "\\t";
        break;
      default:
        if (c < 0x20) {
          char buf[8];
          std::snprintf(buf, sizeof buf, "\\u%04x", c);
          out_ += buf;
        } else {
          out_ += char(c);
        }
    }
  }
  out_ += '"';
}

void JsonWriter::intArray(const char* key, const std::int32_t* values, std::size_t count) {
  beginArray(key);
  for (std::size_t i = 0; i < count; ++i) element(static_cast<long long>(values[i]));
  endArray();
}

void JsonWriter::hex(const char* key, const std::uint8_t* bytes, std::size_t count) {
  static const char digits[] = "0123456789abcdef";
  std::string s;
  s.reserve(count * 2);
  // High half first: 0xA5 gives "a5".
  for (std::size_t i = 0; i < count; ++i) {
    s += digits[bytes[i] >> 4];
    s += digits[bytes[i] & 15];
  }
  value(key, s);
}

}  // namespace app
