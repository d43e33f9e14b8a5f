/*
 * Formats a mix, a cylinder's contents and the values at depth as aligned text, handed back for
 * the caller to write or append. The builders stack: the cylinder lines extend ContentsLines, and
 * the mixed-at-dive lines extend GivesLines and take their depth line from the report code. Where
 * a figure depends on the chosen units, its unit name is read from the same settings, so the two
 * agree.
 */
#include "frame/mix_lines.h"

#include <string_view>

#include "console/number_format.h"
#include "frame/report.h"

namespace korval::frame {

using shell::Percent;

std::string CompositionLine(const gas::GasComposition& mix) {
  return " ( " + Percent(mix.fO2, 4, 1) + "% O2,  " + Percent(mix.fHe, 4, 1) + "% He,  " +
         Percent(mix.fN2, 4, 1) + "% N2 )";
}

shell::Lines ContentsLines(std::string_view first, const gas::GasComposition& mix, int width) {
  // Blanks as long as `first` put the three figures in one column; size() counts bytes, so a label
  // with multi-byte characters would shift them.
  const std::string indent(first.size(), ' ');
  return {
      std::string(first) + Percent(mix.fO2, width, 2) + " [%] O2 ",
      indent + Percent(mix.fHe, width, 2) + " [%] He ",
      indent + Percent(mix.fN2, width, 2) + " [%] N2 ",
  };
}

shell::Lines CylinderReportLines(std::string_view label, const gas::GasComposition& mix,
                                 double pressureKpa, const shell::Settings& s) {
  shell::Lines lines = ContentsLines(label, mix, 6);
  lines.push_back(std::string(label.size(), ' ') + shell::PressureFigure(pressureKpa, s, 6, 2) +
                  " [" + s.PressureUnit() + "]");
  return lines;
}

shell::Lines GivesLines(std::string_view first, const gas::MixAtDepthValues& v,
                        const shell::Settings& s) {
  using console::Fixed;
  const std::string indent(first.size(), ' ');
  // Partial pressures stay in bar whatever the settings; only the narcotic depth follows the
  // chosen depth unit.
  return {
      std::string(first) + "ppO2 =" + Fixed(v.pO2Bar, 6, 2) + " [bar]",
      indent + "ppHe =" + Fixed(v.pHeBar, 6, 2) + " [bar]",
      indent + "ppN2 =" + Fixed(v.pN2Bar, 6, 2) + " [bar]",
      indent + "NAD  =" + shell::DepthFigure(v.nadMetres, s, 6, 2) + " [" + s.DepthUnit() + "]",
  };
}

shell::Lines MixedAtDiveReportLines(const gas::MixAtDepthValues& v, double depthMetres,
                                    const shell::Settings& s) {
  shell::Lines lines = GivesLines(" Which gives          : ", v, s);
  // `v` does not carry its depth, so depthMetres must be the one `v` was worked out for.
  shell::Append(lines, {
                           "",
                           ForADiveTo(depthMetres, s),
                           "",
                           "",
                       });
  return lines;
}

}  // namespace korval::frame
