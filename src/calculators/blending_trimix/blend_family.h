// The three blending calculators as data: heliox and nitrox, helium and nitrox, heliox
// and air. They share the menu loop, the dialogues, the fill passes and the report frame;
// each family entry says which gases the diver types, how its blends are worked out, and
// how its screens and report name the gases.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "calculators/blending_trimix/blend_values.h"

namespace korval::blending {

// The shares of the ideal blend, and the two gases that make it.
struct IdealShares {
  double helioxShare = 0.0;
  double nitroxShare = 0.0;
  SourceGases gases;
};

// What one pass of a possible blend puts into the cylinder.
struct Additions {
  double helium = 0.0;
  double oxygen = 0.0;
  double nitrogen = 0.0;
  double helioxAdded = 0.0;         // amount of heliox (or helium) among the additions
  double helioxShareOfAdded = 0.0;  // f, for the formulas that work through it
};

// The figures one possible-blend pass starts from.
struct PassInputs {
  const InitialContents& initial;
  const SourceGases& gases;
  double goalAmount;   // n_g of this pass
  double addedAmount;  // A = n_g - n_i
};

// Parts of the final amount from the heliox and the nitrox.
struct AddedShares {
  double helioxShare = 0.0;
  double nitroxShare = 0.0;
};

// The formulas in which the families differ. Each is evaluated as the family's blender
// writes it, so its last digits do not depend on which family it came from.
// All throw gas::CalcError for a division by zero or a result that is not a number.
struct BlendFormulas {
  // Ideal blend: its shares from the available gases (heliox and air: the heliox it needs).
  IdealShares (*idealShares)(const GasComposition& ideal, const SourceGases& available);
  // The blend from `gases` that meets the narcotic depth, or the ideal oxygen content when
  // the narcotic depth would give more oxygen than the ideal blend.
  AlternativeBlend (*alternativeBlend)(const DiveParticulars& dive, double narcoticOxygenFactor,
                                       const IdealBlend& ideal, const SourceGases& gases);
  // Possible blend: the additions that give the narcotic depth at the dive depth.
  Additions (*narcoticPass)(const PassInputs& pass, const DiveParticulars& dive,
                            double narcoticOxygenFactor);
  // The additions that give the final oxygen content `goalOxygen`.
  Additions (*oxygenPass)(const PassInputs& pass, double goalOxygen);
  // The additions that give the final helium content `goalHelium`; null where the family
  // offers no target content.
  Additions (*heliumPass)(const PassInputs& pass, double goalHelium);
  // The heliox and nitrox shares of the final amount `goalAmount`, from the last pass.
  AddedShares (*possibleShares)(const Additions& added, double addedAmount, double goalAmount);
};

// Where a share line stands; the wording differs slightly between them.
enum class ShareLineUse {
  kBlendDisplay,       // ideal and alternative blend, on screen and in the ideal section
  kAlternativeReport,  // the alternative blend in the report
  kFillSummary,        // the fill summary and the report's fill section
  kPossibleBlend,      // the possible blend
};

// How the diver gives a heliox: by its oxygen content, helium being the rest.
enum class HelioxReading {
  kNone,                  // pure helium, never asked
  kHeliumOneMinusOxygen,  // helium = 1 - oxygen
  kHeliumFromPercent,     // helium = (100 - typed) / 100
};

struct BlendFamily {
  std::vector<std::string_view> introduction;

  // Menu. The heliox and nitrox calculator has an item that sets the available heliox.
  bool helioxMenuItem;
  std::string_view alternativeMenuText;  // after its item number and " : "
  bool emptyLineBeforePrompt;
  // A new dive discards the run's alternative blend and fill.
  bool newDiveClearsResults;

  // The gases a run starts with: pure helium, and air where air is the nitrox.
  SourceGases startGases;
  HelioxReading heliox;
  bool showsHelioxHelium;       // the helium content is written below a typed heliox
  bool alternativeTypesHeliox;  // the alternative blend starts from a heliox, not a nitrox
  std::string_view alternativeGasLine;

  // Prompts of the fill; an empty prompt is not asked.
  std::string_view emptyHelioxPrompt;
  std::string_view emptyNitroxPrompt;
  std::string_view possibleHelioxPrompt;
  std::string_view possibleNitroxPrompt;
  std::string_view possibleGoalHeading;       // a line above the goal pressure, or none
  std::string_view possibleGoalPressureHead;  // followed by the unit and "] : "
  // A possible blend without dive particulars, for a target oxygen or helium content.
  bool possibleBlendWithoutDive;

  std::string_view fillHelioxAdd;    // " HELIOX: Add "
  std::string_view fillNitroxAdd;    // " NITROX: Add "
  std::string_view reportHelioxAdd;  // " HELIOX : Add "
  std::string_view reportNitroxAdd;  // " NITROX : Add "
  // The fill summary gives the values at depth also without dive particulars (at 0 m).
  bool summaryAlwaysAtDepth;
  std::string_view reportTitle;  // the 52 characters inside the report's box

  // The share lines of the heliox and the nitrox: `share` is a fraction, `gases` the
  // gases of the blend or fill the line belongs to.
  std::string (*helioxShareLine)(ShareLineUse use, double share, const SourceGases& gases);
  std::string (*nitroxShareLine)(ShareLineUse use, double share, const SourceGases& gases);

  BlendFormulas formulas;
};

// The introduction screen the three share, with the lines in which they differ: the title
// and its underline, what the calculator works out for which gases, and the gas of the
// alternative blends.
std::vector<std::string_view> BlendingIntroduction(std::string_view title,
                                                   std::string_view underline,
                                                   std::string_view whatItFinds,
                                                   std::string_view whichGases,
                                                   std::string_view alternativeGas);

// The nitrox line of the two nitrox families: share, and the nitrox's oxygen content.
std::string NitroxShareLine(ShareLineUse use, double share, const SourceGases& gases);

// Menu item 7: Trimix from heliox and nitrox.
const BlendFamily& HelioxNitroxFamily();
// Menu item 4: Trimix from helium and nitrox.
const BlendFamily& HeliumNitroxFamily();
// Menu item 6: Trimix from heliox and air.
const BlendFamily& HelioxAirFamily();

}  // namespace korval::blending
