// An increasing list of ordinals kept as the gaps between them, each gap in
// as many 7-bit groups as it needs: elements that lie near one another in a
// document's arrays cost about a byte each.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace renvola {

class OrdinalList {
 public:
  // ordinal is greater than every one added before.
  void Add(std::uint32_t ordinal);
  std::size_t size() const { return count_; }
  bool empty() const { return count_ == 0; }
  // The memory the list takes for its ordinals.
  std::size_t Bytes() const { return bytes_.capacity(); }
  // Gives back the room kept for more ordinals.
  void Compact() { bytes_.shrink_to_fit(); }

  // Reads the ordinals in order.
  class Reader {
   public:
    explicit Reader(const OrdinalList& list) : list_(list) { Advance(); }
    // The ordinal is the next one of the list: it is consumed and true is
    // returned. Asked with increasing ordinals, it answers for every one.
    bool Take(std::uint32_t ordinal);
    bool AtEnd() const { return atEnd_; }

   private:
    void Advance();
    const OrdinalList& list_;
    std::size_t offset_ = 0;
    std::uint32_t next_ = 0;
    bool started_ = false;
    bool atEnd_ = false;
  };

 private:
  std::vector<std::uint8_t> bytes_;
  std::uint32_t last_ = 0;
  std::size_t count_ = 0;
};

}  // namespace renvola
