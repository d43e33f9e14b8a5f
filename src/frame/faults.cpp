#include "frame/faults.h"

#include "console/number_format.h"
#include "gas/calc_error.h"
#include "shell/notices.h"

namespace korval::frame {

bool Calculate(console::Console& con, const std::function<void()>& calculation) {
  try {
    calculation();
    return true;
  } catch (const gas::CalcError& error) {
    shell::ShowCalcError(con, error);
  } catch (const console::UnshowableNumber&) {
    // A figure that is not a finite number came from a result too large to show.
    shell::ShowCalcError(con, gas::CalcError(gas::CalcFault::kOverflow));
  }
  return false;
}

}  // namespace korval::frame
