/*
 * Turns stream calls into POSIX system calls on one descriptor, and their failures into exceptions
 * that carry the file's name and the text for errno. The descriptor comes from opening a path or
 * from the caller; either way this object closes it, through Close or else in the destructor.
 * Reads, writes and seeks share the offset that the system keeps for the descriptor, so no
 * position is stored here.
 */
#include "platform/classes/file_stream.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "platform/classes/exceptions.h"

namespace {

std::string Reason() { return std::strerror(errno); }

int OpenFlags(TFileMode mode) {
  switch (mode) {
    case fmCreate:
      return O_RDWR | O_CREAT | O_TRUNC;
    case fmOpenRead:
      return O_RDONLY;
    case fmOpenWrite:
      return O_WRONLY;
    case fmOpenReadWrite:
      return O_RDWR;
  }
  return O_RDONLY;
}

}  // namespace

TFileStream::TFileStream(const std::string& path, TFileMode mode) : path_(path) {
  // O_CLOEXEC keeps the descriptor from passing to a program started with exec. The 0644
  // permissions count only when O_CREAT makes a new file, and the umask may reduce them.
  fd_ = ::open(path.c_str(), OpenFlags(mode) | O_CLOEXEC, 0644);
  if (fd_ < 0) {
    if (mode == fmCreate) throw EFCreateError("Cannot create file \"" + path + "\": " + Reason());
    throw EFOpenError("Cannot open file \"" + path + "\": " + Reason());
  }
}

TFileStream::TFileStream(int descriptor, const std::string& name) : path_(name), fd_(descriptor) {}

TFileStream::~TFileStream() {
  if (fd_ >= 0) ::close(fd_);
}

void TFileStream::Close() {
  const int fd = fd_;
  // Cleared before the call, so that the destructor does not close the same number again when
  // closing fails and this throws.
  fd_ = -1;
  if (::close(fd) != 0) throw EWriteError("Cannot close file \"" + path_ + "\": " + Reason());
}

int64_t TFileStream::Read(void* buffer, int64_t count) {
  int64_t done = 0;
  while (done < count) {
    const ssize_t n = ::read(fd_, static_cast<char*>(buffer) + done, size_t(count - done));
    // A signal interrupted the call before any byte was moved, so it is simply repeated.
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) throw EReadError("Cannot read file \"" + path_ + "\": " + Reason());
    // End of file: the caller gets the shorter count, not an error.
    if (n == 0) break;
    done += n;
  }
  return done;
}

int64_t TFileStream::Write(const void* buffer, int64_t count) {
  int64_t done = 0;
  while (done < count) {
    const ssize_t n = ::write(fd_, static_cast<const char*>(buffer) + done, size_t(count - done));
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) throw EWriteError("Cannot write file \"" + path_ + "\": " + Reason());
    if (n == 0) break;
    done += n;
  }
  return done;
}

int64_t TFileStream::Seek(int64_t offset, TSeekOrigin origin) {
  const int whence = origin == soBeginning ? SEEK_SET : origin == soCurrent ? SEEK_CUR : SEEK_END;
  const off_t position = ::lseek(fd_, off_t(offset), whence);
  if (position < 0) throw EStreamError("Cannot seek in file \"" + path_ + "\": " + Reason());
  return position;
}

void TFileStream::SetSize(int64_t size) {
  if (::ftruncate(fd_, off_t(size)) != 0)
    throw EStreamError("Cannot resize file \"" + path_ + "\": " + Reason());
}
