// Lines that several calculators show or report of a mix alike: its composition, its oxygen
// content after a fill step, and what it gives at the dive depth.
#pragma once

#include <string>
#include <string_view>

#include "gas/dive_mix.h"
#include "shell/figures.h"
#include "shell/results_file.h"
#include "shell/settings.h"

namespace korval::frame {

// A mix as the fill and result panes show it: " ( 21.0% O2,  35.0% He,  44.0% N2 )".
std::string CompositionLine(const gas::GasComposition& mix);

// A mix's contents, one line each for O2, He and N2 with two decimals in `width`, the first
// led by `first` and the others by as many blanks: " Ideal blend   : 20.00 [%] O2 ".
shell::Lines ContentsLines(std::string_view first, const gas::GasComposition& mix, int width = 4);

// A cylinder's mix and pressure as a report's fill section gives its goal or what it holds:
// ContentsLines under `label` (26 characters) with six-wide figures, then the pressure below
// them: "                          200.00 [bar]".
shell::Lines CylinderReportLines(std::string_view label, const gas::GasComposition& mix,
                                 double pressureKpa, const shell::Settings& s);

// What a mix gives at the dive depth, one line each for ppO2, ppHe, ppN2 and the narcotic
// depth, the first led by `first` and the others by as many blanks:
// " Gives         : ppO2 =  1.40 [bar]".
shell::Lines GivesLines(std::string_view first, const gas::MixAtDepthValues& atDepth,
                        const shell::Settings& s);

// The report's lines of a mixed Trimix at the dive depth: partial pressures, narcotic
// depth and the depth itself, then two empty lines.
shell::Lines MixedAtDiveReportLines(const gas::MixAtDepthValues& atDepth, double depthMetres,
                                    const shell::Settings& s);

}  // namespace korval::frame
