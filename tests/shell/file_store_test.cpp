// The file store in a folder others can write to: what they plant there (a link at a name
// KORVAL writes, a pipe or a folder in place of its files) can neither make a save write
// somewhere else nor make KORVAL wait for ever.
#include "shell/file_store.h"

#include <fcntl.h>
#include <grp.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstring>
#include <functional>
#include <set>
#include <string>
#include <utility>

#include "support/file_operations.h"
#include "support/temp_directory.h"

namespace korval::shell {
namespace {

namespace fs = std::filesystem;
using testing::NamesIn;
using testing::TempDirectory;

// A file operation that waits on a pipe would hang the whole run; this ends the test process
// with a message naming the operation instead, so that a hang is a failure.
class HangGuard {
 public:
  explicit HangGuard(std::string operation) : what_(std::move(operation)) {
    operation_ = what_.c_str();
    struct sigaction action {};
    action.sa_handler = &HangGuard::OnAlarm;
    sigaction(SIGALRM, &action, &previous_);
    alarm(5);
  }
  ~HangGuard() {
    alarm(0);
    sigaction(SIGALRM, &previous_, nullptr);
  }
  HangGuard(const HangGuard&) = delete;
  HangGuard& operator=(const HangGuard&) = delete;

 private:
  static void OnAlarm(int) {
    static const char kBlocked[] = "\nblocked for 5 s in ";
    (void)!write(STDERR_FILENO, kBlocked, sizeof kBlocked - 1);
    (void)!write(STDERR_FILENO, operation_, std::strlen(operation_));
    (void)!write(STDERR_FILENO, "\n", 1);
    _exit(1);
  }
  static inline const char* operation_ = "";
  std::string what_;
  struct sigaction previous_ {};
};

TEST(DiskFileStore, ASaveNeverWritesThroughALinkPlantedInTheFolder) {
  // Another user of the folder points a link at a file the person running KORVAL may write:
  // at the name the save once used for its new file, or at DEFAULT.DAT itself.
  for (const char* planted : {"DEFAULT.DAT.new", "DEFAULT.DAT"}) {
    SCOPED_TRACE(planted);
    TempDirectory folder, elsewhere;
    elsewhere.Write("victim", "their log\n");
    if (std::string(planted) != "DEFAULT.DAT") folder.Write("DEFAULT.DAT", "1\r\n1\r\n0\r\n");
    fs::create_symlink(elsewhere.path() / "victim", folder.path() / planted);
    DiskFileStore files(folder.path());

    const FileStatus status = files.Replace("DEFAULT.DAT", "2\r\n1\r\n0\r\n");

    EXPECT_TRUE(status.ok) << status.reason;
    EXPECT_EQ(elsewhere.Read("victim"), "their log\n");
    EXPECT_EQ(folder.Read("DEFAULT.DAT"), "2\r\n1\r\n0\r\n");
    EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(folder.path() / "DEFAULT.DAT")));
    const std::set<std::string> left = {"DEFAULT.DAT", planted};
    EXPECT_EQ(NamesIn(folder.path()), left);  // no new file left behind
  }
}

// Runs `operation` in a child process after `prepare` has set it up there (lowered a limit,
// dropped privileges), and hands back what the operation returned. `prepare` returns an empty
// string, or why it could not be done.
FileStatus InChild(const std::function<std::string()>& prepare,
                   const std::function<FileStatus()>& operation, std::string& notPrepared) {
  int channel[2];
  if (pipe(channel) != 0) return FileStatus::Failed(std::string("pipe: ") + std::strerror(errno));
  const pid_t child = fork();
  if (child < 0) {
    close(channel[0]);
    close(channel[1]);
    return FileStatus::Failed(std::string("fork: ") + std::strerror(errno));
  }
  if (child == 0) {
    close(channel[0]);
    const std::string why = prepare();
    std::string message;
    if (!why.empty()) {
      message = "P" + why;
    } else {
      const FileStatus status = operation();
      message = (status.ok ? "1" : "0") + status.reason;
    }
    (void)!write(channel[1], message.data(), message.size());
    _exit(0);
  }
  close(channel[1]);
  std::string message;
  char buffer[256];
  for (ssize_t n; (n = read(channel[0], buffer, sizeof buffer)) > 0;) message.append(buffer, n);
  close(channel[0]);
  int wstatus = 0;
  waitpid(child, &wstatus, 0);
  if (message.empty()) return FileStatus::Failed("the child process ended without an answer");
  if (message[0] == 'P') {
    notPrepared = message.substr(1);
    return FileStatus::Failed("not prepared");
  }
  return message[0] == '1' ? FileStatus::Ok() : FileStatus::Failed(message.substr(1));
}

