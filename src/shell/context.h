// What every screen of the program works with for the length of a run: the console, the
// files of the working directory, and the pane slots the layouts set.
#pragma once

#include "console/console.h"
#include "shell/file_store.h"
#include "shell/panes.h"

namespace korval::shell {

struct Context {
  Context(console::Console& con, FileStore& fileStore) : console(con), files(fileStore) {}
  console::Console& console;
  FileStore& files;
  Panes panes;
};

}  // namespace korval::shell
