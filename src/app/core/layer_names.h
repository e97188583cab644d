// Renaming a layer group or a layer of a document, after checking that the
// format can hold the new name as it stands: a name is never cut or changed
// on its way into the file.
#pragma once

#include <cstddef>
#include <string>

#include "app/core/document.h"

namespace renvola {

// A group (layer -1) or a layer of a group.
struct NameSlot {
  int group = 0;
  int layer = -1;
  static constexpr NameSlot Group(int g) { return {g, -1}; }
  static constexpr NameSlot Layer(int g, int l) { return {g, l}; }
  bool IsGroup() const { return layer < 0; }
  bool operator==(const NameSlot&) const = default;
};

enum class NameProblem {
  kNone,
  kNoNames,           // JWS and JWK files keep no group or layer names
  kControlCharacter,  // a character below U+0020 (a tab, a line break ...)
  kNoShiftJisForm,    // a character code page 932 cannot write
  kTooLong,           // more bytes than the format's field holds
};

struct NameCheck {
  NameProblem problem = NameProblem::kNone;
  char32_t character = 0;   // the character of kControlCharacter and kNoShiftJisForm
  std::size_t length = 0;   // kTooLong: the name's length, in Shift-JIS bytes or UTF-16 units
  std::size_t limit = 0;    // kTooLong: the most the field holds, in the same unit
  bool utf16Units = false;  // kTooLong: the length counts UTF-16 units (a JWW file of UTF-16 strings)
  bool ok() const { return problem == NameProblem::kNone; }
};

// Whether the document's format can hold the name in that slot: a JWC
// drawing 16 Shift-JIS bytes for a group name and 8 for a layer name, a JWW
// drawing the 65,533 bytes of an archive string (65,535 UTF-16 units when the
// file keeps its strings in UTF-16, where every character can be written).
NameCheck CheckName(const Document& doc, NameSlot slot, const std::u16string& name);

// An empty name, or spaces only: a JWW file stores an empty name as one space.
bool IsBlankName(const std::u16string& name);

// The name in the slot now.
std::u16string NameOf(const Document& doc, NameSlot slot);
// Sets the name of a slot of a document that keeps names; CheckName first.
void SetName(Document& doc, NameSlot slot, const std::u16string& name);

// Whether the format keeps group and layer names (JWW, JWC) for a document
// whose header was read.
bool KeepsNames(const Document& doc);

}  // namespace renvola
