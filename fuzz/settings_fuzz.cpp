// The DEFAULT.DAT loader: any bytes as the file. The settings it gives are always valid,
// and what it would write back loads again to the same values without a notice.
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "shell/settings_file.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace korval::shell;
  const std::string text(reinterpret_cast<const char*>(data), size);
  std::vector<std::string> notices;
  const Settings s = ParseSettings(text, notices);
  if (s.UnitSystem < 1 || s.UnitSystem > 2 || s.GasModel < 1 || s.GasModel > 2 ||
      s.NarcoticOxygen < 0 || s.NarcoticOxygen > 1 || s.DepthUnit.empty() ||
      s.GasModelLabel.empty() || s.NarcoticOxygenLabel.empty() || notices.size() > 3) {
    std::abort();
  }
  std::vector<std::string> again;
  const Settings reloaded = ParseSettings(FormatSettings(s), again);
  if (!again.empty() || reloaded.UnitSystem != s.UnitSystem || reloaded.GasModel != s.GasModel ||
      reloaded.NarcoticOxygen != s.NarcoticOxygen) {
    std::abort();
  }
  return 0;
}
