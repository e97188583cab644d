// Times reading, the summary `renvola-cli info` makes after reading (element
// counts of every group and layer, drawing extents), a group move, writing and
// the plain read of the file's bytes, each several times, and reports medians,
// ratios to the plain read and the peak resident memory against the file size.
#include <fcntl.h>
#include <sys/mman.h>
#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <vector>

#include "app/core/jww_move.h"
#include "bench.h"
#include "bench_timing.h"
#include "jww/element_count.h"
#include "jww/jww_document.h"
#include "render/view_values.h"
#include "text/extents.h"

namespace renvola::bench {

namespace {

// The file's bytes into memory with one read into the given buffer of the
// file's size, nothing else. Returns the bytes read.
std::size_t PlainRead(const std::string& path, std::uint8_t* buffer, std::size_t size) {
  const int fd = open(path.c_str(), O_RDONLY);
  if (fd < 0) return 0;
  std::size_t done = 0;
  while (done < size) {
    const ssize_t n = read(fd, buffer + done, size - done);
    if (n <= 0) break;
    done += static_cast<std::size_t>(n);
  }
  close(fd);
  return done;
}

double PeakRssMb() {
  rusage u{};
  getrusage(RUSAGE_SELF, &u);
  return u.ru_maxrss / 1024.0;  // kilobytes on Linux
}

}  // namespace

int Run(const std::string& path, int repeats) {
  std::error_code ec;
  const auto size = std::filesystem::file_size(path, ec);
  if (ec || !JwwDocument::AcceptsFile(path)) {
    std::fprintf(stderr, "renvola-bench: %s is no JWW drawing that can be read\n", path.c_str());
    return 2;
  }
  const double fileMb = static_cast<double>(size) / (1024.0 * 1024.0);
  const std::string out = (std::filesystem::temp_directory_path() / "renvola-bench-out.jww").string();

  JwwDocument doc;
  bool complete = true;
  // The first read is also reported: it gets all its memory afresh from the
  // kernel, as a program that opens one drawing does.
  double firstReadMs = 0;
  const double readMs = Median(repeats, [&](int i) {
    const auto start = std::chrono::steady_clock::now();
    complete = doc.ReadFile(path) && complete;
    if (i == 0)
      firstReadMs = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
  });
  const double readRssMb = PeakRssMb();
  std::uint64_t counted = 0;
  const double countMs = Median(repeats, [&](int) { counted = CountJwwLayerElements(doc).Sum(-1, -1).Total(); });
  const double extentsMs = Median(repeats, [&](int) {
    ResetViewValues();
    ComputeExtents(doc);
  });
  const double moveMs = Median(repeats, [&](int i) {
    if (i % 2 == 0) {
      MoveJwwLayers(doc, LayerMove::Group(2, 5));
    } else {
      MoveJwwLayers(doc, LayerMove::Group(5, 2));
    }
  });
  // The move as the window makes it, kept as an undo step, and its undo: the
  // step holds the moved attributes' ordinals (gap-coded) and the two names.
  MoveRecord step;
  double undoMs = 0;
  const double undoableMoveMs = Median(repeats, [&](int) {
    MoveJwwLayers(doc, LayerMove::Group(3, 6), &step);  // groups the moves above leave alone
    step.changed.Compact();
    const auto start = std::chrono::steady_clock::now();
    UndoJwwMove(doc, step);
    undoMs += std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count() / repeats;
  });
  const std::size_t stepBytes =
      sizeof(MoveRecord) + step.changed.Bytes() + (step.sourceName.size() + step.targetName.size()) * sizeof(char16_t);
  bool written = true;
  const double writeMs = Median(repeats, [&](int) {
    doc.SetWriteOptions(doc.readUtf16Strings ? 32 : 0);
    written = doc.WriteFile(out, doc.fileHeader.jwVer) && written;
  });
  std::filesystem::remove(out, ec);
  const double rssMb = PeakRssMb();
  const int entities = doc.fileHeader.n1, definitions = doc.blockDefsN, version = doc.fileHeader.jwVer;
  doc.Release();

  // The physical floor, measured last so that its buffers do not count in the
  // peak memory: into a fresh buffer, whose pages the kernel must first
  // provide, as any program reading the file pays; and the copy from the page
  // cache alone, into a buffer already in use.
  const double floorMs = Median(repeats, [&](int) {
    // Mapped afresh every time: the allocator would hand a small file's
    // buffer back from its own free memory.
    void* fresh = mmap(nullptr, size, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (fresh == MAP_FAILED) return;
    PlainRead(path, static_cast<std::uint8_t*>(fresh), size);
    munmap(fresh, size);
  });
  std::vector<std::uint8_t> reused(size, std::uint8_t{0});
  const double copyMs = Median(repeats, [&](int) { PlainRead(path, reused.data(), size); });
  if (!complete || !written) {
    std::fprintf(stderr, "renvola-bench: %s could not be %s\n", path.c_str(), complete ? "written" : "read completely");
    return 1;
  }

  const double readRatio = readMs / floorMs, writeRatio = writeMs / floorMs;
  std::printf("file        %s: %.2f MB, %d entities, %d block definitions, version %d\n", path.c_str(), fileMb,
              entities, definitions, version);
  std::printf("medians of %d runs\n", repeats);
  std::printf("plain read  %10.2f ms  (%.2f ms of it the copy from the page cache)\n", floorMs, copyMs);
  std::printf("read        %10.2f ms  %6.1f x plain read (the first read: %.2f ms)\n", readMs, readRatio, firstReadMs);
  std::printf("counts      %10.2f ms  (all 256 layers in one pass, %llu elements)\n", countMs,
              static_cast<unsigned long long>(counted));
  std::printf("info        %10.2f ms  %6.2f x read (read, counts and extents, as renvola-cli info)\n",
              readMs + countMs + extentsMs, (readMs + countMs + extentsMs) / readMs);
  std::printf("group move  %10.2f ms\n", moveMs);
  std::printf("  + undo    %10.2f ms a move kept as an undo step, and its undo (%.2f ms of it)\n", undoableMoveMs,
              undoMs);
  std::printf("  undo step %10zu bytes for %zu moved layer attributes (%.2f bytes each)\n", stepBytes,
              step.changed.size(), step.changed.empty() ? 0.0 : static_cast<double>(stepBytes) / step.changed.size());
  std::printf("write       %10.2f ms  %6.1f x plain read\n", writeMs, writeRatio);
  std::printf("peak RSS    %10.1f MB  (%.1f x file size; target below %.1f MB); %.1f MB after reading\n", rssMb,
              rssMb / fileMb, 4 * fileMb + 50, readRssMb);
  std::printf("read_ratio=%.2f write_ratio=%.2f info_ratio=%.2f rss_mb=%.1f file_mb=%.2f\n", readRatio, writeRatio,
              (readMs + countMs + extentsMs) / readMs, rssMb, fileMb);
  return 0;
}

}  // namespace renvola::bench
