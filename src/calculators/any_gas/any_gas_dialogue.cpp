#include "calculators/any_gas/any_gas_dialogue.h"

#include <string>
#include <string_view>

#include "calculators/any_gas/any_gas_lines.h"
#include "console/cp437.h"
#include "console/number_format.h"
#include "frame/fill_questions.h"
#include "frame/mix_lines.h"
#include "shell/units.h"

namespace korval::any_gas {
namespace {

using console::Console;
using shell::Settings;

// Cursor to column 1 of `row` of the pane, and that row blanked.
void ClearRow(Console& con, int row) {
  con.GotoXY(1, row);
  con.ClearToEndOfLine();
}

// `label`, then `unit` in brackets ending in column 25, then " : ": the prompts of one
// pane stand in one column.
std::string Prompt(std::string_view label, std::string_view unit) {
  std::string prompt(label);
  const std::string bracketed = "[" + std::string(unit) + "]";
  if (prompt.size() + bracketed.size() < 25) prompt.resize(25 - bracketed.size(), ' ');
  return prompt + bracketed + " : ";
}

// From column 1 of `row`: oxygen and helium on `row` and the row below, then both rows
// given back to the one contents line, on `row`.
gas::GasComposition ReadMixAt(Console& con, int row) {
  con.GotoXY(1, row);
  const gas::GasComposition mix =
      frame::ReadOxygenAndHelium(con, frame::NitrogenRest::kOxygenThenHelium);
  ClearRow(con, row + 1);
  ClearRow(con, row);
  con.Write(frame::CompositionLine(mix));
  return mix;
}

// Until the answer is 1 (no correction) or 2 (correct for temperature).
bool AskTemperatureCorrection(Console& con) {
  for (;;) {
    con.Clear();
    con.WriteLine(" 1 : No temperature correction");
    con.LineEnd();
    con.WriteLine(" 2 : Correct for temperature");
    con.LineEnd();
    con.LineEnd();
    con.Write(" Select ITEM No.: ");
    const int answer = con.ReadInteger();
    if (answer == 1 || answer == 2) return answer == 2;
  }
}

// The cylinder's water volume from what the blender knows of it: litres in metric, the
// rating in imperial. Nothing is asked further for a size of 0.
void AskCylinderSize(Console& con, const Settings& s, FillConditions& conditions) {
  con.WriteLine(" Gas used and cost (0 : not wanted)");
  if (!s.Imperial()) {
    con.Write(Prompt(" Water volume", "l"));
    const double litres = con.ReadReal();
    if (litres > 0) conditions.waterVolumeCubicMetres = litres / 1000;
    return;
  }
  con.Write(Prompt(" Rated capacity", "cu ft"));
  const double cubicFeet = con.ReadReal();
  if (!(cubicFeet > 0)) return;
  con.Write(Prompt(" Rated pressure", s.PressureUnit()));
  const CylinderRating rating{cubicFeet, shell::PressureToKpa(con.ReadReal(), s)};
  conditions.waterVolumeCubicMetres =
      WaterVolumeFromRating(rating.capacityCubicFeet, rating.pressureKpa, s.model);
  conditions.rating = rating;
}

// Prices are held per m3 of free gas; imperial cylinders are priced per cubic foot.
double CubicMetresPerPriceUnit(const Settings& s) {
  return s.Imperial() ? kCubicMetresPerCubicFoot : 1.0;
}

void AskPrices(Console& con, const Settings& s, const std::vector<gas::GasComposition>& gases,
               const shell::GasPrices& remembered, FillConditions& conditions) {
  const double perUnit = CubicMetresPerPriceUnit(s);
  con.WriteLine(s.Imperial() ? " Price per cu ft  (-1 : as shown)"
                             : " Price per m3     (-1 : as shown)");
  for (size_t i = 0; i < gases.size(); ++i) {
    const std::optional<double> known = remembered.Of(gases[i]);
    std::string name(KindOf(gases[i]).name);
    name.resize(6, ' ');
    con.Write(" Gas " + std::to_string(i + 1) + " " + name + " " +
              (known ? console::Fixed(*known * perUnit, 9, 4) : std::string("     none")) + " : ");
    const double typed = con.ReadReal();
    conditions.typedPricesPerCubicMetre.push_back(
        typed >= 0 ? std::optional<double>(typed / perUnit) : std::nullopt);
  }
}

}  // namespace

CylinderAndGoal AskCylinderAndGoal(Console& con, const Settings& s) {
  con.Clear();
  CylinderAndGoal cylinder;
  const std::string unit = "[" + s.PressureUnit() + "]";
  // Short prompts leave room on the row for the figure typed.
  const std::string nowPrompt = " Cylinder " + unit + ", 0 if empty : ";
  con.Write(nowPrompt);
  const double nowKpa = shell::PressureToKpa(con.ReadReal(), s);
  if (nowKpa > 0) {
    cylinder.initialPressureKpa = nowKpa;
    cylinder.initial = ReadMixAt(con, 2);
  } else {
    con.Write(" The cylinder is empty");
  }
  con.GotoXY(1, 4);
  std::string goalPrompt = " Goal     " + unit;
  goalPrompt.resize(nowPrompt.size() - 3, ' ');
  con.Write(goalPrompt + " : ");
  cylinder.goalPressureKpa = shell::PressureToKpa(con.ReadReal(), s);
  cylinder.goal = ReadMixAt(con, 5);
  return cylinder;
}

std::vector<gas::GasComposition> AskSourceGases(Console& con) {
  con.Clear();
  con.WriteLine(" Source gases, in filling order...");
  int count = 0;
  while (count != 2 && count != 3) {
    ClearRow(con, 2);
    con.Write(" Number of gases, 2 or 3 : ");
    count = con.ReadInteger();
  }
  std::vector<gas::GasComposition> gases;
  for (int i = 0; i < count; ++i) {
    const int row = 4 + 2 * i;
    const std::string label = " Gas " + std::to_string(i + 1) + " : ";
    con.GotoXY(1, row);
    con.Write(label);
    gases.push_back(ReadMixAt(con, row + 1));
    con.GotoXY(1, row);
    con.Write(label + std::string(KindOf(gases.back()).name));
  }
  return gases;
}

FillConditions AskFillConditions(Console& con, const Settings& s,
                                 const std::vector<gas::GasComposition>& gases,
                                 const shell::GasPrices& remembered) {
  FillConditions conditions;
  conditions.temperatureCorrected = AskTemperatureCorrection(con);
  con.Clear();
  if (conditions.temperatureCorrected) {
    const std::string unit = std::string(1, console::kDegreeSign) + s.TemperatureUnit();
    con.Write(Prompt(" Fill temperature", unit));
    conditions.fillTemperatureK = shell::TemperatureToKelvin(con.ReadReal(), s);
    con.Write(Prompt(" Use temperature", unit));
    conditions.useTemperatureK = shell::TemperatureToKelvin(con.ReadReal(), s);
    con.LineEnd();
  }
  AskCylinderSize(con, s, conditions);
  if (conditions.waterVolumeCubicMetres) {
    con.LineEnd();
    AskPrices(con, s, gases, remembered, conditions);
  }
  return conditions;
}

}  // namespace korval::any_gas
