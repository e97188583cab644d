// The bytes of the .jwc or .jwk file a document was read from. The writer
// gives back the stored form of every value the document still holds as it
// was read, so that an unchanged file is written byte for byte: reals keep
// the single the file held (not one scaled by the data unit and back), header
// numbers their text form, names and texts the bytes after their zero byte.
#pragma once

#include <cstdint>
#include <cstring>
#include <span>
#include <type_traits>
#include <vector>

namespace renvola {

// A section of the file that the reader took completely: `size` bytes from `at`.
struct StoredRange {
  std::size_t at = 0, size = 0;
};

class StoredFile {
 public:
  void Keep(std::vector<std::uint8_t> bytes) { bytes_ = std::move(bytes); }
  void Clear() { bytes_ = {}; }

  // The bytes of a range; empty when the file holds none of it.
  std::span<const std::uint8_t> Bytes(StoredRange range) const {
    if (range.at > bytes_.size() || range.size > bytes_.size() - range.at) return {};
    return std::span(bytes_.data() + range.at, range.size);
  }

  // Record `i` of a range of records of type Rec; false when the range does not hold it.
  template <typename Rec>
  bool Record(StoredRange range, std::size_t i, Rec& rec) const {
    static_assert(std::is_trivially_copyable_v<Rec>);
    const auto bytes = Bytes(range);
    if ((i + 1) * sizeof(Rec) > bytes.size()) return false;
    std::memcpy(&rec, bytes.data() + i * sizeof(Rec), sizeof(Rec));
    return true;
  }

 private:
  std::vector<std::uint8_t> bytes_;
};

// Two reals are the same value when they hold the same bits.
inline bool SameBits(float a, float b) { return std::memcmp(&a, &b, sizeof a) == 0; }

}  // namespace renvola
