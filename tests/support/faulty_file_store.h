// A file layer that fails on demand: each operation kind can be made to fail with a
// reason, as a read-only directory or a deleted file would.
#pragma once

#include <string>

#include "shell/file_store.h"

namespace korval::testing {

class FaultyFileStore : public shell::FileStore {
 public:
  explicit FaultyFileStore(shell::FileStore& inner) : inner_(inner) {}

  std::string failRead, failAppend, failTruncate, failReplace;  // empty: no failure

  shell::FileStatus Read(std::string_view name, std::string& content) override {
    if (!failRead.empty()) return shell::FileStatus::Failed(failRead);
    return inner_.Read(name, content);
  }
  shell::FileStatus Append(std::string_view name, std::string_view data, bool create) override {
    if (!failAppend.empty()) return shell::FileStatus::Failed(failAppend);
    return inner_.Append(name, data, create);
  }
  shell::FileStatus Truncate(std::string_view name) override {
    if (!failTruncate.empty()) return shell::FileStatus::Failed(failTruncate);
    return inner_.Truncate(name);
  }
  shell::FileStatus Replace(std::string_view name, std::string_view data) override {
    if (!failReplace.empty()) return shell::FileStatus::Failed(failReplace);
    return inner_.Replace(name, data);
  }

 private:
  shell::FileStore& inner_;
};

}  // namespace korval::testing
