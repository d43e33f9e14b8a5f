// The program's files in the browser. DEFAULT.DAT and PRICES.DAT live in a folder kept in the
// page's IndexedDB: read back from it whenever the program reads one, so that a tab sees what
// another tab of the page saved, as a program sees what another wrote in its folder, and
// written out to it after every change, so that a toggle or a price is there at the next
// visit. A
// browser that keeps nothing (a private window) has the folder in memory instead, and the
// page says so once. MIXDAT.OUT lives in memory, as the program empties it at every start
// anyway; the page is told of every change, keeps a copy for after a reload and hands it to
// the diver through its download button.
#pragma once

#include "shell/file_store.h"

namespace korval::app {

class BrowserFiles : public shell::FileStore {
 public:
  static constexpr const char* kSettingsFolder = "/korval/settings";
  static constexpr const char* kResultsFolder = "/korval/results";

  // Waits (the page goes on meanwhile) until IndexedDB has given the settings folder back,
  // or has refused.
  BrowserFiles();

  shell::FileStatus Read(std::string_view name, std::string& content) override;
  shell::FileStatus Append(std::string_view name, std::string_view data, bool create) override;
  shell::FileStatus Truncate(std::string_view name) override;
  shell::FileStatus Replace(std::string_view name, std::string_view data) override;

 private:
  // Whether `name` is kept in IndexedDB: everything but the results, which start afresh.
  static bool Kept(std::string_view name) { return name != shell::kResultsFileName; }
  shell::DiskFileStore& StoreOf(std::string_view name) { return Kept(name) ? settings_ : results_; }
  // After a change to `name`: a change to a kept file is written out to IndexedDB, a change
  // to MIXDAT.OUT is handed to the page.
  shell::FileStatus Changed(std::string_view name, shell::FileStatus status);

  shell::DiskFileStore settings_{kSettingsFolder};
  shell::DiskFileStore results_{kResultsFolder};
};

}  // namespace korval::app
