// The sample drawings of samples/, one of each format, built through the
// document model and written by the program's own writers.
#pragma once

#include <string>

#include "support/sjis.h"

namespace renvola::samples {

// A building plan, version 700, with one bound picture. workFolder is a
// writable folder (ending in a separator) that holds the packed picture
// while the drawing is written.
bool WritePlanJww(const std::string& path, const std::string& workFolder);
// A door symbol, version 700.
bool WriteDoorJws(const std::string& path);
// A site plan of the older generation on A3.
bool WriteSiteJwc(const std::string& path);
// A north-arrow symbol of the older generation.
bool WriteArrowJwk(const std::string& path);

// A small RGB picture in PNG form (a red disc on a white tile with a blue frame).
Bytes LogoPng();
// The bytes in gzip form.
Bytes Gzip(const Bytes& data);

}  // namespace renvola::samples
