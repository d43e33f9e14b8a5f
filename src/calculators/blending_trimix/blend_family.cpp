/*
 * Holds the wording that blending families can share: the introduction screen and the nitrox share
 * line. NitroxShareLine matches the signature of the family's `nitroxShareLine` pointer, so a
 * family entry can name it directly and the display functions reach it through that entry.
 */
#include "calculators/blending_trimix/blend_family.h"

#include "shell/figures.h"

namespace korval::blending {

using shell::Percent;

// The result holds views, not copies, so the five texts passed in must outlive it; string literals
// do, a temporary string would not.
std::vector<std::string_view> BlendingIntroduction(std::string_view title,
                                                   std::string_view underline,
                                                   std::string_view whatItFinds,
                                                   std::string_view whichGases,
                                                   std::string_view alternativeGas) {
  return {
      title,
      underline,
      "",
      "",
      " The PROCEDURE finds the ideal TRIMIX blend to suit Depth, NAD and ppO2  ",
      whatItFinds,
      whichGases,
      "",
      " The PROCEDURE may also calculate alternative TRIMIX blends based on     ",
      alternativeGas,
      " values equal or less than specified by the user.                        ",
      "",
      " The bottle may be empty, or may contain some GAS (known mix!) when      ",
      " filling starts.                                                         ",
      "",
      "",
  };
}

std::string NitroxShareLine(ShareLineUse use, double share, const SourceGases& gases) {
  // Both blend displays write "%" and the fill and possible blend "[%]": a share of 0.35 of a
  // nitrox with 0.32 oxygen reads " 35.0 [%] NITROX (32.0 % O2)" in the fill summary. The
  // alternative report alone adds a space at the end.
  const bool blend = use == ShareLineUse::kBlendDisplay || use == ShareLineUse::kAlternativeReport;
  return " " + Percent(share, 4, 1) + (blend ? " % NITROX (" : " [%] NITROX (") +
         Percent(gases.nitroxOxygen, 3, 1) +
         (use == ShareLineUse::kAlternativeReport ? " % O2) " : " % O2)");
}

}  // namespace korval::blending
