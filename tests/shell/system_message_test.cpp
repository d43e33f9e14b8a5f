// The reason a Windows file error shows, chosen from the system's texts: the user's language
// where the console's code page 437 shows it, English where it does not, the number and a
// short name where Windows has no English text installed. Needs no Windows.
#include "shell/system_message.h"

#include <gtest/gtest.h>

#include <string>

#ifdef _WIN32
#include <windows.h>
#endif

namespace korval::shell {
namespace {

// Error numbers as winerror.h has them.
constexpr unsigned long kFileNotFound = 2;
constexpr unsigned long kAccessDenied = 5;
constexpr unsigned long kSharingViolation = 32;
constexpr unsigned long kDiskFull = 112;
constexpr unsigned long kUnnamed = 1234;  // ERROR_PORT_UNREACHABLE, no file store meets it
#ifdef _WIN32
static_assert(kFileNotFound == ERROR_FILE_NOT_FOUND && kAccessDenied == ERROR_ACCESS_DENIED &&
              kSharingViolation == ERROR_SHARING_VIOLATION && kDiskFull == ERROR_DISK_FULL &&
              kUnnamed == ERROR_PORT_UNREACHABLE);
#endif

TEST(SystemMessage, TheUsersLanguageWhereTheConsoleShowsItElseEnglishElseTheNumber) {
  struct Case {
    const char* name;
    unsigned long code;
    std::u16string local;
    std::u16string english;
    std::string shown;
  } cases[] = {
      {"English: the line end and the full stop go", kFileNotFound,
       u"The system cannot find the file specified.\r\n",
       u"The system cannot find the file specified.\r\n",
       "The system cannot find the file specified"},
      // è is code 138 of code page 437, é code 130.
      {"French, all of it in code page 437", kAccessDenied, u"Accès refusé.\r\n",
       u"Access is denied.\r\n", "Acc\x8As refus\x82"},
      {"Russian: English in its place", kAccessDenied, u"Отказано в доступе.\r\n",
       u"Access is denied.\r\n", "Access is denied"},
      {"Japanese without English installed: the number and its name", kSharingViolation,
       u"プロセスはファイルにアクセスできません。\r\n", u"", "system error 32 (sharing violation)"},
      {"one character the console lacks is enough for English", kDiskFull,
       u"L’espace disque est insuffisant.\r\n", u"There is not enough space on the disk.\r\n",
       "There is not enough space on the disk"},
      {"a text over two lines comes on one", kSharingViolation,
       u"The process cannot access the file because\r\nit is being used by another process.\r\n",
       u"", "The process cannot access the file because it is being used by another process"},
      {"no text at all, in no language", kDiskFull, u"", u"", "system error 112 (disk full)"},
      {"blanks and full stops alone are no text", kFileNotFound, u" . .\r\n", u"",
       "system error 2 (file not found)"},
      {"a code without a short name: the number alone", kUnnamed, u"Отказ.\r\n", u"",
       "system error 1234"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(ReadableSystemMessage(c.code, c.local, c.english), c.shown) << "case " << c.name;
  }
}

}  // namespace
}  // namespace korval::shell
