// Report lines as MIXDAT.OUT holds them, spelled out for comparing.
#pragma once

#include <initializer_list>
#include <string>

#include "shell/results_file.h"

namespace korval::testing {

// MIXDAT.OUT as every start leaves it, byte for byte: an empty line, the box of safety
// warnings, three empty lines; 19 lines, each ended by CR LF.
inline const std::string kResultsBannerText =
    "\r\n"
    "******************************************************\r\n"
    "*                 KORVAL Ver. 5.4                    *\r\n"
    "*                                                    *\r\n"
    "*  Do NOT attempt to mix any gases unless you are a  *\r\n"
    "*  certified gas mixer!                              *\r\n"
    "*                                                    *\r\n"
    "*  Always verify the results from KORVAL using hand  *\r\n"
    "*  calculations or a different mixing program!       *\r\n"
    "*                                                    *\r\n"
    "*  Always analyze your gas prior to diving!          *\r\n"
    "*                                                    *\r\n"
    "*  Do NOT attempt to dive NITROX or TRIMIX unless    *\r\n"
    "*  you are certified to do so!                       *\r\n"
    "*                                                    *\r\n"
    "******************************************************\r\n"
    "\r\n"
    "\r\n"
    "\r\n";

// The head of a calculator's report: `emptyLines` empty lines, `title` (its whole 54-column
// line) boxed in stars, the settings the report was written with, and two empty lines.
inline shell::Lines ReportHead(int emptyLines, const std::string& title,
                               const std::string& gasModel, const std::string& narcotic) {
  const std::string stars(54, '*');
  const std::string blank = "*" + std::string(52, ' ') + "*";
  shell::Lines lines(static_cast<size_t>(emptyLines));
  lines.insert(lines.end(),
               {stars, blank, title, blank, stars, "", " Gas Model         = " + gasModel,
                " Narcotic Oxygen   = " + narcotic, "", ""});
  return lines;
}

// The parts one after another, as one block of lines.
inline shell::Lines Concat(std::initializer_list<shell::Lines> parts) {
  shell::Lines all;
  for (const shell::Lines& part : parts) all.insert(all.end(), part.begin(), part.end());
  return all;
}

}  // namespace korval::testing
