// DEFAULT.DAT: three lines, each a decimal integer (units, gas model, narcotic oxygen).
#pragma once

#include <string>
#include <vector>

#include "shell/file_store.h"
#include "shell/settings.h"

namespace korval::shell {

struct SettingsLoad {
  FileStatus status;                 // a failed read keeps the settings as they were
  bool created = false;              // the file was missing and has been written anew
  std::vector<std::string> notices;  // one line per setting that took its default
};

// The three settings from the text of DEFAULT.DAT. Blanks and empty lines before a number
// are skipped and the rest of its line is ignored; a missing number reads as 0. A value
// that is not a number, or lies outside its set, takes its default and adds a notice.
Settings ParseSettings(std::string_view text, std::vector<std::string>& notices);

// The text SaveSettings writes: each value on its own line, ended by CR LF.
std::string FormatSettings(const Settings& settings);

// Reads DEFAULT.DAT into `settings`. A missing file is created with the defaults.
SettingsLoad LoadSettings(FileStore& files, Settings& settings);

// Writes the three persisted values of `settings` to DEFAULT.DAT.
FileStatus SaveSettings(FileStore& files, const Settings& settings);

}  // namespace korval::shell
