#include "shell/file_store.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace korval::shell {
namespace {

FileStatus FromErrno() { return FileStatus::Failed(std::strerror(errno), errno == ENOENT); }

// Writes all of `data` to `fd`, however the system splits it.
bool WriteAll(int fd, std::string_view data) {
  while (!data.empty()) {
    const ssize_t n = ::write(fd, data.data(), data.size());
    if (n < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    data.remove_prefix(static_cast<size_t>(n));
  }
  return true;
}

}  // namespace

FileStatus DiskFileStore::Read(std::string_view name, std::string& content) {
  const int fd = ::open(PathOf(name).c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return FromErrno();
  content.clear();
  char buffer[8192];
  for (;;) {
    const ssize_t n = ::read(fd, buffer, sizeof buffer);
    if (n < 0) {
      if (errno == EINTR) continue;
      const FileStatus status = FromErrno();
      ::close(fd);
      return status;
    }
    if (n == 0) break;
    content.append(buffer, static_cast<size_t>(n));
  }
  ::close(fd);
  return FileStatus::Ok();
}

FileStatus DiskFileStore::Append(std::string_view name, std::string_view data, bool create) {
  const int flags = O_WRONLY | O_APPEND | O_CLOEXEC | (create ? O_CREAT : 0);
  const int fd = ::open(PathOf(name).c_str(), flags, 0644);
  if (fd < 0) return FromErrno();
  if (!WriteAll(fd, data)) {
    const FileStatus status = FromErrno();
    ::close(fd);
    return status;
  }
  if (::close(fd) != 0) return FromErrno();
  return FileStatus::Ok();
}

FileStatus DiskFileStore::Truncate(std::string_view name) {
  const int fd = ::open(PathOf(name).c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  if (fd < 0) return FromErrno();
  if (::close(fd) != 0) return FromErrno();
  return FileStatus::Ok();
}

FileStatus DiskFileStore::Replace(std::string_view name, std::string_view data) {
  const std::filesystem::path target = PathOf(name);
  std::filesystem::path temporary = target;
  temporary += ".new";
  const int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  if (fd < 0) return FromErrno();
  if (!WriteAll(fd, data) || ::fsync(fd) != 0) {
    const FileStatus status = FromErrno();
    ::close(fd);
    ::unlink(temporary.c_str());
    return status;
  }
  if (::close(fd) != 0 || ::rename(temporary.c_str(), target.c_str()) != 0) {
    const FileStatus status = FromErrno();
    ::unlink(temporary.c_str());
    return status;
  }
  return FileStatus::Ok();
}

}  // namespace korval::shell
