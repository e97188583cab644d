// Whole-file reading and all-or-nothing writing of drawing files.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "support/byte_io.h"

namespace renvola {

// Reads the whole file; false (and empty bytes) when it cannot be opened or read.
bool ReadFileBytes(const std::string& path, std::vector<std::uint8_t>& bytes);

// Hands a reader over the file's bytes to `consume` and returns what it
// returns; false when the file cannot be opened. A regular file is read
// through a moving window, so it is never held whole; anything without a
// size (a pipe, a kernel file) is read whole first.
bool ReadFileStreamed(const std::string& path, const std::function<bool(ByteReader&)>& consume);

// Writes the bytes to the path (creating or replacing the file). On any failure
// the partly written file (a regular file, never a device) is deleted and false
// is returned.
bool WriteFileBytes(const std::string& path, const std::vector<std::uint8_t>& bytes);

// Writes the file as `produce` appends its bytes, passing them on as they come
// so that the whole file is never held in memory. When produce returns false
// or the file cannot be written, the partly written file (a regular file,
// never a device) is deleted and false is returned.
bool WriteFileStreamed(const std::string& path, const std::function<bool(ByteWriter&)>& produce);

}  // namespace renvola
