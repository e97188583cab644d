/*
 * Keeps one progress callback per thread; setting it and telling it both act on the calling
 * thread's own copy.
 */
#include "support/read_progress.h"

#include <utility>

namespace renvola {

namespace {

ReadListener& Listener() {
  thread_local ReadListener listener;
  return listener;
}

}  // namespace

void SetReadListener(ReadListener listener) { Listener() = std::move(listener); }

bool TellReadProgress(std::uint64_t done, std::uint64_t total) {
  const ReadListener& listener = Listener();
  // Without a listener, reading goes on.
  return !listener || listener(done, total);
}

}  // namespace renvola
