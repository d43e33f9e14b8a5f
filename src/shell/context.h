// What every screen of the program works with for the length of a run: the console and the
// files of the working directory.
#pragma once

#include "console/console.h"
#include "shell/file_store.h"

namespace korval::shell {

struct Context {
  Context(console::Console& con, FileStore& fileStore) : console(con), files(fileStore) {}
  console::Console& console;
  FileStore& files;
};

}  // namespace korval::shell