// Root writes whatever the permission bits say, so the write protection of a folder is tried
// as the unprivileged user nobody, as a shared machine would run KORVAL.
std::string BecomeUnprivileged() {
  if (geteuid() != 0) return "";
  if (setgroups(0, nullptr) != 0 || setgid(65534) != 0 || setuid(65534) != 0) {
    return std::string("cannot become nobody: ") + std::strerror(errno);
  }
  return "";
}

// A file size limit of 0 bytes fails the first write, after the new file has been created.
std::string LimitFilesToNothing() {
  signal(SIGXFSZ, SIG_IGN);
  rlimit limit{};
  getrlimit(RLIMIT_FSIZE, &limit);
  limit.rlim_cur = 0;
  if (setrlimit(RLIMIT_FSIZE, &limit) != 0) return std::strerror(errno);
  return "";
}

TEST(DiskFileStore, AFailedSaveKeepsTheOldFileAndLeavesNoNewOne) {
  struct Case {
    const char* name;
    unsigned folderMode;
    std::function<std::string()> prepare;
    const char* reason;
  } cases[] = {
      {"a folder no one may write in", 0555, BecomeUnprivileged, "Permission denied"},
      {"a file size limit of 0 bytes", 0755, LimitFilesToNothing, "File too large"},
  };
  std::string skipped;  // a fault this machine cannot make, and why
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TempDirectory folder;
    folder.Write("DEFAULT.DAT", "2\r\n2\r\n1\r\n");
    fs::permissions(folder.path() / "DEFAULT.DAT", fs::perms(0644));
    fs::permissions(folder.path(), fs::perms(c.folderMode));
    DiskFileStore files(folder.path());

    std::string notPrepared;
    const FileStatus status = InChild(
        c.prepare, [&] { return files.Replace("DEFAULT.DAT", "1\r\n1\r\n0\r\n"); }, notPrepared);

    fs::permissions(folder.path(), fs::perms(0755));
    if (!notPrepared.empty()) {
      skipped += std::string(c.name) + ": " + notPrepared + "; ";
      continue;
    }
    EXPECT_FALSE(status.ok);
    EXPECT_EQ(status.reason, c.reason);
    EXPECT_EQ(folder.Read("DEFAULT.DAT"), "2\r\n2\r\n1\r\n");
    EXPECT_EQ(NamesIn(folder.path()), std::set<std::string>{"DEFAULT.DAT"});
  }
  if (!skipped.empty()) GTEST_SKIP() << skipped;
}

TEST(DiskFileStore, ASavedFileHasThePermissionsOfANewFile) {
  struct Case {
    mode_t umask;
    unsigned mode;
  } cases[] = {{022, 0644}, {027, 0640}, {077, 0600}, {002, 0644}, {0, 0644}};
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << "umask 0" << std::oct << c.umask);
    for (const bool existing : {false, true}) {
      TempDirectory folder;
      if (existing) {
        folder.Write("DEFAULT.DAT", "1\r\n1\r\n0\r\n");
        fs::permissions(folder.path() / "DEFAULT.DAT", fs::perms(0600));
      }
      DiskFileStore files(folder.path());
      const mode_t previous = umask(c.umask);
      const FileStatus status = files.Replace("DEFAULT.DAT", "1\r\n2\r\n0\r\n");
      umask(previous);
      ASSERT_TRUE(status.ok) << status.reason;
      struct stat info {};
      ASSERT_EQ(stat((folder.path() / "DEFAULT.DAT").c_str(), &info), 0);
      EXPECT_EQ(info.st_mode & 07777, c.mode)
          << std::oct << (info.st_mode & 07777) << (existing ? " over a 0600 file" : "");
    }
  }
}

