#include "calculators/consumption/gas_consumption.h"

#include <algorithm>
#include <string>
#include <vector>

#include "calculators/consumption/keypoints.h"
#include "console/cp437.h"
#include "console/number_format.h"
#include "frame/calculator.h"
#include "gas/calc_error.h"
#include "shell/notices.h"
#include "shell/panes.h"

namespace korval::consumption {
namespace {

using console::Console;
using console::Fixed;

// Columns of the keypoint table where a depth and a time are typed and shown.
constexpr int kDepthColumn = 15;
constexpr int kTimeColumn = 30;
constexpr int kHeadingRows = 3;

shell::Lines ConsumptionMenuLines(const ConsumptionRun&) {
  return {" *** MAIN MENU *** ",
          "",
          " 1 : Define Keypoints ",
          "",
          " 2 : Change Keypoints ",
          "",
          " 3 : Calculate Gas Consumption ",
          "",
          " 4 : EXIT "};
}

// The pane row of keypoint `k` on its page of the table.
int KeypointRow(int k) { return kHeadingRows + 1 + (k - 1) % kKeypointsPerPage; }

std::string Label(int k) { return " (" + console::Integer(k) + ")        "; }

void WriteHeading(Console& con) {
  con.WriteLine("                           Accumulated");
  con.WriteLine(" Keypoint    Depth [m]     Time [min] ");
  con.WriteLine(" -------------------------------------");
}

// Keypoint `k` on the current row with its depth and time, ended by a line end.
void WriteKeypointLine(Console& con, const KeypointStore& store, int k) {
  const int row = con.screen().WhereY();
  con.Write(Label(k));
  con.GotoXY(kDepthColumn, row);
  con.Write(Fixed(store.At(k).depthMetres, 2, 0));
  con.GotoXY(kTimeColumn, row);
  con.Write(Fixed(store.At(k).timeMinutes, 2, 0));
  con.LineEnd();
}

// The cleared pane with the heading and every stored keypoint with its values, one per
// line; a long profile scrolls, leaving its last keypoints in view.
void WriteWholeTable(Console& con, const KeypointStore& store) {
  con.Clear();
  WriteHeading(con);
  for (int k = 1; k <= store.Count(); ++k) WriteKeypointLine(con, store, k);
}

// The cleared pane with the heading and the page of keypoints that holds `k`: the labels
// only, or with the values already stored.
void WriteTablePage(Console& con, const KeypointStore& store, int k, bool withValues) {
  const int first = k - (k - 1) % kKeypointsPerPage;
  const int last = std::min(store.Count(), first + kKeypointsPerPage - 1);
  con.Clear();
  WriteHeading(con);
  for (int i = first; i <= last; ++i) {
    if (withValues) {
      WriteKeypointLine(con, store, i);
    } else {
      con.WriteLine(Label(i));
    }
  }
}

// The time of keypoint `k` on its row: 0 for the first, which starts the dive; for the
// others, asked again at the same place until it is later than the keypoint before.
void EnterTime(Console& con, KeypointStore& store, int k) {
  const int row = KeypointRow(k);
  for (;;) {
    con.GotoXY(kTimeColumn, row);
    con.ClearToEndOfLine();
    if (k == 1) {
      store.At(1).timeMinutes = 0;
      con.GotoXY(kTimeColumn - 1, row);
      con.Write(Fixed(0, 2, 0));
      return;
    }
    const double timeMinutes = con.ReadReal();
    if (timeMinutes > store.At(k - 1).timeMinutes) {
      store.At(k).timeMinutes = timeMinutes;
      return;
    }
  }
}

// Item 1, in PaneTopLeft: the number of keypoints (1 to 20, asked again otherwise), then the
// depth and time of each on its row.
void DefineKeypoints(frame::Desk<ConsumptionRun>& desk) {
  Console& con = desk.con();
  KeypointStore& store = *desk.run.keypoints;
  int count = 0;
  do {
    con.Clear();
    con.Write(" Number of Keypoints : ");
    count = con.ReadInteger();
  } while (count < 1 || count > KeypointStore::kCapacity);
  store.SetCount(count);

  for (int k = 1; k <= count; ++k) {
    // A new page of the table each time the rows of the one before are used up.
    if (k % kKeypointsPerPage == 1) WriteTablePage(con, store, k, false);
    con.GotoXY(kDepthColumn, KeypointRow(k));
    store.At(k).depthMetres = con.ReadReal();
    EnterTime(con, store, k);
  }
  // Results of the earlier profile must not stay on screen.
  desk.Select(frame::Pane::kWork).Clear();
}

// Item 2, in PaneTopLeft: one keypoint typed again, its time later than the one before.
void ChangeKeypoint(frame::Desk<ConsumptionRun>& desk) {
  Console& con = desk.con();
  KeypointStore& store = *desk.run.keypoints;
  if (store.Count() == 0) {
    con.Clear();
    con.WriteLine(" No keypoints are defined yet.");
    return;
  }
  int k = 0;
  do {
    WriteWholeTable(con, store);
    con.LineEnd();
    con.LineEnd();
    con.Write(" Change Keypoint No. : ");
    k = con.ReadInteger();
  } while (k < 1 || k > store.Count());

  // The keypoint's own page, drawn afresh, so that it is edited on its labelled row
  // however far the prompt scrolled the table.
  WriteTablePage(con, store, k, true);
  con.GotoXY(kDepthColumn, KeypointRow(k));
  con.ClearToEndOfLine();
  store.At(k).depthMetres = con.ReadReal();
  EnterTime(con, store, k);

  // The table again with the new values: the whole of it when it fits, else the changed
  // keypoint's page.
  WriteTablePage(con, store, k, true);
  desk.Select(frame::Pane::kWork).Clear();
}

// Item 3, in PaneBottomLeft: the gas of each segment of the stored profile and the total.
void CalculateGasConsumption(frame::Desk<ConsumptionRun>& desk) {
  Console& con = desk.con();
  const KeypointStore& store = *desk.run.keypoints;
  con.Clear();
  con.Write(" Consumption Rate [l/min] : ");
  const double rate = con.ReadReal();
  const GasConsumption result = CalculateGas(store, rate);
  for (const SegmentGas& segment : result.segments) {
    con.WriteLine(" (" + console::Integer(segment.from) + ") -" + console::kTriangleRight + " (" +
                  console::Integer(segment.from + 1) +
                  ") : " + Fixed(segment.durationMinutes, 4, 0) +
                  " [min] : " + Fixed(segment.gasLitres, 4, 0) + " [l]");
  }
  con.Write(" Total Gasconsumption : " + Fixed(result.totalLitres, 4, 0) + " [l]");
}

}  // namespace

const frame::Calculator<ConsumptionRun>& GasConsumptionCalculator() {
  static const frame::Calculator<ConsumptionRun> calculator{
      // No introduction: the panes come at once.
      .layout = frame::Layout::kConsumption,
      .menuLines = ConsumptionMenuLines,
      .exitItem = 4,
      .items =
          {
              {.number = 1, .pane = frame::Pane::kInput, .action = DefineKeypoints},
              {.number = 2, .pane = frame::Pane::kInput, .action = ChangeKeypoint},
              {.number = 3, .pane = frame::Pane::kWork, .action = CalculateGasConsumption},
          },
  };
  return calculator;
}

}  // namespace korval::consumption
