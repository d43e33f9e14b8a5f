/*
 * Asks for a fill's start and goal, turning each typed percentage into a mix through the
 * calculator's own functions and each pressure into kPa. An empty bottle skips the initial
 * questions and keeps the starting pressure of 0.
 */
#include "frame/two_stage_fill.h"

#include "gas/compressibility.h"
#include "shell/units.h"

namespace korval::frame {

TwoStageFillStart AskTwoStageFill(console::Console& con, const shell::Settings& s,
                                  const TwoStageFillDialogue& d) {
  TwoStageFillStart in;
  in.bottle = AskBottleState(con, d.bottle);
  con.Clear();
  if (in.bottle == gas::Bottle::kHoldsGas) {
    con.WriteLine(" Initial contents...");
    if (d.emptyLineBeforeInitialPrompt) con.LineEnd();
    con.Write(d.initialPrompt);
    const double typed = con.ReadReal();
    in.initial = d.initialOf(typed);
    con.Clear();
    con.WriteLine(" Initial contents...");
    con.WriteLine(d.initialLine(typed, in.initial));
    con.Write(std::string(d.initialPressure) + s.PressureUnit() + "] : ");
    in.initialPressureKpa = shell::PressureToKpa(con.ReadReal(), s);
    // The density is discarded; the call is made for its CalcError. At 0 kPa the real-gas model
    // divides R * T by 0 and throws, while the ideal-gas model passes.
    gas::MixMolarDensity(in.initialPressureKpa, gas::FillTemperature, in.initial, s.model);
  }
  con.LineEnd();
  // Fixed rows keep the goal in the same place whether or not the initial contents were asked.
  con.GotoXY(1, 5);
  con.WriteLine(" Goal contents....");
  con.GotoXY(1, 6);
  con.Write(d.goalPrompt);
  in.goal = d.goalOf(con.ReadReal());
  con.GotoXY(1, 6);
  // Row 6 is reused, so the prompt and the typed figure must go before goalLine, which may be
  // shorter.
  con.ClearToEndOfLine();
  con.WriteLine(d.goalLine(in.goal));
  con.Write(std::string(d.goalPressure) + s.PressureUnit() + "] : ");
  in.goalPressureKpa = shell::PressureToKpa(con.ReadReal(), s);
  return in;
}

}  // namespace korval::frame
