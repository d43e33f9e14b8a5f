// The blocks of text the blending calculators show in their panes and write to the report:
// each a function from stored results to lines. They format; they compute nothing.
#pragma once

#include "calculators/blending_trimix/blend_family.h"
#include "calculators/blending_trimix/blending_run.h"
#include "shell/results_file.h"
#include "shell/settings.h"

namespace korval::blending {

// The twelve lines of the ideal blend: contents, values at depth, and the share lines.
shell::Lines IdealBlendLines(const IdealBlend& ideal, const shell::Settings& settings,
                             const BlendFamily& family);

// " Ideal Mix : " with the three contents, as written under the dive particulars.
std::string IdealMixLine(const IdealBlend& ideal);

// The values at depth as the alternative blend shows them (its lines 5 to 8).
shell::Lines AlternativeAtDepthLines(const MixAtDepthValues& atDepth,
                                     const shell::Settings& settings);

// The twelve lines of an alternative blend; `use` is kBlendDisplay on screen and
// kAlternativeReport in the report.
shell::Lines AlternativeBlendLines(const AlternativeBlend& alternative,
                                   const shell::Settings& settings, const BlendFamily& family,
                                   ShareLineUse use);

// The fill's six lines below the goal helium prompt; the last is written without a line end.
shell::Lines FillLines(const BlendFillResult& fill, const shell::Settings& settings,
                       const BlendFamily& family);

// The fill summary: the mix, the shares of the gases, and with `atDepth` the four
// " Which gives" lines.
shell::Lines FillSummaryLines(const BlendFillResult& fill, const shell::Settings& settings,
                              const BlendFamily& family, bool atDepth);

// The inputs of a possible blend for a target content, above the target prompt.
shell::Lines TargetInputsLines(const InitialContents& initial, const SourceGases& gases,
                               double goalPressureKpa, const shell::Settings& settings);

// The possible blend, ending with the continue question (written without a line end).
shell::Lines PossibleBlendLines(const PossibleBlend& possible, const shell::Settings& settings,
                                const BlendFamily& family);

// The report block of `run`: header, then the dive and ideal blend, the alternative blend
// and the fill, each only when the run holds it.
shell::Lines BlendReport(const BlendingRun& run, const shell::Settings& settings);

}  // namespace korval::blending
