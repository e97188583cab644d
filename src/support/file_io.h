// Whole-file reading and all-or-nothing writing of drawing files.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "support/byte_io.h"

namespace renvola {

// Why a file could not be opened for reading.
enum class OpenFailure {
  kNone,
  kMissing,      // no such file, or a folder on the way is missing
  kNotReadable,  // no permission, or another error of the system
  kNotRegular,   // a folder, pipe, socket or device
};

// Opens a regular file for reading. The file is opened without waiting (a
// pipe with no writer, a device) and examined before anything is read from
// it; only a regular file is kept and switched back to ordinary reads. Null,
// with the reason in failure when given, for anything else.
std::FILE* OpenRegularFile(const std::string& path, OpenFailure* failure = nullptr);

// Up to n bytes from the start of a regular file; false when it cannot be
// opened (OpenRegularFile) or read.
bool ReadFileHead(const std::string& path, std::size_t n, std::vector<std::uint8_t>& head,
                  OpenFailure* failure = nullptr);

// Reads the whole regular file; false (and empty bytes) when it cannot be
// opened (OpenRegularFile) or read.
bool ReadFileBytes(const std::string& path, std::vector<std::uint8_t>& bytes);

// Hands a reader over the file's bytes to `consume` and returns what it
// returns; false when the file cannot be opened (OpenRegularFile). The file
// is read through a moving window, so it is never held whole; one without a
// size (a kernel file) is read whole first.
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
