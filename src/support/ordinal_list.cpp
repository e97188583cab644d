#include "support/ordinal_list.h"

namespace renvola {

void OrdinalList::Add(std::uint32_t ordinal) {
  // The first ordinal is stored as it is, the others as the gap to the one before.
  std::uint32_t gap = count_ == 0 ? ordinal : ordinal - last_;
  while (gap >= 0x80) {
    bytes_.push_back(static_cast<std::uint8_t>(gap | 0x80));
    gap >>= 7;
  }
  bytes_.push_back(static_cast<std::uint8_t>(gap));
  last_ = ordinal;
  ++count_;
}

void OrdinalList::Reader::Advance() {
  if (offset_ >= list_.bytes_.size()) {
    atEnd_ = true;
    return;
  }
  std::uint32_t gap = 0;
  for (int shift = 0; offset_ < list_.bytes_.size(); shift += 7) {
    const std::uint8_t byte = list_.bytes_[offset_++];
    gap |= static_cast<std::uint32_t>(byte & 0x7F) << shift;
    if ((byte & 0x80) == 0) break;
  }
  next_ = started_ ? next_ + gap : gap;
  started_ = true;
}

bool OrdinalList::Reader::Take(std::uint32_t ordinal) {
  if (atEnd_ || ordinal != next_) return false;
  Advance();
  return true;
}

}  // namespace renvola
