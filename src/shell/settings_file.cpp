#include "shell/settings_file.h"

#include <array>

#include "console/number_input.h"

namespace korval::shell {
namespace {

// Each line of DEFAULT.DAT described once: what it holds, the two numbers it may have (the
// first is the default) and how each stands in the settings.
struct SettingLine {
  const char* label;
  int first;
  int second;
  bool (*isSecond)(const Settings&);
  void (*set)(Settings&, bool second);
};

constexpr std::array<SettingLine, 3> kSettingLines = {{
    {"Units", 1, 2, [](const Settings& s) { return s.units == UnitSystem::kImperial; },
     [](Settings& s, bool second) {
       s.units = second ? UnitSystem::kImperial : UnitSystem::kMetric;
     }},
    {"Gas Model", 1, 2, [](const Settings& s) { return s.model == gas::GasModel::kIdealGas; },
     [](Settings& s, bool second) {
       s.model = second ? gas::GasModel::kIdealGas : gas::GasModel::kRealGas;
     }},
    {"Narcotic Oxygen", 0, 1, [](const Settings& s) { return s.narcoticOxygen; },
     [](Settings& s, bool second) { s.narcoticOxygen = second; }},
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
    if (value && (*value == line.first || *value == line.second)) {
      line.set(settings, *value == line.second);
    } else {
      line.set(settings, false);
      notices.push_back(" DEFAULT.DAT: the " + std::string(line.label) +
                        " setting is not valid; using " + std::to_string(line.first) + ".");
    }
  }
  return settings;
}

std::string FormatSettings(const Settings& settings) {
  std::string text;
  for (const SettingLine& line : kSettingLines) {
    text += std::to_string(line.isSecond(settings) ? line.second : line.first) + "\r\n";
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
