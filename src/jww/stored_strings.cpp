/*
 * Reads and writes the strings of a file so that an unchanged text gives back its stored bytes.
 * Reading numbers each string and keeps the bytes of those that plain encoding would alter; a
 * Writer counts the same places, so it must write or skip every string in reading order.
 */
#include "jww/stored_strings.h"

#include <algorithm>
#include <utility>

#include "jww/archive.h"
#include "support/sjis.h"

namespace renvola {

namespace {

// True when WriteStr gives exactly the stored bytes for the text read from
// them: the shortest length field, and content that decodes and encodes to itself.
bool WrittenAlike(const StoredStr& stored) {
  if (!stored.utf16) {
    // At 254 bytes the one-byte length field is still the shortest; 255 needs three.
    return stored.headSize == (stored.contentSize > 254 ? 3u : 1u) && stored.contentSize < 0xFFFE &&
           AnsiBytesRoundTrip(stored.content, stored.contentSize);
  }
  const std::size_t units = stored.contentSize / 2;
  if (stored.headSize != (units > 254 ? 6u : 4u)) return false;
  // A control character forces keeping, since a clean write would drop it.
  for (std::size_t i = 0; i < units; ++i) {
    if (stored.content[2 * i] < 0x20 && stored.content[2 * i + 1] == 0) return false;
  }
  return true;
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
  if (!WrittenAlike(stored)) {
    Bytes bytes(stored.head.begin(), stored.head.begin() + stored.headSize);
    bytes.insert(bytes.end(), stored.content, stored.content + stored.contentSize);
    // The text is kept after cleaning, so that write compares it with what the caller received.
    kept_.push_back({ordinal, text, std::move(bytes)});
  }
  return true;
}

bool StoredStrings::Writer::write(ByteWriter& out, const std::u16string& text, bool clean) {
  const std::uint32_t ordinal = ordinal_++;
  const std::vector<Kept>& kept = strings_.kept_;
  while (next_ < kept.size() && kept[next_].ordinal < ordinal) ++next_;
  // Places rise in kept_, so next_ never goes back. With places 2 and 7 kept, place 5 passes 2,
  // stops at 7 and encodes its text.
  if (next_ < kept.size() && kept[next_].ordinal == ordinal && kept[next_].text == text) {
    out.putBytes(kept[next_].bytes);
    return true;
  }
  const bool control = clean && std::any_of(text.begin(), text.end(), [](char16_t c) { return c < 0x20; });
  return WriteStr(out, control ? StripCtrl(text) : text, utf16_);
}

}  // namespace renvola
