// A stream over a file of the file system.
//
// The mode says how the file is opened: fmCreate creates or truncates it for
// reading and writing, fmOpenRead opens an existing file read-only,
// fmOpenWrite and fmOpenReadWrite an existing file for writing. A file that
// cannot be created raises EFCreateError, one that cannot be opened
// EFOpenError; both name the path and the system's reason. A stream can also
// take over an open descriptor (standard input or output), named for messages.
// A failed read raises EReadError and a failed write EWriteError, with the
// reason; Close reports what the system says when the file is closed (written
// data may fail only then), while the destructor closes quietly.
#pragma once

#include <cstdint>
#include <string>

#include "platform/classes/stream.h"

enum TFileMode { fmCreate, fmOpenRead, fmOpenWrite, fmOpenReadWrite };

class TFileStream : public TStream {
 public:
  ZELKOVA_CLASS_NAME(TFileStream)

  TFileStream(const std::string& path, TFileMode mode);
  // Owns descriptor from now on and closes it.
  TFileStream(int descriptor, const std::string& name);
  ~TFileStream() override;
  TFileStream(const TFileStream&) = delete;
  TFileStream& operator=(const TFileStream&) = delete;

  int64_t Read(void* buffer, int64_t count) override;
  int64_t Write(const void* buffer, int64_t count) override;
  int64_t Seek(int64_t offset, TSeekOrigin origin) override;
  void SetSize(int64_t size) override;
  // Closes the file; raises EWriteError when closing fails.
  void Close();

  const std::string& FileName() const { return path_; }

 private:
  std::string path_;
  int fd_ = -1;
};
