#pragma once
// One run of the pack builder beside the game: started by its fixed path with its
// arguments as they are (no shell), its output kept, waited for without blocking.
#include <sys/types.h>

#include <string>
#include <vector>

namespace vantor_main {

class ChildRun {
 public:
  ChildRun() = default;
  ChildRun(const ChildRun&) = delete;
  ChildRun& operator=(const ChildRun&) = delete;
  // Ends a run still going (only the process this object started).
  ~ChildRun();

  // `argv[0]` is the program's path. False, with a reason, when it cannot start.
  bool start(const std::vector<std::string>& argv, std::string& error);
  // Reads what the program printed so far; true once it has ended.
  bool poll();
  bool running() const { return pid_ > 0; }
  bool succeeded() const { return status_ == 0; }
  const std::string& output() const { return output_; }

 private:
  void readOutput();
  void end();

  pid_t pid_ = -1;
  int pipe_ = -1;
  int status_ = -1;
  std::string output_;
};

}  // namespace vantor_main
