/*
 * Turns typed dive data and percentages into mixes and the tables that show them.
 * ReadDiveParticulars supplies the metres and bar that DefineDive computes from, and the resulting
 * DefinedDive gives CheckAlternativeMix its depth. Both tables end in the lines of AtDepthLines.
 */
#include "frame/dive_dialogue.h"

#include <string>

#include "console/number_format.h"
#include "frame/panes.h"
#include "gas/calc_error.h"
#include "shell/figures.h"
#include "shell/notices.h"
#include "shell/units.h"

namespace korval::frame {

using console::Fixed;
using shell::Percent;

gas::DiveParticulars ReadDiveParticulars(console::Console& con, const shell::Settings& settings,
                                         const DiveDialogue& dialogue) {
  con.Clear();
  if (dialogue.emptyLineBefore) con.LineEnd();
  con.WriteLine(" Dive Particulars...");
  con.LineEnd();
  gas::DiveParticulars dive;
  con.Write(" Depth           [" + settings.DepthUnit() + "] : ");
  // The typed figure is in the unit the prompt names; converting it here lets the gas calculations
  // work in metres whatever the settings say.
  dive.depthMetres = shell::DepthToMetres(con.ReadReal(), settings);
  con.Write(" Narcotic depth  [" + settings.DepthUnit() + "] : ");
  dive.narcoticDepthMetres = shell::DepthToMetres(con.ReadReal(), settings);
  con.Write(dialogue.maxPO2Prompt);
  dive.maxPO2Bar = con.ReadReal(dialogue.maxPO2Rest);
  if (dialogue.emptyLineAfter) con.LineEnd();
  return dive;
}

shell::Lines AtDepthLines(const gas::MixAtDepthValues& atDepth, const shell::Settings& settings,
                          IdealMixFormat format) {
  const bool trimix = format == IdealMixFormat::kTrimix;
  const int decimals = trimix ? 3 : 2;
  // The NAD goes back from metres to the settings' unit. Both formats put the bracket in the same
  // column: 30 prints as "  30.00[" in the seven-wide field and as " 30.00 [" in the six-wide one.
  const double nadShown = shell::MetresToShown(atDepth.nadMetres, settings);
  return {
      " Gives :         pO2 =" + Fixed(atDepth.pO2Bar, 6, decimals) + " [bar]",
      "                 pHe =" + Fixed(atDepth.pHeBar, 6, decimals) + " [bar]",
      "                 pN2 =" + Fixed(atDepth.pN2Bar, 6, decimals) + " [bar]",
      "                 NAD =" +
          (trimix ? Fixed(nadShown, 7, 2) + "[" : Fixed(nadShown, 6, 2) + " [") +
          settings.DepthUnit() + "]",
  };
}

shell::Lines IdealMixLines(const gas::DiveMix& ideal, const shell::Settings& settings,
                           IdealMixFormat format) {
  // As wide as " Ideal blend :   ", so the three percentages line up.
  const std::string indent(17, ' ');
  shell::Lines lines = {
      " Ideal blend :   " + Percent(ideal.mix.fO2, 4, 2) + "% O2 ",
      indent + Percent(ideal.mix.fHe, 4, 2) + "% He ",
      indent + Percent(ideal.mix.fN2, 4, 2) + "% N2 ",
      "",
  };
  shell::Append(lines, AtDepthLines(ideal.atDepth, settings, format));
  return lines;
}

shell::Lines AlternativeMixLines(const gas::DiveMix& alternative, const shell::Settings& settings) {
  const std::string indent(23, ' ');
  shell::Lines lines = {
      " Alternative blend :   " + Percent(alternative.mix.fO2, 4, 2) + "% O2 ",
      indent + Percent(alternative.mix.fHe, 4, 2) + "% He ",
      indent + Percent(alternative.mix.fN2, 4, 2) + "% N2 ",
      "",
  };
  // No format is passed in, so an alternative mix is shown with three decimals for every caller.
  shell::Append(lines, AtDepthLines(alternative.atDepth, settings, IdealMixFormat::kTrimix));
  return lines;
}

DefinedDive DefineDive(console::Console& con, const gas::DiveParticulars& dive,
                       const shell::Settings& settings, IdealMixFormat format) {
  con.Clear();
  // IdealMix can throw, so it runs before any table line is written.
  const DefinedDive defined{dive, gas::IdealMix(dive, settings.NarcoticOxygenFactor())};
  WriteLines(con, IdealMixLines(defined.ideal, settings, format));
  return defined;
}

gas::DiveMix CheckAlternativeMix(console::Console& con, const DefinedDive& dive,
                                 const shell::Settings& settings) {
  con.Clear();
  con.WriteLine(" Alternative Blend :");
  gas::DiveMix alternative;
  con.Write(" Oxygen        [%] : ");
  alternative.mix.fO2 = con.ReadReal() / 100;
  con.Write(" Helium        [%] : ");
  alternative.mix.fHe = con.ReadReal() / 100;
  // Nitrogen is whatever remains: 18% oxygen and 45% helium give (1 - 0.45) - 0.18 = 0.37. The sum
  // is not checked here.
  alternative.mix.fN2 = (1 - alternative.mix.fHe) - alternative.mix.fO2;
  // The prompts are wiped before MixAtDepth can throw, so a fault message does not land below
  // them.
  con.Clear();
  alternative.atDepth = gas::MixAtDepth(dive.particulars.depthMetres,
                                        settings.NarcoticOxygenFactor(), alternative.mix);
  WriteLines(con, AlternativeMixLines(alternative, settings));
  return alternative;
}

}  // namespace korval::frame
