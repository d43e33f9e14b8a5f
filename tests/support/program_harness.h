// Runs the whole program on a scripted console, with its files in a fresh temporary
// directory, exactly as a user at a terminal would drive it.
#pragma once

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "console/console.h"
#include "console/scripted_terminal.h"
#include "shell/file_store.h"
#include "shell/program.h"

namespace korval::testing {

class TempDirectory {
 public:
  TempDirectory() {
    std::string pattern = (std::filesystem::temp_directory_path() / "korval-XXXXXX").string();
    path_ = mkdtemp(pattern.data());
  }
  ~TempDirectory() { std::filesystem::remove_all(path_); }
  const std::filesystem::path& path() const { return path_; }

  void Write(const std::string& name, const std::string& content) const {
    std::ofstream(path_ / name, std::ios::binary) << content;
  }
  std::string Read(const std::string& name) const {
    std::ifstream in(path_ / name, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
  }
  bool Exists(const std::string& name) const { return std::filesystem::exists(path_ / name); }

 private:
  std::filesystem::path path_;
};

// Keys that take the program from start-up to the main menu: the graphic welcome page
// (or its wait without graphics) and the two text welcome pages.
inline constexpr const char* kPastWelcome = "\n\n\n";

struct ProgramRun {
  TempDirectory dir;
  console::ScriptedTerminal terminal;
  console::Console con{terminal};
  shell::DiskFileStore files{dir.path()};
  int status = -1;
  bool inputEnded = false;

  // Runs the program on `keys`; the run ends at EXIT or where the keys run out.
  void Run(const std::string& keys) {
    terminal.Type(keys);
    try {
      status = shell::ProgramStart(con, files);
    } catch (const console::InputEnded&) {
      inputEnded = true;
    }
  }

  const console::Screen& screen() const { return con.screen(); }

  // The rows of the screen as the program showed it the `n`-th time (negative: from the end).
  std::vector<std::string> ShownRows(int n) const {
    const auto& shown = terminal.Shown();
    const auto& s = shown.at(n >= 0 ? static_cast<size_t>(n) : shown.size() + n);
    std::vector<std::string> rows;
    for (int row = 1; row <= console::Screen::kRows; ++row) rows.push_back(s.RowTrimmed(row));
    return rows;
  }

  // The last shown screen that has `text` somewhere, as trimmed rows; empty if none.
  std::vector<std::string> LastShownWith(const std::string& text) const {
    const auto& shown = terminal.Shown();
    for (auto it = shown.rbegin(); it != shown.rend(); ++it) {
      for (int row = 1; row <= console::Screen::kRows; ++row) {
        if (it->RowTrimmed(row).find(text) != std::string::npos) {
          std::vector<std::string> rows;
          for (int r = 1; r <= console::Screen::kRows; ++r) rows.push_back(it->RowTrimmed(r));
          return rows;
        }
      }
    }
    return {};
  }
};

}  // namespace korval::testing
