// A calculation that cannot be done changes no earlier result: in every calculator that writes
// a report, a result is written, then a calculation is refused, then the report is written
// again, and the second report is the first byte for byte. A dive at -10 m leaves no ambient
// pressure to divide by; in Real Gas a cylinder at 0 bar has no contents to work out.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "calculators/air_top_up/air_top_up.h"
#include "calculators/blending_trimix/blending_calculators.h"
#include "calculators/heliair/heliair.h"
#include "calculators/nitrox/nitrox.h"
#include "calculators/three_gas_trimix/three_gas_calculator.h"
#include "support/calculator_harness.h"
#include "support/memory_file_store.h"

namespace korval {
namespace {

using Visit = std::function<void(testing::CalculatorRun&, const std::string& keys)>;

// Metric, Real Gas, oxygen not narcotic.
constexpr const char* kMetricRealGas = "1\r\n1\r\n0\r\n";

template <class RunState>
Visit VisitOf(const frame::Calculator<RunState>& calculator) {
  return [&calculator](testing::CalculatorRun& run, const std::string& keys) {
    run.Run(calculator, kMetricRealGas, keys);
  };
}

TEST(RefusedCalculationTest, TheNextReportIsTheLastOneByteForByte) {
  struct Case {
    const char* name;
    Visit visit;
    std::string result;   // past the introduction to a result worth writing
    std::string write;    // the item that writes the report
    std::string refused;  // a calculation that cannot be done, and Enter after its message
    std::string exit;
    const char* written;  // a line of the result, so that the report is known to hold it
  } cases[] = {
      {"nitrox, a dive at -10 m", VisitOf(nitrox::NitroxCalculator()),
       "\n1\n30\n1.4\n3\n1\n32\n200\n", "4\n", "1\n-10\n1.4\n\n", "5\n", " Filling Data..."},
      {"nitrox, a cylinder at 0 bar", VisitOf(nitrox::NitroxCalculator()),
       "\n1\n30\n1.4\n3\n1\n32\n200\n", "4\n", "3\n2\n32\n0\n\n", "5\n", " Filling Data..."},
      {"heliair, a dive at -10 m", VisitOf(heliair::HeliairCalculator()),
       "\n1\n60\n30\n1.4\n2\n1\n30\n200\n", "3\n", "1\n-10\n30\n1.4\n\n", "4\n",
       " Filling Data..."},
      {"helium, oxygen and air, a dive at -10 m", VisitOf(three_gas::HeliumOxygenAirCalculator()),
       "\n1\n50\n30\n1.4\n2\n18\n45\n3\n1\n1\n21\n35\n200\n", "4\n", "1\n-10\n30\n1.4\n\n", "5\n",
       " Filling Data..."},
      {"helium, oxygen and nitrox, a dive at -10 m",
       VisitOf(three_gas::HeliumOxygenNitroxCalculator()),
       "\n1\n50\n30\n1.4\n3\n1\n21\n35\n200\n32\n", "4\n", "1\n-10\n30\n1.4\n\n", "5\n",
       " Filling Data..."},
      {"heliox, oxygen and nitrox, a dive at -10 m",
       VisitOf(three_gas::HelioxOxygenNitroxCalculator()),
       "\n1\n50\n30\n1.4\n3\n1\n21\n35\n200\n16\n32\n", "4\n", "1\n-10\n30\n1.4\n\n", "5\n",
       " Filling Data..."},
      {"helium and nitrox, a dive at -10 m", VisitOf(blending::HeliumNitroxCalculator()),
       "\n1\n60\n30\n1.4\n2\n28\n3\n1\n32\n200\n35\n", "4\n", "1\n-10\n30\n1.4\n\n", "5\n",
       " Filling Data..."},
      {"air top-up, a cylinder at 0 bar", VisitOf(air_top_up::AirTopUpCalculator()),
       "\n1\n32\n0\n50\n30\n1.4\n10\n3\n2\n", "4\n", "1\n32\n0\n0\n\n", "5\n",
       " Composition after Air is added...."},
  };
  for (const Case& c : cases) {
    testing::MemoryFileStore files;
    testing::CalculatorRun run;
    run.store = &files;
    c.visit(run, c.result + c.write + c.refused + c.write + c.exit);
    EXPECT_TRUE(run.exited) << "case " << c.name;
    EXPECT_FALSE(run.LastShownWith(" Cannot compute: division by zero").empty())
        << "case " << c.name;
    EXPECT_EQ(files.appended.size(), 2u) << "case " << c.name;
    if (files.appended.size() != 2) continue;
    EXPECT_NE(files.appended[0].find("\r\n" + std::string(c.written) + "\r\n"), std::string::npos)
        << "case " << c.name;
    EXPECT_EQ(files.appended[1], files.appended[0]) << "case " << c.name;
  }
}

}  // namespace
}  // namespace korval
