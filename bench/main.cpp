// renvola-bench generate N OUT.jww | run FILE [REPEATS]
#include <cstdio>
#include <cstdlib>
#include <string>

#include "bench.h"

namespace {

int Usage() {
  std::fprintf(stderr,
               "usage: renvola-bench generate N OUT.jww   write a JWW drawing (version 700) of N entities\n"
               "       renvola-bench run FILE [REPEATS]   time reading, a group move, writing and a plain\n"
               "                                          read of FILE, REPEATS times each (default 5)\n");
  return 2;
}

}  // namespace

int main(int argc, char** argv) {
  const std::string command = argc > 1 ? argv[1] : "";
  if (command == "generate" && argc == 4) {
    const long n = std::strtol(argv[2], nullptr, 10);
    if (n < 1) return Usage();
    return renvola::bench::Generate(n, argv[3]);
  }
  if (command == "run" && (argc == 3 || argc == 4)) {
    const int repeats = argc == 4 ? std::atoi(argv[3]) : 5;
    if (repeats < 1) return Usage();
    return renvola::bench::Run(argv[2], repeats);
  }
  return Usage();
}
