// Who is told how far a large file has been read: the window program listens
// while it opens a file, to show a progress bar; elsewhere nobody listens.
// A listener hears of the reads of its own thread only, once for every
// megabyte or so that a file read through its reading window (ByteReader)
// takes in.
#pragma once

#include <cstdint>
#include <functional>

namespace renvola {

// done and total are bytes of the file. A listener that answers false stops
// the reading: the file then reads as if it ended there (the window program
// is being closed).
using ReadListener = std::function<bool(std::uint64_t done, std::uint64_t total)>;

// An empty listener stops the telling.
void SetReadListener(ReadListener listener);
// False when the listener wants the reading to stop.
bool TellReadProgress(std::uint64_t done, std::uint64_t total);

}  // namespace renvola
