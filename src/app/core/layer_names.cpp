/*
 * Checks a proposed name against what the document can store, and reads or writes the name in a
 * slot. CheckName goes from the format to control characters and then to encoding and length,
 * returning the first problem it finds. SetName does none of these checks itself, so CheckName has
 * to come first.
 */
#include "app/core/layer_names.h"

#include <variant>

#include "support/sjis.h"

namespace renvola {

namespace {

constexpr std::size_t kJwcGroupNameBytes = 16, kJwcLayerNameBytes = 8;
// An archive string's length field holds 65,533 Shift-JIS bytes at most
// (65,534 is the UTF-16 marker), or 65,535 UTF-16 units.
constexpr std::size_t kArchiveStringBytes = 65533, kArchiveStringUnits = 65535;

bool HasNameTables(const JwwDocument& d) { return d.layerGroups.size() == 16 && d.layerTable.size() == 256; }
bool HasNameTables(const JwcDocument&) { return true; }
// Chosen for the document types without an overload of their own, which keep no names.
template <class Doc>
bool HasNameTables(const Doc&) {
  return false;
}

std::u16string* NameField(JwwDocument& d, NameSlot slot) {
  // The table sizes are tested before indexing, so a drawing whose tables were not filled yields
  // null.
  if (!HasNameTables(d)) return nullptr;
  if (slot.IsGroup()) return &d.layerGroups[static_cast<std::size_t>(slot.group)].aStrGLayName;
  return &d.layerTable[static_cast<std::size_t>(slot.group * 16 + slot.layer)].aStrLayName;
}
std::u16string* NameField(JwcDocument& d, NameSlot slot) {
  if (slot.IsGroup()) return &d.layerGroups[static_cast<std::size_t>(slot.group)].name;
  return &d.layerTable[static_cast<std::size_t>(slot.group * 16 + slot.layer)].name;
}
template <class Doc>
std::u16string* NameField(Doc&, NameSlot) {
  return nullptr;
}

bool IsSurrogatePair(const std::u16string& s, std::size_t i) {
  return i + 1 < s.size() && s[i] >= 0xD800 && s[i] <= 0xDBFF && s[i + 1] >= 0xDC00 && s[i + 1] <= 0xDFFF;
}

// The first character code page 932 has no form for, as a code point; 0 when none.
char32_t FirstWithoutShiftJisForm(const std::u16string& name) {
  for (std::size_t i = 0; i < name.size(); ++i) {
    const std::size_t n = IsSurrogatePair(name, i) ? 2 : 1;
    const std::u16string one = name.substr(i, n);
    // A result of a lone "?" marks a character that could not be converted, so a real question
    // mark has to be exempted.
    if (one != u"?" && StrToAnsiBytes(one) == Bytes{'?'}) {
      // Joins a surrogate pair: D83D DE00 gives 0x10000 + 0xF400 + 0x200 = 0x1F600.
      return n == 2 ? 0x10000 + ((static_cast<char32_t>(one[0]) - 0xD800) << 10) + (one[1] - 0xDC00) : one[0];
    }
    // Steps over the second half of a pair, which would otherwise be tested alone.
    i += n - 1;
  }
  return 0;
}

NameCheck TooLong(std::size_t length, std::size_t limit, bool utf16Units) {
  return {NameProblem::kTooLong, 0, length, limit, utf16Units};
}

}  // namespace

bool KeepsNames(const Document& doc) {
  return std::visit([](const auto& d) { return HasNameTables(d); }, doc.data());
}

NameCheck CheckName(const Document& doc, NameSlot slot, const std::u16string& name) {
  // Past this point the document is JWW or JWC, so the limits below treat whatever is not JWW as
  // JWC.
  if (!KeepsNames(doc)) return {NameProblem::kNoNames};
  for (char16_t c : name) {
    if (c < 0x20) return {NameProblem::kControlCharacter, c};
  }
  const bool utf16 = doc.format() == DocFormat::kJww && std::get<JwwDocument>(doc.data()).readUtf16Strings;
  if (utf16) return name.size() > kArchiveStringUnits ? TooLong(name.size(), kArchiveStringUnits, true) : NameCheck{};
  if (const char32_t c = FirstWithoutShiftJisForm(name); c != 0) return {NameProblem::kNoShiftJisForm, c};
  const std::size_t bytes = AnsiByteLength(name);
  // Five kanji take 10 bytes in Shift-JIS: they fit a JWC group name but not a JWC layer name.
  const std::size_t limit = doc.format() == DocFormat::kJww ? kArchiveStringBytes
                            : slot.IsGroup()                ? kJwcGroupNameBytes
                                                            : kJwcLayerNameBytes;
  return bytes > limit ? TooLong(bytes, limit, false) : NameCheck{};
}

// True for an empty name as well, since nothing is found; a full-width space counts as a
// character.
bool IsBlankName(const std::u16string& name) { return name.find_first_not_of(u' ') == std::u16string::npos; }

std::u16string NameOf(const Document& doc, NameSlot slot) {
  return slot.IsGroup() ? doc.GroupName(slot.group) : doc.LayerName(slot.group, slot.layer);
}

void SetName(Document& doc, NameSlot slot, const std::u16string& name) {
  std::visit(
      [&](auto& d) {
        // A null field means there is nowhere to store the name, and the document stays as it was.
        if (std::u16string* field = NameField(d, slot)) *field = name;
      },
      doc.data());
}

}  // namespace renvola
