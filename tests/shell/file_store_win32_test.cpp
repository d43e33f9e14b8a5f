// The file store on Windows, run under Wine: the files' bytes exactly as KORVAL writes them
// (CR LF stays CR LF, with no text mode to double it), a save that leaves the old file or the
// new one and nothing else, a folder at a file's name refused, and every failure named with
// the system's own message.
#include <gtest/gtest.h>
#include <windows.h>

#include <set>
#include <string>

#include "shell/file_store.h"
#include "support/file_operations.h"
#include "support/temp_directory.h"
#include "support/windows_message.h"

namespace korval::shell {
namespace {

namespace fs = std::filesystem;
using testing::NamesIn;
using testing::TempDirectory;
using testing::WindowsMessage;

TEST(DiskFileStoreOnWindows, WritesTheFilesBytesExactly) {
  // Line ends as the program writes them, a lone line feed and a code page 437 byte (the
  // degree sign) among them: a text-mode write would make "\r\n" into "\r\r\n".
  const std::string settings = "2\r\n1\r\n0\r\n";
  const std::string banner = "\r\n*  KORVAL  *\r\n";
  const std::string report =
      " T [\xF8"
      "C] : 20\r\nlone\nend";
  TempDirectory folder;
  DiskFileStore files(folder.path());

  ASSERT_TRUE(files.Replace(kSettingsFileName, settings).ok);
  ASSERT_TRUE(files.Truncate(kResultsFileName).ok);
  ASSERT_TRUE(files.Append(kResultsFileName, banner, false).ok);
  ASSERT_TRUE(files.Append(kResultsFileName, report, false).ok);

  EXPECT_EQ(folder.Read("DEFAULT.DAT"), settings);
  EXPECT_EQ(folder.Read("MIXDAT.OUT"), banner + report);
  std::string read;
  ASSERT_TRUE(files.Read(kResultsFileName, read).ok);
  EXPECT_EQ(read, banner + report);
  // A save over the old file, and emptying where it stands.
  ASSERT_TRUE(files.Replace(kSettingsFileName, "1\r\n2\r\n1\r\n").ok);
  EXPECT_EQ(folder.Read("DEFAULT.DAT"), "1\r\n2\r\n1\r\n");
  ASSERT_TRUE(files.Truncate(kResultsFileName).ok);
  EXPECT_EQ(folder.Read("MIXDAT.OUT"), "");
  EXPECT_EQ(NamesIn(folder.path()), (std::set<std::string>{"DEFAULT.DAT", "MIXDAT.OUT"}));
}

TEST(DiskFileStoreOnWindows, AppendCreatesTheFileOnlyWhenAskedTo) {
  TempDirectory folder;
  DiskFileStore files(folder.path());
  const FileStatus missing = files.Append(kResultsFileName, "x\r\n", false);
  EXPECT_FALSE(missing.ok);
  EXPECT_TRUE(missing.notFound);
  EXPECT_EQ(missing.reason, WindowsMessage(ERROR_FILE_NOT_FOUND));
  EXPECT_FALSE(folder.Exists("MIXDAT.OUT"));
  ASSERT_TRUE(files.Append(kResultsFileName, "x\r\n", true).ok);
  EXPECT_EQ(folder.Read("MIXDAT.OUT"), "x\r\n");
}

TEST(DiskFileStoreOnWindows, FailuresAreNamedWithTheSystemsMessage) {
  TempDirectory folder;
  const std::string reading = [&] {
    DiskFileStore files(folder.path());
    std::string content;
    const FileStatus status = files.Read(kSettingsFileName, content);
    EXPECT_TRUE(status.notFound);
    return status.reason;
  }();
  EXPECT_EQ(reading, WindowsMessage(ERROR_FILE_NOT_FOUND));
  EXPECT_FALSE(reading.empty());
  EXPECT_NE(reading.back(), '.');
  EXPECT_EQ(reading.find_first_of("\r\n"), std::string::npos);

  // A folder that is not there: the save cannot even make its new file.
  DiskFileStore nowhere(folder.path() / "gone");
  const FileStatus saving = nowhere.Replace(kSettingsFileName, "1\r\n1\r\n0\r\n");
  EXPECT_FALSE(saving.ok);
  EXPECT_EQ(saving.reason, WindowsMessage(ERROR_PATH_NOT_FOUND));
}

// A Windows in Russian (the test shell.file_store_in_russian runs this one under Wine in a
// Russian locale) words its messages in Cyrillic, which code page 437 cannot show: the
// reason is the system's English text. In English both texts are the same.
TEST(DiskFileStoreOnWindows, AMessageTheConsoleCannotShowComesInEnglish) {
  TempDirectory folder;
  DiskFileStore files(folder.path());
  const FileStatus status = files.Append(kResultsFileName, "x\r\n", false);
  const DWORD english = MAKELANGID(LANG_ENGLISH, SUBLANG_ENGLISH_US);
  EXPECT_EQ(status.reason, WindowsMessage(ERROR_FILE_NOT_FOUND, english));
  if (PRIMARYLANGID(GetUserDefaultUILanguage()) == LANG_RUSSIAN) {
    EXPECT_NE(WindowsMessage(ERROR_FILE_NOT_FOUND), status.reason) << "no Russian text";
  }
}

TEST(DiskFileStoreOnWindows, AFailedSaveKeepsTheOldFileAndLeavesNoNewOne) {
  // Another program holds DEFAULT.DAT open and lets no one delete or rename it (an editor
  // that locks what it edits): the rename over it fails.
  TempDirectory folder;
  folder.Write("DEFAULT.DAT", "2\r\n2\r\n1\r\n");
  const HANDLE held = CreateFileW((folder.path() / "DEFAULT.DAT").c_str(), GENERIC_READ,
                                  FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr, OPEN_EXISTING,
                                  FILE_ATTRIBUTE_NORMAL, nullptr);
  ASSERT_NE(held, INVALID_HANDLE_VALUE);
  DiskFileStore files(folder.path());

  const FileStatus status = files.Replace(kSettingsFileName, "1\r\n1\r\n0\r\n");

  CloseHandle(held);
  EXPECT_FALSE(status.ok);
  EXPECT_FALSE(status.notFound);
  EXPECT_TRUE(status.reason == WindowsMessage(ERROR_SHARING_VIOLATION) ||
              status.reason == WindowsMessage(ERROR_ACCESS_DENIED))
      << status.reason;
  EXPECT_EQ(folder.Read("DEFAULT.DAT"), "2\r\n2\r\n1\r\n");
  EXPECT_EQ(NamesIn(folder.path()), std::set<std::string>{"DEFAULT.DAT"});
}

TEST(DiskFileStoreOnWindows, AFolderAtAFilesNameIsRefusedAndLeftStanding) {
  for (const std::string_view name : {kSettingsFileName, kResultsFileName}) {
    TempDirectory folder;
    fs::create_directory(folder.path() / name);
    DiskFileStore files(folder.path());
    for (const testing::FileOperation& operation : testing::EveryFileOperation()) {
      SCOPED_TRACE(std::string(operation.name) + " of " + std::string(name));
      const FileStatus status = operation.run(files, name);
      EXPECT_FALSE(status.ok);
      EXPECT_EQ(status.reason, "not a regular file");
      EXPECT_FALSE(status.notFound);
      EXPECT_TRUE(fs::is_directory(folder.path() / name));
      EXPECT_TRUE(fs::is_empty(folder.path() / name));
      EXPECT_EQ(NamesIn(folder.path()), std::set<std::string>{std::string(name)});
    }
  }
}

}  // namespace
}  // namespace korval::shell
