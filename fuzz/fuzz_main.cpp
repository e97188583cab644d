// One libFuzzer target: RENVOLA_FUZZ_CHECK names the check that this
// executable runs on every input, RENVOLA_FUZZ_HEADER the header that holds
// it (fuzz_checks.h unless named). A check that finds the input
// handled unsoundly prints why and aborts, so that the fuzzer keeps the input.
#include <cstdio>
#include <cstdlib>

#ifndef RENVOLA_FUZZ_HEADER
#define RENVOLA_FUZZ_HEADER "fuzz_checks.h"
#endif
#include RENVOLA_FUZZ_HEADER

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string fault = renvola::fuzz::RENVOLA_FUZZ_CHECK(data, size);
  if (!fault.empty()) {
    std::fprintf(stderr, "renvola fuzz check failed: %s\n", fault.c_str());
    std::abort();
  }
  return 0;
}
