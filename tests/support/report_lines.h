// Report lines as MIXDAT.OUT holds them, spelled out for comparing.
#pragma once

#include <initializer_list>
#include <string>

#include "shell/results_file.h"

namespace korval::testing {

// The head of a calculator's report: `emptyLines` empty lines, `title` (its whole 54-column
// line) boxed in stars, the settings the report was written with, and two empty lines.
inline shell::Report ReportHead(int emptyLines, const std::string& title,
                                const std::string& gasModel, const std::string& narcotic) {
  const std::string stars(54, '*');
  const std::string blank = "*" + std::string(52, ' ') + "*";
  shell::Report lines(static_cast<size_t>(emptyLines));
  lines.insert(lines.end(),
               {stars, blank, title, blank, stars, "", " Gas Model         = " + gasModel,
                " Narcotic Oxygen   = " + narcotic, "", ""});
  return lines;
}

// The parts one after another, as one block of lines.
inline shell::Report Concat(std::initializer_list<shell::Report> parts) {
  shell::Report all;
  for (const shell::Report& part : parts) all.insert(all.end(), part.begin(), part.end());
  return all;
}

}  // namespace korval::testing
