// DiskFileStore on POSIX systems, through the system's file calls.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <utility>

#include "shell/disk_file_parts.h"
#include "shell/file_store.h"

namespace korval::shell {
namespace {

using disk::kNotRegular;

FileStatus FromErrno() { return FileStatus::Failed(std::strerror(errno), errno == ENOENT); }

// What an open that failed says. A folder in place of the file (EISDIR), or a pipe with no
// one reading it (ENXIO, from the non-blocking open for writing), is named for what it is.
FileStatus OpenFailure() {
  if (errno == EISDIR || errno == ENXIO) return FileStatus::Failed(kNotRegular);
  return FromErrno();
}

// A descriptor closed when it goes out of scope, for the paths that give up.
class Descriptor {
 public:
  explicit Descriptor(int fd = -1) : fd_(fd) {}
  ~Descriptor() {
    if (fd_ >= 0) ::close(fd_);
  }
  Descriptor(const Descriptor&) = delete;
  Descriptor& operator=(const Descriptor&) = delete;
  int get() const { return fd_; }
  bool valid() const { return fd_ >= 0; }
  void Swap(Descriptor& other) { std::swap(fd_, other.fd_); }
  // Closes now, where a failing close must be told: the last write may show only there.
  bool Close() {
    const int fd = fd_;
    fd_ = -1;
    return ::close(fd) == 0;
  }

