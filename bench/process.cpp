#include "bench/process.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <stdexcept>

namespace bench {

std::vector<double> numbersFrom(std::vector<std::string> command) {
  std::vector<char*> arguments;
  for (std::string& word : command) arguments.push_back(word.data());
  arguments.push_back(nullptr);

  int ends[2];
  if (pipe2(ends, O_CLOEXEC) != 0) throw std::runtime_error("cannot make a pipe");
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, ends[1], STDOUT_FILENO);
  pid_t child = 0;
  const bool started = posix_spawn(&child, arguments[0], &actions, nullptr, arguments.data(), environ) == 0;
  posix_spawn_file_actions_destroy(&actions);
  close(ends[1]);

  std::vector<double> numbers;
  std::FILE* output = fdopen(ends[0], "r");
  for (double number; std::fscanf(output, "%lf", &number) == 1;) numbers.push_back(number);
  std::fclose(output);

  int status = 0;
  if (!started || waitpid(child, &status, 0) != child || status != 0) throw std::runtime_error(command[0] + " failed");
  return numbers;
}

}  // namespace bench
