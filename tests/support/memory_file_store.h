// Files held in memory: fast enough for fuzzing the whole program, and able to tell what
// was appended to the results file report by report.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "shell/file_store.h"

namespace korval::testing {

class MemoryFileStore : public shell::FileStore {
 public:
  std::map<std::string, std::string, std::less<>> files;
  std::vector<std::string> appended;  // every payload appended, in order

  shell::FileStatus Read(std::string_view name, std::string& content) override {
    const auto it = files.find(name);
    if (it == files.end()) return shell::FileStatus::Failed("No such file or directory", true);
    content = it->second;
    return shell::FileStatus::Ok();
  }
  shell::FileStatus Append(std::string_view name, std::string_view data, bool create) override {
    auto it = files.find(name);
    if (it == files.end()) {
      if (!create) return shell::FileStatus::Failed("No such file or directory", true);
      it = files.emplace(std::string(name), std::string()).first;
    }
    it->second += data;
    appended.emplace_back(data);
    return shell::FileStatus::Ok();
  }
  shell::FileStatus Truncate(std::string_view name) override {
    files[std::string(name)].clear();
    return shell::FileStatus::Ok();
  }
  shell::FileStatus Replace(std::string_view name, std::string_view data) override {
    files[std::string(name)] = std::string(data);
    return shell::FileStatus::Ok();
  }
};

}  // namespace korval::testing
