// MIXDAT.OUT: the warning banner written at start, the reports the user asks to keep,
// and the two menu items that show and empty it.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "shell/context.h"
#include "shell/lines.h"

namespace korval::shell {

// The 19 lines written at every start.
Lines ResultsBanner();

// The common head of a report: `emptyLines` empty lines, the 54-character box around
// `title` (52 characters, as the calculator spells it), and one empty line.
Lines ReportHeader(int emptyLines, std::string_view title);

// The lines joined with CR LF after each, as the file holds them.
std::string JoinLines(const Lines& lines);

// Start-up: MIXDAT.OUT created empty, then the banner appended.
void StartResultsFile(Context& ctx);

// Appends a whole report in one write; a failure is reported in the active window.
void AppendReport(Context& ctx, const Lines& report);

// Main menu item 12: the file in pages of 18 lines, a wait after each page.
void ShowResultsFile(Context& ctx);

// Main menu item 13: the file emptied, banner and all.
void ClearResultsFile(Context& ctx);

}  // namespace korval::shell
