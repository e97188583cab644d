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

void TellReadProgress(std::uint64_t done, std::uint64_t total) {
  if (const ReadListener& listener = Listener()) listener(done, total);
}

}  // namespace renvola
