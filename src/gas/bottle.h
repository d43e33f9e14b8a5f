// What the cylinder to be filled holds when filling starts.
#pragma once

namespace korval::gas {

// An empty cylinder starts every fill at pressure 0 with nothing in it; one that holds gas
// starts from its pressure and contents.
enum class Bottle { kEmpty, kHoldsGas };

}  // namespace korval::gas
