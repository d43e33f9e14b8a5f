// Lines that several calculators show or report of a mix alike: its composition, its oxygen
// content after a fill step, and what it gives at the dive depth.
#pragma once

#include <string>

#include "gas/dive_mix.h"
#include "shell/figures.h"
#include "shell/results_file.h"
#include "shell/settings.h"

namespace korval::calculator {

// A mix as the fill and result panes show it: " ( 21.0% O2,  35.0% He,  44.0% N2 )".
std::string CompositionLine(const gas::GasComposition& mix);

// Where in a fill an oxygen content stands: in the cylinder before, between two steps, or at
// the end.
enum class FillStage { kInitial, kIntermediate, kFinal };

// " Intermediate O2 contents :  32.00[%]" on screen, with the report's wider label and a blank
// before the unit: " Intermediate O2 contents   :  32.00 [%]".
std::string O2ContentsLine(FillStage stage, double fO2, shell::FigureLayout layout);

// The report's lines of a mixed Trimix at the dive depth: partial pressures, narcotic
// depth and the depth itself, then two empty lines.
shell::Report MixedAtDiveReportLines(const gas::MixAtDepthValues& atDepth, double depthMetres,
                                     const shell::Settings& s);

}  // namespace korval::calculator
