/*
 * Shows pages of text, one screen at a time. Both public functions hand lists of lines to
 * WritePage, which clears the screen, writes the list and waits for the user, so the pages come in
 * the order of the calls. Each function ends with a clear of its own, because WritePage leaves its
 * page standing after the wait. Only the settings page has lines that vary, built from the labels
 * of the settings passed in.
 */
#include "app/info_screens.h"

#include <initializer_list>
#include <string>

namespace korval::app {
namespace {

// The braced list at a call becomes temporary std::string objects that live until the call
// returns, so lines may mix literals, the constants below and concatenations. A page must leave
// room for the wait: the help text asks for no more than 25 rows, and each entry takes at least
// one.
void WritePage(console::Console& con, std::initializer_list<std::string> lines) {
  con.Clear();
  for (const std::string& line : lines) con.WriteLine(line);
  // The wait belongs to the page: without it the next page's Clear would wipe this one before it
  // could be read.
  con.Wait();
}

// The parentheses matter: they ask for 66 spaces, while braces would make a two-character string
// of the codes 66 and 32.
const std::string kBlank66(66, ' ');
const std::string kUpdateRule = " *********************************";

}  // namespace

// Takes the labels at the moment of the call, so a caller that loads DEFAULT.DAT has to do so
// first for the second page to show the loaded values.
void ShowWelcomeText(console::Console& con, const shell::Settings& settings) {
  WritePage(con, {
                     "  WELCOME TO KORVAL Version 5.4  ",
                     " *******************************",
                     "",
                     " The gas calculations in KORVAL are based on the     ",
                     " Beattie - Bridgeman Equation of State, which takes  ",
                     " into account the non-linear behaviour of real gases ",
                     " at high pressures. But you may also run the program ",
                     " in a \"Ideal Gas Mode\", if this gives better accuracy",
                     " for your applications. ",
                     "",
                     " Last update: 10.10.2000",
                 });
  // 24 lines, the fullest page here. The cursor then stands on row 25, the last one of the
  // smallest terminal the help text allows, so a further line would no longer fit together with
  // the wait.
  WritePage(con, {
                     " DEFAULT SETTINGS ",
                     " **************** ",
                     "",
                     " Default: Units             = " + settings.UnitSystemLabel(),
                     " Default: Gas Model         = " + settings.GasModelLabel(),
                     " Default: Narcotic Oxygen   = " + settings.NarcoticOxygenLabel(),
                     "",
                     " Change settings from Main Menu.       ",
                     "",
                     "",
                     "",
                     " IMPORTANT - IMPORTANT - IMPORTANT ",
                     " ********************************* ",
                     "",
                     " Do NOT attempt to mix any gases unless you are a certified ",
                     " gas mixer! ",
                     "",
                     " Always verify the results from KORVAL using hand calculations ",
                     " or a different mixing program! ",
                     "",
                     " Always analyze your gas prior to diving! ",
                     "",
                     " Do NOT attempt to dive NITROX or TRIMIX unless you are ",
                     " certified to do so! ",
                 });
  // Nothing of the warnings stays behind for whatever the caller writes next.
  con.Clear();
}

// The pages run from the newest version back to the oldest, so notes on a newer version belong in
// a call before the first one.
void ShowVersionHistory(console::Console& con) {
  WritePage(con, {
                     " Updates from Ver.5.3 to Ver.5.4 : ",
                     kUpdateRule,
                     "",
                     " 2)  Fill pressures are now presented both as relative and as      ",
                     "     accumulated values.                                           ",
                     "     Example: HELIUM: add 1250 [psi] to :  1850 [psi]              ",
                     "",
                     "",
                 });
  // Item numbers in these pages are plain text, not taken from MainMenuItems, and belong to the
  // version the page describes.
  WritePage(con, {
                     " Updates from Ver.5.2 to Ver.5.3 : ",
                     kUpdateRule,
                     "",
                     " 1)  The Procedure:                                                ",
                     "     13. Clear output file                                         ",
                     "     is new to Ver.5.3                                             ",
                     "",
                     " 2)  The Procedure:                                                ",
                     "     2. TRIMIX based on HELIUM and AIR                            ",
                     "     is renamed. Name in previous versions was \"HELIAIR\"           ",
                     "",
                     " 3)  The Procedure:                                               ",
                     "     7. TRIMIX based on HELIOX and NITROX                         ",
                     "     is new to Ver.5.3.                                           ",
                     "",
                     " 4)  The Procedure:                                               ",
                     "     8. TRIMIX based on HELIOX, OXYGEN and NITROX                 ",
                     "     is new to Ver.5.3.                                           ",
                     "",
                 });
  // An example of such a number: TRIMIX from helium, oxygen and nitrox is 6 on this page and item
  // 5 in MainMenuItems, so renumbering the menu calls for no edit here.
  WritePage(con, {
                     " Updates from Ver.5.1 to Ver.5.2 : ",
                     kUpdateRule,
                     "",
                     " 1)  The Procedure:                                               ",
                     "     6. TRIMIX based on Helium, Oxygen and Nitrox                  ",
                     "     is new to Ver.5.2.                                           ",
                     "",
                 });
  // kBlank66 and "" both give a blank row on the cleared screen, and either counts towards the
  // height of the page.
  WritePage(con, {
                     " Updates from Ver.5.0 to Ver.5.1 : ",
                     kUpdateRule,
                     "",
                     " 1)  The Procedure:                                               ",
                     "     5. TRIMIX based on Helium and Nitrox                         ",
                     "     is new to Ver.5.1.                                           ",
                     kBlank66,
                     " 2)  The procedure:                                               ",
                     "     3. TRIMIX has been renamed to:                               ",
                     "     TRIMIX based on HELIUM, OXYGEN and AIR                       ",
                     kBlank66,
                     " 3)  The menus of procedures:                                     ",
                     "     1. NITROX                                                    ",
                     "     3. TRIMIX based on HELIUM, OXYGEN and AIR                    ",
                     "     4. TRIMIX based on HELIOX and AIR                            ",
                     "     have been slightly modified to increase foolproofing.        ",
                     "",
                 });
  // 21 lines, the longest of the history pages, which leaves four of 25 rows free.
  WritePage(con, {
                     " Updates from Ver.4.2 to Ver.5.0 : ",
                     kUpdateRule,
                     "",
                     " 1)  Updates section added.                                       ",
                     kBlank66,
                     " 2)  Graphic opening page added.                                  ",
                     kBlank66,
                     " 3)  Selection of Units, Calculation Model and Narcotic potential ",
                     "     of Oxygen is done via Input File DEFAULT.DAT.                ",
                     kBlank66,
                     " 4)  Results may be written to Output File MIXDAT.OUT.            ",
                     "     You may display the contents of this file while running      ",
                     "     the program, or you may view and print it from a text editor.",
                     kBlank66,
                     " 5)  The Procedures:                                              ",
                     "     1. NITROX                                                    ",
                     "     2. HELIAIR                                                   ",
                     "     3. TRIMIX                                                    ",
                     "     4. TRIMIX based on Heliox and Air                            ",
                     "     are new to Ver.5.0.                                          ",
                     kBlank66,
                 });
  // Wipes the last page, as WritePage clears only before it writes.
  con.Clear();
}

}  // namespace korval::app
