/*
 * Builds the name a save's new file bears until it is renamed.
 */
#include "shell/disk_file_parts.h"

namespace korval::shell::disk {

std::string TemporaryName(std::string_view target, std::uint64_t random) {
  static constexpr char kHex[] = "0123456789abcdef";
  std::string name = std::string(target) + ".";
  // Highest digit first, zeros kept: 0x1f ends the name in 000000000000001f.
  for (int shift = 60; shift >= 0; shift -= 4) name += kHex[(random >> shift) & 0xF];
  return name;
}

}  // namespace korval::shell::disk
