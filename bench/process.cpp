/*
 * Runs other programs and reads the numbers they print through pipes. numbersFrom reads one
 * program's output and then waits for its exit, while Companion keeps both pipes open for a
 * dialogue and waits only when it is destroyed. Both start their program with spawn, which closes
 * the child's ends here, so that reading ends when the child does.
 */
#include "bench/process.h"

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <stdexcept>

namespace bench {
namespace {

// Has no destructor: spawn closes the end it is given, and the stream made with fdopen closes the
// other.
struct Pipe {
  Pipe() {
    // Without O_CLOEXEC, a companion would inherit the writing end of its own input and never see
    // that input end. The copies that dup2 makes do not carry the flag.
    if (pipe2(ends, O_CLOEXEC) != 0) throw std::runtime_error("cannot make a pipe");
  }
  int ends[2];
};

/// Starts the program with the given ends of pipes as its standard input (if any) and output, and closes them here.
pid_t spawn(std::vector<std::string>& command, int input, int output) {
  std::vector<char*> arguments;
  for (std::string& word : command) arguments.push_back(word.data());
  arguments.push_back(nullptr);

  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  if (input >= 0) posix_spawn_file_actions_adddup2(&actions, input, STDIN_FILENO);
  posix_spawn_file_actions_adddup2(&actions, output, STDOUT_FILENO);
  pid_t child = 0;
  const bool started = posix_spawn(&child, arguments[0], &actions, nullptr, arguments.data(), environ) == 0;
  posix_spawn_file_actions_destroy(&actions);
  if (input >= 0) close(input);
  close(output);
  return started ? child : 0;
}

// Zero, from a failed start, must not reach waitpid, which would then wait for any child in the
// process group, such as a running companion.
bool succeeded(pid_t child) {
  int status = 0;
  return child > 0 && waitpid(child, &status, 0) == child && status == 0;
}

}  // namespace

std::vector<double> numbersFrom(std::vector<std::string> command) {
  const Pipe output;
  const pid_t child = spawn(command, -1, output.ends[1]);

  std::vector<double> numbers;
  std::FILE* stream = fdopen(output.ends[0], "r");
  for (double number; std::fscanf(stream, "%lf", &number) == 1;) numbers.push_back(number);
  std::fclose(stream);

  // The wait comes after the reading, since a child that had filled the pipe would block and never
  // exit.
  if (!succeeded(child)) throw std::runtime_error(command[0] + " failed");
  return numbers;
}

Companion::Companion(std::vector<std::string> command) : name(command.at(0)) {
  // A companion that has failed must make ask() throw, not end this program.
  signal(SIGPIPE, SIG_IGN);
  const Pipe toChild;
  const Pipe fromChild;
  child = spawn(command, toChild.ends[0], fromChild.ends[1]);
  input = fdopen(toChild.ends[1], "w");
  output = fdopen(fromChild.ends[0], "r");
  if (!child) throw std::runtime_error("cannot start " + name);
}

Companion::~Companion() {
  // Closing its input first lets a child that reads to the end finish, so that the wait below can
  // return.
  std::fclose(input);
  std::fclose(output);
  succeeded(child);
}

std::vector<double> Companion::ask(const std::string& request, std::size_t answers) {
  // Without the flush, the request could stay in our buffer while read waits for its answer.
  if (std::fprintf(input, "%s\n", request.c_str()) < 0 || std::fflush(input) != 0) {
    throw std::runtime_error(name + " failed");
  }
  return read(answers);
}

std::vector<double> Companion::read(std::size_t answers) {
  std::vector<double> numbers(answers);
  for (double& number : numbers) {
    if (std::fscanf(output, "%lf", &number) != 1) throw std::runtime_error(name + " failed");
  }
  return numbers;
}

}  // namespace bench
