// What the two halves of DiskFileStore, the POSIX one (file_store_posix.cpp) and the Windows
// one (file_store_win32.cpp), say and do alike, so that a diver reads the same messages and
// finds the same names in the folder on either system.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace korval::shell::disk {

// The reason for every operation refused because a pipe, a device or a folder stands at the
// file's name.
inline constexpr const char* kNotRegular = "not a regular file";

// How many new names a save tries before it gives up: a clash of 64 random bits means someone
// is in the way.
inline constexpr int kTemporaryAttempts = 16;

// The name of a save's new file: the target's name, a dot and the 16 hex digits of `random`,
// drawn from the system's random source so that no one sharing the folder can guess it ahead
// of the save.
std::string TemporaryName(std::string_view target, std::uint64_t random);

}  // namespace korval::shell::disk
