#include "app/web/browser_files.h"

#include <filesystem>

#include "app/web/browser_storage.h"
#include "shell/results_file.h"

namespace korval::app {

BrowserFiles::BrowserFiles() {
  korval_browser_open_storage(kSettingsFolder);
  std::error_code ignored;  // a folder that cannot be made is said at the first write
  std::filesystem::create_directories(kResultsFolder, ignored);
}

shell::FileStatus BrowserFiles::Read(std::string_view name, std::string& content) {
  // A refusal leaves the file as this tab last had it, as good as a program that cannot see
  // another's writes can do; the page has said why.
  if (Kept(name)) korval_browser_reread_storage();
  return StoreOf(name).Read(name, content);
}

shell::FileStatus BrowserFiles::Append(std::string_view name, std::string_view data, bool create) {
  return Changed(name, StoreOf(name).Append(name, data, create));
}

shell::FileStatus BrowserFiles::Truncate(std::string_view name) {
  return Changed(name, StoreOf(name).Truncate(name));
}

shell::FileStatus BrowserFiles::Replace(std::string_view name, std::string_view data) {
  return Changed(name, StoreOf(name).Replace(name, data));
}

shell::FileStatus BrowserFiles::Changed(std::string_view name, shell::FileStatus status) {
  if (!status.ok) return status;
  // The file itself is saved in the folder, whatever IndexedDB says: a refusal there leaves
  // the setting in force for the visit, and the page has said why it will not last.
  if (Kept(name)) {
    korval_browser_keep_storage();
    return status;
  }
  std::string results;
  if (results_.Read(name, results).ok) {
    // Only the banner of a start, or nothing after item 13: no report is at stake.
    static const std::string banner = shell::JoinLines(shell::ResultsBanner());
    const bool holdsReports = !results.empty() && results != banner;
    korval_browser_results_changed(results.data(), static_cast<int>(results.size()),
                                   holdsReports ? 1 : 0);
  }
  return status;
}

}  // namespace korval::app
