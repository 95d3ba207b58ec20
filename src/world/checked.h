#pragma once
// Every index the data pack, the save file or a motion script can supply goes through these
// arrays. An index outside the array reads as zero and writes nowhere; the first such event
// of a run is reported once on stderr, naming the table, the index and the motion record
// that was running, so a bad pack is found without the game ever touching foreign memory.
#include <cstddef>
#include <cstdint>
#include <string>

namespace world {

// The motion and record being interpreted, set by the script interpreter; -1 outside it.
struct ScriptWhere {
  int motion = -1;
  int record = -1;
};

namespace checked {

void setWhere(int motion, int record);
ScriptWhere where();

// Called on an index outside a table. Counts it, and prints one line on stderr for the first
// one of the run.
void outOfRange(const char* table, long long index, std::size_t size);

// What tests look at: how many out-of-range indexes were seen and the first report's text.
long long count();
const std::string& firstReport();
void resetForTest();

}  // namespace checked

// A fixed array whose indexing never leaves it. A bad index yields a per-array spare element
// that is zeroed before each use, so reads give 0 and writes are lost.
template <typename T, std::size_t N>
class Checked {
 public:
  static constexpr std::size_t size() { return N; }

  T& operator[](long long i) {
    if (i >= 0 && static_cast<unsigned long long>(i) < N) return items_[i];
    checked::outOfRange(name_, i, N);
    spare_ = T{};
    return spare_;
  }
  const T& operator[](long long i) const {
    if (i >= 0 && static_cast<unsigned long long>(i) < N) return items_[i];
    checked::outOfRange(name_, i, N);
    return zero();
  }
  bool contains(long long i) const { return i >= 0 && static_cast<unsigned long long>(i) < N; }

  // Trusted raw access for loops and bulk copies.
  T* data() { return items_; }
  const T* data() const { return items_; }
  T* begin() { return items_; }
  T* end() { return items_ + N; }
  const T* begin() const { return items_; }
  const T* end() const { return items_ + N; }

  void fill(const T& v) {
    for (T& item : items_) item = v;
  }
  void name(const char* n) { name_ = n; }

 private:
  static const T& zero() {
    static const T z{};
    return z;
  }
  T items_[N]{};
  T spare_{};
  const char* name_ = "table";
};

}  // namespace world
