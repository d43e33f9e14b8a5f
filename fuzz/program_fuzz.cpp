// The whole program driven by random keys from the main menu: no crash, no sanitizer
// report, no hang, MIXDAT.OUT only ever given whole reports without a failed value, the
// screen never showing one, and DEFAULT.DAT three valid lines after any toggle.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string_view>

#include "support/program_harness.h"
#include "support/program_properties.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size == 0) return 0;
  const std::string_view keys(reinterpret_cast<const char*>(data) + 1, size - 1);
  const auto run = korval::testing::RunWithProperties(data[0], keys, korval::testing::kPastWelcome);
  if (!run.failure.empty()) {
    std::fprintf(stderr, "property failed: %s\n", run.failure.c_str());
    std::abort();
  }
  return 0;
}
