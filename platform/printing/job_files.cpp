/*
 * Turns a title into a file name and puts a finished PDF, with its sidecar if there is one, under
 * a free name in a folder. MovePdfIntoFolder opens the folder once and tries numbered names in
 * turn: it claims the sidecar's name, places the PDF by rename or copy, and only then fills the
 * sidecar. A name is claimed by the very call that creates the entry, not by a test beforehand, so
 * two processes printing the same title cannot both get it.
 */
#include "platform/printing/job_files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QDir>
#include <QFileInfo>
#include <cerrno>
#include <cstdio>
#include <cstring>

#include "platform/classes/exceptions.h"

namespace {

// Room for " (9999).json" within the usual 255-byte name limit.
constexpr size_t kMaxStemBytes = 200;
constexpr int kMaxCandidates = 9999;
constexpr size_t kCopyChunkBytes = 64 * 1024;

// UTF-8 continuation bytes have the form 10xxxxxx. In "é" (C3 A9), A9 & C0 is 80, a continuation,
// while C3 & C0 is C0, the start of a character.
bool IsUtf8Continuation(char c) { return (static_cast<unsigned char>(c) & 0xC0) == 0x80; }

std::string SystemError() { return std::strerror(errno); }

// A file descriptor, closed with the object.
class Descriptor {
 public:
  explicit Descriptor(int fd) : fd_(fd) {}
  ~Descriptor() {
    if (fd_ >= 0) ::close(fd_);
  }
  // A copy would close the same descriptor a second time.
  Descriptor(const Descriptor&) = delete;
  Descriptor& operator=(const Descriptor&) = delete;

  int Get() const { return fd_; }
  // Closes now, reporting whether the data reached the file.
  bool Close() {
    const int fd = fd_;
    // Cleared before the close, so that the destructor does not close the number again when it may
    // already belong to another file.
    fd_ = -1;
    return ::close(fd) == 0;
  }

