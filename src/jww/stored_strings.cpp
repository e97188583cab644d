#include "jww/stored_strings.h"

#include <algorithm>
#include <utility>

#include "jww/archive.h"
#include "support/sjis.h"

namespace renvola {

namespace {

// True when the bytes are printable ASCII, which every string form keeps as it is.
bool PlainAscii(const std::uint8_t* p, std::size_t n) {
  for (std::size_t i = 0; i < n; ++i) {
    if (p[i] < 0x20 || p[i] > 0x7E) return false;
  }
  return true;
}

// True when WriteStr gives exactly the stored bytes for the text, in the form they have.
bool WrittenAlike(const StoredStr& stored, const std::u16string& text) {
  // The short Shift-JIS form of printable ASCII is the common case.
  if (!stored.utf16 && stored.headSize == 1 && PlainAscii(stored.content, stored.contentSize)) return true;
  ByteWriter again;
  if (!WriteStr(again, text, stored.utf16)) return false;
  const Bytes& b = again.bytes();
  return b.size() == stored.headSize + stored.contentSize &&
         std::equal(stored.head.begin(), stored.head.begin() + stored.headSize, b.begin()) &&
         std::equal(b.begin() + stored.headSize, b.end(), stored.content);
}

}  // namespace

void StoredStrings::clear() {
  kept_.clear();
  read_ = 0;
}

bool StoredStrings::read(ByteReader& in, std::u16string& text, bool& utf16Strings, bool clean) {
  StoredStr stored;
  const bool ok = ReadStr(in, text, utf16Strings, &stored);
  if (clean) std::erase_if(text, [](char16_t c) { return c < 0x20; });
  const std::uint32_t ordinal = read_++;
  if (!ok) return false;
  if (!WrittenAlike(stored, text)) {
    Bytes bytes(stored.head.begin(), stored.head.begin() + stored.headSize);
    bytes.insert(bytes.end(), stored.content, stored.content + stored.contentSize);
    kept_.push_back({ordinal, text, std::move(bytes)});
  }
  return true;
}

bool StoredStrings::Writer::write(ByteWriter& out, const std::u16string& text, bool clean) {
  const std::uint32_t ordinal = ordinal_++;
  const std::vector<Kept>& kept = strings_.kept_;
  while (next_ < kept.size() && kept[next_].ordinal < ordinal) ++next_;
  if (next_ < kept.size() && kept[next_].ordinal == ordinal && kept[next_].text == text) {
    out.putBytes(kept[next_].bytes);
    return true;
  }
  const bool control = clean && std::any_of(text.begin(), text.end(), [](char16_t c) { return c < 0x20; });
  return WriteStr(out, control ? StripCtrl(text) : text, utf16_);
}

}  // namespace renvola
