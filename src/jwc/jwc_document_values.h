// The document values a .jwc or .jwk reader sets once its header is read.
#pragma once

#include <string>

namespace renvola {

// The file name, the two comments as memo lines (without control
// characters), no drawing time and the print scale 1.
void SetOlderDocValues(const std::string& fileName, const std::u16string& comment1, const std::u16string& comment2);

}  // namespace renvola
