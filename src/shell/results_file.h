// MIXDAT.OUT: the warning banner written at start, the reports the user asks to keep,
// and the two menu items that show and empty it.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "shell/context.h"

namespace korval::shell {

// A report block: its lines, without line ends.
using Report = std::vector<std::string>;

// `lines` added at the end of `report`, as a report is put together from its sections.
inline void Append(Report& report, const Report& lines) {
  report.insert(report.end(), lines.begin(), lines.end());
}

// The 19 lines written at every start.
Report ResultsBanner();

// The common head of a report: `emptyLines` empty lines, the 54-character box around
// `title` (52 characters, as the calculator spells it), and one empty line.
Report ReportHeader(int emptyLines, std::string_view title);

// The lines joined with CR LF after each, as the file holds them.
std::string JoinLines(const Report& lines);

// Start-up: MIXDAT.OUT created empty, then the banner appended.
void StartResultsFile(Context& ctx);

// Appends a whole report in one write; a failure is reported in the active window.
void AppendReport(Context& ctx, const Report& report);

// Main menu item 12: the file in pages of 18 lines, a wait after each page.
void ShowResultsFile(Context& ctx);

// Main menu item 13: the file emptied, banner and all.
void ClearResultsFile(Context& ctx);

}  // namespace korval::shell