 private:
  int fd_;
};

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

// Opens one of the program's files for reading or writing. A link is followed: the user may
// point MIXDAT.OUT at a USB stick or DEFAULT.DAT at a shared copy. Anything but a regular file
// is refused, and never in a way that can block: a pipe opened for reading waits for a writer,
// one opened for writing waits for a reader, and opening a device can act on it (a serial
// line raises its control lines). So what stands at the name is looked at first, the open is
// non-blocking in case it changed meanwhile, and what was opened is looked at again.
FileStatus OpenRegular(const std::filesystem::path& path, int flags, Descriptor& file) {
  struct stat info {};
  if (::stat(path.c_str(), &info) == 0 && !S_ISREG(info.st_mode)) {
    return FileStatus::Failed(kNotRegular);
  }
  Descriptor fd(::open(path.c_str(), flags | O_NONBLOCK | O_NOCTTY | O_CLOEXEC, 0644));
  if (!fd.valid()) return OpenFailure();
  if (::fstat(fd.get(), &info) != 0) return FromErrno();
  if (!S_ISREG(info.st_mode)) return FileStatus::Failed(kNotRegular);
  // A regular file ignores O_NONBLOCK; it is cleared all the same, so that every read and
  // write after this one is a plain one.
  const int status = ::fcntl(fd.get(), F_GETFL);
  if (status < 0 || ::fcntl(fd.get(), F_SETFL, status & ~O_NONBLOCK) != 0) return FromErrno();
  file.Swap(fd);
  return FileStatus::Ok();
}

// The name of a new file for a save (disk::TemporaryName), from the system's random source.
// getentropy fills all of it or fails, and is there wherever the program runs: the C
// libraries of Linux and the BSDs, and Emscripten's, which draws on the browser's crypto.
bool TemporaryName(std::string_view target, std::string& name) {
  unsigned char bytes[8];
  if (::getentropy(bytes, sizeof bytes) != 0) return false;
  std::uint64_t random = 0;
  for (const unsigned char byte : bytes) random = random << 8 | byte;
  name = disk::TemporaryName(target, random);
  return true;
}

// Creates the new file of a save in `folder`, ours alone: exclusively, so that nothing already
// at the name (a file, or a link someone planted) is opened, and links are never followed. The
// mode is the one a new DEFAULT.DAT would get, 0644 less the umask (or as the folder's
// default access list says), since the system applies those at creation.
FileStatus CreateTemporary(int folder, std::string_view target, std::string& name,
                           Descriptor& file) {
  for (int attempt = 0; attempt < disk::kTemporaryAttempts; ++attempt) {
    if (!TemporaryName(target, name)) return FromErrno();
    Descriptor fd(::openat(folder, name.c_str(),
                           O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_NOCTTY | O_CLOEXEC, 0644));
    if (fd.valid()) {
      file.Swap(fd);
      return FileStatus::Ok();
    }
    if (errno != EEXIST) return FromErrno();
  }
  return FromErrno();
}

}  // namespace

FileStatus DiskFileStore::Read(std::string_view name, std::string& content) {
  Descriptor fd;
  if (FileStatus opened = OpenRegular(PathOf(name), O_RDONLY, fd); !opened.ok) return opened;
  content.clear();
  char buffer[8192];
  for (;;) {
    const ssize_t n = ::read(fd.get(), buffer, sizeof buffer);
    if (n < 0) {
      if (errno == EINTR) continue;
      return FromErrno();
    }
    if (n == 0) break;
    content.append(buffer, static_cast<size_t>(n));
  }
  return FileStatus::Ok();
}

FileStatus DiskFileStore::Append(std::string_view name, std::string_view data, bool create) {
  Descriptor fd;
  const int flags = O_WRONLY | O_APPEND | (create ? O_CREAT : 0);
  if (FileStatus opened = OpenRegular(PathOf(name), flags, fd); !opened.ok) return opened;
  if (!WriteAll(fd.get(), data)) return FromErrno();
  if (!fd.Close()) return FromErrno();
  return FileStatus::Ok();
}

FileStatus DiskFileStore::Truncate(std::string_view name) {
  // Emptied only once it is known to be a regular file.
  Descriptor fd;
  if (FileStatus opened = OpenRegular(PathOf(name), O_WRONLY | O_CREAT, fd); !opened.ok) {
    return opened;
  }
  if (::ftruncate(fd.get(), 0) != 0) return FromErrno();
  if (!fd.Close()) return FromErrno();
  return FileStatus::Ok();
}

FileStatus DiskFileStore::Replace(std::string_view name, std::string_view data) {
  const std::filesystem::path& where = directory_.empty() ? std::filesystem::path(".") : directory_;
  // The folder is opened first: every step below is taken in it, and it is synced after the
  // rename. A folder that cannot be opened leaves the file as it was.
  Descriptor folder(::open(where.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  if (!folder.valid()) return FromErrno();
  const std::string target(name);
  // A pipe, a device or a folder at the name stays: the save is refused. A link there is
  // replaced by the file, as the rename always did, and what it points at is left alone.
  struct stat info {};
  if (::fstatat(folder.get(), target.c_str(), &info, 0) == 0 && !S_ISREG(info.st_mode)) {
    return FileStatus::Failed(kNotRegular);
  }
  std::string temporary;
  Descriptor file;
  if (FileStatus created = CreateTemporary(folder.get(), target, temporary, file); !created.ok) {
    return created;
  }
  // From here on a failure removes the new file, and the old one stands untouched.
  const auto abandon = [&]() {
    const FileStatus status = FromErrno();
    ::unlinkat(folder.get(), temporary.c_str(), 0);
    return status;
  };
  if (!WriteAll(file.get(), data) || ::fsync(file.get()) != 0) return abandon();
  if (!file.Close()) return abandon();
  if (::renameat(folder.get(), temporary.c_str(), folder.get(), target.c_str()) != 0) {
    if (errno == EISDIR) {
      ::unlinkat(folder.get(), temporary.c_str(), 0);
      return FileStatus::Failed(kNotRegular);
    }
    return abandon();
  }
  // The rename is only on the disk once the folder is. A file system that cannot sync a
  // folder (EINVAL) gives no better way; the new settings are in place either way.
  if (::fsync(folder.get()) != 0 && errno != EINVAL) return FromErrno();
  return FileStatus::Ok();
}

}  // namespace korval::shell
