// renvola-bench generate N OUT.jww [mixed|lines] | run FILE [REPEATS] | render FILE [REPEATS] | pan FILE [REPEATS]
// | zoom FILE ZOOM [REPEATS]
#include <cstdio>
#include <cstdlib>
#include <string>

#include "bench.h"

namespace {

// Returns the exit status, so main can end with it directly; 2 also stands for an unreadable input
// file in the benchmarks, while Generate answers 1 when it cannot write.
int Usage() {
  std::fprintf(stderr,
               "usage: renvola-bench generate N OUT.jww [mixed|lines]\n"
               "                                          write a JWW drawing (version 700) of N entities:\n"
               "                                          the mix of a real drawing (default) or lines only\n"
               "       renvola-bench run FILE [REPEATS]   time reading, a group move, writing and a plain\n"
               "                                          read of FILE, REPEATS times each (default 5)\n"
               "       renvola-bench render FILE [REPEATS] time reading FILE (any format), a full redraw at\n"
               "                                          1280x960 and the 16 group thumbnails of a 620x440\n"
               "                                          page, REPEATS times each (default 5)\n"
               "       renvola-bench pan FILE [REPEATS]   time a pan by the arrow keys at 1280x960: the view\n"
               "                                          drawn whole against the strips that came into view\n"
               "       renvola-bench zoom FILE ZOOM [REPEATS] time only the redraw of FILE zoomed in ZOOM times\n"
               "                                          about its extents' centre, REPEATS times (default 100),\n"
               "                                          against the full redraw (for profiling)\n");
  return 2;
}

}  // namespace

int main(int argc, char** argv) {
  const std::string command = argc > 1 ? argv[1] : "";
  // The argument count is tested before any argv element past the command is read; each branch
  // below keeps to this.
  if (command == "generate" && (argc == 4 || argc == 5)) {
    // strtol answers 0 for text without leading digits, which the n < 1 test then turns away.
    const long n = std::strtol(argv[2], nullptr, 10);
    const std::string kind = argc == 5 ? argv[4] : "mixed";
    // Both names are checked here, so anything but "lines" can safely mean mixed in the call
    // below.
    if (n < 1 || (kind != "mixed" && kind != "lines")) return Usage();
    using renvola::bench::DrawingKind;
    return renvola::bench::Generate(n, argv[3], kind == "lines" ? DrawingKind::kLines : DrawingKind::kMixed);
  }
  if (command == "run" && (argc == 3 || argc == 4)) {
    const int repeats = argc == 4 ? std::atoi(argv[3]) : 5;
    // Median takes the middle element of its list of times, which would be empty with no runs, so
    // at least one is required here and in the branches below.
    if (repeats < 1) return Usage();
    return renvola::bench::Run(argv[2], repeats);
  }
  if (command == "render" && (argc == 3 || argc == 4)) {
    const int repeats = argc == 4 ? std::atoi(argv[3]) : 5;
    if (repeats < 1) return Usage();
    return renvola::bench::Render(argv[2], repeats);
  }
  if (command == "pan" && (argc == 3 || argc == 4)) {
    // Repeats apply to each median, not to the whole command: Pan takes four at each of three
    // zooms, so the default 5 makes 60 timed runs.
    const int repeats = argc == 4 ? std::atoi(argv[3]) : 5;
    if (repeats < 1) return Usage();
    return renvola::bench::Pan(argv[2], repeats);
  }
  if (command == "zoom" && (argc == 4 || argc == 5)) {
    const double zoom = std::strtod(argv[3], nullptr);
    // ZOOM takes the place after the file, so the repeats move on to argv[4].
    const int repeats = argc == 5 ? std::atoi(argv[4]) : 100;
    // Written as a negation so that NaN, which strtod accepts and which fails every comparison, is
    // refused along with values below 1 such as 0.5.
    if (!(zoom >= 1) || repeats < 1) return Usage();
    return renvola::bench::Zoom(argv[2], zoom, repeats);
  }
  // Reached by unknown commands and also by known ones with the wrong number of arguments, such as
  // "run" without a file.
  return Usage();
}
