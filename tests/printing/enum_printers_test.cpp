/*
 * Tests how printers are listed by EnumPrintersA and opened by name. Enumerate makes the size
 * query and the real call, then copies the records into a Listing; the other tests call the API
 * directly to see its return value, byte count and record count. Printers come from a JSON
 * description that must be installed before the first call.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "platform/printing/winspool.h"
#include "tests/printing/printer_env.h"

namespace {

constexpr DWORD kLocalAndConnected = PRINTER_ENUM_LOCAL | PRINTER_ENUM_CONNECTIONS;

// The vectors run in parallel, one entry per record. The names are copies, so a Listing outlives
// the buffer they were read from.
struct Listing {
  std::vector<std::string> names;
  std::vector<DWORD> attributes;
};

// The two-call pattern: the size first, then the records into a buffer of it.
Listing Enumerate() {
  DWORD needed = 0, count = 0;
  // The result is ignored because this call fails whenever there is a printer to list; only the
  // size matters.
  EnumPrintersA(kLocalAndConnected, nullptr, 4, nullptr, 0, &needed, &count);
  std::vector<uint8_t> buffer(needed);
  Listing listing;
  if (needed == 0) return listing;
  EXPECT_TRUE(
      EnumPrintersA(kLocalAndConnected, nullptr, 4, buffer.data(), needed, &needed, &count));
  for (DWORD i = 0; i < count; ++i) {
    PRINTER_INFO_4A record;
    // Copied out because a byte buffer promises no alignment for the record. The copied pointer
    // still leads into the buffer.
    std::memcpy(&record, buffer.data() + i * sizeof record, sizeof record);
    // The strings live inside the caller's buffer, after the records.
    EXPECT_GE(reinterpret_cast<uint8_t*>(record.pPrinterName),
              buffer.data() + count * sizeof record);
    EXPECT_LT(reinterpret_cast<uint8_t*>(record.pPrinterName), buffer.data() + buffer.size());
    listing.names.push_back(record.pPrinterName);
    listing.attributes.push_back(record.Attributes);
  }
  return listing;
}

}  // namespace

TEST(EnumPrinters, FirstCallReportsTheSizeOfRecordsAndNames) {
  ScopedPrinters printers("two-printers.json");
  // Starting at 99 proves that the failing call itself writes the zero.
  DWORD needed = 0, count = 99;
  EXPECT_FALSE(EnumPrintersA(kLocalAndConnected, nullptr, 4, nullptr, 0, &needed, &count));
  // sizeof of a literal counts its terminator, so the names take 15 + 11 = 26 bytes after the two
  // records.
  EXPECT_EQ(needed, 2 * sizeof(PRINTER_INFO_4A) + sizeof("Canon MF4570dn") + sizeof("PDF Writer"));
  EXPECT_EQ(count, 0u);

  // One byte too few must yield no record at all, not the first one that would fit.
  std::vector<uint8_t> small(needed - 1);
  EXPECT_FALSE(
      EnumPrintersA(kLocalAndConnected, nullptr, 4, small.data(), needed - 1, &needed, &count));
  EXPECT_EQ(count, 0u);
}

TEST(EnumPrinters, RecordsFollowTheFileOrderAndMarkHiddenPrinters) {
  ScopedPrinters printers("hp-pair.json");
  const Listing listing = Enumerate();
  EXPECT_EQ(listing.names, (std::vector<std::string>{"HP", "Hidden Fax", "HP LaserJet"}));
  ASSERT_EQ(listing.attributes.size(), 3u);
  EXPECT_FALSE(listing.attributes[0] & PRINTER_ATTRIBUTE_HIDDEN);
  EXPECT_TRUE(listing.attributes[1] & PRINTER_ATTRIBUTE_HIDDEN);
  EXPECT_FALSE(listing.attributes[2] & PRINTER_ATTRIBUTE_HIDDEN);
}

TEST(EnumPrinters, JapaneseNamesArriveAsTheirUtf8Bytes) {
  ScopedPrinters printers("japanese-name.json");
  EXPECT_EQ(Enumerate().names, std::vector<std::string>{"試験用プリンタ"});
}

TEST(EnumPrinters, NoPrinterNeedsNoBytes) {
  ScopedPrinters printers("none.json");
  DWORD needed = 7, count = 7;
  // With nothing to list even the size query succeeds, as a null buffer of 0 bytes is large
  // enough.
  EXPECT_TRUE(EnumPrintersA(kLocalAndConnected, nullptr, 4, nullptr, 0, &needed, &count));
  EXPECT_EQ(needed, 0u);
  EXPECT_EQ(count, 0u);
}

TEST(EnumPrinters, OnlyLevelFourIsKnown) {
  ScopedPrinters printers("two-printers.json");
  DWORD needed = 0, count = 0;
  EXPECT_FALSE(EnumPrintersA(kLocalAndConnected, nullptr, 2, nullptr, 0, &needed, &count));
  // A size of 0 tells an unknown level from a buffer that is too small, where the call reports the
  // bytes it needs.
  EXPECT_EQ(needed, 0u);
}

TEST(OpenPrinter, HandlesAreCheckedBeforeUse) {
  ScopedPrinters printers("two-printers.json");
  HANDLE printer = nullptr;
  EXPECT_FALSE(OpenPrinterA("No Such Printer", &printer, nullptr));
  EXPECT_EQ(printer, nullptr);
  ASSERT_TRUE(OpenPrinterA("PDF Writer", &printer, nullptr));
  // The device name is null, so the printer is found through its handle alone.
  EXPECT_EQ(DocumentPropertiesA(nullptr, printer, nullptr, nullptr, nullptr, 0), 156 + 64);
  EXPECT_TRUE(ClosePrinter(printer));
  // The variable still holds the old value after closing, so these two calls show that a closed
  // handle is recognised and refused.
  EXPECT_FALSE(ClosePrinter(printer));
  EXPECT_LT(DocumentPropertiesA(nullptr, printer, nullptr, nullptr, nullptr, 0), 0);
}