 private:
  int fd_;
};

// The folder as a directory of its own: a link in its place, or anything
// else that is not a directory, is refused.
int OpenFolder(const std::string& folder) {
  const int flags = O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC;
  int fd = ::open(folder.c_str(), flags);
  if (fd < 0 && errno == ENOENT) {
    const QString path = QString::fromStdString(folder);
    // Only the parents go through mkpath; the last component is made by mkdir, where EEXIST means
    // that something else created it in the meantime.
    if (!QDir().mkpath(QFileInfo(path).path()) ||
        (::mkdir(folder.c_str(), 0777) != 0 && errno != EEXIST))
      throw EPrinter("Cannot make the folder " + folder +
                     " for the printed document: " + SystemError());
    // The same flags apply again, so a link that appeared since the first attempt is refused as
    // well.
    fd = ::open(folder.c_str(), flags);
  }
  if (fd < 0) {
    if (errno == ELOOP || errno == ENOTDIR)
      throw EPrinter("Cannot write the printed document into " + folder +
                     ": it is not a folder of its own (a link or a file has its name)");
    throw EPrinter("Cannot open the folder " + folder +
                   " for the printed document: " + SystemError());
  }
  return fd;
}

// Creates Name in the folder, failing when any entry has it (EEXIST).
int CreateExclusively(int folder, const std::string& name) {
  return ::openat(folder, name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
}

// A write may take only part of the data: if 40000 of 65536 bytes go out, the loop continues with
// the remaining 25536. An interrupted call is repeated, and a result of 0 counts as failure so
// that the loop cannot spin.
bool WriteAll(int fd, const char* data, size_t size) {
  while (size > 0) {
    const ssize_t written = ::write(fd, data, size);
    if (written < 0 && errno == EINTR) continue;
    if (written <= 0) return false;
    data += written;
    size -= size_t(written);
  }
  return true;
}

bool CopyContents(const std::string& source, int target) {
  Descriptor in(::open(source.c_str(), O_RDONLY | O_CLOEXEC));
  if (in.Get() < 0) return false;
  char buffer[kCopyChunkBytes];
  for (;;) {
    const ssize_t read = ::read(in.Get(), buffer, sizeof buffer);
    if (read < 0 && errno == EINTR) continue;
    if (read < 0) return false;
    if (read == 0) return true;
    if (!WriteAll(target, buffer, size_t(read))) return false;
  }
}

enum class Placed { Done, NameTaken };

// Puts Source into the folder as Name without replacing anything: a rename
// where the file systems allow it, else an exclusive copy.
Placed PlacePdf(const std::string& source, int folder, const std::string& name,
                const std::string& folderPath) {
  if (::renameat2(AT_FDCWD, source.c_str(), folder, name.c_str(), RENAME_NOREPLACE) == 0)
    return Placed::Done;
  if (errno == EEXIST) return Placed::NameTaken;
  // These three errors mean that a rename cannot do it here: the folder is on another file system,
  // or the file system or the kernel lacks the no-replace rename. They lead to the copy below;
  // other errors end the job's move.
  if (errno != EXDEV && errno != EINVAL && errno != ENOSYS)
    throw EPrinter("Cannot write the printed document into " + folderPath + ": " + SystemError());
  Descriptor target(CreateExclusively(folder, name));
  if (target.Get() < 0) {
    if (errno == EEXIST) return Placed::NameTaken;
    throw EPrinter("Cannot write the printed document into " + folderPath + ": " + SystemError());
  }
  // The close belongs to the test because some file systems report a failed write only then. The
  // source is unlinked only after both have succeeded, so a failed copy leaves the original in
  // place.
  if (!CopyContents(source, target.Get()) || !target.Close()) {
    // Read before unlinkat, which may overwrite errno.
    const std::string error = SystemError();
    ::unlinkat(folder, name.c_str(), 0);
    throw EPrinter("Cannot write the printed document into " + folderPath + ": " + error);
  }
  ::unlink(source.c_str());
  return Placed::Done;
}

}  // namespace

std::string JobFileStem(const std::string& title) {
  std::string stem;
  for (const char c : title) {
    const auto byte = static_cast<unsigned char>(c);
    // The comparison uses the unsigned byte: where char is signed, the bytes of non-ASCII
    // characters would be negative and count as control characters.
    const bool unsafe = c == '/' || c == '\\' || byte < 0x20 || byte == 0x7F;
    stem += unsafe ? '_' : c;
  }
  // A title of only dots and spaces gives npos here, which erases it all and leads to "Untitled".
  // "../a" has become ".._a" by now and ends as "_a".
  stem.erase(0, stem.find_first_not_of(". "));
  if (stem.size() > kMaxStemBytes) {
    // stem[cut] is the first byte to be dropped. If a three-byte character fills bytes 199 to 201,
    // byte 200 is a continuation, so the cut moves back to 199 and the whole character goes.
    size_t cut = kMaxStemBytes;
    while (cut > 0 && IsUtf8Continuation(stem[cut])) --cut;
    stem.resize(cut);
  }
  // Done after the cut, which can leave a space at the end.
  stem.erase(stem.find_last_not_of(' ') + 1);
  return stem.empty() ? "Untitled" : stem;
}

std::string MovePdfIntoFolder(const std::string& source, const std::string& folder,
                              const std::string& stem, const std::optional<SidecarFile>& sidecar) {
  const Descriptor dir(OpenFolder(folder));
  for (int n = 1; n <= kMaxCandidates; ++n) {
    const std::string name = n == 1 ? stem : stem + " (" + std::to_string(n) + ")";
    // The sidecar's name is taken first, so that both names are ours once
    // the PDF is in.
    std::optional<Descriptor> side;
    if (sidecar) {
      side.emplace(CreateExclusively(dir.Get(), name + sidecar->extension));
      if (side->Get() < 0) {
        if (errno == EEXIST) continue;
        throw EPrinter("Cannot write the job settings into " + folder + ": " + SystemError());
      }
    }
    auto dropSidecar = [&] {
      // Removes the still empty sidecar of a name that was not used, so that a failed or skipped
      // candidate leaves nothing behind.
      if (side) ::unlinkat(dir.Get(), (name + sidecar->extension).c_str(), 0);
    };
    Placed placed;
    try {
      placed = PlacePdf(source, dir.Get(), name + ".pdf", folder);
    } catch (...) {
      dropSidecar();
      throw;
    }
    // The sidecar's name was free but the PDF's was not, so both move on to the next number
    // together.
    if (placed == Placed::NameTaken) {
      dropSidecar();
      continue;
    }
    const std::string base =
        QDir(QString::fromStdString(folder)).filePath(QString::fromStdString(name)).toStdString();
    if (side &&
        (!WriteAll(side->Get(), sidecar->text.data(), sidecar->text.size()) || !side->Close()))
      throw EPrinter("Cannot write the job settings " + base + sidecar->extension + ": " +
                     SystemError());
    return base;
  }
  throw EPrinter("Too many documents named \"" + stem + "\" in " + folder);
}
