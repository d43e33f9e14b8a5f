// DiskFileStore on Windows, through the Win32 file calls. Every byte is written as given
// (no text mode: the files' CR LF stay CR LF), a save is a new file renamed over the old one
// as on POSIX, and a failure is named with the system's own message, in a language the
// console can show.
#include <windows.h>

// After <windows.h>, which it needs.
#include <bcrypt.h>

#include <string>
#include <utility>

#include "shell/disk_file_parts.h"
#include "shell/file_store.h"
#include "shell/system_message.h"

namespace korval::shell {
namespace {

using disk::kNotRegular;

// Every other program may read, write, rename or delete the file while KORVAL has it open,
// as on POSIX: KORVAL holds a file only for the one operation.
constexpr DWORD kShareAll = FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE;

// The system's text for `code` in `language` (0: the user's), empty when it has none.
std::u16string SystemText(DWORD code, DWORD language) {
  wchar_t* text = nullptr;
  const DWORD length = FormatMessageW(
      FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS,
      nullptr, code, language, reinterpret_cast<wchar_t*>(&text), 0, nullptr);
  std::u16string message;
  if (length > 0 && text != nullptr) message.assign(text, text + length);
  if (text != nullptr) LocalFree(text);
  return message;
}

// The system's message for `code` as the screen can show it: in the user's language where
// code page 437 holds it, else in English. Without the line end and the full stop Windows
// puts after it, so that " DEFAULT.DAT: " and the message read as on POSIX, where the C
// library's text has neither.
std::string SystemMessage(DWORD code) {
  return ReadableSystemMessage(code, SystemText(code, 0),
                               SystemText(code, MAKELANGID(LANG_ENGLISH, SUBLANG_ENGLISH_US)));
}

bool IsMissing(DWORD code) { return code == ERROR_FILE_NOT_FOUND || code == ERROR_PATH_NOT_FOUND; }

FileStatus FromCode(DWORD code) { return FileStatus::Failed(SystemMessage(code), IsMissing(code)); }
FileStatus FromLastError() { return FromCode(GetLastError()); }

// A handle closed when it goes out of scope, for the paths that give up.
class Handle {
 public:
  explicit Handle(HANDLE handle = INVALID_HANDLE_VALUE) : handle_(handle) {}
  ~Handle() {
    if (valid()) CloseHandle(handle_);
  }
  Handle(const Handle&) = delete;
  Handle& operator=(const Handle&) = delete;
  HANDLE get() const { return handle_; }
  bool valid() const { return handle_ != INVALID_HANDLE_VALUE; }
  void Swap(Handle& other) { std::swap(handle_, other.handle_); }
  // Closes now, where a failing close must be told.
  bool Close() {
    const HANDLE handle = std::exchange(handle_, INVALID_HANDLE_VALUE);
    return CloseHandle(handle) != 0;
  }

 private:
  HANDLE handle_;
};

bool IsFolder(const std::filesystem::path& path) {
  const DWORD attributes = GetFileAttributesW(path.c_str());
  return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY) != 0;
}

// Opens one of the program's files. A link is followed, as on POSIX: the user may point
// MIXDAT.OUT at a USB stick. A folder at the name is refused before the open (opening one
// fails with "access denied", which would hide what it is), and what was opened is looked at
// again: a disk file and nothing else (not a console, a pipe or a device).
FileStatus OpenRegular(const std::filesystem::path& path, DWORD access, DWORD disposition,
                       Handle& file) {
  if (IsFolder(path)) return FileStatus::Failed(kNotRegular);
  Handle opened(CreateFileW(path.c_str(), access, kShareAll, nullptr, disposition,
                            FILE_ATTRIBUTE_NORMAL, nullptr));
  if (!opened.valid()) {
    const DWORD code = GetLastError();
    if (code == ERROR_ACCESS_DENIED && IsFolder(path)) return FileStatus::Failed(kNotRegular);
    return FromCode(code);
  }
  BY_HANDLE_FILE_INFORMATION info;
  if (GetFileType(opened.get()) != FILE_TYPE_DISK ||
      (GetFileInformationByHandle(opened.get(), &info) &&
       (info.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) != 0)) {
    return FileStatus::Failed(kNotRegular);
  }
  file.Swap(opened);
  return FileStatus::Ok();
}

// Writes all of `data` to `file`, however the system splits it.
bool WriteAll(HANDLE file, std::string_view data) {
  while (!data.empty()) {
    const DWORD chunk = data.size() > 1u << 30 ? 1u << 30 : static_cast<DWORD>(data.size());
    DWORD written = 0;
    if (!WriteFile(file, data.data(), chunk, &written, nullptr)) return false;
    data.remove_prefix(written);
  }
  return true;
}

// 64 bits from the system's random source.
bool RandomBits(std::uint64_t& random) {
  return BCRYPT_SUCCESS(BCryptGenRandom(nullptr, reinterpret_cast<PUCHAR>(&random), sizeof random,
                                        BCRYPT_USE_SYSTEM_PREFERRED_RNG));
}

// Creates the new file of a save in `folder`, ours alone: CREATE_NEW fails on anything
// already at the name, a link someone planted included, so nothing is ever opened through
// one; no other program may open it until it is closed. It takes the access a new file gets
// in the folder.
FileStatus CreateTemporary(const std::filesystem::path& folder, std::string_view target,
                           std::filesystem::path& path, Handle& file) {
  DWORD code = ERROR_FILE_EXISTS;
  for (int attempt = 0; attempt < disk::kTemporaryAttempts; ++attempt) {
    std::uint64_t random = 0;
    if (!RandomBits(random)) return FileStatus::Failed("no random numbers from the system");
    path = folder / disk::TemporaryName(target, random);
    Handle created(CreateFileW(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW,
                               FILE_ATTRIBUTE_NORMAL, nullptr));
    if (created.valid()) {
      file.Swap(created);
      return FileStatus::Ok();
    }
    code = GetLastError();
    if (code != ERROR_FILE_EXISTS && code != ERROR_ALREADY_EXISTS) break;
  }
  return FromCode(code);
}

}  // namespace

