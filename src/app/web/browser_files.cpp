#include "app/web/browser_files.h"

#include <filesystem>

#include "app/web/browser_storage.h"

namespace korval::app {

BrowserFiles::BrowserFiles() {
  korval_browser_open_storage(kSettingsFolder);
  std::error_code ignored;  // a folder that cannot be made is said at the first write
  std::filesystem::create_directories(kResultsFolder, ignored);
}

shell::FileStatus BrowserFiles::Read(std::string_view name, std::string& content) {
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
  // The file itself is saved in the folder, whatever IndexedDB says: a refusal there leaves
  // the setting in force for the visit, and the page has said why it will not last.
  if (status.ok && name == shell::kSettingsFileName) korval_browser_keep_storage();
  return status;
}

}  // namespace korval::app
