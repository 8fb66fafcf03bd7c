/*
 * Checks the edges of the stream classes: positions beyond the end, reads that come up short, and
 * files that cannot be opened or created.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "platform/classes/exceptions.h"
#include "platform/classes/file_stream.h"
#include "platform/classes/memory_stream.h"

namespace {

TEST(MemoryStream, WritingPastTheEndFillsTheGapWithZeros) {
  TMemoryStream stream;
  stream.SetPosition(3);
  stream.WriteBuffer("A", 1);
  EXPECT_EQ(stream.Bytes(), (std::vector<uint8_t>{0, 0, 0, 'A'}));
  EXPECT_EQ(stream.Position(), 4);
  // The size is 4, so two back from the end is 2.
  EXPECT_EQ(stream.Seek(-2, soEnd), 2);
  EXPECT_THROW(stream.Seek(-1, soBeginning), EStreamError);
}

TEST(MemoryStream, ShortReadBufferIsAReadErrorAndReadReportsWhatItGot) {
  TMemoryStream stream(std::vector<uint8_t>{1, 2, 3});
  char buffer[8];
  EXPECT_EQ(stream.Read(buffer, 8), 3);
  stream.SetPosition(1);
  // From position 1 only two bytes remain. Read would return 2, but ReadBuffer takes anything less
  // than the full count as an error.
  EXPECT_THROW(stream.ReadBuffer(buffer, 3), EReadError);
}

TEST(FileStream, CreatesReadsAndReportsMissingFiles) {
  const std::string path =
      (std::filesystem::temp_directory_path() / "zelkova-stream-test.bin").string();
  { TMemoryStream(std::vector<uint8_t>{'T', 'P', 'F', '0'}).SaveToFile(path); }
  TMemoryStream back;
  back.LoadFromFile(path);
  EXPECT_EQ(back.Size(), 4);
  std::filesystem::remove(path);
  // The path was valid until the removal above, so a missing file is the only thing tested here.
  EXPECT_THROW(TFileStream(path, fmOpenRead), EFOpenError);
  EXPECT_THROW(TFileStream("/nonexistent-dir/x", fmCreate), EFCreateError);
}

}  // namespace
