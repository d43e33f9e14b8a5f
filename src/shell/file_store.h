// The program's two files live in the working directory; every access goes through this
// narrow layer, so that a test can make any operation fail.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace korval::shell {

inline constexpr std::string_view kSettingsFileName = "DEFAULT.DAT";
inline constexpr std::string_view kResultsFileName = "MIXDAT.OUT";

// How a file operation ended. On failure `reason` is the system's text.
struct FileStatus {
  bool ok = true;
  bool notFound = false;
  std::string reason;
  static FileStatus Ok() { return {}; }
  static FileStatus Failed(std::string why, bool missing = false) {
    return FileStatus{false, missing, std::move(why)};
  }
};

// Each operation fails at once, as "not a regular file", where the name stands for a pipe, a
// device or a folder: the program never waits on one, nor writes into it.
class FileStore {
 public:
  virtual ~FileStore() = default;
  // The whole file into `content`.
  virtual FileStatus Read(std::string_view name, std::string& content) = 0;
  // Adds `data` at the end in one write; creates the file only if `create` is set.
  virtual FileStatus Append(std::string_view name, std::string_view data, bool create) = 0;
  // Creates the file empty, or empties it where it stands.
  virtual FileStatus Truncate(std::string_view name) = 0;
  // Replaces the file by one holding `data`: a new file renamed over the old one, so that
  // a crash leaves either the old file or the new one, never half of either.
  virtual FileStatus Replace(std::string_view name, std::string_view data) = 0;
};

// Files of a directory on disk.
class DiskFileStore : public FileStore {
 public:
  explicit DiskFileStore(std::filesystem::path directory) : directory_(std::move(directory)) {}
  FileStatus Read(std::string_view name, std::string& content) override;
  FileStatus Append(std::string_view name, std::string_view data, bool create) override;
  FileStatus Truncate(std::string_view name) override;
  FileStatus Replace(std::string_view name, std::string_view data) override;
  const std::filesystem::path& Directory() const { return directory_; }

 private:
  std::filesystem::path PathOf(std::string_view name) const { return directory_ / name; }
  std::filesystem::path directory_;
};

}  // namespace korval::shell
