// Runs renvola-cli, and the tools that read its output back, as separate
// processes and collects their exit status, stdout and stderr.
#pragma once

#include <fcntl.h>
#include <gtest/gtest.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "common/jww_temp_folder.h"

extern char** environ;

namespace testing_support {

struct CliRun {
  int status = -1;  // exit status, -1 when the process did not exit normally
  std::string out, err;
  bool hung = false;  // still running at the time limit, and stopped
};

inline std::string SlurpFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

// Runs a program (a path, or a name looked up on PATH) with the arguments; a
// process still running after `limit` seconds is stopped and reported as hung.
inline CliRun RunProgram(const std::string& program, const std::vector<std::string>& args, int limit = 600) {
  JwwTempFolder streams("cli_streams");
  const std::string outPath = streams.file("stdout"), errPath = streams.file("stderr");
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, 1, outPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
  posix_spawn_file_actions_addopen(&actions, 2, errPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
  std::vector<std::string> argv = {program};
  argv.insert(argv.end(), args.begin(), args.end());
  std::vector<char*> cargs;
  for (std::string& a : argv) cargs.push_back(a.data());
  cargs.push_back(nullptr);
  CliRun run;
  pid_t pid = 0;
  if (posix_spawnp(&pid, program.c_str(), &actions, nullptr, cargs.data(), environ) == 0) {
    int wstatus = 0;
    pid_t done = 0;
    for (int tenths = 0; (done = waitpid(pid, &wstatus, WNOHANG)) == 0 && tenths < limit * 10; ++tenths) usleep(100000);
    if (done == 0) {
      run.hung = true;
      kill(pid, SIGKILL);
      waitpid(pid, &wstatus, 0);
    } else if (done == pid && WIFEXITED(wstatus)) {
      run.status = WEXITSTATUS(wstatus);
    }
  }
  posix_spawn_file_actions_destroy(&actions);
  run.out = SlurpFile(outPath);
  run.err = SlurpFile(errPath);
  return run;
}

inline CliRun RunCli(const std::vector<std::string>& args, int limit = 600) {
  return RunProgram(RENVOLA_CLI, args, limit);
}

// Number of lines of a text (each ending in a line feed).
inline int LineCount(const std::string& text) {
  int n = 0;
  for (char c : text) n += c == '\n';
  return n;
}

// Checks that the fragments occur in the text in this order.
inline void ExpectInOrder(const std::string& text, const std::vector<std::string>& fragments) {
  std::size_t at = 0;
  for (const std::string& f : fragments) {
    const std::size_t found = text.find(f, at);
    ASSERT_NE(found, std::string::npos) << "missing after offset " << at << ": " << f
                                        << "\nwhat follows: " << text.substr(at, 600);
    at = found + f.size();
  }
}

}  // namespace testing_support
