/*
 * Moves whole files between disk and memory, in binary mode so that no newline is translated.
 */
#include "formats/bytes.h"

#include <fstream>
#include <iterator>

namespace formats {

bool readFile(const std::string& path, Bytes& out) {
  std::ifstream file(path, std::ios::binary);
  if (!file) return false;
  out.assign(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
  return !file.bad();
}

bool writeFile(const std::string& path, const Bytes& bytes) {
  std::ofstream file(path, std::ios::binary | std::ios::trunc);
  if (!file) return false;
  file.write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
  return bool(file);
}

bool readTextFile(const std::string& path, std::string& out) {
  Bytes bytes;
  // Reads into a buffer of its own, so `out` keeps its old text when the file can't be read.
  if (!readFile(path, bytes)) return false;
  out.assign(bytes.begin(), bytes.end());
  return true;
}

}  // namespace formats
