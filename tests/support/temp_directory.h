// A fresh directory under the system's temporary folder, removed with everything in it when
// the test is done: the working directory of a run, with its two files.
#pragma once

#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>
#include <string>

namespace korval::testing {

class TempDirectory {
 public:
  TempDirectory() {
#ifdef _WIN32
    // No mkdtemp on Windows: a random name, taken only if the folder did not exist.
    std::random_device random;
    do {
      path_ = std::filesystem::temp_directory_path() / ("korval-" + std::to_string(random()));
    } while (!std::filesystem::create_directory(path_));
#else
    std::string pattern = (std::filesystem::temp_directory_path() / "korval-XXXXXX").string();
    path_ = mkdtemp(pattern.data());
#endif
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

}  // namespace korval::testing
