// What must hold after any run of the program, whatever was typed: used by the fuzzer
// and by the tests that replay its corpus. No figure of a failed calculation can reach
// the screen or a report: the number format refuses to write one, and the property is
// that such a refusal never ends the program.
#pragma once

#include <cstdint>
#include <regex>
#include <string>
#include <string_view>

#include "app/program.h"
#include "console/console.h"
#include "support/memory_file_store.h"
#include "support/scripted_terminal.h"

namespace korval::testing {

// The settings a run starts from, chosen by one byte: all eight valid combinations, and
// a few garbled files.
inline std::string SettingsFileFor(uint8_t choice) {
  switch (choice % 11) {
    case 8:
      return "x\r\n";
    case 9:
      return "";
    case 10:
      return "7\r\n-1\r\n$1\r\n";
    default:
      return std::to_string(1 + (choice & 1)) + "\r\n" + std::to_string(1 + ((choice >> 1) & 1)) +
             "\r\n" + std::to_string((choice >> 2) & 1) + "\r\n";
  }
}

// Whether some content or share in `report` lies outside 0 to 100 %: a mix typed as no
// cylinder can hold (35432 % oxygen, negative nitrogen), whose arithmetic means nothing.
inline bool HasContentsOutsideAWhole(std::string_view report) {
  static const std::regex figure(R"((-?[0-9]+(\.[0-9]+)?) *(\[%\]|%|/|\)))");
  const std::string text(report);
  for (auto it = std::sregex_iterator(text.begin(), text.end(), figure);
       it != std::sregex_iterator(); ++it) {
    const double value = std::stod((*it)[1].str());
    if (value < 0 || value > 100) return true;
  }
  return false;
}

// Empty string when `report` is one whole report block; otherwise what is wrong. A fill step
// of mixes a cylinder can hold never adds a negative pressure: a fill that would is drained
// first or refused.
inline std::string CheckReport(std::string_view report) {
  if (report.size() < 2 || report.substr(report.size() - 2) != "\r\n") return "no line end at end";
  if (report.find("*****************************************************") == std::string::npos) {
    return "no box";
  }
  if (HasContentsOutsideAWhole(report)) return "";
  for (size_t at = report.find(": Add "); at != std::string_view::npos;
       at = report.find(": Add ", at + 1)) {
    const size_t figure = report.find_first_not_of(' ', at + 6);
    if (figure != std::string_view::npos && report[figure] == '-') return "a negative addition";
  }
  return "";
}

struct PropertyRun {
  std::string failure;  // empty when every property held
  int status = -1;      // exit status, or -1 when the keys ran out first
};

// Runs the whole program on `keys` from settings `choice`, checking the properties.
inline PropertyRun RunWithProperties(uint8_t choice, std::string_view keys,
                                     std::string_view pastWelcome) {
  PropertyRun result;
  MemoryFileStore files;
  const std::string initialSettings = SettingsFileFor(choice);
  if (choice % 11 != 9) files.files["DEFAULT.DAT"] = initialSettings;
  testing::ScriptedTerminal terminal;
  terminal.Watch([](const console::Screen&) {});  // a long run keeps no screens
  terminal.Type(pastWelcome);
  terminal.Type(keys);
  console::Console con(terminal);
  try {
    result.status = app::ProgramStart(con, files);
  } catch (const console::InputEnded&) {
  } catch (const std::exception& error) {
    // A failed figure (or anything else) that got past the calculator's menu would end
    // the program: that is the fault to find.
    result.failure = std::string("the program ended on: ") + error.what();
    return result;
  }
  for (size_t i = 1; i < files.appended.size() && result.failure.empty(); ++i) {
    const std::string why = CheckReport(files.appended[i]);
    if (!why.empty()) result.failure = "report " + std::to_string(i) + ": " + why;
  }
  const std::string& settings = files.files["DEFAULT.DAT"];
  if (result.failure.empty() && settings != initialSettings) {
    const bool valid = settings.size() == 9 && (settings[0] == '1' || settings[0] == '2') &&
                       (settings[3] == '1' || settings[3] == '2') &&
                       (settings[6] == '0' || settings[6] == '1') &&
                       settings.substr(1, 2) == "\r\n" && settings.substr(4, 2) == "\r\n" &&
                       settings.substr(7, 2) == "\r\n";
    if (!valid) result.failure = "DEFAULT.DAT is not three valid lines";
  }
  return result;
}

}  // namespace korval::testing
