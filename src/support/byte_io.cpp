#include "support/byte_io.h"

#include <sys/types.h>

#include <algorithm>

#include "support/read_progress.h"

namespace renvola {

namespace {

constexpr std::size_t kWindowSize = std::size_t{1} << 20;

}  // namespace

bool ByteReader::refill(std::size_t n) {
  // The bytes still ahead in the window move to its front; the rest is read.
  const std::size_t kept = end_ - pos_;
  const std::size_t want = std::min(std::max(n, kWindowSize), remaining());
  if (want > window_.size() || (window_.size() > kWindowSize && want <= kWindowSize)) {
    // Grown for one long run of bytes (a bound image), or back to the usual size after one.
    std::vector<std::uint8_t> fresh(std::max(want, kWindowSize));
    if (kept) std::memcpy(fresh.data(), data_ + (pos_ - base_), kept);
    window_.swap(fresh);
  } else if (kept) {
    std::memmove(window_.data(), data_ + (pos_ - base_), kept);
  }
  data_ = window_.data();
  base_ = pos_;
  end_ = pos_ + kept;
  if (sourceAt_ != end_) {
    if (fseeko(source_, static_cast<off_t>(end_), SEEK_SET) != 0) return false;
    sourceAt_ = end_;
  }
  const std::size_t got = std::fread(window_.data() + kept, 1, want - kept, source_);
  end_ += got;
  sourceAt_ = end_;
  // A reading stopped by its listener ends with the bytes it has.
  if (!TellReadProgress(end_, size_)) size_ = end_;
  return n <= end_ - pos_;
}

}  // namespace renvola
