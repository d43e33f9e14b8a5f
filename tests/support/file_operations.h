// What the disk file store's tests of each system share: every operation of a FileStore by
// name, to run one after another on whatever stands at a file's name, and the names a
// folder holds, to see that nothing was left behind.
#pragma once

#include <filesystem>
#include <functional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "shell/file_store.h"

namespace korval::testing {

struct FileOperation {
  const char* name;
  std::function<shell::FileStatus(shell::FileStore&, std::string_view)> run;
};

inline const std::vector<FileOperation>& EveryFileOperation() {
  using shell::FileStore;
  static const std::vector<FileOperation> operations = {
      {"Read",
       [](FileStore& files, std::string_view name) {
         std::string content;
         return files.Read(name, content);
       }},
      {"Append",
       [](FileStore& files, std::string_view name) { return files.Append(name, "x", false); }},
      {"Append creating",
       [](FileStore& files, std::string_view name) { return files.Append(name, "x", true); }},
      {"Truncate", [](FileStore& files, std::string_view name) { return files.Truncate(name); }},
      {"Replace", [](FileStore& files,
                     std::string_view name) { return files.Replace(name, "1\r\n1\r\n0\r\n"); }},
  };
  return operations;
}

inline std::set<std::string> NamesIn(const std::filesystem::path& folder) {
  std::set<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(folder)) {
    names.insert(entry.path().filename().string());
  }
  return names;
}

}  // namespace korval::testing
