// launcher -- starts one program many times, a given number at once.
//
// Usage: launcher RUNS AT_ONCE PROGRAM [ARG...]
// The floor of one process per item: nothing but posix_spawn and wait, so
// that PROGRAM's own cost shows against /bin/true's. Each of the AT_ONCE
// places runs in a folder of its own, run-1 to run-AT_ONCE (made when
// missing), as the probes of sizetags do. Exit code 1 when a start fails or
// a run does not end with 0.
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>

#include <cstdio>
#include <cstdlib>
#include <map>
#include <string>

extern char** environ;

namespace {

// Starts PROGRAM in the folder of place `place`; 0 when that fails.
pid_t start(int place, char** argv) {
  std::string folder = "run-" + std::to_string(place);
  mkdir(folder.c_str(), 0755);
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addchdir_np(&actions, folder.c_str());
  pid_t child = 0;
  if (posix_spawn(&child, argv[0], &actions, nullptr, argv, environ) != 0) child = 0;
  posix_spawn_file_actions_destroy(&actions);
  return child;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 4) {
    std::fprintf(stderr, "usage: launcher RUNS AT_ONCE PROGRAM [ARG...]\n");
    return 2;
  }
  long runs = std::atol(argv[1]);
  int at_once = std::atoi(argv[2]);
  std::map<pid_t, int> place_of;
  long started = 0;
  for (int place = 1; place <= at_once && started < runs; ++place, ++started) {
    pid_t child = start(place, argv + 3);
    if (child == 0) return 1;
    place_of[child] = place;
  }
  while (!place_of.empty()) {
    int status = 0;
    pid_t ended = wait(&status);
    if (ended < 0 || !WIFEXITED(status) || WEXITSTATUS(status) != 0) return 1;
    int place = place_of[ended];
    place_of.erase(ended);
    if (started == runs) continue;
    pid_t child = start(place, argv + 3);
    if (child == 0) return 1;
    place_of[child] = place;
    ++started;
  }
  return 0;
}
