/*
 * Runs a program with its output going into a pipe, and collects that output and the exit status
 * without blocking. After start succeeds, poll has to be called until it returns true, since the
 * pipe is drained and the status taken there. Both start and the destructor call end, which stops
 * and reaps a run still going.
 */
#include "main/watch_child.h"

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

extern char** environ;

namespace vantor_main {

namespace {

// A builder that prints more than this is cut: only its first lines are ever shown.
constexpr std::size_t kOutputLimit = 64 * 1024;

}  // namespace

ChildRun::~ChildRun() { end(); }

bool ChildRun::start(const std::vector<std::string>& argv, std::string& error) {
  end();
  output_.clear();
  status_ = -1;
  int fds[2];
  // The close-on-exec flag keeps the pipe's own descriptors out of the child; the copies made by
  // dup2 below do not carry it.
  if (pipe2(fds, O_CLOEXEC) != 0) {
    error = std::string("no pipe for the pack builder: ") + std::strerror(errno);
    return false;
  }
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
  posix_spawn_file_actions_adddup2(&actions, fds[1], 1);
  posix_spawn_file_actions_adddup2(&actions, fds[1], 2);
  std::vector<char*> args;
  args.reserve(argv.size() + 1);
  for (const std::string& a : argv) args.push_back(const_cast<char*>(a.c_str()));
  args.push_back(nullptr);
  pid_t pid = -1;
  const int failed = posix_spawn(&pid, args[0], &actions, nullptr, args.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  close(fds[1]);
  if (failed != 0) {
    close(fds[0]);
    error = "cannot start " + argv[0] + ": " + std::strerror(failed);
    return false;
  }
  // Without this, readOutput would block the watching thread whenever the builder is silent.
  fcntl(fds[0], F_SETFL, fcntl(fds[0], F_GETFL) | O_NONBLOCK);
  pid_ = pid;
  pipe_ = fds[0];
  return true;
}

void ChildRun::readOutput() {
  char buffer[4096];
  for (;;) {
    const ssize_t n = read(pipe_, buffer, sizeof buffer);
    if (n <= 0) return;
    // Output past the limit is still read and dropped, or the builder would stall on a full pipe.
    if (output_.size() < kOutputLimit) {
      output_.append(buffer, std::min(std::size_t(n), kOutputLimit - output_.size()));
    }
  }
}

bool ChildRun::poll() {
  if (pid_ <= 0) return true;
  readOutput();
  int status = 0;
  const pid_t done = waitpid(pid_, &status, WNOHANG);
  if (done == 0) return false;
  // Picks up what was printed between the first read and the exit.
  readOutput();
  close(pipe_);
  pipe_ = -1;
  pid_ = -1;
  status_ = done > 0 && WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  return true;
}

void ChildRun::end() {
  if (pid_ > 0) {
    kill(pid_, SIGTERM);
    int status = 0;
    waitpid(pid_, &status, 0);
    pid_ = -1;
  }
  if (pipe_ >= 0) close(pipe_);
  pipe_ = -1;
}

}  // namespace vantor_main
