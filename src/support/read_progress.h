// Who is told how far a large file has been read: the window program listens
// while it opens a file, to show a progress bar; elsewhere nobody listens.
// A listener hears of the reads of its own thread only, once for every
// megabyte or so that a file read through its reading window (ByteReader)
// takes in.
#pragma once

#include <cstdint>
#include <functional>

namespace renvola {

// done and total are bytes of the file.
using ReadListener = std::function<void(std::uint64_t done, std::uint64_t total)>;

// An empty listener stops the telling.
void SetReadListener(ReadListener listener);
void TellReadProgress(std::uint64_t done, std::uint64_t total);

}  // namespace renvola
