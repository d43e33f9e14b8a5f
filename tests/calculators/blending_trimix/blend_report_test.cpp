/*
 * Compares the printed blending report with its expected text, line by line, for the three gas
 * families. RunWith assembles a run in the order a blender would: dive with its ideal blend, then
 * an alternative blend built on that ideal, then a fill evaluated at the dive depth. BlendReport
 * turns the run and the settings into lines, and parts that the run lacks leave no lines behind.
 * Further tests cover a run with nothing in it and the change to feet and psi.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "calculators/blending_trimix/blend_computations.h"
#include "calculators/blending_trimix/blend_displays.h"
#include "calculators/blending_trimix/blend_family.h"
#include "gas/compressibility.h"
#include "support/report_lines.h"

namespace korval::blending {
namespace {

using Lines = std::vector<std::string>;
using testing::Concat;

// Every setting the report depends on is set here, so the expected text does not follow a change
// of the defaults. Ideal gas keeps the fills simple enough to check by hand, and with oxygen not
// counted as narcotic the mixes follow from nitrogen alone.
shell::Settings MetricIdealGas() {
  shell::Settings s;
  s.units = shell::UnitSystem::kMetric;
  s.model = gas::GasModel::kIdealGas;
  s.narcoticOxygen = false;
  return s;
}

// 60 m is 7 bar and 30 m is 4 bar, which gives 1.4 / 7 = 20 % oxygen and 4 x 0.791 / 7 = 45.2 %
// nitrogen, the ideal blend in the section below.
const DiveParticulars kDive60{60, 30, 1.4};

// The model and the "No" for narcotic oxygen must match MetricIdealGas(). The head comes to 13
// lines, which the fixed line indices of the imperial test rely on.
Lines Header(const std::string& title) { return testing::ReportHead(3, title, "Ideal Gas", "No"); }

// The ideal mix depends on the dive and not on the gases, so this text is shared by all three
// families. It stops at the heading of the source gases, since the lines after it name each
// family's own gases. The trailing spaces are part of the expected text.
const Lines kDiveSection = {
    " Dive Particulars...",
    "",
    " Depth               :  60.00[m]",
    " Narcotic depth      :  30.00[m]",
    " Max pO2             :   1.40[bar]",
    "",
    " Ideal blend   : 20.00 [%] O2 ",
    "                 34.80 [%] He ",
    "                 45.20 [%] N2 ",
    "",
    " Gives         : ppO2 =  1.40 [bar]",
    "                 ppHe =  2.44 [bar]",
    "                 ppN2 =  3.16 [bar]",
    "                 NAD  = 30.00 [m]",
    "",
    " The above mix may be made from : ",
};

// The fill section of the heliox-and-air runs below: an empty cylinder to 200 bar with 35 %
// helium from heliox 10, up to the " Which gives" lines that a dive adds.
const Lines kHelioxAirFillOfAnEmptyCylinder = {
    " Filling Data...",
    "",
    " TRIMIX : ( 16.7% O2,  35.0% He,  48.3% N2 )",
    "",
    "  0.0 [%] GAS (0.0 / 0.0 / 0.0)",
    " 38.9 [%] HELIOX (10.0 / 90.0)",
    " 61.1 [%] AIR",
    "",
    " Initial pressure           :    0 [bar]",
    " Initial contents           : (0.0 / 0.0 / 0.0)",
    " HELIOX : Add   78 [bar] to :   78 [bar]",
    " Intermediate O2 contents   :  10.00 [%]",
    " AIR    : Add  122 [bar] to :  200 [bar]",
    " Final O2 contents          :  16.66 [%]",
    "",
    "",
};

// A run of `family` with the dive of 60/30/1.4 (when `dive`), an alternative blend from
// `alternativeGases` (when `alternative`) and a fill of `fill` to 200 bar with 35 % helium.
BlendingRun RunWith(const BlendFamily& family, bool dive, bool alternative,
                    const SourceGases& alternativeGases, BlendFillInputs fill) {
  // The run keeps a pointer to the family, not a copy, so the family must outlive the run. Dive,
  // alternative and fill start out absent.
  BlendingRun run{.family = &family};
  const double k = MetricIdealGas().NarcoticOxygenFactor();
  if (dive) {
    // The ideal blend starts from the family's own gases, not from the ones typed for the
    // alternative or the fill. That is why heliox with air shows an 18.8 % heliox here and a 10 %
    // one further down.
    run.dive =
        BlendingDive{kDive60, ComputeIdealBlend(kDive60, k, family.startGases, family.formulas)};
  }
  if (alternative) {
    // Reads the ideal blend out of run.dive, so `alternative` may be true only when `dive` is.
    run.alternative =
        ComputeAlternativeBlend(kDive60, k, run.dive->ideal, alternativeGases, family.formulas);
  }
  // The fill is the function's own copy. Callers set only the initial contents and the gases;
  // goal, model and depth are overwritten here so that they agree with the settings and the dive.
  fill.goalPressureKpa = 20000;
  fill.goalHelium = 0.35;
  fill.gasModel = MetricIdealGas().model;
  // Must come after the dive has been stored. Without a dive the depth is 0, and the report then
  // leaves out the lines about the mix at depth.
  fill.depthMetres = run.dive ? run.dive->particulars.depthMetres : 0.0;
  run.fill = CalculateBlendFill(fill);
  return run;
}

// Starts from the gases of the heliox and nitrox family, whose heliox is pure helium to begin
// with. The result therefore also suits the helium and nitrox family.
SourceGases WithNitrox(double oxygenPercent) {
  return WithTypedNitrox(HelioxNitroxFamily().startGases, oxygenPercent);
}

// The rows are chosen to reach different branches: an alternative held to the ideal oxygen, two
// held to the narcotic depth, a fill onto existing gas, fills of an empty cylinder, and a run
// without a dive.
TEST(BlendReportTest, EverySectionLineByLine) {
  BlendFillInputs fromAir;
  // 50 bar that stay in the cylinder are a quarter of the 200 bar goal, hence the 25.0 % share.
  // Helium adds 70 bar, so the oxygen between the steps is 10.5 / 120 = 8.75 %, and 80 bar of
  // nitrox 32 bring it to 36.1 / 200 = 18.05 %.
  fromAir.initial = InitialContentsAt(5000, {0.21, 0, 0.79}, gas::GasModel::kIdealGas);
  fromAir.gases = WithNitrox(32);
  BlendFillInputs emptyWithNitrox;
  // No initial contents are set, which stands for an empty cylinder. 70 bar of helium and 130 bar
  // of nitrox 32 give 41.6 / 200 = 20.8 % oxygen.
  emptyWithNitrox.gases = WithNitrox(32);
  BlendFillInputs emptyWithHeliox;
  // Only the heliox is replaced; air stays the top-up gas. The 70 bar of helium in the goal take
  // 70 / 0.9 = 77.8 bar of this heliox, printed as 78.
  emptyWithHeliox.gases =
      WithTypedHeliox(HelioxAirFamily().startGases, 10, HelioxReading::kHeliumFromPercent);

  struct Case {
    const char* name;
    BlendingRun run;
    const BlendFamily& family;
    Lines expected;
  } cases[] = {
      {"heliox and nitrox: dive, nitrox 32 held to the ideal oxygen, fill from 50 bar of air",
       RunWith(HelioxNitroxFamily(), true, true, WithNitrox(32), fromAir), HelioxNitroxFamily(),
       Concat({Header("*            Trimix from Heliox + Nitrox             *"),
               kDiveSection,
               {
                   " 34.8 % HELIOX (0.0 % O2)",
                   " 65.2 % NITROX (30.7 % O2)",
                   "",
                   "",
                   " Alt. blend     : 20.00 [%] O2 ",
                   "                  37.50 [%] He ",
                   "                  42.50 [%] N2 ",
                   "",
                   " Gives          : ppO2 =  1.40 [bar]",
                   "                  ppHe =  2.63 [bar]",
                   "                  ppN2 =  2.98 [bar]",
                   "                  NAD  = 27.61 [m]",
                   "",
                   " The above mix may be made from : ",
                   " 37.5 % HELIOX (0.0 % O2)",
                   " 62.5 % NITROX (32.0 % O2) ",
                   "",
                   "",
                   " Filling Data...",
                   "",
                   " TRIMIX : ( 18.1% O2,  35.0% He,  47.0% N2 )",
                   "",
                   " 25.0 [%] GAS (21.0 / 0.0 / 79.0)",
                   " 35.0 [%] HELIOX (0.0 % O2)",
                   " 40.0 [%] NITROX (32.0 % O2)",
                   "",
                   " Initial pressure           :   50 [bar]",
                   " Initial contents           : (21.0 / 0.0 / 79.0)",
                   " HELIOX : Add   70 [bar] to :  120 [bar]",
                   " Intermediate O2 contents   :   8.75 [%]",
                   " NITROX : Add   80 [bar] to :  200 [bar]",
                   " Final O2 contents          :  18.05 [%]",
                   "",
                   "",
                   " Which gives          : ppO2 =  1.26 [bar]",
                   "                        ppHe =  2.45 [bar]",
                   "                        ppN2 =  3.29 [bar]",
                   "                        NAD  = 31.55 [m]",
                   "",
                   " For a dive to   60.00[m]",
                   "",
                   "",
               }})},
      {"helium and nitrox: dive, nitrox 28 at the narcotic depth, fill of an empty cylinder",
       RunWith(HeliumNitroxFamily(), true, true, WithNitrox(28), emptyWithNitrox),
       HeliumNitroxFamily(),
       Concat({Header("*            Trimix from Helium + Nitrox             *"),
               kDiveSection,
               {
                   " 34.8 % HELIUM ",
                   " 65.2 % NITROX (30.7 % O2)",
                   "",
                   "",
                   " Alt. blend     : 17.58 [%] O2 ",
                   "                  37.22 [%] He ",
                   "                  45.20 [%] N2 ",
                   "",
                   " Gives          : ppO2 =  1.23 [bar]",
                   "                  ppHe =  2.61 [bar]",
                   "                  ppN2 =  3.16 [bar]",
                   "                  NAD  = 30.00 [m]",
                   "",
                   " The above mix may be made from : ",
                   " 37.2 % HELIUM ",
                   " 62.8 % NITROX (28.0 % O2) ",
                   "",
                   "",
                   " Filling Data...",
                   "",
                   " TRIMIX : ( 20.8% O2,  35.0% He,  44.2% N2 )",
                   "",
                   "  0.0 [%] GAS (0.0 / 0.0 / 0.0)",
                   " 35.0 [%] HELIUM ",
                   " 65.0 [%] NITROX (32.0 % O2)",
                   "",
                   " Initial pressure           :    0 [bar]",
                   " Initial contents           : (0.0 / 0.0 / 0.0)",
                   " HELIUM : Add   70 [bar] to :   70 [bar]",
                   " Intermediate O2 contents   :   0.00 [%]",
                   " NITROX : Add  130 [bar] to :  200 [bar]",
                   " Final O2 contents          :  20.80 [%]",
                   "",
                   "",
                   " Which gives          : ppO2 =  1.46 [bar]",
                   "                        ppHe =  2.45 [bar]",
                   "                        ppN2 =  3.09 [bar]",
                   "                        NAD  = 29.12 [m]",
                   "",
                   " For a dive to   60.00[m]",
                   "",
                   "",
               }})},
      {"heliox and air: dive, heliox 10, fill of an empty cylinder",
       RunWith(HelioxAirFamily(), true, true,
               WithTypedHeliox(HelioxAirFamily().startGases, 10, HelioxReading::kHeliumFromPercent),
               emptyWithHeliox),
       HelioxAirFamily(),
       Concat({Header("*              Trimix from Heliox + Air              *"),
               kDiveSection,
               {
                   " 42.9 % HELIOX (18.8% O2 / 81.2% He)",
                   " 57.1 % AIR",
                   "",
                   "",
                   " Alt. blend     : 16.23 [%] O2 ",
                   "                  38.57 [%] He ",
                   "                  45.20 [%] N2 ",
                   "",
                   " Gives          : ppO2 =  1.14 [bar]",
                   "                  ppHe =  2.70 [bar]",
                   "                  ppN2 =  3.16 [bar]",
                   "                  NAD  = 30.00 [m]",
                   "",
                   " The above mix may be made from : ",
                   " 42.9 % HELIOX (10.0% O2 / 90.0% He)",
                   " 57.1 % AIR",
                   "",
                   "",
               },
               kHelioxAirFillOfAnEmptyCylinder,
               {
                   " Which gives          : ppO2 =  1.17 [bar]",
                   "                        ppHe =  2.45 [bar]",
                   "                        ppN2 =  3.38 [bar]",
                   "                        NAD  = 32.78 [m]",
                   "",
                   " For a dive to   60.00[m]",
                   "",
                   "",
               }})},
      // Without a dive the report has neither the dive section nor the " Which gives" lines,
      // also in the calculator whose screen always shows them.
      {"heliox and air without a dive: header and fill only",
       RunWith(HelioxAirFamily(), false, false, {}, emptyWithHeliox), HelioxAirFamily(),
       Concat({Header("*              Trimix from Heliox + Air              *"),
               kHelioxAirFillOfAnEmptyCylinder})},
  };
  for (const Case& c : cases) {
    const Lines report = BlendReport(c.run, MetricIdealGas());
    // The sizes must agree before the lines are compared, because the loop indexes the expected
    // lines by the length of the report. A mismatch ends the whole test, so later rows are not
    // tried.
    ASSERT_EQ(report.size(), c.expected.size()) << "case " << c.name;
    for (size_t i = 0; i < report.size(); ++i) {
      // The line is counted from 1 in the message, while the index starts at 0.
      EXPECT_EQ(report[i], c.expected[i]) << "case " << c.name << ", line " << i + 1;
    }
  }
}

// Only the family is set. Dive, alternative and fill are absent, and none of them may leave a
// heading or an empty line behind.
TEST(BlendReportTest, AFreshRunWritesTheHeaderOnly) {
  const BlendingRun run{.family = &HelioxNitroxFamily()};
  EXPECT_EQ(BlendReport(run, MetricIdealGas()),
            Header("*            Trimix from Heliox + Nitrox             *"));
}

// The calculation still works in metres and kPa; only the shown figures change to feet and psi.
// Single lines are checked by index, and the indices hold for a run with a dive and a fill but no
// alternative blend.
TEST(BlendReportTest, ImperialUnitsInTheReport) {
  shell::Settings s;
  s.units = shell::UnitSystem::kImperial;
  s.model = gas::GasModel::kIdealGas;
  s.narcoticOxygen = false;
  BlendingRun run{.family = &HeliumNitroxFamily()};
  const DiveParticulars dive{150 * 0.3048, 100 * 0.3048, 1.4};
  // The factor 0 goes with narcoticOxygen being false above. The two must agree, or the blend
  // would not belong to the settings the report is printed with.
  run.dive = BlendingDive{dive, ComputeIdealBlend(dive, 0, HeliumNitroxFamily().startGases,
                                                  HeliumNitroxFamily().formulas)};
  BlendFillInputs in;
  in.gases = WithNitrox(32);
  // One psi is taken as 0.069 bar, so 3000 psi is 207 bar or 20700 kPa. The expected round numbers
  // of psi depend on the report converting back with the same factor.
  in.goalPressureKpa = 3000 * 0.069 * 100;
  in.goalHelium = 0.35;
  in.gasModel = s.model;
  in.depthMetres = dive.depthMetres;
  run.fill = CalculateBlendFill(in);
  const Lines report = BlendReport(run, s);
  // The 13 lines of the head, then the section title and an empty line, put the depth at index 15.
  EXPECT_EQ(report[15], " Depth               : 150.00[ft]");
  EXPECT_EQ(report[16], " Narcotic depth      : 100.00[ft]");
  // The ideal blend sits exactly at the narcotic depth, so 100 ft comes back. The number fills its
  // six places, which is why no space follows the equals sign as it does for 30.00 in metres.
  EXPECT_EQ(report[26], "                 NAD  =100.00 [ft]");
  // 35 % helium of 3000 psi by ideal gas: 1050 psi, then 1950 psi of nitrox.
  EXPECT_EQ(report[43], " HELIUM : Add 1050 [psi] to : 1050 [psi]");
  EXPECT_EQ(report[45], " NITROX : Add 1950 [psi] to : 3000 [psi]");
  // The depth under the fill is the one copied from the dive, turned back from 45.72 m into 150
  // ft.
  EXPECT_EQ(report[54], " For a dive to  150.00[ft]");
}

}  // namespace
}  // namespace korval::blending