FileStatus DiskFileStore::Read(std::string_view name, std::string& content) {
  Handle file;
  if (FileStatus opened = OpenRegular(PathOf(name), GENERIC_READ, OPEN_EXISTING, file);
      !opened.ok) {
    return opened;
  }
  content.clear();
  char buffer[8192];
  for (;;) {
    DWORD got = 0;
    if (!ReadFile(file.get(), buffer, sizeof buffer, &got, nullptr)) return FromLastError();
    if (got == 0) break;
    content.append(buffer, got);
  }
  return FileStatus::Ok();
}

FileStatus DiskFileStore::Append(std::string_view name, std::string_view data, bool create) {
  // Append access alone: every write lands at the end, whoever else writes to the file.
  Handle file;
  if (FileStatus opened = OpenRegular(PathOf(name), FILE_APPEND_DATA | SYNCHRONIZE,
                                      create ? OPEN_ALWAYS : OPEN_EXISTING, file);
      !opened.ok) {
    return opened;
  }
  if (!WriteAll(file.get(), data)) return FromLastError();
  if (!file.Close()) return FromLastError();
  return FileStatus::Ok();
}

FileStatus DiskFileStore::Truncate(std::string_view name) {
  // Opened without emptying (OPEN_ALWAYS), and emptied only once it is known to be a file.
  Handle file;
  if (FileStatus opened = OpenRegular(PathOf(name), GENERIC_WRITE, OPEN_ALWAYS, file); !opened.ok) {
    return opened;
  }
  if (!SetEndOfFile(file.get())) return FromLastError();
  if (!file.Close()) return FromLastError();
  return FileStatus::Ok();
}

FileStatus DiskFileStore::Replace(std::string_view name, std::string_view data) {
  const std::filesystem::path where = directory_.empty() ? std::filesystem::path(".") : directory_;
  const std::filesystem::path target = where / name;
  // A folder at the name stays: the save is refused. A link there is replaced by the file,
  // as on POSIX, and what it points at is left alone.
  if (IsFolder(target)) return FileStatus::Failed(kNotRegular);
  std::filesystem::path temporary;
  Handle file;
  if (FileStatus created = CreateTemporary(where, name, temporary, file); !created.ok) {
    return created;
  }
  // From here on a failure removes the new file, and the old one stands untouched.
  const auto abandon = [&](DWORD code) {
    if (file.valid()) file.Close();
    DeleteFileW(temporary.c_str());
    return FromCode(code);
  };
  if (!WriteAll(file.get(), data) || !FlushFileBuffers(file.get())) return abandon(GetLastError());
  if (!file.Close()) return abandon(GetLastError());
  // The rename of POSIX: the new file takes the old one's place in one step, with the access
  // of a new file (ReplaceFileW would carry the old file's over). Write-through: the call
  // returns once the move is on the disk, which is what syncing the folder does on POSIX.
  if (!MoveFileExW(temporary.c_str(), target.c_str(),
                   MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH)) {
    const DWORD code = GetLastError();
    if (IsFolder(target)) {
      DeleteFileW(temporary.c_str());
      return FileStatus::Failed(kNotRegular);
    }
    return abandon(code);
  }
  return FileStatus::Ok();
}

}  // namespace korval::shell
