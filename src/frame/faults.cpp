#include "frame/faults.h"

#include "console/number_format.h"
#include "gas/calc_error.h"
#include "shell/notices.h"

namespace korval::frame {

bool Calculate(console::Console& con, const std::function<void()>& calculation,
               const std::function<void()>& before, const std::function<void()>& after) {
  gas::CalcFault fault;
  try {
    calculation();
    return true;
  } catch (const gas::CalcError& error) {
    fault = error.Fault();
  } catch (const console::UnshowableNumber&) {
    // A figure that is not a finite number came from a result too large to show.
    fault = gas::CalcFault::kOverflow;
  }
  if (before) before();
  shell::ShowCalcError(con, gas::CalcError(fault));
  if (after) after();
  return false;
}

bool Calculate(console::Console& con, const std::function<void()>& calculation) {
  return Calculate(con, calculation, nullptr, nullptr);
}

}  // namespace korval::frame
