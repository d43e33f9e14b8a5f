#include "shell/settings_file.h"

#include <array>

#include "console/number_input.h"

namespace korval::shell {
namespace {

// Each line of DEFAULT.DAT described once: what it holds, its values and its default.
struct SettingLine {
  const char* label;
  int Settings::*field;
  int lowest;
  int highest;
  int fallback;
};

constexpr std::array<SettingLine, 3> kSettingLines = {{
    {"Units", &Settings::UnitSystem, 1, 2, 1},
    {"Gas Model", &Settings::GasModel, 1, 2, 1},
    {"Narcotic Oxygen", &Settings::NarcoticOxygen, 0, 1, 0},
}};

// Only the first 32 characters of a number are looked at: no setting needs more, and a
// garbled file cannot make a line of any length into one number.
constexpr size_t kTokenLimit = 32;

// Reads one integer the lenient way: separators (line ends included) skipped, the token
// up to the next separator, then the rest of that line skipped. nullopt: not a number.
std::optional<int> ReadLineInteger(std::string_view text, size_t& pos) {
  while (pos < text.size() && console::IsTokenSeparator(text[pos])) ++pos;
  if (pos >= text.size()) return 0;
  const size_t start = pos;
  while (pos < text.size() && !console::IsTokenSeparator(text[pos])) ++pos;
  const std::string_view token = text.substr(start, std::min(pos - start, kTokenLimit));
  while (pos < text.size() && text[pos] != '\n') ++pos;
  if (pos < text.size()) ++pos;
  if (auto value = console::ParseInteger(token)) return *value;
  return std::nullopt;
}

}  // namespace

Settings ParseSettings(std::string_view text, std::vector<std::string>& notices) {
  Settings settings;
  size_t pos = 0;
  for (const SettingLine& line : kSettingLines) {
    const std::optional<int> value = ReadLineInteger(text, pos);
    if (value && *value >= line.lowest && *value <= line.highest) {
      settings.*line.field = *value;
    } else {
      settings.*line.field = line.fallback;
      notices.push_back(" DEFAULT.DAT: the " + std::string(line.label) +
                        " setting is not valid; using " + std::to_string(line.fallback) + ".");
    }
  }
  settings.Derive();
  return settings;
}

std::string FormatSettings(const Settings& settings) {
  std::string text;
  for (const SettingLine& line : kSettingLines) {
    text += std::to_string(settings.*line.field) + "\r\n";
  }
  return text;
}

SettingsLoad LoadSettings(FileStore& files, Settings& settings) {
  SettingsLoad load;
  std::string text;
  load.status = files.Read(kSettingsFileName, text);
  if (!load.status.ok && load.status.notFound) {
    settings = Settings::Defaults();
    load.status = SaveSettings(files, settings);
    load.created = load.status.ok;
    return load;
  }
  if (!load.status.ok) return load;
  settings = ParseSettings(text, load.notices);
  return load;
}

FileStatus SaveSettings(FileStore& files, const Settings& settings) {
  return files.Replace(kSettingsFileName, FormatSettings(settings));
}

}  // namespace korval::shell
