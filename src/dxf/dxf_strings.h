// Texts and names as a DXF file of version R2007 (AC1021) holds them: UTF-8,
// so Japanese stays as it is; control characters and the caret in caret
// notation, and table names without the characters the DXF tables forbid.
#pragma once

#include <string>

namespace renvola::dxf {

// A TEXT value: "^" becomes "^ ", a control character c becomes "^" and c + 64
// (a line feed "^J"), everything else UTF-8 as it stands.
std::string TextValue(const std::u16string& text);

// An MTEXT value: as TextValue, with "\", "{" and "}" escaped by "\" so that
// they are not read as formatting codes.
std::string MTextValue(const std::u16string& text);

// A string of extended data (group 1000): as TextValue, cut to the 255
// bytes such a string may hold, at a character's boundary.
std::string ExtendedDataString(const std::u16string& text);

// A layer, line type or block name: UTF-8, each of < > / \ " : ; ? * | = `
// and every control character replaced by "_", outer blanks removed.
std::string TableName(const std::u16string& name);

}  // namespace renvola::dxf
