/*
 * Starts a program with posix_spawn, sends its two output streams to files in a temporary folder,
 * waits for it and reads the files back. With files rather than pipes, the child cannot block on a
 * full pipe while the parent only waits.
 */
#include "support/run_program.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>

#include "support/temp_dir.h"

extern char** environ;

namespace testing_support {

RunResult runProgram(const std::vector<std::string>& args, const std::vector<std::string>& env) {
  RunResult result;
  TempDir dir;
  const std::string outPath = dir.file("out");
  const std::string errPath = dir.file("err");

  std::vector<std::string> environment;
  for (char** e = environ; *e != nullptr; ++e) environment.emplace_back(*e);
  for (const std::string& change : env) {
    const std::string name = change.substr(0, change.find('='));
    // Dropping the old entry first leaves one value per name; a bare name, having no '=', stops
    // there and is thus removed.
    std::erase_if(environment, [&](const std::string& e) { return e.rfind(name + "=", 0) == 0; });
    if (change.find('=') != std::string::npos) environment.push_back(change);
  }
  std::vector<char*> argv;
  for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
  argv.push_back(nullptr);
  // These pointers go into the strings of `environment`, which must not change from here on.
  std::vector<char*> envp;
  for (std::string& e : environment) envp.push_back(e.data());
  envp.push_back(nullptr);

  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, 1, outPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC,
                                   0600);
  posix_spawn_file_actions_addopen(&actions, 2, errPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC,
                                   0600);
  pid_t pid = 0;
  int rc = posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), envp.data());
  posix_spawn_file_actions_destroy(&actions);
  if (rc != 0) {
    // posix_spawn returns its error number, so `rc` is read and not errno; status stays -1.
    result.err = std::string("cannot start ") + args[0] + ": " + std::strerror(rc);
    return result;
  }
  int status = 0;
  // A signal can interrupt the wait; only then is it tried again.
  while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {
  }
  result.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  result.out = readText(outPath);
  result.err = readText(errPath);
  return result;
}

std::string binPath(const std::string& name) {
#ifdef VANTOR_BIN_DIR
  return std::string(VANTOR_BIN_DIR) + "/" + name;
#else
  return name;
#endif
}

}  // namespace testing_support
