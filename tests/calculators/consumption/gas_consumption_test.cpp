#include "calculators/consumption/gas_consumption.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "calculators/consumption/keypoints.h"
#include "console/cp437.h"
#include "support/calculator_harness.h"
#include "support/pane_rows.h"

namespace korval::consumption {
namespace {

// The insides of the panes of the consumption layout.
constexpr console::Rect kTable{2, 2, 44, 12};
constexpr console::Rect kResults{2, 15, 79, 23};

KeypointStore Profile(const std::vector<Keypoint>& keypoints) {
  KeypointStore store;
  store.SetCount(static_cast<int>(keypoints.size()));
  for (size_t i = 0; i < keypoints.size(); ++i) store.At(static_cast<int>(i) + 1) = keypoints[i];
  return store;
}

TEST(GasConsumptionTest, EachSegmentAtItsMeanDepth) {
  struct Case {
    const char* name;
    KeypointStore store;
    double rate;
    std::vector<double> segmentLitres;
    std::vector<double> segmentMinutes;
    double totalLitres;
  } cases[] = {
      // 2 min at a mean of 15 m (2.5 bar) and 20 min at 30 m (4 bar), at 20 l/min.
      {"descent and bottom", Profile({{0, 0}, {30, 2}, {30, 22}}), 20, {100, 1600}, {2, 20}, 1700},
      {"one keypoint", Profile({{0, 0}}), 20, {}, {}, 0},
      // A time changed to before the keypoint before it runs the segment backwards.
      {"a segment back in time",
       Profile({{0, 0}, {30, 10}, {30, 5}}),
       20,
       {500, -400},
       {10, -5},
       100},
  };
  for (const Case& c : cases) {
    const GasConsumption result = CalculateGas(c.store, c.rate);
    std::vector<double> litres;
    std::vector<double> minutes;
    for (const SegmentGas& s : result.segments) {
      litres.push_back(s.gasLitres);
      minutes.push_back(s.durationMinutes);
    }
    EXPECT_EQ(litres, c.segmentLitres) << "case " << c.name;
    EXPECT_EQ(minutes, c.segmentMinutes) << "case " << c.name;
    EXPECT_DOUBLE_EQ(result.totalLitres, c.totalLitres) << "case " << c.name;
  }
}

// The calculator run through the frame from its menu to EXIT, on a profile that outlives the
// visit as the program's own does. Imperial settings change nothing: depths stay metres.
struct GasConsumptionCalculatorTest : ::testing::Test {
  testing::CalculatorRun run;
  KeypointStore keypoints;
  void Visit(const std::string& keys) {
    run.Run(GasConsumptionCalculator(), "2\r\n1\r\n0\r\n", keys, ConsumptionRun{&keypoints});
  }
};

const std::string kTriangle(1, console::kTriangleRight);
const std::vector<std::string> kHeading = {"                           Accumulated",
                                           " Keypoint    Depth [m]     Time [min]",
                                           " -------------------------------------"};

TEST_F(GasConsumptionCalculatorTest, ProfileKeptAcrossVisitsAndItsGas) {
  // 21 keypoints are asked again; the time 0 of keypoint 2 is refused. The second visit
  // calculates at once, at 10 l/min, from the profile of the first.
  Visit(std::string("1\n21\n3\n0\n30\n0\n2\n30\n22\n") + "3\n20\n" + "4\n");
  ASSERT_TRUE(run.exited);
  Visit("3\n10\n4\n");
  ASSERT_TRUE(run.exited);

  // The refused 0 is erased and the time asked again at column 30 of keypoint 2's row.
  const auto& shown = run.terminal.Shown();
  size_t typed = 0;
  while (typed < shown.size() &&
         testing::PaneRow(shown[typed], kTable, 5) != " (2)          30             0") {
    ++typed;
  }
  ASSERT_LT(typed + 1, shown.size());
  const console::Screen& askedAgain = shown[typed + 1];
  std::vector<std::string> table = kHeading;
  table.insert(table.end(), {" (1)          0              0", " (2)          30", " (3)"});
  table.resize(11);
  EXPECT_EQ(testing::PaneRows(askedAgain, kTable), table);
  EXPECT_EQ(askedAgain.CursorColumn(), kTable.left + 29);
  EXPECT_EQ(askedAgain.CursorRow(), kTable.top + 4);

  struct Visit {
    const char* name;
    const char* rate;
    std::vector<std::string> results;
  } visits[] = {
      {"first visit",
       "20",
       {" (1) -" + kTriangle + " (2) :    2 [min] :  100 [l]",
        " (2) -" + kTriangle + " (3) :   20 [min] : 1600 [l]", " Total Gasconsumption : 1700 [l]"}},
      {"second visit",
       "10",
       {" (1) -" + kTriangle + " (2) :    2 [min] :   50 [l]",
        " (2) -" + kTriangle + " (3) :   20 [min] :  800 [l]", " Total Gasconsumption :  850 [l]"}},
  };
  for (const Visit& v : visits) {
    std::vector<std::string> expected = {" Consumption Rate [l/min] : " + std::string(v.rate)};
    expected.insert(expected.end(), v.results.begin(), v.results.end());
    expected.resize(9);
    EXPECT_EQ(testing::PaneRows(run.LastScreenWith(v.results.back()), kResults), expected)
        << "case " << v.name;
  }
}

TEST_F(GasConsumptionCalculatorTest, ChangeKeypointAndTheCasesWithNothingToChange) {
  // Change before any keypoint says so; then keypoint 5 of 3 is asked again, and keypoint 3
  // becomes 20 m at 30 min.
  Visit(std::string("2\n") + "1\n3\n0\n30\n2\n30\n22\n" + "2\n5\n3\n20\n30\n" + "3\n20\n4\n");
  ASSERT_TRUE(run.exited);

  EXPECT_EQ(testing::PaneRow(run.LastScreenWith("No keypoints"), kTable, 1),
            " No keypoints are defined yet.");
  const console::Screen& asked = run.LastScreenWith("Change Keypoint No. : 5");
  std::vector<std::string> table = kHeading;
  table.insert(table.end(),
               {" (1)           0              0", " (2)          30              2",
                " (3)          30             22", "", "", " Change Keypoint No. : 5"});
  table.resize(11);
  EXPECT_EQ(testing::PaneRows(asked, kTable), table);

  const console::Screen& changed = run.LastScreenWith("Total Gasconsumption");
  table = kHeading;
  table.insert(table.end(), {" (1)           0              0", " (2)          30              2",
                             " (3)          20             30"});
  table.resize(11);
  EXPECT_EQ(testing::PaneRows(changed, kTable), table);
  // 2 min at 15 m, then 28 min at a mean of 25 m: 2.5 x 20 x 2 + 3.5 x 20 x 28.
  EXPECT_EQ(testing::PaneRow(changed, kResults, 3),
            " (2) -" + kTriangle + " (3) :   28 [min] : 1960 [l]");
  EXPECT_EQ(testing::PaneRow(changed, kResults, 4), " Total Gasconsumption : 2060 [l]");
}

TEST_F(GasConsumptionCalculatorTest, ALongProfileIsReadOnLabelledRows) {
  // Nine keypoints: the eighth and ninth come on a second page of the table, each read on
  // its own labelled row; a change of keypoint 9 shows that page again.
  std::string keys = "1\n9\n";
  for (int k = 1; k <= 9; ++k) {
    keys += std::to_string(k) + "\n";
    if (k > 1) keys += std::to_string(10 * k) + "\n";
  }
  keys += "2\n9\n45\n95\n3\n10\n4\n";
  Visit(keys);
  ASSERT_TRUE(run.exited);

  const console::Screen& eighth = run.FirstScreenWithPaneRow(kTable, 4, " (8)          8");
  std::vector<std::string> table = kHeading;
  table.insert(table.end(), {" (8)          8", " (9)"});
  table.resize(11);
  EXPECT_EQ(testing::PaneRows(eighth, kTable), table) << "waiting for the time of keypoint 8";

  const console::Screen& ninth = run.FirstScreenWithPaneRow(kTable, 5, " (9)          45");
  table = kHeading;
  table.insert(table.end(), {" (8)           8             80", " (9)          45"});
  table.resize(11);
  EXPECT_EQ(testing::PaneRows(ninth, kTable), table) << "waiting for the new time of keypoint 9";
  // After the change the table shows keypoint 9's page with its new values.
  const console::Screen& calculated = run.LastScreenWith("Total Gasconsumption");
  table = kHeading;
  table.insert(table.end(), {" (8)           8             80", " (9)          45             95"});
  table.resize(11);
  EXPECT_EQ(testing::PaneRows(calculated, kTable), table);
  // Segment 8 to 9: 15 min at a mean of 26.5 m at 10 l/min; ten lines scroll the nine rows.
  EXPECT_EQ(testing::PaneRow(calculated, kResults, 8),
            " (8) -" + kTriangle + " (9) :   15 [min] :  548 [l]");
}

}  // namespace
}  // namespace korval::consumption
