// A stream over a file of the file system.
//
// The mode says how the file is opened: fmCreate creates or truncates it for
// reading and writing, fmOpenRead opens an existing file read-only,
// fmOpenWrite and fmOpenReadWrite an existing file for writing. A file that
// cannot be created raises EFCreateError, one that cannot be opened
// EFOpenError; both name the path and the system's reason.
#pragma once

#include <cstdint>
#include <string>

#include "platform/classes/stream.h"

enum TFileMode { fmCreate, fmOpenRead, fmOpenWrite, fmOpenReadWrite };

class TFileStream : public TStream {
 public:
  ZELKOVA_CLASS_NAME(TFileStream)

  TFileStream(const std::string& path, TFileMode mode);
  ~TFileStream() override;
  TFileStream(const TFileStream&) = delete;
  TFileStream& operator=(const TFileStream&) = delete;

  int64_t Read(void* buffer, int64_t count) override;
  int64_t Write(const void* buffer, int64_t count) override;
  int64_t Seek(int64_t offset, TSeekOrigin origin) override;
  void SetSize(int64_t size) override;

  const std::string& FileName() const { return path_; }

 private:
  std::string path_;
  int fd_ = -1;
};
