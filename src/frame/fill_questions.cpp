/*
 * Asks what a bottle holds and turns typed percentages into fractions. AskBottleState repeats its
 * question until the answer is 1 or 2, while the contents are taken as typed, with nitrogen
 * derived from them.
 */
#include "frame/fill_questions.h"

namespace korval::frame {

gas::Bottle AskBottleState(console::Console& con, const BottleQuestion& question) {
  con.Clear();
  for (;;) {
    con.WriteLine(" 1 : The bottle to be filled is empty");
    con.LineEnd();
    con.WriteLine(" 2 : The bottle to be filled contains");
    con.WriteLine(question.fourthLine);
    con.LineEnd();
    con.LineEnd();
    con.Write(" Select ITEM No.: ");
    const int answer = con.ReadInteger();
    if (answer == 1) return gas::Bottle::kEmpty;
    if (answer == 2) return gas::Bottle::kHoldsGas;
    if (question.clearBeforeEachQuestion) con.Clear();
  }
}

TypedContents ReadContents(console::Console& con) {
  TypedContents typed;
  con.Write(" Oxygen       [%] : ");
  typed.oxygenPercent = con.ReadReal();
  con.Write(" Helium       [%] : ");
  typed.heliumPercent = con.ReadReal();
  return typed;
}

gas::GasComposition ReadOxygenAndHelium(console::Console& con, NitrogenRest order) {
  const TypedContents typed = ReadContents(con);
  gas::GasComposition mix;
  mix.fO2 = typed.oxygenPercent / 100;
  mix.fHe = typed.heliumPercent / 100;
  // Both orders give 0.44 on paper for 21% oxygen and 35% helium, but floating-point rounding can
  // differ in the last digit, so the branches are not interchangeable.
  mix.fN2 =
      order == NitrogenRest::kOxygenThenHelium ? (1 - mix.fO2) - mix.fHe : (1 - mix.fHe) - mix.fO2;
  return mix;
}

}  // namespace korval::frame
