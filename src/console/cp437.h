// The console character set: single bytes of code page 437, as the screen and the
// results file hold them, and their Unicode equivalents for a modern terminal.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace korval::console {

// Console codes that the program writes by number.
inline constexpr char kFrameTopLeft = static_cast<char>(201);
inline constexpr char kFrameTopRight = static_cast<char>(187);
inline constexpr char kFrameBottomLeft = static_cast<char>(200);
inline constexpr char kFrameBottomRight = static_cast<char>(188);
inline constexpr char kFrameHorizontal = static_cast<char>(205);
inline constexpr char kFrameVertical = static_cast<char>(186);
inline constexpr char kDegreeSign = static_cast<char>(248);
inline constexpr char kTriangleRight = static_cast<char>(16);

// The Unicode character that shows console code `code`. Control codes map to their
// glyphs (code 16 is the triangle), so no byte ever becomes a control sequence.
char32_t Cp437ToUnicode(unsigned char code);

// The console code that shows `c`, the reverse of Cp437ToUnicode; nullopt for a character
// that code page 437 does not have, and for the control characters (their codes show glyphs).
std::optional<unsigned char> UnicodeToCp437(char32_t c);

// UTF-8 text of a run of console bytes.
std::string Cp437ToUtf8(std::string_view bytes);

// Appends the UTF-8 encoding of `c` to `out`.
void AppendUtf8(char32_t c, std::string& out);

}  // namespace korval::console
