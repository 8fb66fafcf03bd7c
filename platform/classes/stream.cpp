/*
 * Builds the convenience calls of a stream on the virtual Read, Write and Seek. Position and Size
 * are found by seeking, and the Buffer calls turn a short transfer into an exception, which
 * CopyFrom relies on to stop.
 */
#include "platform/classes/stream.h"

#include <algorithm>
#include <vector>

#include "platform/classes/exceptions.h"

int64_t TStream::Position() { return Seek(0, soCurrent); }

void TStream::SetPosition(int64_t position) { Seek(position, soBeginning); }

// Seeks to the end and back, so the caller's position is kept.
int64_t TStream::Size() {
  const int64_t position = Seek(0, soCurrent);
  const int64_t size = Seek(0, soEnd);
  Seek(position, soBeginning);
  return size;
}

void TStream::SetSize(int64_t) { throw EStreamError(ClassName() + " cannot change its size"); }

int64_t TStream::Remaining() { return std::max<int64_t>(0, Size() - Position()); }

void TStream::ReadBuffer(void* buffer, int64_t count) {
  if (count <= 0) return;
  const int64_t start = Position();
  if (Read(buffer, count) != count)
    throw EReadError("Stream read error: " + std::to_string(count) + " bytes expected at offset " +
                     std::to_string(start) + ", the stream ends first");
}

void TStream::WriteBuffer(const void* buffer, int64_t count) {
  if (count <= 0) return;
  if (Write(buffer, count) != count)
    throw EWriteError("Stream write error: " + std::to_string(count) +
                      " bytes could not be written");
}

int64_t TStream::CopyFrom(TStream& source, int64_t count) {
  if (count == 0) {
    source.SetPosition(0);
    count = source.Size();
  }
  // The buffer holds at most 64 KB: 150000 bytes move as 65536, 65536 and 18928. An empty source
  // gives an empty buffer and the loop never runs.
  std::vector<char> chunk(size_t(std::min<int64_t>(count, 64 * 1024)));
  int64_t left = count;
  while (left > 0) {
    const int64_t n = std::min<int64_t>(left, int64_t(chunk.size()));
    source.ReadBuffer(chunk.data(), n);
    WriteBuffer(chunk.data(), n);
    left -= n;
  }
  return count;
}
