// The DEFAULT.DAT loader: any bytes as the file. What the settings it gives would write back is
// always three valid lines, and loads again to the same values without a notice.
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
  const std::string written = FormatSettings(s);
  if (written.size() != 9 || notices.size() > 3) std::abort();
  std::vector<std::string> again;
  const Settings reloaded = ParseSettings(written, again);
  if (!again.empty() || reloaded.units != s.units || reloaded.model != s.model ||
      reloaded.narcoticOxygen != s.narcoticOxygen) {
    std::abort();
  }
  return 0;
}
