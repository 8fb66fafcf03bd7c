// Byte streams of the class library.
//
// TStream is the abstract sequential and seekable byte stream: Read and Write
// move up to the given number of bytes and report how many moved; ReadBuffer
// and WriteBuffer insist on all of them and raise EReadError / EWriteError
// otherwise. Position and Size are expressed through Seek. The concrete
// streams are TMemoryStream and TStringStream (memory_stream.h) and
// TFileStream (file_stream.h).
//
// ReadComponent and WriteComponent read and write a whole component stream
// ("TPF0" signature, the component, its properties and children) with a
// TReader or TWriter.
#pragma once

#include <cstdint>
#include <string>

#include "platform/classes/component.h"

enum TSeekOrigin { soBeginning, soCurrent, soEnd };

class TStream : public TObject {
 public:
  ZELKOVA_CLASS_NAME(TStream)

  // Reads at most count bytes; returns how many were read (0 at the end).
  virtual int64_t Read(void* buffer, int64_t count) = 0;
  // Writes at most count bytes; returns how many were written.
  virtual int64_t Write(const void* buffer, int64_t count) = 0;
  // Moves the position; returns the new position from the beginning.
  virtual int64_t Seek(int64_t offset, TSeekOrigin origin) = 0;

  int64_t Position();
  void SetPosition(int64_t position);
  virtual int64_t Size();
  // Truncates or extends the stream; raises EStreamError where impossible.
  virtual void SetSize(int64_t size);
  // Size() - Position(): the bytes a reader may still expect.
  int64_t Remaining();

  // Read or write exactly count bytes or raise EReadError / EWriteError.
  void ReadBuffer(void* buffer, int64_t count);
  void WriteBuffer(const void* buffer, int64_t count);
  // Copies count bytes from source (the whole of source from its start when
  // count is 0); returns the bytes copied.
  int64_t CopyFrom(TStream& source, int64_t count);

  // Reads a component stream at the current position into instance, or into
  // a new component of the stored class when instance is nullptr.
  TComponent* ReadComponent(TComponent* instance);
  // Writes instance as a component stream at the current position.
  void WriteComponent(TComponent* instance);
};
