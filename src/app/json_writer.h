#pragma once
// A small streaming JSON writer for the state dump: keys and values are written in order,
// commas and escaping are handled here.
#include <cstdint>
#include <string>
#include <vector>

namespace app {

class JsonWriter {
 public:
  void beginObject(const char* key = nullptr);
  void endObject();
  void beginArray(const char* key = nullptr);
  void endArray();
  void value(const char* key, long long v);
  void value(const char* key, int v) { value(key, static_cast<long long>(v)); }
  void value(const char* key, unsigned v) { value(key, static_cast<long long>(v)); }
  void value(const char* key, double v);
  void value(const char* key, bool v);
  void value(const char* key, const std::string& v);
  void value(const char* key, const char* v) { value(key, std::string(v)); }
  // Array elements.
  void element(long long v) { value(nullptr, v); }
  void element(const std::string& v) { value(nullptr, v); }
  // An array of integers in one call.
  void intArray(const char* key, const std::int32_t* values, std::size_t count);
  // Bytes as one hex string.
  void hex(const char* key, const std::uint8_t* bytes, std::size_t count);
  const std::string& text() const { return out_; }

 private:
  void separator(const char* key);
  void writeString(const std::string& v);
  std::string out_;
  std::vector<bool> first_;  // per open container: nothing written in it yet
};

}  // namespace app