TEST(DiskFileStore, WhatIsNotARegularFileIsRefusedAtOnce) {
  struct Kind {
    const char* name;
    std::function<void(const fs::path& folder, const fs::path& at)> make;
  } kinds[] = {
      {"a pipe",
       [](const fs::path&, const fs::path& at) { ASSERT_EQ(mkfifo(at.c_str(), 0666), 0); }},
      {"a folder", [](const fs::path&, const fs::path& at) { fs::create_directory(at); }},
      {"a link to a pipe",
       [](const fs::path& folder, const fs::path& at) {
         ASSERT_EQ(mkfifo((folder / "pipe").c_str(), 0666), 0);
         fs::create_symlink("pipe", at);
       }},
      {"a link to a device",
       [](const fs::path&, const fs::path& at) { fs::create_symlink("/dev/null", at); }},
  };
  for (const Kind& kind : kinds) {
    for (const std::string_view name : {kSettingsFileName, kResultsFileName}) {
      TempDirectory folder;
      const fs::path at = folder.path() / name;
      kind.make(folder.path(), at);
      const fs::file_type before = fs::symlink_status(at).type();
      const std::set<std::string> namesBefore = NamesIn(folder.path());
      DiskFileStore files(folder.path());
      for (const testing::FileOperation& operation : testing::EveryFileOperation()) {
        const std::string what =
            std::string(operation.name) + " of " + kind.name + " as " + std::string(name);
        SCOPED_TRACE(what);
        const HangGuard guard(what);
        const FileStatus status = operation.run(files, name);
        EXPECT_FALSE(status.ok);
        EXPECT_EQ(status.reason, "not a regular file");
        EXPECT_FALSE(status.notFound);
        EXPECT_EQ(fs::symlink_status(at).type(), before);  // left standing as it was
        EXPECT_EQ(NamesIn(folder.path()), namesBefore);
      }
      if (fs::is_directory(fs::symlink_status(at))) {
        EXPECT_TRUE(fs::is_empty(at));
      }
    }
  }
}

TEST(DiskFileStore, FollowsALinkTheUserMadeToAFileElsewhere) {
  // MIXDAT.OUT pointed at a USB stick before it holds the file, DEFAULT.DAT at a shared copy.
  TempDirectory folder, stick;
  stick.Write("DEFAULT.DAT", "2\r\n1\r\n1\r\n");
  fs::create_symlink(stick.path() / "MIXDAT.OUT", folder.path() / "MIXDAT.OUT");
  fs::create_symlink(stick.path() / "DEFAULT.DAT", folder.path() / "DEFAULT.DAT");
  DiskFileStore files(folder.path());

  ASSERT_TRUE(files.Truncate(kResultsFileName).ok);
  ASSERT_TRUE(files.Append(kResultsFileName, "banner\r\n", false).ok);
  ASSERT_TRUE(files.Append(kResultsFileName, "report\r\n", false).ok);
  std::string results, settings;
  ASSERT_TRUE(files.Read(kResultsFileName, results).ok);
  ASSERT_TRUE(files.Read(kSettingsFileName, settings).ok);

  EXPECT_EQ(results, "banner\r\nreport\r\n");
  EXPECT_EQ(stick.Read("MIXDAT.OUT"), "banner\r\nreport\r\n");
  EXPECT_EQ(settings, "2\r\n1\r\n1\r\n");
  EXPECT_TRUE(fs::is_symlink(folder.path() / "MIXDAT.OUT"));
  ASSERT_TRUE(files.Truncate(kResultsFileName).ok);
  EXPECT_EQ(stick.Read("MIXDAT.OUT"), "");
}

}  // namespace
}  // namespace korval::shell
