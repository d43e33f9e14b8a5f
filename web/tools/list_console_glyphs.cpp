// Build-time tool: the Unicode characters the console character set is shown with, one
// U+XXXX a line, for cutting the page's font down to what the terminal draws.
// Usage: list_console_glyphs OUTPUT
#include <cstdio>
#include <fstream>
#include <iostream>

#include "console/cp437.h"

int main(int argc, char** argv) {
  if (argc != 2) {
    std::cerr << "usage: list_console_glyphs OUTPUT\n";
    return 2;
  }
  std::ofstream out(argv[1]);
  for (int code = 0; code < 256; ++code) {
    char line[16];
    std::snprintf(
        line, sizeof line, "U+%04X\n",
        static_cast<unsigned>(korval::console::Cp437ToUnicode(static_cast<unsigned char>(code))));
    out << line;
  }
  return out ? 0 : 1;
}
