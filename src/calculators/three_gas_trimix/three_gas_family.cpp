/*
 * Supplies the texts, switches and planner that turn one calculator skeleton into three. The
 * constants are filled by position, so their values must keep the field order of ThreeGasFamily;
 * the three adjacent flags would swap without a compile error. Their vectors are filled at program
 * start, so a static initialiser in another source file cannot count on finding them ready.
 */
#include "calculators/three_gas_trimix/three_gas_family.h"

namespace korval::three_gas {
namespace {

// What the three introductions say alike after their title.
constexpr std::string_view kFindsIdeal =
    " The PROCEDURE finds the ideal TRIMIX blend to suit Depth, NAD and ppO2   ";
constexpr std::string_view kGivenByUser = " given by the user. ";
constexpr std::string_view kCalculates =
    " The PROCEDURE calculates fill pressures to mix TRIMIX blend specified    ";
constexpr std::string_view kByUser = " by the user.   ";
constexpr std::string_view kBottleMay =
    " The bottle may be empty, or may contain some gas when filling starts.    ";

// The vector keeps a view of `title`, not a copy, so the text must outlive the family; both
// callers pass literals.
std::vector<std::string_view> NitroxIntroduction(std::string_view title) {
  return {title,       " *************************************",
          "",          "",
          kFindsIdeal, kGivenByUser,
          "",          kCalculates,
          kByUser,     "",
          kBottleMay,  "",
          "",          ""};
}

}  // namespace

const ThreeGasFamily kHeliumOxygenAir{
    {" TRIMIX ", " *******", "", "", kFindsIdeal, kGivenByUser, "", kCalculates, kByUser, "",
     kBottleMay, "", " The user may select filling sequence O2->He->Air or He->O2->Air.         ",
     "", ""},
    "          Trimix from Helium + Oxygen + Air         ",
    true,
    false,
    false,
    &HeliumOxygenAirPlan,
};

const ThreeGasFamily kHeliumOxygenNitrox{
    NitroxIntroduction(" TRIMIX from Helium, Oxygen and Nitrox"),
    "          Trimix from Helium + Oxygen + Nitrox      ",
    false,
    false,
    true,
    &HeliumOxygenNitroxPlan,
};

// Both source-gas flags are set because this planner divides by what each oxygen fraction leaves
// over.
const ThreeGasFamily kHelioxOxygenNitrox{
    NitroxIntroduction(" TRIMIX from Heliox, Oxygen and Nitrox"),
    "          Trimix from Heliox + Oxygen + Nitrox      ",
    false,
    true,
    true,
    &HelioxOxygenNitroxPlan,
};

}  // namespace korval::three_gas
