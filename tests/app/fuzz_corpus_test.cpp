// Replays the whole-program fuzzer's seed corpus in the ordinary test run, so that every
// build (the sanitizer build included) checks the same properties the fuzzer checks.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "support/program_harness.h"
#include "support/program_properties.h"

namespace korval::testing {
namespace {

TEST(FuzzCorpus, EveryProgramSeedKeepsTheProperties) {
  const std::filesystem::path corpus =
      std::filesystem::path(KORVAL_SOURCE_DIR) / "fuzz/corpus/program";
  int seeds = 0;
  for (const auto& entry : std::filesystem::directory_iterator(corpus)) {
    std::ifstream in(entry.path(), std::ios::binary);
    std::stringstream bytes;
    bytes << in.rdbuf();
    const std::string data = bytes.str();
    if (data.empty()) continue;
    ++seeds;
    const PropertyRun run = RunWithProperties(static_cast<uint8_t>(data[0]),
                                              std::string_view(data).substr(1), kPastWelcome);
    EXPECT_EQ(run.failure, "") << "seed " << entry.path().filename();
  }
  EXPECT_GT(seeds, 0) << "no seeds in " << corpus;
}

// The keyboard may end at any key: after each prefix of every seed the run ends cleanly
// (the end of input, or EXIT) with every property kept.
TEST(FuzzCorpus, TheKeyboardMayEndAtAnyKey) {
  const std::filesystem::path corpus =
      std::filesystem::path(KORVAL_SOURCE_DIR) / "fuzz/corpus/program";
  for (const auto& entry : std::filesystem::directory_iterator(corpus)) {
    std::ifstream in(entry.path(), std::ios::binary);
    std::stringstream bytes;
    bytes << in.rdbuf();
    const std::string data = bytes.str();
    for (size_t cut = 1; cut < data.size(); ++cut) {
      const PropertyRun run = RunWithProperties(
          static_cast<uint8_t>(data[0]), std::string_view(data).substr(1, cut - 1), kPastWelcome);
      EXPECT_EQ(run.failure, "") << "seed " << entry.path().filename() << " cut at " << cut;
    }
  }
}

}  // namespace
}  // namespace korval::testing
